/*
 * Builds a printable survey report in page dots at kDpi and draws it into a PDF or into an image
 * of any resolution. The constructor lays the report out once. The pages are the facts and
 * warnings, split over as many pages as they need, then one plan page, then anomaly table pages
 * with a fixed number of rows each, then a page of the 3D view when an image was given. Each Page
 * records its kind and the range of blocks or anomalies it holds. layoutPlan fixes the plan frame,
 * its scale and colour bar rectangle, and renders the coloured plan image once, so painting only
 * places what layout computed. paintPage draws the running header and footer and then the page's
 * own content.
 */
#include "survey/report/ReportDocument.h"

#include "common/NumberFormat.h"
#include "terrain/mesh/ColorBar.h"
#include "terrain/mesh/Colormap.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

// The white border of each page; dots() turns it into page units.
constexpr qreal kMarginMm = 15;
constexpr qreal kGap = 24; // dots between neighbouring things
constexpr qreal kTick = 20;
// The font every report is set in, from the fonts the program depends on, so
// that a report looks the same on every computer; it holds Latin, Turkish
// and Persian letters and digits.
constexpr const char* kFontFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

// 25.4 mm make one inch, so 15 mm are about 0.59 of kDpi dots.
qreal dots(qreal millimetres)
{
    return millimetres / 25.4 * ReportDocument::kDpi;
}

} // namespace

// The function-local static registers both font files once. The family of the first that loads is
// used, and the bold file is still registered so bold text has a matching face. If neither loads,
// the name stays empty and reportFont keeps Qt's default family.
QString ReportDocument::fontFamily()
{
    static const QString family = [] {
        QString name;
        for (const char* file : kFontFiles) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (name.isEmpty() && !families.isEmpty())
                name = families.first();
        }
        return name;
    }();
    return family;
}

namespace {

// Sized in pixels of the kDpi page rather than in points, so text has the same size relative to
// the page on a PDF writer and on an image. For example, 10 pt is 10/72 inch.
QFont reportFont(qreal points, bool bold)
{
    QFont font;
    const QString family = ReportDocument::fontFamily();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(int(std::lround(points * ReportDocument::kDpi / 72.0)));
    font.setBold(bold);
    // Any letter spacing turns off ligatures where the script does not need
    // them, so that "fi" is found by a search for "field" (Persian keeps its
    // joined forms).
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return font;
}

// Decimals that multiples of step need.
int decimalsFor(double step)
{
    int decimals = 0;
    while (decimals < 8 && std::abs(step - std::round(step)) > 1e-9 * std::max(1.0, step)) {
        step *= 10;
        ++decimals;
    }
    return decimals;
}

// Adds the locale's plus sign only to positive values that do not round to zero at that precision.
// For example, 0.3 with 1 decimal prints as +0.3, while 0.04 prints as 0.0 without a sign.
// Negative values carry their sign from the formatting.
QString signedText(double value, int decimals)
{
    const QString text = NumberFormat::fixed(value, decimals);
    if (value > 0 && std::abs(value) >= 0.5 * std::pow(10.0, -decimals))
        return QLocale().positiveSign() + text;
    return text;
}

// The rectangle is made tall enough never to cut the text, so only the wrapping width decides the
// height.
qreal wrappedHeight(const QFont& font, qreal width, const QString& text)
{
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, width, 1e7), Qt::TextWordWrap, text)
        .height();
}

// Text on white behind it, readable over any colour of the plan.
void drawLabel(QPainter& p, const QPointF& at, const QString& text)
{
    const QFontMetricsF m(p.font());
    // The box starts at the baseline minus the ascent, so it covers the text that drawText puts at
    // that baseline.
    const QRectF box(at.x(), at.y() - m.ascent(), m.horizontalAdvance(text) + 8, m.height());
    p.fillRect(box.adjusted(-4, -2, 4, 2), QColor(255, 255, 255, 230));
    p.drawText(QPointF(at.x() + 4, at.y()), text);
}

} // namespace

// Letter for the United States and Canada, A4 for any other country.
ReportDocument::Paper ReportDocument::defaultPaper(const QLocale& locale)
{
    return locale.country() == QLocale::UnitedStates || locale.country() == QLocale::Canada
               ? Paper::Letter
               : Paper::A4;
}

