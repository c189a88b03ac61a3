// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/printlayout.h"

#include "engine/indexing.h"
#include "render/chartpainter.h"
#include "render/fontrescaler.h"
#include "render/pageplan.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegion>
#include <QtMath>

#include <algorithm>

namespace quillon {
namespace {

// One chart template's print settings: the template name it matches, the page orientation to force
// (none leaves the device's own), and the plan a fitted print uses.
struct PlanRow {
    const char* chart;
    std::optional<QPageLayout::Orientation> orientation;
    PagePlan pages;
};

// Looked up by exact template name; the first row also serves any name that is not listed.
const PlanRow kPlans[] = {
    {"frm16se", QPageLayout::Landscape, PagePlan::Whole},
    {"frm16de", QPageLayout::Landscape, PagePlan::Whole},
    {"frm16ms", QPageLayout::Landscape, PagePlan::Whole},
    {"frm32se", std::nullopt, PagePlan::Whole},
    {"frm32de", std::nullopt, PagePlan::Whole},
    {"frm32ms", std::nullopt, PagePlan::Whole},
    {"frm64se", QPageLayout::Portrait, PagePlan::Whole},
    {"frm64de", QPageLayout::Landscape, PagePlan::Halves},
    {"frm128se", QPageLayout::Portrait, PagePlan::Halves},
    {"frm128de", QPageLayout::Landscape, PagePlan::Quarters},
};

// Linear, case-sensitive search; an unknown name returns the first row instead of failing, so it
// prints as Whole with that row's orientation.
const PlanRow& planOf(const std::string& chart)
{
    for (const PlanRow& row : kPlans)
        if (chart == row.chart)
            return row;
    return kPlans[0];
}

// Used once above and once below the two footer lines, and as the gap between the footer text and
// the chart's right edge.
constexpr int kFooterMargin = 8;  // pixels between the footer and the chart's edges

// Where to cut a length in two so that no span is cut: the free position nearest the
// middle, or the middle itself when a quarter of the length either way finds none.
int clearCut(const std::vector<std::pair<int, int>>& spans, int length)
{
    // Difference array. It holds length + 2 entries so an end clamped to length + 1 is still a
    // valid index.
    std::vector<int> starts(static_cast<size_t>(length) + 2, 0);
    for (auto [from, to] : spans) {
        // A cut at p is blocked only when from < p < to, so a cut exactly on a span's top or end
        // is allowed. Example: span (10, 20) blocks 11..19, and 10 and 20 stay free.
        const int a = std::clamp(from + 1, 0, length + 1);
        const int b = std::clamp(to, 0, length + 1);
        if (a < b) {
            ++at(starts, a);
            --at(starts, b);
        }
    }
    // A running sum turns the marks into a per-position flag for 0..length.
    std::vector<char> blocked(static_cast<size_t>(length) + 1, 0);
    int depth = 0;
    for (int i = 0; i <= length; ++i) {
        depth += at(starts, i);
        at(blocked, i) = depth > 0;
    }
    const int mid = length / 2;
    // Tries mid, then mid - d before mid + d, so at equal distance the earlier position wins.
    // Because d ≤ length / 4 ≤ mid, mid - d never goes negative. Example: length 100 searches
    // 25..75 and otherwise cuts at 50, through text.
    for (int d = 0; d <= length / 4; ++d) {
        if (!at(blocked, mid - d))
            return mid - d;
        if (mid + d <= length && !at(blocked, mid + d))
            return mid + d;
    }
    return mid;
}

// Margins before and after a length that put a cut at `cut` in the exact middle.
std::pair<int, int> marginsFor(int cut, int length)
{
    // Pads only the shorter side. Example: cut 30 of 100 gives (40, 0), so the new length is 140
    // and the cut sits at 70. Cut 60 of 100 gives (0, 20), so the length is 120 and the cut is at
    // 60.
    return 2 * cut < length ? std::pair{length - 2 * cut, 0} : std::pair{0, 2 * cut - length};
}

}  // namespace

// Readable gives 0 because its page count depends on the paper and comes from planPages. The final
// return covers values outside the enum.
int fittedPageCount(PagePlan plan)
{
    switch (plan) {
    case PagePlan::Readable:
        return 0;
    case PagePlan::Whole:
        return 1;
    case PagePlan::Halves:
        return 2;
    case PagePlan::Quarters:
        return 4;
    }
    return 0;
}

// Inverse of fittedPageCount for 1, 2 and 4 pages only. Any other count, 0 included, gives
// nullopt, so Readable is never returned.
std::optional<PagePlan> fittedPlan(int pages)
{
    for (PagePlan plan : {PagePlan::Whole, PagePlan::Halves, PagePlan::Quarters})
        if (fittedPageCount(plan) == pages)
            return plan;
    return std::nullopt;
}

namespace {
// One table serves both directions: names to sizes and sizes to names.
const std::pair<QPageSize::PageSizeId, const char*> kPapers[] = {
    {QPageSize::A4, "A4"}, {QPageSize::Letter, "Letter"}, {QPageSize::A3, "A3"}, {QPageSize::Legal, "Legal"}};
}  // namespace

// Letter where the system locale uses the US measurement system, A4 everywhere else.
QPageSize::PageSizeId defaultPaper()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

// Case-insensitive, so "a4" and "A4" give the same size; names not in the table give nullopt.
std::optional<QPageSize::PageSizeId> paperNamed(const QString& name)
{
    for (const auto& [id, text] : kPapers)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return id;
    return std::nullopt;
}

// Sizes outside the table fall back to Qt's own name for the page size.
QString paperName(QPageSize::PageSizeId paper)
{
    for (const auto& [id, text] : kPapers)
        if (id == paper)
            return QLatin1String(text);
    return QPageSize::name(paper);
}

// 10 mm margins on every side, so the printable area is the paper less 20 mm each way.
QPageLayout PrintLayout::pdfPage(const PaperChoice& choice)
{
    return QPageLayout(QPageSize(choice.paper), choice.orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// Returns an empty array when printing fails, so callers can test isEmpty() rather than get a
// partial PDF.
QByteArray PrintLayout::pdf(const ChartModel& chart, const PaperChoice& choice)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block, so it is destroyed before the buffer's bytes are read
        // at the end.
        QPdfWriter writer(&pdf);
        writer.setTitle(QString::fromStdString(chart.chartTemplate().displayName));
        writer.setCreator(QStringLiteral("Quillon"));
        writer.setPageLayout(pdfPage(choice));
        if (!PrintLayout(chart, choice.plan).print(writer))
            return {};
    }
    return pdf.data();
}

// Unknown template names get the first row's plan, Whole.
PagePlan PrintLayout::fitPlanOf(const ChartTemplate& t) { return planOf(t.name).pages; }

// m_model is a new model built from the chart's template, not a copy of the chart. Only the texts
// copied below carry over, and colours and font are set to print values.
PrintLayout::PrintLayout(const ChartModel& chart, PagePlan plan) : m_plan(plan), m_model(chart.chartTemplate())
{
    const ChartTemplate& t = chart.chartTemplate();
    m_name = t.name + "Print";
    m_model.setColours(ChartPainter::printColours());
    m_model.setFont(ChartFont{});

    // The layout's initial texts; the chart's own replace them below.
    m_model.setDetail(Detail::Players, "0");
    m_model.setDetail(Detail::EntryFee, "$0.00");
    m_model.setDetail(Detail::Purse, "$0.00");

    for (int d = 0; d < kDetailCount; ++d)
        m_model.setDetail(static_cast<Detail>(d), chart.detail(static_cast<Detail>(d)));
    // Place rows run from 1 to placeRows inclusive.
    for (int row = 1; row <= t.placeRows; ++row) {
        m_model.setText(t.idFinish, row, chart.text(t.idFinish, row));
        m_model.setText(t.idPayout, row, chart.text(t.idPayout, row));
    }
    // Only player, games and table labels are copied; every other array keeps the template model's
    // own text. The text is read by position and written by that position's index.
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (a.kind != SlotArrayKind::Player && a.kind != SlotArrayKind::Games && a.kind != SlotArrayKind::Table)
            continue;
        for (int pos = 0; pos < a.size(); ++pos)
            m_model.setText(static_cast<int>(id), at(a.indices, pos), chart.textAt(static_cast<int>(id), pos));
    }

