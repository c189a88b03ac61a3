// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/displaypainter.h"

#include "engine/indexing.h"
#include "engine/tableboard.h"
#include "render/chartpainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QFont textFont(const ChartModel& chart, double pixels, bool bold = false)
{
    QFont font(qs(chart.font().face));
    // Rounded up and never below one pixel, so 16.2 becomes 17 and text is never drawn under the
    // floor it was asked for.
    font.setPixelSize(std::max(1, static_cast<int>(std::ceil(pixels))));
    font.setBold(bold);
    return font;
}

// One line, cut with "…" where it is too long: the display never shrinks a text below its size.
void line(QPainter& p, const QRectF& r, int align, const QString& text)
{
    // Measured on the painter's own device, so the elision matches the pixels actually drawn.
    const QFontMetricsF metrics(p.font(), p.device());
    p.drawText(r, align | Qt::AlignVCenter | Qt::TextSingleLine, metrics.elidedText(text, Qt::ElideRight, r.width()));
}

void drawChartPart(QPainter& p, const ChartModel& chart, const DisplayLayout& layout, const DisplayPart& part,
                   const QRect& area)
{
    const double scale = layout.scaleOf(part);
    const QSizeF shown = QSizeF(part.source.size()) * scale;
    p.save();
    // The part is centred in the area. For example, an area of 1000×600 and a source of 500×400
    // give a scale of min(2, 1.5) = 1.5, a shown size of 750×600 and a left offset of 125.
    p.translate(area.left() + (area.width() - shown.width()) / 2, area.top() + (area.height() - shown.height()) / 2);
    p.scale(scale, scale);
    // Moving the source's top left to the origin lets the chart painter draw in its own
    // coordinates.
    p.translate(-part.source.topLeft());
    // The clip is in chart coordinates, so neighbouring rounds outside the part are not drawn.
    p.setClipRect(part.source);
    PaintOptions options;
    options.editableCells = true;
    options.namesKeepSize = true;
    options.exposed = part.source;
    ChartPainter::paint(p, chart, options);
    // Undoes the transform and the clip before the band and any call are drawn in screen
    // coordinates.
    p.restore();
}

void drawPlaces(QPainter& p, const ChartModel& chart, const QRect& area, double floor)
{
    const ChartTemplate& t = chart.chartTemplate();
    struct Row {
        QString place, name, money;
    };
    std::vector<Row> rows;
    for (int row = 1; row <= t.placeRows; ++row) {
        const std::string& name = chart.text(t.idFinish, row);
        const std::string& money = chart.text(t.idPayout, row);
        const bool paid = std::any_of(money.begin(), money.end(), [](char c) { return c >= '1' && c <= '9'; });
        // A place with no name and no payout containing a digit from 1 to 9 is left out. A payout
        // of "0" or "0.00" counts as unpaid and shows empty.
        if (name.empty() && !paid)
            continue;
        // Place labels are held from index 0 while place rows start at 1.
        rows.push_back({qs(at(t.placeLabels, row - 1)), qs(name), paid ? qs(money) : QString()});
    }
    const double lineHeight = floor * 1.6;
    // One line is kept for the heading. With a height of 500 and a floor of 24, lines are 38.4
    // high and 12 rows fit per column, so 20 rows take 2 columns. With no rows there is still one
    // column of headings.
    const int perColumn = std::max(1, static_cast<int>((area.height() - lineHeight) / lineHeight));
    const int columns = std::max(1, static_cast<int>((rows.size() + perColumn - 1) / perColumn));
    const double width = area.width() / static_cast<double>(columns);
    const QColor text = chartColour(chart.colours()[ParticipantFontColour]);
    const QColor heading = chartColour(chart.colours()[DescriptionTextColour]);
    for (int c = 0; c < columns; ++c) {
        const double left = area.left() + c * width + floor;
        // Each column keeps a floor's width of space on either side.
        const double w = width - 2 * floor;
        p.setFont(textFont(chart, floor, true));
        p.setPen(heading);
        // The place takes a fifth of the width, the money a quarter and the name the rest.
        const double placeW = w * 0.2, moneyW = w * 0.25;
        line(p, QRectF(left, area.top(), placeW, lineHeight), Qt::AlignLeft,
             QCoreApplication::translate("quillon::DisplayPainter", "Place"));
        line(p, QRectF(left + placeW, area.top(), w - placeW - moneyW, lineHeight), Qt::AlignLeft,
             QCoreApplication::translate("quillon::DisplayPainter", "Player"));
        line(p, QRectF(left + w - moneyW, area.top(), moneyW, lineHeight), Qt::AlignRight, QStringLiteral("$"));
        p.setFont(textFont(chart, floor));
        p.setPen(text);
        for (int i = 0; i < perColumn; ++i) {
            // Rows fill the first column down before moving to the next.
            const size_t at = static_cast<size_t>(c * perColumn + i);
            if (at >= rows.size())
                break;
            const double top = area.top() + (i + 1) * lineHeight;
            line(p, QRectF(left, top, placeW, lineHeight), Qt::AlignLeft, rows[at].place);
            line(p, QRectF(left + placeW, top, w - placeW - moneyW, lineHeight), Qt::AlignLeft, rows[at].name);
            line(p, QRectF(left + w - moneyW, top, moneyW, lineHeight), Qt::AlignRight, rows[at].money);
        }
    }
}

