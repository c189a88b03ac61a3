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
        : p(painter), chart(model), t(model.chartTemplate()), layout(model.layout()), o(options),
          colours(options.colours ? *options.colours : model.colours()), metrics(painter.font(), painter.device())
    {}

    void run();

private:
    bool visible(const QRect& r) const { return o.exposed.isEmpty() || o.exposed.intersects(r); }
    void label(const TwipRect& tr, const QString& text, QColor colour, int align, TextFit fit);
    void field(const TwipRect& tr, const QString& text, TextFit fit);
    void drawSlots();
    void boardTables(const QColor& colour, const QColor& spent);
    void descriptions();
    void cells();

    QPainter& p;
    const ChartModel& chart;
    const ChartTemplate& t;
    const ChartLayout& layout;
    const PaintOptions& o;
    ColourSet colours;
    QFontMetricsF metrics;
};

void Painter::label(const TwipRect& tr, const QString& text, QColor colour, int align, TextFit fit)
{
    const QRect r = twipsToPixels(tr);
    if (text.isEmpty() || !visible(r))
        return;
    p.setPen(colour);
    drawFittedText(p, metrics, r, align, text, fit);
}

void Painter::field(const TwipRect& tr, const QString& text, TextFit fit)
{
    const QRect r = twipsToPixels(tr);
    if (!visible(r))
        return;
    p.fillRect(r, kFieldBackground);
    p.setPen(kFieldFrame);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(kFieldText);
    drawFittedText(p, metrics, r.adjusted(2, 0, -2, 0), Qt::AlignLeft, text, fit);
}

void Painter::drawSlots()
{
    const QColor highlight = chartColour(colours[PlayableMatchesBoxColour]);
    const QColor names = chartColour(colours[ParticipantFontColour]);
    const QColor tables = chartColour(colours[LocationFontColour]);
    const QColor numbers = chartColour(colours[MatchNumberFontColour]);
    const QColor games = chartColour(colours[LosingGamesTextColour]);
    const bool tablesShown = chart.tableCount() > 0;
    // On screen a table label that no longer holds its table (the match is over) is dimmed, so
    // the tables in use stand out; paper shows every label alike.
    QColor spentTables = tables;
    spentTables.setAlphaF(0.4f);
    const int tableCount = TableAssignment::tableCount(chart);
    std::vector<char> holding;
    if (!o.paper && tablesShown && t.idTables >= 0) {
        holding.assign(static_cast<size_t>(t.array(t.idTables).position.size()), 0);
        for (const Match& m : t.matches)
            if (m.tableIndex >= 0 && TableAssignment::isPlayable(chart, m))
                at(holding, m.tableIndex) = 1;
    }
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        const int arrayId = static_cast<int>(id);
        for (size_t pos = 0; pos < a.indices.size(); ++pos) {
            const int index = a.indices[pos];
            if (!layout.hasRect(arrayId, index))
                continue;
            const TwipRect r = layout.rect(arrayId, index);
            const QString text = qs(chart.textAt(arrayId, static_cast<int>(pos)));
            switch (a.kind) {
            case SlotArrayKind::Player: {
                const TextFit nameFit = o.namesKeepSize ? TextFit::Cut : TextFit::Elide;
                if (!o.paper && chart.highlighted(arrayId, index)) {
                    const QRect pr = twipsToPixels(r);
                    if (visible(pr)) {
                        p.fillRect(pr, highlight);
                        // Framed in the names' colour too, so the cue does not rest on telling
                        // two colours apart.
                        p.setPen(QPen(names, 1));
                        p.setBrush(Qt::NoBrush);
                        p.drawRect(pr.adjusted(0, 0, -1, -1));
                    }
                }
                // The tooltip keeps the whole name where the slot cuts it.
                if (chart.isWithdrawn(chart.textAt(arrayId, static_cast<int>(pos)))) {
                    // A withdrawn player's seats show him struck through.
                    const QFont plain = p.font();
                    QFont struck = plain;
                    struck.setStrikeOut(true);
                    p.setFont(struck);
                    label(r, text, names, Qt::AlignHCenter, nameFit);
                    p.setFont(plain);
                } else {
                    label(r, text, names, Qt::AlignHCenter, nameFit);
                }
                break;
            }
            case SlotArrayKind::Table:
                if (tablesShown) {
                    const bool spent = !holding.empty() && !at(holding, index) &&
                        TableAssignment::tableOnLabel(chart.textAt(arrayId, static_cast<int>(pos)), chart.tableDesc(),
                                                      tableCount) > 0;
                    label(r, text, spent ? spentTables : tables, Qt::AlignHCenter, TextFit::Elide);
                }
                break;
            case SlotArrayKind::MatchNumber:
                label(r, text, numbers, Qt::AlignLeft, TextFit::Shrink);
                break;
            case SlotArrayKind::Games:
                if (chart.gamesVisible(index))
                    label(r, text, games, Qt::AlignRight, TextFit::Shrink);
                break;
            case SlotArrayKind::PlaceName:
            case SlotArrayKind::PlaceMoney:
                // Who finished where and for how much is read first on a posted chart: whole.
                if (o.paper)
                    label(r, text, chartColour(colours[DescriptionTextColour]), Qt::AlignLeft, TextFit::Shrink);
                else if (o.editableCells)
                    field(r, text, TextFit::Shrink);
                break;
            case SlotArrayKind::Desc:
                break;
            }
        }
    }
    if (tablesShown)
        boardTables(tables, o.paper ? tables : spentTables);
}

