/*
 * Builds a top-level window around a ProfileChart for one FieldProfile: a plain-text line saying
 * which line it is, the chart, and Save, Print and Close buttons. Save and Print only re-emit as
 * signals, so the owner does the writing or printing. Hovering the chart is turned into a
 * fractional cell of the profile. image() paints the same chart into an offscreen picture, and the
 * two static helpers build the descriptive text callers pass in as what.
 */
#include "survey/ui/ProfileWindow.h"

#include "common/CloseKeys.h"
#include "common/NumberFormat.h"
#include "survey/ui/ProfileChart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

ProfileWindow::ProfileWindow(const FieldProfile& profile, const QString& title, const QString& what,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), m_title(title)
{
    setObjectName("profileWindow");
    CloseKeys::install(this);
    setWindowTitle(tr("Profile: %1").arg(title));
    m_what = new QLabel(what);
    // Plain text, so a description containing markup characters is shown exactly as written.
    m_what->setTextFormat(Qt::PlainText);
    m_what->setObjectName("profileLine");
    m_chart = new ProfileChart;
    m_chart->setProfile(profile);
    auto* save = new QPushButton(tr("Save Image…"));
    save->setObjectName("saveProfile");
    auto* print = new QPushButton(tr("Print…"));
    print->setObjectName("printProfile");
    auto* close = new QPushButton(tr("Close"));
    connect(save, &QPushButton::clicked, this, &ProfileWindow::saveImageRequested);
    connect(print, &QPushButton::clicked, this, &ProfileWindow::printRequested);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_chart, &ProfileChart::hovered, this, [this](double metres) {
        // The chart reports a negative distance once the mouse has left. That distance is clamped
        // to 0 only so cellAt gets a valid argument, and shown is false so listeners can ignore
        // the cell.
        emit placeHovered(m_chart->profile().cellAt(std::max(metres, 0.0)), metres >= 0);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(print);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_what);
    // Stretch factor 1 gives the chart all the height the label and buttons leave.
    layout->addWidget(m_chart, 1);
    layout->addLayout(buttons);
}

const FieldProfile& ProfileWindow::profile() const
{
    return m_chart->profile();
}

QString ProfileWindow::description() const
{
    return m_what->text();
}

QImage ProfileWindow::image(const QSize& size) const
{
    // RGB32 has no alpha, so the white fill is the background the chart is painted over.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    m_chart->paint(painter, picture.rect(), true);
    return picture;
}

QString ProfileWindow::rowText(int x)
{
    // x counts from 0 but is shown from 1: x = 4 reads "Row 5".
    return tr("Row %1, along its whole length").arg(NumberFormat::whole(x + 1));
}

QString ProfileWindow::lineText(const FieldProfile& profile, double across, double along)
{
    // Each end is placed at the centre of its cell: cell (2, 3) with across 0.4 and along 0.2
    // reads (1.0 m across, 0.7 m along).
    const auto place = [&](const QPointF& cell) {
        return tr("(%1 m across, %2 m along)")
            .arg(NumberFormat::fixed((cell.x() + 0.5) * across, 1),
                 NumberFormat::fixed((cell.y() + 0.5) * along, 1));
    };
    return tr("From %1 to %2, %3 m long")
        .arg(place(profile.from), place(profile.to), NumberFormat::fixed(profile.length, 1));
}
