/*
 * A modal dialog with the proposed name selected and OK as default button. OK calls accept, which
 * only hides the dialog, while done and reject do nothing.
 */
#include "recording/ui/NameWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NameWidget::NameWidget(const QString& defaultName, QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Dataset Name"));
    setMinimumWidth(320);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Please enter a name for the dataset."), this));
    m_lineEdit = new QLineEdit(defaultName, this);
    // Typing replaces the proposal; Enter takes the name as it stands.
    m_lineEdit->selectAll();
    m_lineEdit->setFocus();
    layout->addWidget(m_lineEdit);
    m_okButton = new QPushButton(tr("OK"), this);
    // As the default button, OK is pressed by Enter in the line edit.
    m_okButton->setDefault(true);
    layout->addWidget(m_okButton);
    connect(m_okButton, &QPushButton::clicked, this, &NameWidget::accept);
}

QString NameWidget::name() const
{
    return m_lineEdit->text();
}

void NameWidget::accept()
{
    hide();
}

void NameWidget::done(int) {}

void NameWidget::reject() {}
