/*
 * Builds one row of the dataset list as a framed widget: a plain-text label with name, time and
 * date, a vertical separator, and a column with save and delete buttons. The buttons and a double
 * click only emit a signal carrying the dataset id, and the receiver acts on it. The label's
 * minimum width covers time and date, and sizeHint asks for the full name on top of that. Each
 * resize shortens the name again to the width the layout actually gave the label.
 */
#include "shell/DataSetItem.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Square icon button whose icon is drawn 2 pixels smaller than the button's minimum size: iconsize
// 40 gives a 38×38 icon in a button at least 40×40.
QPushButton* iconButton(const QString& icon, const QString& toolTip, int iconsize, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon(icon));
    button->setMinimumSize(iconsize, iconsize);
    button->setIconSize(QSize(iconsize - 2, iconsize - 2));
    button->setToolTip(toolTip);
    return button;
}

} // namespace

// Time and date are turned into text once, with the fixed patterns hh:mm and dd.MM.yyyy, so every
// entry has the same shape. The name stays whole so that resizeEvent can shorten it again for each
// width.
DataSetItem::DataSetItem(QString name, QTime time, QDate date, int id, bool saved, int iconsize)
    : m_name(std::move(name)), m_time(QLocale().toString(time, QStringLiteral("hh:mm"))),
      m_date(QLocale().toString(date, QStringLiteral("dd.MM.yyyy"))), m_id(id)
{
    QFont font = QApplication::font();
    font.setPointSize(12);

    auto* buttonColumn = new QFrame(this);
    m_deleteButton =
        iconButton(":res/images/close_big.png", tr("Delete the dataset."), iconsize, buttonColumn);
    connect(m_deleteButton, &QPushButton::clicked, this, &DataSetItem::erase);
    // The save icon depends on the saved flag at construction only; a change in saved state shows
    // only in an entry built afterwards.
    m_saveButton = iconButton(saved ? ":res/images/Save.png" : ":res/images/Save2.png",
                              tr("Save dataset to file."), iconsize, buttonColumn);
    connect(m_saveButton, &QPushButton::clicked, this, &DataSetItem::save);

    m_buttonLayout = new QVBoxLayout(buttonColumn);
    m_buttonLayout->setSizeConstraint(QLayout::SetNoConstraint);
    m_buttonLayout->addWidget(m_saveButton);
    m_buttonLayout->addWidget(m_deleteButton);

    m_textLabel = new QLabel(this);
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setFont(font);
    // A tooltip shows rich text whenever it looks like markup: a name is shown as it is.
    m_textLabel->setToolTip(Qt::convertFromPlainText(m_name));
    // A long name gives way (elided) rather than pushing the buttons out of
    // the list; time and date always show whole.
    m_textLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const QFontMetrics metrics(font);
    // The minimum is the widest of time, date and "MMMM", plus the margin on both sides, so the
    // shortened name always keeps room for a few wide letters.
    m_textLabel->setMinimumWidth(
        std::max({metrics.horizontalAdvance(m_time), metrics.horizontalAdvance(m_date),
                  metrics.horizontalAdvance(QStringLiteral("MMMM"))}) +
        2 * m_textLabel->margin());
    // The full name is set first; resizeEvent replaces it with a shortened one once the label has
    // a width.
    m_textLabel->setText(m_name + "\n\n" + m_time + "\n" + m_date);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Plain);

    m_entryLayout = new QHBoxLayout(this);
    m_entryLayout->addWidget(m_textLabel);
    m_entryLayout->addWidget(separator);
    m_entryLayout->addWidget(buttonColumn);
    m_entryLayout->setContentsMargins(2, 0, 0, 0);
    // Stretch 1 on the label only: extra width goes to the text, while the separator and the
    // button column keep their size.
    m_entryLayout->setStretch(0, 1);

    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Plain);
}

QSize DataSetItem::sizeHint() const
{
    // As wide as the whole name where there is room for it.
    QSize size = QFrame::sizeHint();
    // Adds how much wider the full name is than the label's minimum: a name of 300 px with a
    // minimum of 80 px adds 220. A name narrower than the minimum adds nothing.
    size.rwidth() += std::max(0, QFontMetrics(m_textLabel->font()).horizontalAdvance(m_name) -
                                     m_textLabel->minimumWidth());
    return size;
}

void DataSetItem::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The layout has placed the label by now.
    const int room = m_textLabel->contentsRect().width() - 2 * m_textLabel->margin();
    // Cut at the right to the room left; the room is at least 1 pixel even when the label is
    // squeezed to nothing or below its margins.
    const QString name =
        m_textLabel->fontMetrics().elidedText(m_name, Qt::ElideRight, std::max(room, 1));
    m_textLabel->setText(name + "\n\n" + m_time + "\n" + m_date);
}

void DataSetItem::erase()
{
    emit erased(m_id);
}

void DataSetItem::save()
{
    emit wantsToSave(m_id);
}

void DataSetItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Accepted so that the double click goes no further up to the parent widgets.
    event->accept();
    emit selected(m_id);
}