    // Runs after every copied text is in place and before the surface size is measured below.
    FontRescaler::giveValuesRoom(m_model);

    // Games labels print only while games are tracked, table labels only while there are tables.
    m_model.setTrackGames(chart.trackGames());
    m_model.setTableCount(chart.tableCount());

    // A 1×1 image is the paint device the font is sized against, so metrics come without a window
    // or printer.
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(chartFont(m_model.font(), &probe));
    // Two lines (name and version) plus kFooterMargin above and below; the band is added under the
    // chart's surface.
    m_footerHeight = 2 * metrics.lineSpacing() + 2 * kFooterMargin;
    const QSize surface = ChartPainter::surfaceSize(m_model);
    m_content = QSize(surface.width(), surface.height() + m_footerHeight);
    // Must come last: it reads m_content, and through inkRects and footerRect also m_footerHeight.
    placePageJoins();
}

// Returns the table's orientation only when this layout uses the table's own plan; the same
// template printed under another plan leaves the device's orientation alone.
std::optional<QPageLayout::Orientation> PrintLayout::orientation() const
{
    // A template's orientation goes with its own plan only.
    const PlanRow& row = planOf(m_model.chartTemplate().name);
    return row.pages == m_plan ? row.orientation : std::nullopt;
}

// Right-aligned in the footer band, kFooterMargin from the content's right edge, as wide as the
// wider of the two lines. It is shifted by m_origin into the padded layout.
QRect PrintLayout::footerRect() const
{
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(chartFont(m_model.font(), &probe));
    const int width = std::max(metrics.horizontalAdvance(QLatin1String(kFooterName)),
                               metrics.horizontalAdvance(QLatin1String(kFooterVersion)));
    return QRect(m_content.width() - kFooterMargin - width, m_content.height() - m_footerHeight, width, m_footerHeight)
        .translated(m_origin);
}