void Painter::boardTables(const QColor& colour, const QColor& spent)
{
    // Where a table label stands against its match's first seat, taken from the chart's own
    // labels so a rescaled layout keeps it.
    std::optional<TwipRect> offset;
    for (const Match& m : t.matches) {
        if (m.tableIndex < 0 || !layout.hasRect(t.idTables, m.tableIndex) ||
            !layout.hasRect(m.array, 2 * m.pairIndex - 1))
            continue;
        const TwipRect label = layout.rect(t.idTables, m.tableIndex);
        const TwipRect seat = layout.rect(m.array, 2 * m.pairIndex - 1);
        offset = TwipRect{label.left - seat.left, label.top - seat.top, label.width, label.height};
        break;
    }
    if (!offset)
        return;
    for (const Match& m : t.matches) {
        if (m.tableIndex >= 0 || !layout.hasRect(m.array, 2 * m.pairIndex - 1))
            continue;
        const int table = chart.boardTable(static_cast<int>(&m - t.matches.data()));
        if (table <= 0)
            continue;
        const TwipRect seat = layout.rect(m.array, 2 * m.pairIndex - 1);
        TwipRect r{seat.left + offset->left, seat.top + offset->top, offset->width, offset->height};
        // Its column keeps no room for a label beyond the seat.
        r.width = std::min(r.width, seat.right() - r.left);
        const bool held = TableAssignment::isPlayable(chart, m) && TableAssignment::tableOf(chart, m) > 0;
        label(r, qs(TableAssignment::labelOf(chart, m)), held ? colour : spent, Qt::AlignHCenter, TextFit::Elide);
    }
}

void Painter::descriptions()
{
    const QColor colour = chartColour(colours[DescriptionTextColour]);
    for (const CaptionLabel& d : t.captionLabels) {
        if (!layout.hasRect(t.idCaption, d.index))
            continue;
        if (o.paper &&
            (d.role == CaptionRole::Status ||
             (d.role == CaptionRole::Caption && d.which >= kFirstScreenCaption && d.which <= kLastScreenCaption)))
            continue;
        // Field captions read left to right; everything else stands centred in its box.
        const bool left = d.role == CaptionRole::Caption && d.which <= 10;
        const std::string text = d.role == CaptionRole::Status ? shownStatus(chart) : chart.text(t.idCaption, d.index);
        label(layout.rect(t.idCaption, d.index), qs(text), colour, left ? Qt::AlignLeft : Qt::AlignHCenter,
              TextFit::Shrink);
    }
}

