/*
 * Builds the explanation, a spin box for the row being walked now and two choice buttons, and
 * keeps the mark button's text in step with the spin box. The buttons end the dialog through
 * choose(), which records the choice and ends exec with 1 or 2. Because done and reject are
 * overridden, Escape and other closing requests do nothing before a choice.
 */
#include "recording/ui/MissedRowsDialog.h"

#include "common/NumberFormat.h"
#include "datasets/DataSet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

MissedRowsDialog::MissedRowsDialog(qint64 awayMs, int lostRow, int proposedRow, QWidget* parent)
    : QDialog(parent), m_lostRow(lostRow), m_rowBox(new QSpinBox(this)),
      m_markButton(new QPushButton(this)),
      m_walkAgainButton(
          new QPushButton(tr("Walk row %1 again").arg(NumberFormat::whole(lostRow)), this))
{
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Rows may have been missed"));
    // The time away is rounded to whole seconds: 1499 ms shows 1 s, 1500 ms shows 2 s.
    auto* text = new QLabel(
        tr("The link to the probe was lost for %1 s during row %2. Rows finished meanwhile "
           "were not recorded, and later rows would be placed in the wrong rows of the field.")
            .arg(NumberFormat::whole((awayMs + 500) / 1000), NumberFormat::whole(lostRow)),
        this);
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);

    // The row now cannot be earlier than the lost row. With lostRow 5 and proposedRow 3 the box
    // starts at 5.
    m_rowBox->setRange(lostRow, lostRow + DataSet::kMaxRows);
    m_rowBox->setValue(std::max(lostRow, proposedRow));
    auto* rowLine = new QHBoxLayout;
    rowLine->addWidget(
        new QLabel(tr("Row being walked now (estimated from the time away):"), this));
    rowLine->addWidget(m_rowBox);
    rowLine->addStretch(1);

    auto* explanation = new QLabel(
        tr("Marked rows keep their place in the field, flat and without measured values, and "
           "recording goes on with the next row. Walking again drops what was collected of row "
           "%1; go back to its start and walk it in its direction.")
            .arg(NumberFormat::whole(lostRow)),
        this);
    explanation->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_markButton);
    buttons->addWidget(m_walkAgainButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(rowLine);
    layout->addWidget(explanation);
    layout->addLayout(buttons);

    updateMarkText();
    connect(m_rowBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MissedRowsDialog::updateMarkText);
    connect(m_markButton, &QPushButton::clicked, this, [this] { choose(MarkUnknown); });
    connect(m_walkAgainButton, &QPushButton::clicked, this, [this] { choose(WalkAgain); });
}

int MissedRowsDialog::rowNow() const
{
    return m_rowBox->value();
}

void MissedRowsDialog::updateMarkText()
{
    // A value equal to the lost row gives the single-row text. Lost row 5 with value 7 gives "Mark
    // rows 5 to 7 as unknown".
    const int last = m_rowBox->value();
    m_markButton->setText(
        last == m_lostRow ? tr("Mark row %1 as unknown").arg(NumberFormat::whole(m_lostRow))
                          : tr("Mark rows %1 to %2 as unknown")
                                .arg(NumberFormat::whole(m_lostRow), NumberFormat::whole(last)));
}

void MissedRowsDialog::choose(Choice choice)
{
    m_choice = choice;
    m_chosen = true;
    // The qualified call bypasses the override below; m_chosen lets any later done call through.
    QDialog::done(choice);
}

void MissedRowsDialog::done(int result)
{
    // Only the two choices end the question.
    if (m_chosen)
        QDialog::done(result);
}

// Empty, so Escape neither closes the dialog nor changes the choice; until a button is pressed
// choice() stays WalkAgain.
void MissedRowsDialog::reject() {}