namespace {

// A label's box, or more where its text, not clipped, reaches past the box.
QRect inkOf(const QFontMetrics& metrics, const TwipRect& tr, const std::string& text, Qt::Alignment align)
{
    // Example: a 50-pixel box with 70 pixels of text gives extra 20. Left-aligned grows right by
    // 20, right-aligned grows left by 20, and centred grows 11 each way, where the +1 covers an
    // odd extra.
    QRect r = twipsToPixels(tr);
    const int extra = metrics.horizontalAdvance(QString::fromStdString(text)) - r.width();
    if (extra <= 0)
        return r;
    if (align & Qt::AlignLeft)
        r.setRight(r.right() + extra);
    else if (align & Qt::AlignRight)
        r.setLeft(r.left() - extra);
    else
        r.adjust(-extra / 2 - 1, 0, extra / 2 + 1, 0);
    return r;
}

// Match numbers grow rightwards, games leftwards, and all other labels both ways.
Qt::Alignment alignmentOf(SlotArrayKind kind)
{
    return kind == SlotArrayKind::MatchNumber ? Qt::AlignLeft
        : kind == SlotArrayKind::Games        ? Qt::AlignRight
                                              : Qt::AlignHCenter;
}

}  // namespace

// Rectangles are in content pixels, without m_origin, which is why the footer is shifted back at
// the end.
std::vector<QRect> PrintLayout::inkRects() const
{
    const ChartTemplate& t = m_model.chartTemplate();
    const ChartLayout& layout = m_model.layout();
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(chartFont(m_model.font(), &probe));
    std::vector<QRect> out;
    // Labels that are not clipped may reach past their boxes.
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        const Qt::Alignment align = alignmentOf(a.kind);
        for (int index : a.indices)
            if (a.kind != SlotArrayKind::Desc && layout.hasRect(static_cast<int>(id), index))
                out.push_back(inkOf(metrics, layout.rect(static_cast<int>(id), index),
                                    m_model.text(static_cast<int>(id), index), align));
    }
    // Status captions are left out; caption-role labels grow right, the rest grow both ways.
    for (const CaptionLabel& d : t.captionLabels)
        if (d.role != CaptionRole::Status && layout.hasRect(t.idCaption, d.index))
            out.push_back(inkOf(metrics, layout.rect(t.idCaption, d.index), m_model.text(t.idCaption, d.index),
                                d.role == CaptionRole::Caption ? Qt::AlignLeft : Qt::AlignHCenter));
    // Heading cells count at their box size, without widening for text.
    for (ChartCell c : {ChartCell::TourneyName, ChartCell::Date, ChartCell::Director, ChartCell::Players,
                        ChartCell::EntryFee, ChartCell::Purse})
        out.push_back(twipsToPixels(layout.cell(c)));
    out.push_back(footerRect().translated(-m_origin));
    return out;
}