// On an unknown name, paper is left as it was and false is returned.
bool ReportDocument::paperFromName(const QString& name, Paper& paper)
{
    if (name.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
        paper = Paper::A4;
    else if (name.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
        paper = Paper::Letter;
    else
        return false;
    return true;
}

// The fonts must be set before layout(), which measures all text with them. The time is taken
// once, so every page's footer shows the same moment.
ReportDocument::ReportDocument(ReportSource source, Paper paper, const QImage& view)
    : m_source(std::move(source)), m_paper(paper), m_view(view),
      m_made(QDateTime::currentDateTime()), m_rtl(QLocale().textDirection() == Qt::RightToLeft)
{
    m_titleFont = reportFont(20, true);
    m_headingFont = reportFont(14, true);
    m_textFont = reportFont(10, false);
    m_boldFont = reportFont(10, true);
    m_smallFont = reportFont(8, false);
    layout();
}

QPageSize ReportDocument::pageSize() const
{
    return QPageSize(m_paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

QRectF ReportDocument::pageRect() const
{
    const QSizeF points = pageSize().size(QPageSize::Point);
    // The paper size in points (1/72 inch) is scaled to page dots; A4 is about 595 by 842 points.
    return QRectF(0, 0, points.width() * kDpi / 72.0, points.height() * kDpi / 72.0);
}

QRectF ReportDocument::contentRect() const
{
    const qreal line = QFontMetricsF(m_smallFont).height();
    const qreal margin = dots(kMarginMm);
    // Two lines of the small font above and below stay free for the header and footer that
    // paintFrame draws inside the margins.
    return pageRect().adjusted(margin, margin + 2 * line, -margin, -margin - 2 * line);
}

qreal ReportDocument::titleHeight() const
{
    const qreal width = contentRect().width();
    // Leaves room under the wrapped title for the subtitle line and some space, as paintFacts
    // draws them.
    return wrappedHeight(m_titleFont, width, m_source.title) +
           QFontMetricsF(m_textFont).height() * 2.5;
}

qreal ReportDocument::tableHeaderHeight() const
{
    // Up to three lines: a column's name with its unit.
    return 3 * QFontMetricsF(m_smallFont).height() + 12;
}

qreal ReportDocument::headingHeight() const
{
    return QFontMetricsF(m_headingFont).height() * 1.4;
}

void ReportDocument::layout()
{
    // The order of m_pages is the order of the report: layoutFacts adds the facts pages itself
    // before the plan page is added.
    m_pages.clear();
    layoutFacts();
    m_pages.push_back({Kind::Plan, 0, 0, false});
    layoutPlan();

    // The table: a heading on every page, then its header row and the rows.
    const QRectF content = contentRect();
    m_rowHeight = QFontMetricsF(m_smallFont).height() * 1.45;
    const qreal header = tableHeaderHeight();
    // The note under the first heading takes up to four lines.
    const qreal note = QFontMetricsF(m_smallFont).height() * 4.5;
    // For example, 3000 dots of content less a 100-dot heading, a 200-dot note and a 150-dot
    // header leave room for 42 rows of 60 dots. The same count is used on continuation pages,
    // whose note is empty. At least one row goes on each page.
    const int perPage =
        std::max(1, int((content.height() - headingHeight() - note - header) / m_rowHeight));
    const int count = int(m_source.anomalies.size());
    int first = 0;
    // The do-while gives one table page even with no anomalies, where paintTable then says that
    // none stands out.
    do {
        const int last = std::min(count, first + perPage);
        m_pages.push_back({Kind::Table, first, last, first == 0});
        first = last;
    } while (first < count);
    if (!m_view.isNull())
        m_pages.push_back({Kind::View, 0, 0, false});
}

void ReportDocument::layoutFacts()
{
    m_blocks.clear();
    const QRectF content = contentRect();
    const QFontMetricsF bold(m_boldFont);
    for (const ReportSource::Fact& f : m_source.facts)
        m_labelWidth = std::max(m_labelWidth, bold.horizontalAdvance(f.label));
    // The label column fits the widest bold label plus gaps, but never more than 35% of the width,
    // so long labels wrap instead of crowding out the text.
    m_labelWidth = std::min(m_labelWidth + 2 * kGap, content.width() * 0.35);
    const qreal textWidth = content.width() - m_labelWidth;
    const qreal spacing = QFontMetricsF(m_textFont).height() * 0.45;
    for (const ReportSource::Fact& f : m_source.facts) {
        const qreal h = std::max(wrappedHeight(m_boldFont, m_labelWidth - kGap, f.label),
                                 wrappedHeight(m_textFont, textWidth, f.text));
        m_blocks.push_back({f.label, f.text, h + spacing, false});
    }
    if (!m_source.warnings.isEmpty()) {
        // Warnings become a heading block and one full-width bulleted block each, with an empty
        // label, which paintFacts draws across the whole width.
        m_blocks.push_back({QString(), tr("Warnings"), headingHeight() + spacing, true});
        for (const QString& w : m_source.warnings) {
            const QString text = QStringLiteral("• ") + w;
            m_blocks.push_back({QString(), text,
                                wrappedHeight(m_textFont, content.width(), text) + spacing, false});
        }
    }
    // The first facts page starts below the title; later pages start at the top of the content.
    qreal y = content.top() + titleHeight();
    Page page{Kind::Facts, 0, 0, true};
    for (int i = 0; i < int(m_blocks.size()); ++i) {
        // A new page starts only when the current one already holds a block. A block taller than a
        // page therefore gets a page of its own instead of an endless run of empty pages.
        if (y + m_blocks[size_t(i)].height > content.bottom() && page.last > page.first) {
            m_pages.push_back(page);
            page = Page{Kind::Facts, i, i, false};
            y = content.top();
        }
        y += m_blocks[size_t(i)].height;
        page.last = i + 1;
    }
    // The last, possibly empty, page is always added, so the title page exists even without facts.
    m_pages.push_back(page);
}

void ReportDocument::layoutPlan()
{
    const QRectF content = contentRect();
    const QFontMetricsF small(m_smallFont);
    const qreal line = small.height();
    const ReportSource& s = m_source;

    // The plan metres to show: the outlines with a little room around them.
    QRectF extent;
    for (const ReportSource::Outline& o : s.outlines)
        extent = extent.isNull() ? o.plan.boundingRect() : extent | o.plan.boundingRect();
    // Without outlines, or with a flat one, the plan shows a 1 by 1 m square, so the scale below
    // never divides by zero.
    if (extent.isNull() || !(extent.width() > 0) || !(extent.height() > 0))
        extent = QRectF(0, 0, 1, 1);
    // For example, outlines spanning 40 by 20 m get 1.6 m of room on each side, and small fields
    // get at least 0.5 m.
    const qreal pad = std::max(0.5, 0.04 * std::max(extent.width(), extent.height()));
    m_planExtent = extent.adjusted(-pad, -pad, pad, pad);

    ColorBar bar(s.colormap, s.colourLow, s.colourHigh);
    bar.setCaption(s.valueCaption);
    const qreal barWidth = bar.preferredWidth(m_smallFont);
    // Room at the left for the widest northing label that is expected, an eight-digit negative
    // number.
    const QString widest = NumberFormat::fixed(-99999999.0, 0);
    const qreal leftRoom = small.horizontalAdvance(widest) + kTick + kGap;
    // Latitude labels need room on the right only when the survey is placed on the globe; the
    // colour bar follows them.
    const qreal rightRoom =
        (s.placed ? small.horizontalAdvance(coordinate(-179.123456)) + kTick + kGap : kGap) +
        barWidth + kGap;
    // Room above for the longitudes, or for the name of the upward axis.
    const qreal top = content.top() + headingHeight() + 3 * line + kTick;
    const qreal bottomRoom = line + kTick + kGap + 6 * line;
    const QRectF box(content.left() + leftRoom, top, content.width() - leftRoom - rightRoom,
                     content.bottom() - top - bottomRoom);
    // One scale for both axes keeps metres square. The frame fills the box in one direction and
    // sits at its top left.
    m_planScale =
        std::min(box.width() / m_planExtent.width(), box.height() / m_planExtent.height());
    m_planFrame = QRectF(box.left(), box.top(), m_planExtent.width() * m_planScale,
                         m_planExtent.height() * m_planScale);
    const qreal barLeft = m_planFrame.right() + (rightRoom - barWidth - kGap);
    // Short enough that the bar's numbers keep to the width it asked for.
    const qreal barHeight = std::min(m_planFrame.height(), dots(60));
    m_colourBarRect = QRectF(barLeft, m_planFrame.top(), barWidth, barHeight);

    // The plan is rendered at kPlanDpi instead of kDpi, and at least one pixel each way.
    const QSize pixels(std::max(1, int(std::ceil(m_planFrame.width() * kPlanDpi / kDpi))),
                       std::max(1, int(std::ceil(m_planFrame.height() * kPlanDpi / kDpi))));
    m_planImage = renderPlan(pixels);
}

// Each pixel centre is taken to plan metres, with the top row at the largest northing, then
// through the inverse of cellToPlan into grid cells. The cell the point falls in gives the colour,
// without interpolation. Pixels outside the grid stay white, and non-finite values are grey.
QImage ReportDocument::renderPlan(const QSize& pixels) const
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    const ReportSource::Grid& g = m_source.grid;
    // A grid whose value count does not match its size, or that is empty, leaves the plan white.
    if (g.columns <= 0 || g.rows <= 0 || g.values.size() != size_t(g.columns) * size_t(g.rows))
        return image;
    bool invertible = false;
    const QTransform planToCell = g.cellToPlan.inverted(&invertible);
    if (!invertible)
        return image;
    const qreal metresPerPixel = m_planExtent.width() / pixels.width();
    const qreal metresPerRow = m_planExtent.height() / pixels.height();
    const float low = float(m_source.colourLow), high = float(m_source.colourHigh);
    const QRgb noValue = qRgb(215, 215, 215);
    for (int row = 0; row < pixels.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const qreal northing = m_planExtent.bottom() - (row + 0.5) * metresPerRow;
        for (int col = 0; col < pixels.width(); ++col) {
            const QPointF plan(m_planExtent.left() + (col + 0.5) * metresPerPixel, northing);
            const QPointF cell = planToCell.map(plan);
            if (!(cell.x() >= 0 && cell.y() >= 0 && cell.x() < g.columns && cell.y() < g.rows))
                continue;
            const float v = g.value(int(cell.x()), int(cell.y()));
            line[col] = std::isfinite(v) ? colormapRgb(v, low, high, m_source.colormap) : noValue;
        }
    }
    return image;
}

QPointF ReportDocument::planToPage(const QPointF& plan) const
{
    // Plan y grows northwards while page y grows downwards, so the extent's top(), its smallest
    // northing, lands on the frame's bottom. pageToPlan undoes exactly this.
    return {m_planFrame.left() + (plan.x() - m_planExtent.left()) * m_planScale,
            m_planFrame.bottom() - (plan.y() - m_planExtent.top()) * m_planScale};
}

QPointF ReportDocument::pageToPlan(const QPointF& page) const
{
    return {m_planExtent.left() + (page.x() - m_planFrame.left()) / m_planScale,
            m_planExtent.top() + (m_planFrame.bottom() - page.y()) / m_planScale};
}

QString ReportDocument::coordinate(double degrees) const
{
    // Six decimals of a degree are about a tenth of a metre of latitude.
    return NumberFormat::fixed(degrees, 6);
}

void ReportDocument::paintPage(QPainter& p, int index) const
{
    // An index outside the pages draws nothing. save and restore keep one page's font, pen and
    // direction from leaking into the next when one painter draws every page of a PDF.
    if (index < 0 || index >= pageCount())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setLayoutDirection(m_rtl ? Qt::RightToLeft : Qt::LeftToRight);
    p.setPen(Qt::black);
    paintFrame(p, index);
    const Page& page = m_pages[size_t(index)];
    switch (page.kind) {
    case Kind::Facts:
        paintFacts(p, page);
        break;
    case Kind::Plan:
        paintPlan(p);
        break;
    case Kind::Table:
        paintTable(p, page);
        break;
    case Kind::View:
        paintView(p);
        break;
    }
    p.restore();
}

void ReportDocument::paintFrame(QPainter& p, int index) const
{
    const qreal margin = dots(kMarginMm);
    // Drawn inside the margins, not the content rectangle, so the header and footer fill the two
    // free lines that contentRect leaves.
    const QRectF page = pageRect().adjusted(margin, margin, -margin, -margin);
    const QFontMetricsF m(m_smallFont);
    p.setFont(m_smallFont);
    p.setPen(QColor(90, 90, 90));
    // AlignAbsolute stops Qt from mirroring left and right; the side for right-to-left languages
    // is chosen here explicitly.
    const Qt::Alignment leading = Qt::AlignAbsolute | (m_rtl ? Qt::AlignRight : Qt::AlignLeft);
    const Qt::Alignment trailing = Qt::AlignAbsolute | (m_rtl ? Qt::AlignLeft : Qt::AlignRight);
    const QRectF head(page.left(), page.top(), page.width(), m.height());
    const QString survey = tr("Survey report");
    // The title is elided so it never runs into the "Survey report" text on the other side.
    const qreal nameWidth = page.width() - m.horizontalAdvance(survey) - 2 * kGap;
    p.drawText(head, leading | Qt::AlignTop,
               m.elidedText(m_source.title, Qt::ElideRight, nameWidth));
    p.drawText(head, trailing | Qt::AlignTop, survey);
    p.drawLine(QPointF(page.left(), head.bottom() + 8), QPointF(page.right(), head.bottom() + 8));
    const QRectF foot(page.left(), page.bottom() - m.height(), page.width(), m.height());
    p.drawLine(QPointF(page.left(), foot.top() - 8), QPointF(page.right(), foot.top() - 8));
    p.drawText(
        foot, leading | Qt::AlignBottom,
        tr("Made with Bramelin3D on %1").arg(QLocale().toString(m_made, QLocale::ShortFormat)));
    p.drawText(
        foot, trailing | Qt::AlignBottom,
        tr("Page %1 of %2").arg(NumberFormat::whole(index + 1), NumberFormat::whole(pageCount())));
    p.setPen(Qt::black);
}

qreal ReportDocument::paintHeading(QPainter& p, const QString& text, const QString& note) const
{
    const QRectF content = contentRect();
    const Qt::Alignment leading = Qt::AlignAbsolute | (m_rtl ? Qt::AlignRight : Qt::AlignLeft);
    p.setFont(m_headingFont);
    p.drawText(QRectF(content.left(), content.top(), content.width(), headingHeight()),
               leading | Qt::AlignTop, text);
    // The returned y lies below the heading and, when a note is given, below the note and half a
    // line of space, where the page's content starts.
    qreal y = content.top() + headingHeight();
    if (!note.isEmpty()) {
        p.setFont(m_smallFont);
        const qreal h = wrappedHeight(m_smallFont, content.width(), note);
        p.drawText(QRectF(content.left(), y, content.width(), h),
                   leading | Qt::AlignTop | Qt::TextWordWrap, note);
        y += h + QFontMetricsF(m_smallFont).height() * 0.5;
    }
    return y;
}

void ReportDocument::paintFacts(QPainter& p, const Page& page) const
{
    const QRectF content = contentRect();
    const Qt::Alignment leading = Qt::AlignAbsolute | (m_rtl ? Qt::AlignRight : Qt::AlignLeft);
    qreal y = content.top();
    if (page.withTitle) {
        p.setFont(m_titleFont);
        const qreal h = wrappedHeight(m_titleFont, content.width(), m_source.title);
        p.drawText(QRectF(content.left(), y, content.width(), h),
                   leading | Qt::AlignTop | Qt::TextWordWrap, m_source.title);
        p.setFont(m_textFont);
        p.drawText(
            QRectF(content.left(), y + h, content.width(), QFontMetricsF(m_textFont).height()),
            leading | Qt::AlignTop, tr("Survey report"));
        y = content.top() + titleHeight();
    }
    const qreal textWidth = content.width() - m_labelWidth;
    for (int i = page.first; i < page.last; ++i) {
        const Block& b = m_blocks[size_t(i)];
        if (b.heading) {
            p.setFont(m_headingFont);
            p.drawText(QRectF(content.left(), y, content.width(), b.height), leading | Qt::AlignTop,
                       b.text);
        } else if (b.label.isEmpty()) {
            p.setFont(m_textFont);
            p.drawText(QRectF(content.left(), y, content.width(), b.height),
                       leading | Qt::AlignTop | Qt::TextWordWrap, b.text);
        } else {
            // In right-to-left languages the label column sits on the right and the text on the
            // left.
            const qreal labelX = m_rtl ? content.right() - m_labelWidth : content.left();
            const qreal textX = m_rtl ? content.left() : content.left() + m_labelWidth;
            p.setFont(m_boldFont);
            p.drawText(QRectF(labelX, y, m_labelWidth - kGap, b.height),
                       leading | Qt::AlignTop | Qt::TextWordWrap, b.label);
            p.setFont(m_textFont);
            p.drawText(QRectF(textX, y, textWidth, b.height),
                       leading | Qt::AlignTop | Qt::TextWordWrap, b.text);
        }
        y += b.height;
    }
}

void ReportDocument::paintPlan(QPainter& p) const
{
    const ReportSource& s = m_source;
    // The EPSG code of a UTM zone on WGS 84 is 32600 plus the zone in the north and 32700 plus the
    // zone in the south. For example, zone 33 north is EPSG:32633.
    const QString note =
        s.placed ? tr("North up. UTM zone %1%2 on WGS 84 (EPSG:%3), easting and northing in "
                      "metres at the bottom and left; latitude and longitude in degrees at the "
                      "top and right.")
                       .arg(NumberFormat::whole(s.utmZone),
                            s.northern ? QStringLiteral("N") : QStringLiteral("S"),
                            NumberFormat::whole((s.northern ? 32600 : 32700) + s.utmZone))
                 : tr("Without GPS positions the plan is drawn in field metres: across the rows "
                      "to the right, along them upwards. It is not turned to north.");
    paintHeading(p, tr("Plan"), note);

    // The order matters: the image first, then outlines, frame, ticks and anomaly circles on top,
    // then the scale and colour bar outside the frame.
    p.drawImage(m_planFrame, m_planImage);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    for (const ReportSource::Outline& o : s.outlines) {
        QPolygonF onPage;
        for (const QPointF& q : o.plan)
            onPage << planToPage(q);
        p.drawPolygon(onPage);
        if (!o.name.isEmpty()) {
            p.setFont(m_smallFont);
            drawLabel(p, onPage.boundingRect().center(), o.name);
        }
    }
    p.setPen(QPen(Qt::black, 4));
    p.drawRect(m_planFrame);
    paintPlanTicks(p);
    paintAnomalyMarks(p);
    paintScaleAndArrow(p);

    // Built the same way as in layoutPlan, so it fits the width reserved for it there.
    ColorBar bar(s.colormap, s.colourLow, s.colourHigh);
    bar.setCaption(s.valueCaption);
    bar.paint(p, m_colourBarRect.toRect(), m_smallFont, Qt::black);
}

void ReportDocument::paintPlanTicks(QPainter& p) const
{
    const ReportSource& s = m_source;
    const QFontMetricsF m(m_smallFont);
    p.setFont(m_smallFont);
    p.setPen(QPen(Qt::black, 3));
    // Numbers read left to right in every language.
    p.setLayoutDirection(Qt::LeftToRight);
    const QRectF& f = m_planFrame;
    // Horizontal ticks are spaced so that labels as wide as a seven-digit negative number cannot
    // overlap.
    const qreal labelWidth = m.horizontalAdvance(NumberFormat::fixed(-9999999.0, 0)) + 2 * kGap;

    // Plan metres along the bottom and the left.
    const auto metreTicks = [&](double from, double to, qreal length, bool horizontal) {
        // As many ticks as labels fit along the edge, at least 2. ColorBar::roundStep picks the
        // step for the span, and the first tick is the first multiple of the step at or after the
        // start.
        const int most = std::max(2, int(length / (horizontal ? labelWidth : 3 * m.height())));
        const double step = ColorBar::roundStep(to - from, most);
        // A non-positive step would never end the loop below.
        if (!(step > 0))
            return;
        const int decimals = decimalsFor(step);
        for (double v = std::ceil(from / step) * step; v <= to; v += step) {
            const QString text = NumberFormat::fixed(v, decimals);
            if (horizontal) {
                const qreal x = planToPage({v, 0}).x();
                p.drawLine(QPointF(x, f.bottom()), QPointF(x, f.bottom() + kTick));
                p.drawText(
                    QPointF(x - m.horizontalAdvance(text) / 2, f.bottom() + kTick + m.ascent()),
                    text);
            } else {
                const qreal y = planToPage({0, v}).y();
                p.drawLine(QPointF(f.left() - kTick, y), QPointF(f.left(), y));
                p.drawText(QPointF(f.left() - kTick - 6 - m.horizontalAdvance(text),
                                   y + m.ascent() / 2 - 2),
                           text);
            }
        }
    };
    metreTicks(m_planExtent.left(), m_planExtent.right(), f.width(), true);
    metreTicks(m_planExtent.top(), m_planExtent.bottom(), f.height(), false);

    // Unplaced surveys label the axes as field metres, across to the right and along upwards,
    // matching the note above the plan.
    if (!s.placed) {
        p.drawText(QPointF(f.right() - m.horizontalAdvance(tr("across, m")),
                           f.bottom() + kTick + m.height() + m.ascent()),
                   tr("across, m"));
        p.drawText(QPointF(f.left(), f.top() - m.descent() - 6), tr("along, m"));
        return;
    }
    // Longitude along the top edge, latitude along the right, where these
    // lines cross the frame (straight enough over a survey).
    const GeoPoint topLeft = s.planToGeo(pageToPlan(f.topLeft()));
    const GeoPoint topRight = s.planToGeo(pageToPlan(f.topRight()));
    const GeoPoint bottomRight = s.planToGeo(pageToPlan(f.bottomRight()));
    // Values are interpolated linearly between the two corners of an edge. For example, the
    // latitude ticks run from the top-right corner at t = 0 down to the bottom-right at t = 1.
    // Equal or non-finite end values are skipped, which avoids dividing by zero.
    const auto degreeTicks = [&](double from, double to, qreal length, bool top) {
        if (!std::isfinite(from) || !std::isfinite(to) || from == to)
            return;
        const int most = std::max(2, int(length / (top ? labelWidth * 1.3 : 3 * m.height())));
        const double lo = std::min(from, to), hi = std::max(from, to);
        const double step = ColorBar::roundStep(hi - lo, most);
        const int decimals = std::min(6, decimalsFor(step));
        for (double v = std::ceil(lo / step) * step; v <= hi; v += step) {
            const qreal t = (v - from) / (to - from);
            const QString text = NumberFormat::fixed(v, decimals) + QStringLiteral("°");
            if (top) {
                const qreal x = f.left() + t * f.width();
                p.drawLine(QPointF(x, f.top() - kTick), QPointF(x, f.top()));
                p.drawText(
                    QPointF(x - m.horizontalAdvance(text) / 2, f.top() - kTick - m.descent()),
                    text);
            } else {
                const qreal y = f.top() + t * f.height();
                p.drawLine(QPointF(f.right(), y), QPointF(f.right() + kTick, y));
                p.drawText(QPointF(f.right() + kTick + 6, y + m.ascent() / 2 - 2), text);
            }
        }
    };
    degreeTicks(topLeft.longitude, topRight.longitude, f.width(), true);
    degreeTicks(topRight.latitude, bottomRight.latitude, f.height(), false);
}

void ReportDocument::paintAnomalyMarks(QPainter& p) const
{
    QFont font = m_smallFont;
    font.setBold(true);
    p.setFont(font);
    p.setLayoutDirection(Qt::LeftToRight);
    // Only the clip is undone by restore. The bold font and left-to-right direction set above stay
    // in force until paintPage restores.
    p.save();
    p.setClipRect(m_planFrame);
    for (const ReportSource::Anomaly& a : m_source.anomalies) {
        const QPointF c = planToPage(a.plan);
        // At least 14 dots, so a tiny anomaly still gets a visible ring. The wide white ring under
        // the black one keeps it readable on dark colours.
        const qreal r = std::max(14.0, a.radius * m_planScale);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 9));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(Qt::black, 4));
        p.drawEllipse(c, r, r);
        drawLabel(p, c + QPointF(r * 0.75, -r * 0.75), NumberFormat::whole(a.number));
    }
    p.restore();
}

