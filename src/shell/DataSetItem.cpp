#include "shell/DataSetItem.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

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

DataSetItem::DataSetItem(QString name, QTime time, QDate date, int id, bool saved, int iconsize)
    : m_id(id)
{
    QFont font = QApplication::font();
    font.setPointSize(12);

    auto* buttonColumn = new QFrame(this);
    m_deleteButton =
        iconButton(":res/images/close_big.png", tr("Delete the dataset."), iconsize, buttonColumn);
    connect(m_deleteButton, &QPushButton::clicked, this, &DataSetItem::erase);
    m_saveButton = iconButton(saved ? ":res/images/Save.png" : ":res/images/Save2.png",
                              tr("Save dataset to file."), iconsize, buttonColumn);
    connect(m_saveButton, &QPushButton::clicked, this, &DataSetItem::save);

    m_buttonLayout = new QVBoxLayout(buttonColumn);
    m_buttonLayout->setSizeConstraint(QLayout::SetNoConstraint);
    m_buttonLayout->addWidget(m_saveButton);
    m_buttonLayout->addWidget(m_deleteButton);

    m_textLabel = new QLabel(
        name + "\n\n" + time.toString("hh:mm") + "\n" + date.toString("dd.MM.yyyy"), this);
    m_textLabel->setFont(font);
    m_textLabel->setTextFormat(Qt::PlainText);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Plain);

    m_entryLayout = new QHBoxLayout(this);
    m_entryLayout->addWidget(m_textLabel);
    m_entryLayout->addWidget(separator);
    m_entryLayout->addWidget(buttonColumn);
    m_entryLayout->setContentsMargins(2, 0, 0, 0);
    m_entryLayout->setSizeConstraint(QLayout::SetFixedSize);

    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Plain);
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
    event->accept();
    emit selected(m_id);
}