// Reset first, so Whole and Readable plans get no padding and a new plan starts from the content
// size.
void PrintLayout::placePageJoins()
{
    m_size = m_content;
    m_origin = QPoint(0, 0);
    const PagePlan plan = pagePlan();
    if (plan == PagePlan::Whole || plan == PagePlan::Readable)
        return;
    // The joins between pages go where they cut no text, with blank margins added so that
    // they still fall at the layout's halves.
    const std::vector<QRect> ink = inkRects();
    std::vector<std::pair<int, int>> rows, columns;
    for (const QRect& r : ink) {
        // Each label becomes a span with its end exclusive, as clearCut expects.
        rows.emplace_back(r.top(), r.top() + r.height());
        columns.emplace_back(r.left(), r.left() + r.width());
    }
    // Example: height 1000 with text at 500 and the nearest free row at 480 gives margins (40, 0).
    // The height becomes 1040 and the halves meet at 520, which in content pixels is row 480.
    const auto [top, bottom] = marginsFor(clearCut(rows, m_content.height()), m_content.height());
    m_origin.setY(top);
    m_size.setHeight(m_content.height() + top + bottom);
    // Halves only cut across; Quarters also cut down the middle, padded the same way.
    if (plan == PagePlan::Quarters) {
        const auto [left, right] = marginsFor(clearCut(columns, m_content.width()), m_content.width());
        m_origin.setX(left);
        m_size.setWidth(m_content.width() + left + right);
    }
}

// Integer halves: with an odd size, the last row or column of pixels falls in no part. Example:
// height 1041 gives two parts of 520.
std::vector<QRect> PrintLayout::parts() const
{
    const int width = m_size.width();
    const int height = m_size.height();
    const int w = width / 2;
    const int h = height / 2;
    switch (pagePlan()) {
    case PagePlan::Readable:
    case PagePlan::Whole:
        return {QRect(0, 0, width, height)};
    case PagePlan::Halves:
        return {QRect(0, 0, width, h), QRect(0, h, width, h)};
    case PagePlan::Quarters:
        return {QRect(0, 0, w, h), QRect(w, 0, w, h), QRect(0, h, w, h), QRect(w, h, w, h)};
    }
    return {};
}

// Fitted plans ignore the paper; only Readable asks planPages for parts that fit this page size.
std::vector<QRect> PrintLayout::parts(const QSizeF& page) const
{
    if (m_plan != PagePlan::Readable)
        return parts();
    std::vector<QRect> out;
    for (const PlannedPage& p : planPages(*this, page).pages)
        out.push_back(p.part);
    return out;
}

void PrintLayout::paint(QPainter& painter, const QRect& area) const { paintModel(painter, m_model, area); }

// The area is in padded layout pixels, and an empty area means all of it. The background fills the
// padding too, while the chart is drawn shifted by m_origin and given the exposed area in its own
// pixels.
void PrintLayout::paintModel(QPainter& painter, const ChartModel& model, const QRect& area) const
{
    const QRect all(QPoint(0, 0), m_size);
    const QRect target = area.isEmpty() ? all : area.intersected(all);
    const ColourSet& colours = m_model.colours();
    painter.fillRect(target, chartColour(colours[BackgroundColour]));

    painter.save();
    painter.translate(m_origin);
    PaintOptions options;
    options.paper = true;
    options.exposed = target.translated(-m_origin);
    ChartPainter::paint(painter, model, options);

    // In content pixels, since the painter is already translated. Its right edge sits
    // kFooterMargin from the content's edge, matching footerRect.
    const QRect footer(0, m_content.height() - m_footerHeight + kFooterMargin, m_content.width() - kFooterMargin,
                       m_footerHeight - 2 * kFooterMargin);
    // Readable pages carry it in their heading instead.
    if (m_plan != PagePlan::Readable && footer.intersects(options.exposed)) {
        painter.setFont(chartFont(m_model.font(), painter.device()));
        painter.setPen(chartColour(colours[DescriptionTextColour]));
        painter.drawText(footer, Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("%1\n%2").arg(QLatin1String(kFooterName), QLatin1String(kFooterVersion)));
    }
    painter.restore();
}