void drawBand(QPainter& p, const ChartModel& chart, const QRect& band, double floor)
{
    const ColourSet& colours = chart.colours();
    p.fillRect(band, chartColour(colours[DescriptionBoxColour]));
    const Board board = TableBoard::build(chart);
    QStringList playing, next;
    for (const BoardTable& table : board.tables)
        for (const BoardMatch& m : table.holders)
            playing << QCoreApplication::translate("quillon::DisplayPainter", "%1 %2:  %3 v %4")
                           .arg(qs(chart.tableDesc()))
                           .arg(table.number)
                           .arg(qs(m.first), qs(m.second));
    for (const BoardMatch& m : board.upNext)
        next
            << (m.number
                    ? QCoreApplication::translate("quillon::DisplayPainter", "%1:  %2 v %3")
                          .arg(m.number)
                          .arg(qs(m.first), qs(m.second))
                    : QCoreApplication::translate("quillon::DisplayPainter", "%1 v %2").arg(qs(m.first), qs(m.second)));

    const double lineHeight = floor * 1.5;
    const double margin = floor / 2;
    // The inset is half a floor at the sides and a quarter floor at the top and bottom.
    const QRectF inner = QRectF(band).adjusted(margin, margin / 2, -margin, -margin / 2);
    // One line is kept for each section's heading, and at least one row is always allowed.
    const int rowsPerColumn = std::max(1, static_cast<int>((inner.height() - lineHeight) / lineHeight));
    const QColor text = chartColour(colours[DescriptionTextColour]);
    // Playing now takes the larger share; the next calls the rest.
    const double split = inner.left() + inner.width() * 0.62;
    auto section = [&](const QRectF& r, const QString& heading, const QStringList& entries, const QString& none) {
        p.setPen(text);
        p.setFont(textFont(chart, floor, true));
        line(p, QRectF(r.left(), r.top(), r.width(), lineHeight), Qt::AlignLeft, heading);
        p.setFont(textFont(chart, floor));
        if (entries.isEmpty()) {
            line(p, QRectF(r.left(), r.top() + lineHeight, r.width(), lineHeight), Qt::AlignLeft, none);
            return;
        }
        const double columnWidth = floor * 18;
        // Columns are about 18 floors wide, and there is always at least one. A section 1100 wide
        // with a floor of 24 gets 2 columns of 550.
        const int columns = std::max(1, static_cast<int>(r.width() / columnWidth));
        const double w = r.width() / columns;
        const int room = columns * rowsPerColumn;
        // On overflow, the last cell is replaced by a count. With 10 entries and room for 6, five
        // are shown, then "… and 5 more", since the displaced entry is counted too.
        const bool more = entries.size() > room;
        for (int i = 0; i < std::min<int>(static_cast<int>(entries.size()), room); ++i) {
            const int column = i / rowsPerColumn;
            // The floor taken off each cell's width keeps neighbouring columns apart.
            const QRectF cell(r.left() + column * w, r.top() + (1 + i % rowsPerColumn) * lineHeight, w - floor,
                              lineHeight);
            const bool last = more && i == room - 1;
            line(p, cell, Qt::AlignLeft,
                 last ? QCoreApplication::translate("quillon::DisplayPainter", "… and %1 more")
                            .arg(entries.size() - room + 1)
                      : entries[i]);
        }
    };
    // The left section stops a floor short of the split, which leaves a gap before "Up next".
    section(QRectF(inner.left(), inner.top(), split - inner.left() - floor, inner.height()),
            QCoreApplication::translate("quillon::DisplayPainter", "On the tables"), playing,
            QCoreApplication::translate("quillon::DisplayPainter", "No match on a table"));
    section(QRectF(split, inner.top(), inner.right() - split, inner.height()),
            QCoreApplication::translate("quillon::DisplayPainter", "Up next"), next,
            QCoreApplication::translate("quillon::DisplayPainter", "No match waiting"));
}