void ReportDocument::paintScaleAndArrow(QPainter& p) const
{
    const ReportSource& s = m_source;
    const QFontMetricsF m(m_smallFont);
    p.setFont(m_smallFont);
    const QRectF& f = m_planFrame;

    // A scale bar of a round length near a quarter of the plan's width.
    const double quarter = m_planExtent.width() / 4;
    // Takes the power of ten at or below a quarter of the width, then the larger of 5× or 2× that
    // still fits. For example, with a quarter of 37 m, 10 becomes 20, since 50 is too long. With
    // 10.8 m it stays at 10.
    double length = std::pow(10.0, std::floor(std::log10(quarter)));
    for (const double factor : {5.0, 2.0})
        if (length * factor <= quarter) {
            length *= factor;
            break;
        }
    const qreal y = f.bottom() + kTick + m.height() + kGap + m.height();
    const qreal barHeight = 18;
    const qreal total = length * m_planScale;
    p.setPen(QPen(Qt::black, 3));
    // Four alternating black and white quarters, each outlined.
    for (int i = 0; i < 4; ++i) {
        const QRectF piece(f.left() + total * i / 4, y, total / 4, barHeight);
        p.fillRect(piece, i % 2 == 0 ? Qt::black : Qt::white);
        p.drawRect(piece);
    }
    p.setLayoutDirection(Qt::LeftToRight);
    const QString zero = NumberFormat::whole(0);
    const QString end = tr("%1 m").arg(NumberFormat::fixed(length, decimalsFor(length)));
    p.drawText(QPointF(f.left() - m.horizontalAdvance(zero) / 2, y + barHeight + m.ascent() + 6),
               zero);
    p.drawText(
        QPointF(f.left() + total - m.horizontalAdvance(end) / 2, y + barHeight + m.ascent() + 6),
        end);
    // Restores the report's direction for the wrapped legend after the numbers were drawn left to
    // right.
    p.setLayoutDirection(m_rtl ? Qt::RightToLeft : Qt::LeftToRight);

    const QRectF legend(f.left(), y + barHeight + m.height() + kGap,
                        contentRect().right() - f.left(), 3 * m.height());
    p.drawText(legend,
               Qt::AlignAbsolute | (m_rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextWordWrap,
               tr("Circles: the anomalies, numbered strongest first, as large as the area where "
                  "they keep half their strength. Colours span the 2nd to the 98th percentile of "
                  "the values."));

    if (!s.placed)
        return;
    // The arrow points to true north, which differs a little from the grid's.
    const QPointF centre = m_planExtent.center();
    const GeoPoint g = s.planToGeo(centre);
    // The direction to a point 0.001° further north, in plan metres. Its y is negated below
    // because page y grows downwards. A zero length leaves the arrow out.
    const QPointF north = s.geoToPlan({g.latitude + 0.001, g.longitude}) - centre;
    const qreal norm = std::hypot(north.x(), north.y());
    if (!(norm > 0))
        return;
    const QPointF dir(north.x() / norm, -north.y() / norm);
    const QPointF side(-dir.y(), dir.x());
    const qreal size = dots(9);
    // The arrow sits just inside the frame's top-right corner, about 9 mm in from the right edge.
    const QPointF base(f.right() - size, f.top() + size * 1.9);
    const QPointF tip = base + dir * size;
    const QPointF tail = base - dir * size * 0.6;
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tail + side * size * 0.45);
    arrow.lineTo(base - dir * size * 0.25);
    arrow.lineTo(tail - side * size * 0.45);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 8));
    p.setBrush(Qt::black);
    p.drawPath(arrow);
    p.setPen(QPen(Qt::black, 3));
    p.drawPath(arrow);
    QFont bold = m_boldFont;
    p.setFont(bold);
    const QString n = tr("N");
    const QPointF letter = tip + dir * m.height() * 0.6;
    drawLabel(p,
              QPointF(letter.x() - QFontMetricsF(bold).horizontalAdvance(n) / 2 - 4,
                      letter.y() + QFontMetricsF(bold).ascent() / 2),
              n);
}