// The orientation is set before the painter begins, and only when orientation() names one.
bool PrintLayout::print(QPagedPaintDevice& device) const
{
    if (m_plan == PagePlan::Readable)
        return printReadable(device);
    if (const auto o = orientation())
        device.setPageOrientation(*o);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Each part as large as the printable area allows, by one factor for both directions so
    // that letters keep their shape, and centred on the page.
    const QSizeF page(device.width(), device.height());
    // Only the pages a print dialog's range names; all of them without one.
    const QPageRanges wanted = device.pageRanges();
    int number = 0;
    bool first = true;
    for (const QRect& part : parts()) {
        // Part numbers are 1-based and advance only when a range is given, the only case that
        // reads them.
        if (!wanted.isEmpty() && !wanted.contains(++number))
            continue;
        // A new page goes only between printed pages, never before the first. A failure ends the
        // painter and reports false.
        if (!first && !device.newPage()) {
            painter.end();
            return false;
        }
        first = false;
        painter.save();
        // Example: a page of 800×1100 and a part of 1000×700 give min(0.8, 1.57) = 0.8. The part
        // prints 800×560 with (1100 − 560) / 2 = 270 above it.
        const double scale = std::min(page.width() / part.width(), page.height() / part.height());
        QTransform toPage = QTransform::fromTranslate((page.width() - part.width() * scale) / 2,
                                                      (page.height() - part.height() * scale) / 2);
        toPage.scale(scale, scale);
        toPage.translate(-part.x(), -part.y());
        painter.setTransform(toPage);
        // Keeps neighbouring parts' drawing off this page's margins.
        painter.setClipRect(part);
        paint(painter, part);
        painter.restore();
    }
    return painter.end();
}

namespace {

// Labels whose boxes reach in from a neighbouring page print there only, not here clipped
// away: a search of the file finds each once.
void dropForeignLabels(const PrintLayout& print, ChartModel& onPage, const QRegion& shown)
{
    // An id below zero means the template has none of that label kind. Only the page's copy of the
    // model loses text; a label is dropped only when its text lies wholly outside what this page
    // shows.
    const ChartTemplate& t = onPage.chartTemplate();
    for (int id : {t.idTables, t.idGamesWon, t.idMatchNumber}) {
        if (id < 0)
            continue;
        for (int index : t.array(id).indices) {
            const QRect text = labelInk(print, id, index);
            if (!text.isEmpty() && !shown.intersects(text))
                onPage.setText(id, index, std::string());
        }
    }
}

// The heading band: the event, the side and the page, then the rounds' headings.
void drawPageHead(QPainter& painter, const PageSet& set, int number, QPoint origin, int line, const QString& title)
{
    // number is 1-based. The last page also names the program and version, because paintModel
    // skips the footer for Readable plans.
    const int count = static_cast<int>(set.pages.size());
    const PlannedPage& page = at(set.pages, number - 1);
    QStringList head;
    if (!title.isEmpty())
        head << title;
    if (!page.side.isEmpty())
        head << page.side;
    head << QCoreApplication::translate("quillon::PrintLayout", "Page %1 of %2").arg(number).arg(count);
    if (number == count)
        head << QStringLiteral("%1 %2").arg(QLatin1String(PrintLayout::kFooterName),
                                            QLatin1String(PrintLayout::kFooterVersion));
    painter.drawText(QRect(origin.x(), 0, page.part.width(), line), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                     head.join(QStringLiteral("  ·  ")));
    for (const PageHeading& h : page.headings) {
        // Headings are clamped to the part's own columns. The right limit uses right() + 1 because
        // QRect's right() is inclusive, and the width is kept at least 1.
        const int left = std::max(h.left, page.part.left()) - page.part.left() + origin.x();
        const int right = std::min(h.right, page.part.right() + 1) - page.part.left() + origin.x();
        painter.drawText(QRect(left, line + 2, std::max(right - left, 1), line),
                         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, h.text);
    }
    // The rule lies 2 pixels above the band's foot, under the round headings drawn on the second
    // line.
    painter.drawLine(origin.x(), set.headerHeight - 2, origin.x() + page.part.width(), set.headerHeight - 2);
}

// Where the bracket runs on.
void drawPageJoins(QPainter& painter, const PageSet& set, const PlannedPage& page, QPoint origin, int line)
{
    // Join positions are in layout pixels and are moved into page pixels by subtracting the part's
    // corner and adding origin. Right joins start 2 pixels past the part, left ones sit
    // right-aligned in the left margin, and top ones sit just above the heading rule.
    for (const PageJoin& j : page.joins) {
        QRect box;
        int align = Qt::AlignVCenter;
        switch (j.edge) {
        case Qt::RightEdge:
            box = QRect(origin.x() + page.part.width() + 2, origin.y() + j.at - page.part.top() - line / 2,
                        set.margin - 2, line);
            align |= Qt::AlignLeft;
            break;
        case Qt::LeftEdge:
            box = QRect(0, origin.y() + j.at - page.part.top() - line / 2, set.margin - 2, line);
            align |= Qt::AlignRight;
            break;
        case Qt::BottomEdge:
            box = QRect(origin.x() + j.at - page.part.left() - set.margin / 2, origin.y() + page.part.height() + 1,
                        set.margin, line);
            align |= Qt::AlignHCenter;
            break;
        case Qt::TopEdge:
            box = QRect(origin.x() + j.at - page.part.left() - set.margin / 2, set.headerHeight - line - 3, set.margin,
                        line);
            align |= Qt::AlignHCenter;
            break;
        }
        // TextDontClip lets a text longer than the margin run past its box.
        painter.drawText(box, align | Qt::TextDontClip, j.text);
    }
}

}  // namespace