void drawCall(QPainter& p, const ChartModel& chart, const QRect& area, double floor, const TableCall& call)
{
    // The table as a headline, the match below it, wrapped rather than cut.
    const QString headline = QString::fromStdString(call.tableName);
    const QString details = QString::fromStdString(call.matchLine);
    // The headline is three times the floor and the details 1.8 times, both bold.
    const QFont big = textFont(chart, floor * 3, true);
    const QFont text = textFont(chart, floor * 1.8, true);
    const double width = area.width() - 4 * floor;
    // Wrapped at the inner width (box width less a floor on each side), so the box can be sized to
    // the text.
    const QRectF detailBox = QFontMetricsF(text, p.device())
                                 .boundingRect(QRectF(0, 0, width - 2 * floor, area.height()),
                                               Qt::AlignHCenter | Qt::TextWordWrap, details);
    const double headlineHeight = headline.isEmpty() ? 0 : QFontMetricsF(big, p.device()).height();
    // Padding of a floor above and below is included, but the box never grows taller than the
    // area.
    const double height = std::min<double>(area.height(), headlineHeight + detailBox.height() + 2 * floor);
    // Centred in the chart area and four floors narrower than it.
    const QRectF box(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
    QPainterPath path;
    path.addRoundedRect(box, floor, floor);
    p.save();
    // Antialiasing is turned on only for the rounded fill and reset by the restore.
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, chartColour(chart.colours()[PlayableMatchesBoxColour]));
    p.restore();
    p.setPen(Qt::white);
    const QRectF inner = box.adjusted(floor, floor, -floor, -floor);
    if (!headline.isEmpty()) {
        p.setFont(big);
        line(p, QRectF(inner.left(), inner.top(), inner.width(), headlineHeight), Qt::AlignHCenter, headline);
    }
    p.setFont(text);
    // The details wrap below the headline rather than being elided. If the height was capped, they
    // can run past the box.
    p.drawText(QRectF(inner.left(), inner.top() + headlineHeight, inner.width(), inner.height() - headlineHeight),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, details);
}

}  // namespace

void DisplayPainter::paint(QPainter& p, const ChartModel& chart, const DisplayLayout& layout, QSize screen,
                           const DisplayFrame& frame)
{
    // Recomputed from the same screen size the layout used, so the chart area matches the scale
    // the layout gives each part.
    const DisplayFrameGeometry g = DisplayLayout::frameGeometry(screen);
    const double floor = displayNameFloor(screen);
    const ColourSet& colours = chart.colours();
    p.save();
    p.fillRect(QRect(QPoint(0, 0), screen), chartColour(colours[BackgroundColour]));
    const auto& parts = layout.parts();
    // The frame's part index is taken modulo the part count, so an index past the end wraps round.
    const DisplayPart* part = parts.empty() ? nullptr : &parts[static_cast<size_t>(frame.part) % parts.size()];

    // Title strip: the tournament on the left, the part on the right.
    p.fillRect(g.titleStrip, chartColour(colours[DescriptionBoxColour]));
    p.setPen(chartColour(colours[DescriptionTextColour]));
    p.setFont(textFont(chart, floor * 1.2, true));
    const QRectF strip = QRectF(g.titleStrip).adjusted(floor, 0, -floor, 0);
    QString where;
    // With more than one part, the title shows a position such as "Losers' side   2/5".
    if (part)
        where = parts.size() > 1 ? QStringLiteral("%1   %2/%3")
                                       .arg(part->title)
                                       .arg(static_cast<size_t>(frame.part) % parts.size() + 1)
                                       .arg(parts.size())
                                 : part->title;
    const QFontMetricsF strips(p.font(), p.device());
    // The part's name gets at most half the strip, and the tournament title takes what remains.
    const double whereWidth = std::min(strip.width() / 2, strips.horizontalAdvance(where) + floor);
    line(p, QRectF(strip.left(), strip.top(), strip.width() - whereWidth, strip.height()), Qt::AlignLeft,
         frame.title.isEmpty() ? qs(chart.chartTemplate().displayName) : frame.title);
    line(p, QRectF(strip.right() - whereWidth, strip.top(), whereWidth, strip.height()), Qt::AlignRight, where);

    // With no parts, the chart area keeps only the background.
    if (part) {
        if (part->kind == DisplayPartKind::Places)
            drawPlaces(p, chart, g.chartArea, floor);
        else
            drawChartPart(p, chart, layout, *part, g.chartArea);
    }
    // The band is always drawn. A call is drawn last so it lies over the chart area.
    drawBand(p, chart, g.band, floor);
    if (frame.call)
        drawCall(p, chart, g.chartArea, floor, *frame.call);
    p.restore();
}

QImage DisplayPainter::picture(const ChartModel& chart, QSize screen, const DisplayFrame& frame)
{
    QImage image(screen, QImage::Format_RGB32);
    // An image that could not be allocated, such as one of empty size, is returned null without
    // painting.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    // A layout is built fresh for each picture from the same screen size.
    const DisplayLayout layout(chart, screen);
    paint(painter, chart, layout, screen, frame);
    return image;
}

}  // namespace quillon