void ReportDocument::paintTable(QPainter& p, const Page& page) const
{
    const QRectF content = contentRect();
    const ReportSource& s = m_source;
    qreal y = paintHeading(
        p, page.withTitle ? tr("Anomalies") : tr("Anomalies (continued)"),
        page.withTitle
            ? tr("Strongest first. Strength: how far the values lie above (+) or below (−) the "
                 "ground's level, in %1. Latitude and longitude on WGS 84; easting and northing "
                 "in the plan's UTM zone; across and along: metres in the field from the edge of "
                 "the first grid row and its start; radius: where the anomaly keeps half its "
                 "strength.")
                  .arg(s.unit)
            : QString());
    if (s.anomalies.empty()) {
        p.setFont(m_textFont);
        p.drawText(QRectF(content.left(), y, content.width(), content.bottom() - y),
                   Qt::AlignAbsolute | (m_rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextWordWrap,
                   tr("No anomaly stands out from the noise."));
        return;
    }
    struct Column
    {
        QString header;
        qreal share;
    };
    // The shares are percentages of the content width and add up to 100.
    const std::vector<Column> columns{{tr("No."), 6},         {tr("Strength, %1").arg(s.unit), 11},
                                      {tr("Latitude"), 13},   {tr("Longitude"), 14},
                                      {tr("Easting, m"), 12}, {tr("Northing, m"), 13},
                                      {tr("Across, m"), 10},  {tr("Along, m"), 11},
                                      {tr("Radius, m"), 10}};
    std::vector<QRectF> cells;
    qreal x = 0;
    const qreal header = tableHeaderHeight();
    for (const Column& c : columns) {
        const qreal w = content.width() * c.share / 100;
        // In right-to-left languages the columns are laid out from the right edge, so the number
        // column comes first in reading order.
        cells.emplace_back(m_rtl ? content.right() - x - w : content.left() + x, y, w, header);
        x += w;
    }
    QFont bold = m_smallFont;
    bold.setBold(true);
    p.setFont(bold);
    for (size_t i = 0; i < columns.size(); ++i)
        p.drawText(cells[i].adjusted(6, 0, -6, 0), Qt::AlignCenter | Qt::TextWordWrap,
                   columns[i].header);
    y += header;
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(content.left(), y), QPointF(content.right(), y));

    p.setFont(m_smallFont);
    // Numbers read left to right in every language.
    p.setLayoutDirection(Qt::LeftToRight);
    const QString none = QStringLiteral("–");
    for (int i = page.first; i < page.last; ++i) {
        const ReportSource::Anomaly& a = s.anomalies[size_t(i)];
        // Every second row of a page is shaded, counted from the page's first row.
        if ((i - page.first) % 2 == 1)
            p.fillRect(QRectF(content.left(), y, content.width(), m_rowHeight),
                       QColor(238, 238, 238));
        // Anomalies not placed on the globe show a dash for the geographic and UTM columns.
        const QStringList texts{NumberFormat::whole(a.number),
                                signedText(a.strength, 1),
                                a.placed ? coordinate(a.geo.latitude) : none,
                                a.placed ? coordinate(a.geo.longitude) : none,
                                a.placed ? NumberFormat::fixed(a.easting, 1) : none,
                                a.placed ? NumberFormat::fixed(a.northing, 1) : none,
                                NumberFormat::fixed(a.across, 2),
                                NumberFormat::fixed(a.along, 2),
                                NumberFormat::fixed(a.radius, 2)};
        for (size_t c = 0; c < columns.size(); ++c)
            p.drawText(QRectF(cells[c].left() + 6, y, cells[c].width() - 12, m_rowHeight),
                       Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, texts[int(c)]);
        y += m_rowHeight;
    }
    p.drawLine(QPointF(content.left(), y), QPointF(content.right(), y));
}

