// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/boardprint.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace quillon {
namespace {

// With a table description of "Table" and n = 3 this gives "Table 3".
std::string tableName(const ChartModel& chart, int n) { return chart.tableDesc() + ' ' + std::to_string(n); }

// Six lines in the order printSlips relies on: table (or "No table yet" when table is 0 or less),
// match name, both players, then the two ruled lines.
std::vector<std::string> slipOf(const ChartModel& chart, const BoardMatch& m, int table)
{
    return {
        table > 0 ? tableName(chart, table)
                  : QCoreApplication::translate("quillon::BoardPrint", "No table yet").toStdString(),
        BoardPrint::matchName(m),
        m.first,
        m.second,
        QCoreApplication::translate("quillon::BoardPrint", "Games won: ________    ________").toStdString(),
        QCoreApplication::translate("quillon::BoardPrint", "Signatures: ____________________    ____________________")
            .toStdString()};
}

// "Match 12, round 2 - Ann v Bob"
std::string upNextLine(const BoardMatch& m)
{
    return QCoreApplication::translate("quillon::BoardPrint", "%1 - %2 v %3")
        .arg(QString::fromStdString(BoardPrint::matchName(m)), QString::fromStdString(m.first),
             QString::fromStdString(m.second))
        .toStdString();
}

}  // namespace

std::string BoardPrint::matchName(const BoardMatch& m)
{
    const QString round = QString::number(m.round);
    QString s;
    // A number of 0 leaves the match number out, giving just "round 2" or "losers' round 2".
    if (m.number)
        s = m.losers ? QCoreApplication::translate("quillon::BoardPrint", "Match %1, losers' round %2")
                           .arg(QString::number(m.number), round)
                     : QCoreApplication::translate("quillon::BoardPrint", "Match %1, round %2")
                           .arg(QString::number(m.number), round);
    else
        s = m.losers ? QCoreApplication::translate("quillon::BoardPrint", "losers' round %1").arg(round)
                     : QCoreApplication::translate("quillon::BoardPrint", "round %1").arg(round);
    return s.toStdString();
}

std::string BoardPrint::callText(const ChartModel& chart, const BoardMatch& m, int table)
{
    return QCoreApplication::translate("quillon::BoardPrint", "%1 %2: %3 - %4 v %5")
        .arg(QString::fromStdString(chart.tableDesc()), QString::number(table), QString::fromStdString(matchName(m)),
             QString::fromStdString(m.first), QString::fromStdString(m.second))
        .toStdString();
}

TableCall BoardPrint::call(const ChartModel& chart, const BoardMatch& m, int table)
{
    return {.match = m.match,
            .table = table,
            .tableName = tableName(chart, table),
            .matchLine = upNextLine(m),
            .line = callText(chart, m, table)};
}

std::vector<std::vector<std::string>> BoardPrint::slipTexts(const ChartModel& chart)
{
    // The board is rebuilt on every call; a table may hold several matches, and each gets its own
    // slip.
    const Board board = TableBoard::build(chart);
    std::vector<std::vector<std::string>> slips;
    for (const BoardTable& t : board.tables)
        for (const BoardMatch& m : t.holders)
            slips.push_back(slipOf(chart, m, t.number));
    // Waiting matches pass table 0, so their first line reads "No table yet".
    for (const BoardMatch& m : board.upNext)
        slips.push_back(slipOf(chart, m, 0));
    return slips;
}

std::vector<std::string> BoardPrint::boardLines(const ChartModel& chart)
{
    const Board board = TableBoard::build(chart);
    std::vector<std::string> lines;
    for (const BoardTable& t : board.tables) {
        // A table without holders gets one "free" line; a table with several holders gets one call
        // line per match.
        if (t.holders.empty())
            lines.push_back(tableName(chart, t.number) +
                            QCoreApplication::translate("quillon::BoardPrint", ": free").toStdString());
        for (const BoardMatch& m : t.holders)
            lines.push_back(callText(chart, m, t.number));
    }
    // The heading is added even when nothing is waiting.
    lines.push_back(QCoreApplication::translate("quillon::BoardPrint", "Up next:").toStdString());
    for (const BoardMatch& m : board.upNext)
        lines.push_back("  " + upNextLine(m));
    return lines;
}