void Painter::cells()
{
    if (o.paper) {
        const QColor colour = chartColour(colours[DescriptionTextColour]);
        for (const DetailCell& d : kDetailCells) {
            TwipRect r = layout.cell(d.cell);
            r.left += 2 * kTwipsPerPixel;  // where the field's text starts on screen
            r.width -= 2 * kTwipsPerPixel;
            label(r, qs(chart.detail(d.detail)), colour, Qt::AlignLeft, d.fit);
        }
        return;
    }
    label(layout.cell(ChartCell::Matches), qs(chart.matches()), kCountText, Qt::AlignHCenter, TextFit::Shrink);
    if (!o.editableCells)
        return;
    for (const DetailCell& d : kDetailCells)
        field(layout.cell(d.cell), qs(chart.detail(d.detail)), d.fit);
    field(layout.cell(ChartCell::Tables), QString::number(chart.tableCount()), TextFit::Shrink);
    field(layout.cell(ChartCell::TableDesc), qs(chart.tableDesc()), TextFit::Elide);
    // A square box, as a check box is, however the font stretched its cell.
    const QRect cell = twipsToPixels(layout.cell(ChartCell::TrackGames));
    const QRect box(cell.topLeft(), QSize(1, 1) * std::min(cell.width(), cell.height()));
    if (visible(box)) {
        p.fillRect(box, kFieldBackground);
        p.setPen(kFieldFrame);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        if (chart.trackGames()) {
            p.setPen(QPen(kFieldText, 1.5));
            const QRectF b = QRectF(box).adjusted(3, 3, -3, -3);
            p.drawPolyline(QPolygonF({QPointF(b.left(), b.center().y()),
                                      QPointF(b.left() + b.width() * 0.4, b.bottom()), QPointF(b.right(), b.top())}));
        }
    }
}

void Painter::run()
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRect all(QPoint(0, 0), ChartPainter::surfaceSize(chart));
    p.fillRect(o.exposed.isEmpty() ? all : o.exposed.intersected(all), chartColour(colours[BackgroundColour]));

    const QColor boxFill = chartColour(colours[DescriptionBoxColour]);
    for (int i = 0; i < layout.descriptionBoxCount(); ++i) {
        TwipRect b = layout.descriptionBox(i);
        if (o.paper) {
            if (i == StatusBox || i == PlayableMatchesBox)
                continue;
            if (i == EventDetailsBox) {
                // Ends under the purse, as far below it as the title is below the box's top.
                const int pad = layout.cell(ChartCell::TourneyName).top - b.top;
                b.height = layout.cell(ChartCell::Purse).bottom() + pad - b.top;
            }
        }
        if (!b.isEmpty() && visible(twipsToPixels(b)))
            p.fillRect(twipsToPixels(b), boxFill);
    }
    if (!o.paper && !layout.matchesBox().isEmpty())
        p.fillRect(twipsToPixels(layout.matchesBox()), chartColour(colours[PlayableMatchesBoxColour]));

    // One pixel of the chart wide, not of the device: a zoomed, scaled or printed chart keeps
    // its lines in proportion to its texts. Smaller than its own size, the chart keeps a
    // device pixel instead, or its lines would fade to a grey that hides the bracket.
    QPen linePen(chartColour(colours[BracketLineColour]), 1);
    if (std::sqrt(std::abs(p.deviceTransform().determinant())) < 1.0)
        linePen.setWidth(0);
    p.setPen(linePen);
    for (const TwipLine& l : layout.lines()) {
        const QLine line(twipsToPixels(l.x1), twipsToPixels(l.y1), twipsToPixels(l.x2), twipsToPixels(l.y2));
        if (o.exposed.isEmpty() || o.exposed.intersects(QRect(line.p1(), line.p2()).normalized().adjusted(0, 0, 1, 1)))
            p.drawLine(line);
    }

    drawSlots();
    descriptions();
    cells();
    p.restore();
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