bool PrintLayout::printReadable(QPagedPaintDevice& device) const
{
    // Planned against the printable area in points, the same unit planPages takes.
    const QSizeF points = device.pageLayout().paintRect(QPageLayout::Point).size();
    const PageSet set = planPages(*this, points);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Device pixels per layout pixel at the plan's zoom.
    const double scale = set.zoom * device.logicalDpiX() / 96.0;
    const QFont font = chartFont(m_model.font(), painter.device());
    const QFontMetricsF metrics(font, painter.device());
    const ColourSet& colours = m_model.colours();
    const QColor ink = chartColour(colours[DescriptionTextColour]);
    const QString title = QString::fromStdString(m_model.detail(Detail::TourneyName)).simplified();
    const QPageRanges wanted = device.pageRanges();
    const int count = static_cast<int>(set.pages.size());
    bool first = true;
    for (int number = 1; number <= count; ++number) {
        if (!wanted.isEmpty() && !wanted.contains(number))
            continue;
        if (!first && !device.newPage()) {
            painter.end();
            return false;
        }
        first = false;
        const PlannedPage& page = at(set.pages, number - 1);
        // The part's corner lands after the left margin and under the heading band.
        const QPoint origin(set.margin, set.headerHeight);
        painter.save();
        painter.scale(scale, scale);
        painter.save();
        painter.translate(origin - page.part.topLeft());
        // What this page shows: its part, less whatever is printed on another page.
        QRegion shown(page.part);
        shown -= page.elsewhere;
        painter.setClipRegion(shown);
        // A copy per page, so dropping labels never changes m_model or other pages.
        ChartModel onPage = m_model;
        dropForeignLabels(*this, onPage, shown);
        paintModel(painter, onPage, page.part);
        // Drops the page's translation and clip, so the heading and joins draw in page coordinates
        // at the same scale.
        painter.restore();

        painter.setFont(font);
        painter.setPen(ink);
        const int line = qCeil(metrics.lineSpacing());
        drawPageHead(painter, set, number, origin, line, title);
        drawPageJoins(painter, set, page, origin, line);
        painter.restore();
    }
    return painter.end();
}

// Uses only the file name without its folders; a chart with no file name uses the template's
// display name.
QString PrintLayout::documentName(const ChartModel& chart)
{
    const QString file = QFileInfo(QString::fromStdString(chart.fileName())).fileName();
    return QStringLiteral("Quillon - %1")
        .arg(file.isEmpty() ? QString::fromStdString(chart.chartTemplate().displayName) : file);
}

}  // namespace quillon