void ReportDocument::paintView(QPainter& p) const
{
    const QRectF content = contentRect();
    const qreal y = paintHeading(p, tr("3D view"), tr("The 3D view as it was on screen."));
    QSizeF size = m_view.size();
    // The image is scaled to fit the content below the heading, keeping its aspect ratio, and
    // centred horizontally.
    size.scale(QSizeF(content.width(), content.bottom() - y), Qt::KeepAspectRatio);
    p.drawImage(QRectF(content.left() + (content.width() - size.width()) / 2, y, size.width(),
                       size.height()),
                m_view);
}

QImage ReportDocument::pageImage(int index, int dpi) const
{
    const QRectF page = pageRect();
    // Painting is scaled from page dots to the requested resolution. For example, asking for half
    // of kDpi gives an image half the page's dot size each way.
    const qreal factor = qreal(dpi) / kDpi;
    QImage image(QSize(int(page.width() * factor), int(page.height() * factor)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(factor, factor);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintPage(p, index);
    return image;
}

bool ReportDocument::writePdf(const QString& path, QString* error) const
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = tr("Could not write %1: %2").arg(QFileInfo(path).fileName(), why);
        return false;
    };
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failure
    // at any step leaves an existing file at that path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    {
        QPdfWriter writer(&file);
        // A resolution of kDpi makes painter units equal to the page dots that the layout uses.
        // The margins are zero because the layout keeps its own.
        writer.setResolution(kDpi);
        writer.setPageSize(pageSize());
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(m_source.title);
        writer.setCreator(QStringLiteral("Bramelin3D"));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(tr("the PDF writer could not start"));
        for (int i = 0; i < pageCount(); ++i) {
            if (i > 0 && !writer.newPage())
                return fail(tr("the PDF writer could not start a new page"));
            paintPage(painter, i);
        }
        if (!painter.end())
            return fail(tr("the PDF writer failed"));
    }
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
