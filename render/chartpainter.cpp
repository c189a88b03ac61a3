// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/chartpainter.h"

#include "engine/indexing.h"
#include "engine/tableassignment.h"
#include "render/chartstatus.h"
#include "render/textfit.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace quillon {

int twipsToPixels(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

QRect twipsToPixels(const TwipRect& r)
{
    const int left = twipsToPixels(r.left);
    const int top = twipsToPixels(r.top);
    return QRect(left, top, twipsToPixels(r.right()) - left, twipsToPixels(r.bottom()) - top);
}

QColor chartColour(std::int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

std::int32_t chartColourValue(const QColor& colour)
{
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

QFont chartFont(const ChartFont& f, const QPaintDevice* device)
{
    QFont font(QString::fromStdString(f.face));
    const int dpi = device ? device->logicalDpiY() : 96;
    font.setPointSizeF(f.size * 96.0 / (dpi > 0 ? dpi : 96));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setStrikeOut(f.strikethrough);
    font.setUnderline(f.underline);
    // A PDF embeds outline fonts only: the system's colour emoji would leave gaps there, so
    // emoji come from a font that draws them in outline before the system's own fallback.
    if (device && device->paintEngine() && device->paintEngine()->type() == QPaintEngine::Pdf) {
        font.setFamilies({font.family(), QStringLiteral("Symbola"), QStringLiteral("Noto Emoji")});
    }
    return font;
}

QSize ChartPainter::surfaceSize(const ChartModel& chart)
{
    return QSize(twipsToPixels(chart.layout().width()), twipsToPixels(chart.layout().height()));
}

ColourSet ChartPainter::printColours()
{
    // white, black lines and names, light grey boxes and highlights, dark small texts
    return {16777215, 0, 0, 14737632, 12632256, 8388608, 32768, 0, 128};
}

namespace {

// Fixed colours of the cells outside the colour set.
const QColor kFieldBackground(Qt::white);
const QColor kFieldText(Qt::black);
const QColor kFieldFrame(128, 128, 128);
const QColor kCountText(Qt::black);

QString qs(const std::string& s) { return QString::fromStdString(s); }

struct DetailCell {
    ChartCell cell;
    Detail detail;
    TextFit fit;  // names give way to an ellipsis; counts and money never do
};
const DetailCell kDetailCells[] = {{ChartCell::TourneyName, Detail::TourneyName, TextFit::Elide},
                                   {ChartCell::Date, Detail::Date, TextFit::Elide},
                                   {ChartCell::Director, Detail::Director, TextFit::Elide},
                                   {ChartCell::Players, Detail::Players, TextFit::Shrink},
                                   {ChartCell::EntryFee, Detail::EntryFee, TextFit::Shrink},
                                   {ChartCell::Purse, Detail::Purse, TextFit::Shrink}};
// Captions of the settings that only steer play: "Locations:" to "Track Games:".
constexpr int kFirstScreenCaption = 7;
constexpr int kLastScreenCaption = 10;

class Painter {
public:
    Painter(QPainter& painter, const ChartModel& model, const PaintOptions& options)
        : m_painter(painter), m_chart(model), m_template(model.chartTemplate()), m_layout(model.layout()),
          m_options(options), m_colours(options.colours ? *options.colours : model.colours()),
          m_metrics(painter.font(), painter.device())
    {}

    void run();

private:
    bool visible(const QRect& r) const { return m_options.exposed.isEmpty() || m_options.exposed.intersects(r); }
    void label(const TwipRect& tr, const QString& text, QColor colour, int align, TextFit fit);
    void field(const TwipRect& tr, const QString& text, TextFit fit);
    // What the slots are drawn with, worked out once a paint.
    struct SlotInk {
        QColor highlight, names, tables, spentTables, numbers, games;
        bool tablesShown = false;
        int tableCount = 0;
        std::vector<char> holding;  // by table label: its match holds its table now
    };
    SlotInk slotInk() const;
    void drawSlots();
    void drawSlot(const SlotInk& ink, SlotArrayKind kind, int arrayId, int index, int pos);
    void drawPlayer(const SlotInk& ink, const TwipRect& r, int arrayId, int index, const QString& text,
                    const std::string& raw);
    void boardTables(const QColor& colour, const QColor& spent);
    void descriptions();
    void cells();

    QPainter& m_painter;
    const ChartModel& m_chart;
    const ChartTemplate& m_template;
    const ChartLayout& m_layout;
    const PaintOptions& m_options;
    ColourSet m_colours;
    QFontMetricsF m_metrics;
};

void Painter::label(const TwipRect& tr, const QString& text, QColor colour, int align, TextFit fit)
{
    const QRect r = twipsToPixels(tr);
    if (text.isEmpty() || !visible(r))
        return;
    m_painter.setPen(colour);
    drawFittedText(m_painter, m_metrics, r, align, text, fit);
}

void Painter::field(const TwipRect& tr, const QString& text, TextFit fit)
{
    const QRect r = twipsToPixels(tr);
    if (!visible(r))
        return;
    m_painter.fillRect(r, kFieldBackground);
    m_painter.setPen(kFieldFrame);
    m_painter.drawRect(r.adjusted(0, 0, -1, -1));
    m_painter.setPen(kFieldText);
    drawFittedText(m_painter, m_metrics, r.adjusted(2, 0, -2, 0), Qt::AlignLeft, text, fit);
}

Painter::SlotInk Painter::slotInk() const
{
    SlotInk ink;
    ink.highlight = chartColour(m_colours[PlayableMatchesBoxColour]);
    ink.names = chartColour(m_colours[ParticipantFontColour]);
    ink.tables = chartColour(m_colours[LocationFontColour]);
    ink.numbers = chartColour(m_colours[MatchNumberFontColour]);
    ink.games = chartColour(m_colours[LosingGamesTextColour]);
    ink.tablesShown = m_chart.tableCount() > 0;
    // On screen a table label that no longer holds its table (the match is over) is dimmed, so
    // the tables in use stand out; paper shows every label alike.
    ink.spentTables = ink.tables;
    ink.spentTables.setAlphaF(0.4f);
    ink.tableCount = TableAssignment::tableCount(m_chart);
    if (!m_options.paper && ink.tablesShown && m_template.idTables >= 0) {
        ink.holding.assign(static_cast<size_t>(m_template.array(m_template.idTables).position.size()), 0);
        for (const Match& m : m_template.matches)
            if (m.tableIndex >= 0 && TableAssignment::isPlayable(m_chart, m))
                at(ink.holding, m.tableIndex) = 1;
    }
    return ink;
}

void Painter::drawSlots()
{
    const SlotInk ink = slotInk();
    for (size_t id = 0; id < m_template.arrays.size(); ++id) {
        const SlotArray& a = m_template.arrays[id];
        const int arrayId = static_cast<int>(id);
        for (size_t pos = 0; pos < a.indices.size(); ++pos)
            if (m_layout.hasRect(arrayId, a.indices[pos]))
                drawSlot(ink, a.kind, arrayId, a.indices[pos], static_cast<int>(pos));
    }
    if (ink.tablesShown)
        boardTables(ink.tables, m_options.paper ? ink.tables : ink.spentTables);
}

void Painter::drawSlot(const SlotInk& ink, SlotArrayKind kind, int arrayId, int index, int pos)
{
    const TwipRect r = m_layout.rect(arrayId, index);
    const std::string& raw = m_chart.textAt(arrayId, pos);
    const QString text = qs(raw);
    switch (kind) {
    case SlotArrayKind::Player:
        drawPlayer(ink, r, arrayId, index, text, raw);
        break;
    case SlotArrayKind::Table:
        if (ink.tablesShown) {
            const bool spent = !ink.holding.empty() && !at(ink.holding, index) &&
                TableAssignment::tableOnLabel(raw, m_chart.tableDesc(), ink.tableCount) > 0;
            label(r, text, spent ? ink.spentTables : ink.tables, Qt::AlignHCenter, TextFit::Elide);
        }
        break;
    case SlotArrayKind::MatchNumber:
        label(r, text, ink.numbers, Qt::AlignLeft, TextFit::Shrink);
        break;
    case SlotArrayKind::Games:
        if (m_chart.gamesVisible(index))
            label(r, text, ink.games, Qt::AlignRight, TextFit::Shrink);
        break;
    case SlotArrayKind::PlaceName:
    case SlotArrayKind::PlaceMoney:
        // Who finished where and for how much is read first on a posted chart: whole.
        if (m_options.paper)
            label(r, text, chartColour(m_colours[DescriptionTextColour]), Qt::AlignLeft, TextFit::Shrink);
        else if (m_options.editableCells)
            field(r, text, TextFit::Shrink);
        break;
    case SlotArrayKind::Desc:
        break;
    }
}

void Painter::drawPlayer(const SlotInk& ink, const TwipRect& r, int arrayId, int index, const QString& text,
                         const std::string& raw)
{
    const TextFit nameFit = m_options.namesKeepSize ? TextFit::Cut : TextFit::Elide;
    if (!m_options.paper && m_chart.highlighted(arrayId, index)) {
        const QRect pr = twipsToPixels(r);
        if (visible(pr)) {
            m_painter.fillRect(pr, ink.highlight);
            // Framed in the names' colour too, so the cue does not rest on telling two
            // colours apart.
            m_painter.setPen(QPen(ink.names, 1));
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawRect(pr.adjusted(0, 0, -1, -1));
        }
    }
    // The tooltip keeps the whole name where the slot cuts it.
    if (m_chart.isWithdrawn(raw)) {
        // A withdrawn player's seats show him struck through.
        const QFont plain = m_painter.font();
        QFont struck = plain;
        struck.setStrikeOut(true);
        m_painter.setFont(struck);
        label(r, text, ink.names, Qt::AlignHCenter, nameFit);
        m_painter.setFont(plain);
    } else {
        label(r, text, ink.names, Qt::AlignHCenter, nameFit);
    }
}

void Painter::boardTables(const QColor& colour, const QColor& spent)
{
    // Where a table label stands against its match's first seat, taken from the chart's own
    // labels so a rescaled layout keeps it.
    std::optional<TwipRect> offset;
    for (const Match& m : m_template.matches) {
        if (m.tableIndex < 0 || !m_layout.hasRect(m_template.idTables, m.tableIndex) ||
            !m_layout.hasRect(m.array, 2 * m.pairIndex - 1))
            continue;
        const TwipRect label = m_layout.rect(m_template.idTables, m.tableIndex);
        const TwipRect seat = m_layout.rect(m.array, 2 * m.pairIndex - 1);
        offset = TwipRect{label.left - seat.left, label.top - seat.top, label.width, label.height};
        break;
    }
    if (!offset)
        return;
    for (const Match& m : m_template.matches) {
        if (m.tableIndex >= 0 || !m_layout.hasRect(m.array, 2 * m.pairIndex - 1))
            continue;
        const int table = m_chart.boardTable(static_cast<int>(&m - m_template.matches.data()));
        if (table <= 0)
            continue;
        const TwipRect seat = m_layout.rect(m.array, 2 * m.pairIndex - 1);
        TwipRect r{seat.left + offset->left, seat.top + offset->top, offset->width, offset->height};
        // Its column keeps no room for a label beyond the seat.
        r.width = std::min(r.width, seat.right() - r.left);
        const bool held = TableAssignment::isPlayable(m_chart, m) && TableAssignment::tableOf(m_chart, m) > 0;
        label(r, qs(TableAssignment::labelOf(m_chart, m)), held ? colour : spent, Qt::AlignHCenter, TextFit::Elide);
    }
}

void Painter::descriptions()
{
    const QColor colour = chartColour(m_colours[DescriptionTextColour]);
    for (const CaptionLabel& d : m_template.captionLabels) {
        if (!m_layout.hasRect(m_template.idCaption, d.index))
            continue;
        if (m_options.paper &&
            (d.role == CaptionRole::Status ||
             (d.role == CaptionRole::Caption && d.which >= kFirstScreenCaption && d.which <= kLastScreenCaption)))
            continue;
        // Field captions read left to right; everything else stands centred in its box.
        const bool left = d.role == CaptionRole::Caption && d.which <= 10;
        const std::string text = d.role == CaptionRole::Status ? shownStatus(m_chart)
                                                               : m_chart.text(m_template.idCaption, d.index);
        label(m_layout.rect(m_template.idCaption, d.index), qs(text), colour, left ? Qt::AlignLeft : Qt::AlignHCenter,
              TextFit::Shrink);
    }
}

void Painter::cells()
{
    if (m_options.paper) {
        const QColor colour = chartColour(m_colours[DescriptionTextColour]);
        for (const DetailCell& d : kDetailCells) {
            TwipRect r = m_layout.cell(d.cell);
            r.left += 2 * kTwipsPerPixel;  // where the field's text starts on screen
            r.width -= 2 * kTwipsPerPixel;
            label(r, qs(m_chart.detail(d.detail)), colour, Qt::AlignLeft, d.fit);
        }
        return;
    }
    label(m_layout.cell(ChartCell::Matches), qs(m_chart.matches()), kCountText, Qt::AlignHCenter, TextFit::Shrink);
    if (!m_options.editableCells)
        return;
    for (const DetailCell& d : kDetailCells)
        field(m_layout.cell(d.cell), qs(m_chart.detail(d.detail)), d.fit);
    field(m_layout.cell(ChartCell::Tables), QString::number(m_chart.tableCount()), TextFit::Shrink);
    field(m_layout.cell(ChartCell::TableDesc), qs(m_chart.tableDesc()), TextFit::Elide);
    // A square box, as a check box is, however the font stretched its cell.
    const QRect cell = twipsToPixels(m_layout.cell(ChartCell::TrackGames));
    const QRect box(cell.topLeft(), QSize(1, 1) * std::min(cell.width(), cell.height()));
    if (visible(box)) {
        m_painter.fillRect(box, kFieldBackground);
        m_painter.setPen(kFieldFrame);
        m_painter.drawRect(box.adjusted(0, 0, -1, -1));
        if (m_chart.trackGames()) {
            m_painter.setPen(QPen(kFieldText, 1.5));
            const QRectF b = QRectF(box).adjusted(3, 3, -3, -3);
            m_painter.drawPolyline(
                QPolygonF({QPointF(b.left(), b.center().y()), QPointF(b.left() + b.width() * 0.4, b.bottom()),
                           QPointF(b.right(), b.top())}));
        }
    }
}

void Painter::run()
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRect all(QPoint(0, 0), ChartPainter::surfaceSize(m_chart));
    m_painter.fillRect(m_options.exposed.isEmpty() ? all : m_options.exposed.intersected(all),
                       chartColour(m_colours[BackgroundColour]));

    const QColor boxFill = chartColour(m_colours[DescriptionBoxColour]);
    for (int i = 0; i < m_layout.descriptionBoxCount(); ++i) {
        TwipRect b = m_layout.descriptionBox(i);
        if (m_options.paper) {
            if (i == StatusBox || i == PlayableMatchesBox)
                continue;
            if (i == EventDetailsBox) {
                // Ends under the purse, as far below it as the title is below the box's top.
                const int pad = m_layout.cell(ChartCell::TourneyName).top - b.top;
                b.height = m_layout.cell(ChartCell::Purse).bottom() + pad - b.top;
            }
        }
        if (!b.isEmpty() && visible(twipsToPixels(b)))
            m_painter.fillRect(twipsToPixels(b), boxFill);
    }
    if (!m_options.paper && !m_layout.matchesBox().isEmpty())
        m_painter.fillRect(twipsToPixels(m_layout.matchesBox()), chartColour(m_colours[PlayableMatchesBoxColour]));

    // One pixel of the chart wide, not of the device: a zoomed, scaled or printed chart keeps
    // its lines in proportion to its texts. Smaller than its own size, the chart keeps a
    // device pixel instead, or its lines would fade to a grey that hides the bracket.
    QPen linePen(chartColour(m_colours[BracketLineColour]), 1);
    if (std::sqrt(std::abs(m_painter.deviceTransform().determinant())) < 1.0)
        linePen.setWidth(0);
    m_painter.setPen(linePen);
    for (const TwipLine& l : m_layout.lines()) {
        const QLine line(twipsToPixels(l.x1), twipsToPixels(l.y1), twipsToPixels(l.x2), twipsToPixels(l.y2));
        if (m_options.exposed.isEmpty() ||
            m_options.exposed.intersects(QRect(line.p1(), line.p2()).normalized().adjusted(0, 0, 1, 1)))
            m_painter.drawLine(line);
    }

    drawSlots();
    descriptions();
    cells();
    m_painter.restore();
}

}  // namespace

void ChartPainter::paint(QPainter& painter, const ChartModel& chart, const PaintOptions& options)
{
    painter.save();
    painter.setFont(chartFont(chart.font(), painter.device()));
    Painter(painter, chart, options).run();
    painter.restore();
}

}  // namespace quillon