namespace {

// Cut marks: dashed lines between the slips.
void drawCutMarks(QPainter& p, const QRect& page, int cols, int rows)
{
    // Only inner borders are drawn, cols − 1 vertical and rows − 1 horizontal, so no line runs
    // along the page edge.
    const int w = page.width() / cols, h = page.height() / rows;
    p.setPen(QPen(Qt::gray, 0, Qt::DashLine));
    for (int c = 1; c < cols; ++c)
        p.drawLine(c * w, 0, c * w, page.height());
    for (int r = 1; r < rows; ++r)
        p.drawLine(0, r * h, page.width(), r * h);
}

// One line of a slip at `y` of the slip's inner box.
void drawSlipLine(QPainter& p, const QRect& inner, int y, int line, const QString& text)
{
    // Lines without ": _" are plain text, elided to the box width in a box two lines tall.
    const qsizetype blanks = text.indexOf(QStringLiteral(": _"));
    if (blanks < 0) {
        p.drawText(QRect(inner.left(), y, inner.width(), line * 2), Qt::AlignLeft | Qt::AlignTop,
                   p.fontMetrics().elidedText(text, Qt::ElideRight, inner.width()));
        return;
    }
    // "Games won: ____  ____": the label, then one ruled field per player sharing the rest of
    // the line, so the fields always fit the slip.
    const QString label = text.left(blanks + 1);
    p.drawText(QRect(inner.left(), y, inner.width(), line * 2), Qt::AlignLeft | Qt::AlignTop, label);
    const int from = inner.left() + p.fontMetrics().horizontalAdvance(label + QLatin1Char(' '));
    // Counts the underscore groups after the colon and space: "________    ________" splits into
    // 2, with the run of spaces skipped.
    const int fields = static_cast<int>(text.mid(blanks + 2).split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    const int gap = line;
    // With inner right 400, a start of 150, a gap of 20 and 2 fields, the width is (400 − 150 −
    // 20) / 2 = 115, so the rules start at 150 and 285; a width of 0 or less draws none.
    const int width = (inner.right() - from - gap * (fields - 1)) / std::max(1, fields);
    // The rules sit on the text baseline, level with the label.
    const int base = y + p.fontMetrics().ascent();
    p.setPen(QPen(Qt::black, 0));
    for (int n = 0; n < fields && width > 0; ++n) {
        const int x = from + n * (width + gap);
        p.drawLine(x, base, x + width, base);
    }
}

}  // namespace

bool BoardPrint::printSlips(const ChartModel& chart, QPagedPaintDevice& device)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    const std::vector<std::vector<std::string>> slips = slipTexts(chart);
    const QRect page = p.viewport();
    const int cols = 2, rows = 3;
    const int w = page.width() / cols, h = page.height() / rows;
    QFont font(QStringLiteral("DejaVu Sans"));
    // The size follows the slip height with a floor of 8: a page 3300 high gives slips 1100 high
    // and a size of 78.
    font.setPixelSize(std::max(8, h / 14));
    p.setFont(font);
    const int line = p.fontMetrics().lineSpacing();
    for (size_t i = 0; i < slips.size(); ++i) {
        // Slip 6 has onPage 0, so a new page starts, and its cut marks are drawn, before the
        // seventh slip.
        const int onPage = static_cast<int>(i % static_cast<size_t>(cols * rows));
        if (i > 0 && onPage == 0)
            device.newPage();
        if (onPage == 0)
            drawCutMarks(p, page, cols, rows);
        // Slot 4, for instance, is column 0, row 2; the inner box keeps a twelfth of the cell
        // clear on each side.
        const QRect cell(onPage % cols * w, onPage / cols * h, w, h);
        const QRect inner = cell.adjusted(w / 12, h / 12, -w / 12, -h / 12);
        p.setPen(Qt::black);
        int y = inner.top();
        for (size_t k = 0; k < slips[i].size(); ++k) {
            QFont f = font;
            f.setBold(k == 0);
            p.setFont(f);
            drawSlipLine(p, inner, y, line, QString::fromStdString(slips[i][k]));
            // The gap is two lines after the match name and after the second player; elsewhere it
            // is one and a half.
            y += k == 3 || k == 1 ? line * 2 : line + line / 2;
        }
    }
    return p.end();
}

bool BoardPrint::printCallSheet(const ChartModel& chart, QPagedPaintDevice& device)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    const std::vector<std::string> lines = boardLines(chart);
    const QRect viewport = p.viewport();
    // A margin of its own, so the sheet reads the same on a printer without one.
    const QRect page = viewport.adjusted(viewport.width() / 16, viewport.width() / 16, -viewport.width() / 16,
                                         -viewport.width() / 16);
    QFont font(QStringLiteral("DejaVu Sans"));
    // One page: the lines share its height, never larger than a comfortable reading size, and
    // the longest line fits across.
    const int rows = static_cast<int>(lines.size()) + 2;
    // Twenty lines on a page 3000 high give 22 rows, so 3000 / 22 × 3 / 4 = 102, capped at 3000 /
    // 40 = 75; two hundred lines give 10.
    int size = std::clamp(page.height() / rows * 3 / 4, 4, page.height() / 40);
    font.setPixelSize(size);
    p.setFont(font);
    // Starting at 1 keeps the division below from dividing by zero when every line is empty.
    int widest = 1;
    for (const std::string& s : lines)
        widest = std::max(widest, p.fontMetrics().horizontalAdvance(QString::fromStdString(s)));
    if (widest > page.width()) {
        // Shrinks in proportion: a widest line of 2000 against a page width of 1500 takes 75 down
        // to 56, never below 4.
        size = std::max(4, size * page.width() / widest);
        font.setPixelSize(size);
    }
    QFont title = font;
    title.setBold(true);
    p.setFont(title);
    // The spacing comes from the bold title font and is used for the body lines too.
    const int line = p.fontMetrics().lineSpacing();
    p.drawText(QRect(page.left(), page.top(), page.width(), line), Qt::AlignLeft,
               QCoreApplication::translate("quillon::BoardPrint", "Call sheet"));
    p.setFont(font);
    // The body starts two lines down, leaving a blank row after the title, which is why rows
    // counts two extra.
    int y = page.top() + line * 2;
    for (const std::string& s : lines) {
        p.drawText(QRect(page.left(), y, page.width(), line), Qt::AlignLeft,
                   p.fontMetrics().elidedText(QString::fromStdString(s), Qt::ElideRight, page.width()));
        y += line;
    }
    return p.end();
}

}  // namespace quillon
