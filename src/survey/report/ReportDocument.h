#pragma once

#include "survey/report/ReportSource.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <vector>

class QLocale;
class QPainter;

// The pages of a survey report: the facts of the walk on the first page,
// the north-up plan with colour bar, scale bar, north arrow, coordinate
// ticks and the numbered anomalies, the anomaly table over as many pages as
// it needs and, when given, the 3D view. Pages are laid out once for a
// paper size and painted with QPainter onto a PDF or onto page pictures for a
// preview; texts follow the current language and its direction.
class ReportDocument
{
    Q_DECLARE_TR_FUNCTIONS(ReportDocument)

public:
    enum class Paper { A4, Letter };
    // Painting units: dots of this size on the page.
    static constexpr int kDpi = 300;
    // The plan's picture, at least what a printer needs to show cells sharply.
    static constexpr int kPlanDpi = 200;

    // The family every report is set in; loads its files on first use, which
    // must be on the GUI thread.
    static QString fontFamily();
    // Letter where the locale's country uses it (the United States and
    // Canada), A4 elsewhere.
    static Paper defaultPaper(const QLocale& locale);
    // "a4" or "letter"; false for anything else.
    static bool paperFromName(const QString& name, Paper& paper);

    ReportDocument(ReportSource source, Paper paper, const QImage& view = QImage());

    int pageCount() const { return int(m_pages.size()); }
    QPageSize pageSize() const;
    // The page in dots.
    QRectF pageRect() const;
    // Paints one page onto a painter whose units are dots at kDpi.
    void paintPage(QPainter& painter, int index) const;
    // A picture of one page, white paper, at the given resolution.
    QImage pageImage(int index, int dpi) const;
    // Writes all pages as one PDF, replacing the file only once it is
    // complete; on failure error (if given) says why.
    bool writePdf(const QString& path, QString* error = nullptr) const;

    const ReportSource& source() const { return m_source; }

private:
    enum class Kind { Facts, Plan, Table, View };
    struct Page
    {
        Kind kind = Kind::Facts;
        int first = 0; // facts or table rows from first to last - 1
        int last = 0;
        bool withTitle = false;
    };
    struct Block
    {
        QString label; // empty for a paragraph over the whole width
        QString text;
        qreal height = 0;
        bool heading = false;
    };

    void layout();
    void layoutFacts();
    void layoutPlan();
    QImage renderPlan(const QSize& pixels) const;
    QRectF contentRect() const;
    qreal titleHeight() const;
    qreal headingHeight() const;
    qreal tableHeaderHeight() const;

    void paintFrame(QPainter& p, int index) const;
    void paintFacts(QPainter& p, const Page& page) const;
    void paintPlan(QPainter& p) const;
    void paintPlanTicks(QPainter& p) const;
    void paintScaleAndArrow(QPainter& p) const;
    void paintAnomalyMarks(QPainter& p) const;
    void paintTable(QPainter& p, const Page& page) const;
    void paintView(QPainter& p) const;
    // Heading at the top of the content; returns the y below it.
    qreal paintHeading(QPainter& p, const QString& text, const QString& note) const;
    QPointF planToPage(const QPointF& plan) const;
    QPointF pageToPlan(const QPointF& page) const;
    QString coordinate(double degrees) const;

    ReportSource m_source;
    Paper m_paper;
    QImage m_view;
    QDateTime m_made;
    bool m_rtl = false;
    QFont m_titleFont;
    QFont m_headingFont;
    QFont m_textFont;
    QFont m_boldFont;
    QFont m_smallFont;
    std::vector<Block> m_blocks;
    qreal m_labelWidth = 0;
    std::vector<Page> m_pages;
    // The plan: its frame on the page, the plan metres it shows, and the
    // picture of the values drawn into the frame.
    QRectF m_planFrame;
    QRectF m_planExtent;
    qreal m_planScale = 1; // dots per plan metre
    QRectF m_colourBarRect;
    QImage m_planImage;
    qreal m_rowHeight = 0;
};
