// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/templatecatalog.h"
#include "render/chartpainter.h"
#include "render/fontrescaler.h"
#include "render/textfit.h"
#include "tests/render/samplecharts.h"
#include "tests/render/textrecorder.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace quillon;

namespace {

// Paints the whole chart onto an image of surfaceSize; the magenta fill makes any pixel the
// painter skips detectable.
QImage render(const ChartModel& chart, const PaintOptions& options = {})
{
    QImage image(ChartPainter::surfaceSize(chart), QImage::Format_RGB32);
    image.fill(Qt::magenta);  // anything the painter leaves out shows
    QPainter painter(&image);
    ChartPainter::paint(painter, chart, options);
    return image;
}

// Pixels inside a box (in twips) that differ from a colour.
int inkIn(const QImage& image, const TwipRect& box, QColor background)
{
    // Loops include bottom() and right(), since on a QRect those are the last row and column
    // inside it.
    const QRect r = twipsToPixels(box);
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ink += image.pixelColor(x, y) != background;
    return ink;
}

QColor at(const QImage& image, int xTwips, int yTwips)
{
    // Each coordinate is converted on its own; with 15 twips to a pixel, an offset of 20 twips
    // into a box lands about one pixel inside.
    return image.pixelColor(twipsToPixels(xTwips), twipsToPixels(yTwips));
}

const ChartTemplate& tmpl(const char* name) { return *TemplateCatalog::byName(name); }

}  // namespace

// The cases match edges rounded to the nearest pixel at 15 twips a pixel, with the size taken from
// the rounded edges: left 7 gives 0.47, so 0, and right 22 gives 1.47, so 1, making width 1; left
// 8 gives 0.53, so 1, and right 23 gives 2, again width 1.
TEST(TwipsToPixels, EdgesRoundSoTouchingBoxesStillTouch)
{
    struct Case {
        TwipRect twips;
        QRect pixels;
    } cases[] = {
        {{0, 0, 1215, 165}, QRect(0, 0, 81, 11)},
        {{30, 165, 1215, 165}, QRect(2, 11, 81, 11)},  // the pair's lower slot starts where the upper ends
        {{7, 7, 15, 15}, QRect(0, 0, 1, 1)},
        {{8, 8, 15, 15}, QRect(1, 1, 1, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips.left << "," << c.twips.top;
    EXPECT_EQ(pixelsToTwips(81), 1215);
}

// Default screen colours: black ground at both corners, the first layout line in 224,224,224, blue
// inside the event details box and red inside the matches box, each sampled 20 twips in from a
// corner.
TEST(ChartPainter, PaintsTheWholeSurfaceInTheChartColours)
{
    ChartModel chart(tmpl("frm16se"));
    const QImage image = render(chart);
    // The surface is the layout's twip width and height converted to pixels.
    ASSERT_EQ(image.size(), QSize(twipsToPixels(chart.layout().width()), twipsToPixels(chart.layout().height())));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::black));
    const TwipLine line = chart.layout().lines().front();
    EXPECT_EQ(at(image, line.x1, line.y1), QColor(224, 224, 224));
    const TwipRect box = chart.layout().descriptionBox(EventDetailsBox);
    EXPECT_EQ(at(image, box.left + 20, box.top + 20), QColor(Qt::blue));
    const TwipRect count = chart.layout().matchesBox();
    EXPECT_EQ(at(image, count.left + 20, count.top + 20), QColor(Qt::red));
}

// Passing printColours through PaintOptions changes what is drawn, giving a white ground and black
// lines, while the chart's stored set still equals kNewChartColours.
TEST(ChartPainter, ColourOverrideReplacesTheChartsOwnSet)
{
    ChartModel chart(tmpl("frm32de"));
    PaintOptions paper;
    paper.colours = ChartPainter::printColours();
    const QImage image = render(chart, paper);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    const TwipLine line = chart.layout().lines().back();
    EXPECT_EQ(at(image, line.x1, line.y1), QColor(Qt::black));
    EXPECT_EQ(chart.colours(), kNewChartColours) << "the chart keeps its own colours";
}

TEST(ChartPainter, HighlightFillsTheSlotInTheHighlightColour)
{
    ChartModel chart(tmpl("frm16de"));
    const ChartTemplate& t = chart.chartTemplate();
    const int loser3 = t.arrayId("lblLoser3");
    // Only seat 2 of lblLoser3 is highlighted; seat 1 is the comparison.
    chart.setHighlight(loser3, 2, true);
    ColourSet c = chart.colours();
    // The highlight is painted in the PlayableMatchesBoxColour entry, so setting that entry
    // decides what colour the seat shows.
    c[PlayableMatchesBoxColour] = 65280;  // green
    chart.setColours(c);
    const QImage image = render(chart);
    const TwipRect on = chart.layout().rect(loser3, 2);
    const TwipRect off = chart.layout().rect(loser3, 1);
    // Sampled 30 twips, about 2 px, inside each seat, so the border line is not what is measured.
    EXPECT_EQ(at(image, on.left + 30, on.top + 30), QColor(Qt::green));
    EXPECT_EQ(at(image, off.left + 30, off.top + 30), QColor(Qt::black));
}

TEST(ChartPainter, APlayableSeatShowsWithoutItsColour)
{
    // The highlight the very colour of the ground, as a set chosen carelessly or seen by
    // someone who cannot tell the two apart: the seat is still marked, an empty seat is not.
    struct Case {
        const char* chart;
        const char* array;
        // A colour value passed to chartColour for comparison with the image.
        std::int32_t ground;
    } cases[] = {{"frm16de", "lblLoser3", 0}, {"frm32se", "lblMain", 16777215}, {"frm64de", "lblWinner2", 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        ChartModel chart(tmpl(c.chart));
        const int id = chart.chartTemplate().arrayId(c.array);
        chart.setHighlight(id, 2, true);
        ColourSet colours = chart.colours();
        // Ground, highlight and line colours are all made equal, so a filled highlight alone could
        // not be told apart from the ground.
        colours[BackgroundColour] = colours[PlayableMatchesBoxColour] = colours[BracketLineColour] = c.ground;
        // The participant text colour differs from the ground in all three cases.
        colours[ParticipantFontColour] = c.ground == 0 ? 16777215 : 0;
        chart.setColours(colours);
        const QImage image = render(chart);
        const QColor ground = chartColour(c.ground);
        const QRect on = twipsToPixels(chart.layout().rect(id, 2));
        const QRect off = twipsToPixels(chart.layout().rect(id, 1));
        // Both seats are empty, so whatever differs from the ground along the edge is the cue.
        auto edgeInk = [&](const QRect& r) {
            int ink = 0;
            for (int x = r.left(); x <= r.right(); ++x)
                ink += (image.pixelColor(x, r.top()) != ground) + (image.pixelColor(x, r.bottom()) != ground);
            for (int y = r.top() + 1; y < r.bottom(); ++y)
                ink += (image.pixelColor(r.left(), y) != ground) + (image.pixelColor(r.right(), y) != ground);
            return ink;
        };
        // For an 81x11 seat the border is 2 x (81 + 11) - 4 = 180 pixels, so at least 162 of them
        // must differ from the ground.
        const int perimeter = 2 * (on.width() + on.height()) - 4;
        EXPECT_GE(edgeInk(on), perimeter * 9 / 10);
        EXPECT_EQ(edgeInk(off), 0);
        // Paper leaves play's marks out.
        PaintOptions paper;
        // With paper set, the highlighted seat's top-left pixel must come out as plain ground.
        paper.paper = true;
        paper.colours = colours;
        const QImage printed = render(chart, paper);
        EXPECT_EQ(printed.pixelColor(on.topLeft()), ground);
    }
}
TEST(ChartPainter, LabelsShowOnlyWhenTheirSwitchIsOn)
{
    // Table labels hide while there are no tables; games labels follow their visible flag;
    // the editable cells are left to child widgets on screen. Compared with the same chart
    // whose labels are empty, so lines crossing the boxes do not count.
    const ChartTemplate& t = tmpl("frm32ms");
    const int table = t.array(t.idTables).indices[5];
    const int games = t.array(t.idGamesWon).indices[7];
    // texts chooses filled or empty labels; switchesOn sets 4 tables and makes the games label
    // visible, or sets 0 tables and hides it.
    auto chartWith = [&](bool texts, bool switchesOn) {
        ChartModel chart(t);
        chart.setText(t.idTables, table, texts ? "Table 7" : "");
        chart.setText(t.idGamesWon, games, texts ? "5" : "");
        chart.setDetail(Detail::TourneyName, texts ? "Club Night" : "");
        chart.setTableCount(switchesOn ? 4 : 0);
        chart.setGamesVisible(games, switchesOn);
        return chart;
    };
    // Counts pixels inside a twip box that differ between two renders of the same size.
    auto differ = [](const QImage& a, const QImage& b, const TwipRect& box) {
        const QRect r = twipsToPixels(box);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    // The boxes are read from a plain chart of the same template.
    const ChartModel probe(t);
    const TwipRect tableBox = probe.layout().rect(t.idTables, table);
    const TwipRect gamesBox = probe.layout().rect(t.idGamesWon, games);
    const TwipRect titleBox = probe.layout().cell(ChartCell::TourneyName);

    // With both switches off, filled and empty labels give identical whole images.
    EXPECT_EQ(render(chartWith(true, false)), render(chartWith(false, false)));
    EXPECT_EQ(differ(render(chartWith(true, true)), render(chartWith(false, true)), titleBox), 0)
        << "the title is a child widget on screen";

    PaintOptions print;
    // editableCells makes the painter draw the cells that are left to child widgets on screen, so
    // the title's text now appears.
    print.editableCells = true;
    const QImage shown = render(chartWith(true, true), print);
    const QImage empty = render(chartWith(false, true), print);
    EXPECT_GT(differ(shown, empty, tableBox), 10);
    // Needs more than 3 changed pixels for the one-character games label, against more than 10 for
    // the longer table and title texts.
    EXPECT_GT(differ(shown, empty, gamesBox), 3);
    EXPECT_GT(differ(shown, empty, titleBox), 10);
    // Sampled 40 twips in from the title cell's top-right corner.
    EXPECT_EQ(at(shown, titleBox.right() - 40, titleBox.top + 40), QColor(Qt::white)) << "a field box";
}

TEST(ChartPainter, AMatchWithoutATableLabelShowsItsTableAboveItsFirstSeat)
{
    // frm64de prints no table label on its losers' final; the table the board gave it is
    // painted where a label would stand, on screen and on paper, only while tables are shown.
    const ChartTemplate& t = tmpl("frm64de");
    const Match* unlabelled = nullptr;
    // Takes the last match whose tableIndex is below 0; the assertion stops the test if the
    // template has none.
    for (const Match& m : t.matches)
        if (m.tableIndex < 0)
            unlabelled = &m;
    ASSERT_NE(unlabelled, nullptr);
    // The match's position in t.matches, which setBoardTable takes as its board index.
    const int index = static_cast<int>(unlabelled - t.matches.data());
    for (int tables : {0, 4}) {
        for (bool paper : {false, true}) {
            SCOPED_TRACE(std::to_string(tables) + (paper ? " paper" : " screen"));
            ChartModel chart(t);
            chart.setTableCount(tables);
            chart.setBoardTable(index, 3);
            // Seats of pair p are 2p - 1 and 2p, so pair 3 starts at seat 5.
            const QRect seat = twipsToPixels(chart.layout().rect(unlabelled->array, 2 * unlabelled->pairIndex - 1));
            TextRecordingDevice device(ChartPainter::surfaceSize(chart));
            {
                QPainter painter(&device);
                PaintOptions options;
                options.paper = paper;
                ChartPainter::paint(painter, chart, options);
            }
            int found = 0;
            for (const DrawnText& d : device.texts()) {
                if (d.text != QStringLiteral("Table 3"))
                    continue;
                ++found;
                const QRectF r = d.deviceRect();
                // The label must sit at most 1 px below the seat's top edge, no more than two seat
                // heights above it, and within the seat's column with 1 px of slack on the right.
                EXPECT_LE(r.bottom(), seat.top() + 1) << "above the seat";
                EXPECT_GE(r.top(), seat.top() - 2 * seat.height()) << "just above it";
                EXPECT_GE(r.left(), seat.left());
                EXPECT_LE(r.right(), seat.right() + 1) << "inside the seat's column";
            }
            // Exactly one "Table 3" with 4 tables, and none with 0.
            EXPECT_EQ(found, tables ? 1 : 0);
        }
    }
}

TEST(ChartPainter, ExposedRectLeavesTheRestUntouched)
{
    ChartModel chart(tmpl("frm64se"));
    fillSampleChart(chart, 2);
    PaintOptions part;
    // Only the top-left 100 x 100 px is painted: pixel 50,50 shows the black ground and 300,300
    // keeps the magenta prefill.
    part.exposed = QRect(0, 0, 100, 100);
    const QImage image = render(chart, part);
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(300, 300), QColor(Qt::magenta));
}

TEST(ChartPainter, EverySampleChartDrawsTheTextOfEveryFilledSlot)
{
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        ChartModel chart(t);
        fillSampleChart(chart, 3);
        const QImage image = render(chart);
        int filled = 0;
        for (size_t id = 0; id < t.arrays.size(); ++id) {
            if (t.arrays[id].kind != SlotArrayKind::Player)
                continue;
            for (int i : t.arrays[id].indices) {
                // Highlighted seats are skipped, as their fill alone would already differ from
                // black.
                if (chart.text(static_cast<int>(id), i).empty() || chart.highlighted(static_cast<int>(id), i))
                    continue;
                ++filled;
                EXPECT_GT(inkIn(image, chart.layout().rect(static_cast<int>(id), i), Qt::black), 10)
                    << t.arrays[id].name << "(" << i << ")";
            }
        }
        // More filled seats than playerCount shows that text reaches beyond the first-round seats.
        EXPECT_GT(filled, t.playerCount);
    }
}

TEST(ChartPainter, ThePictureDrawsLongNamesAtTheLimitAndPlacesAndPayoutsWholeInsideTheirFields)
{
    const std::string title = "Spring Open 9-Ball Championship 2026";
    const std::vector<std::string> names = {"Maximilian Alexander von Hohenbe", "Anna-Katharina Featherstonehaugh",
                                            "Bo Li", "Christopher Montgomery"};
    const std::vector<std::string> payouts = {"$1,234.56", "$987.65", "$12,345.67"};
    for (const char* name : {"frm16se", "frm32de", "frm128de"}) {
        SCOPED_TRACE(name);
        ChartModel chart(tmpl(name));
        const ChartTemplate& t = chart.chartTemplate();
        chart.setDetail(Detail::TourneyName, title);
        chart.setDetail(Detail::Purse, "$123,456.78");
        // Seat i gets names[(i - 1) % 4], so seat 6 gets the second name.
        for (int i = 1; i <= t.playerCount; ++i)
            chart.setText(t.idMain, i, names[static_cast<size_t>(i - 1) % names.size()]);
        for (int row = 1; row <= t.placeRows; ++row) {
            chart.setText(t.idFinish, row, names[static_cast<size_t>(row - 1) % names.size()]);
            chart.setText(t.idPayout, row, payouts[static_cast<size_t>(row - 1) % payouts.size()]);
        }
        TextRecordingDevice device(ChartPainter::surfaceSize(chart));
        {
            QPainter painter(&device);
            PaintOptions picture;
            picture.editableCells = true;  // as the exported picture draws the fields
            ChartPainter::paint(painter, chart, picture);
        }
        // The text drawn inside a field, or null.
        auto drawnIn = [&](const TwipRect& field) -> const DrawnText* {
            const QRectF r = twipsToPixels(field);
            for (const DrawnText& d : device.texts())
                if (!d.shown().isEmpty() && r.contains(d.deviceRect().center()))
                    return &d;
            return nullptr;
        };
        // Requires the recorded text to be the whole string and its horizontal extent to stay
        // inside the field, within 0.01 px.
        auto expectWholeInside = [&](const TwipRect& field, const std::string& text) {
            const DrawnText* d = drawnIn(field);
            ASSERT_NE(d, nullptr) << text;
            EXPECT_EQ(d->text.toStdString(), text);
            const QRectF r = twipsToPixels(field);
            EXPECT_GE(d->deviceRect().left(), r.left() - 0.01) << text;
            EXPECT_LE(d->deviceRect().right(), r.right() + 0.01) << text;
        };
        {
            // A title is a name: at the smallest size it is cut rather than drawn smaller.
            const DrawnText* d = drawnIn(chart.layout().cell(ChartCell::TourneyName));
            ASSERT_NE(d, nullptr);
            EXPECT_GE(d->scaleX(), kMinTextScale);
            const QString shown = d->shown();
            // Accepts either the whole title or a prefix of it followed by an ellipsis, U+2026.
            EXPECT_TRUE(shown == QString::fromStdString(title) ||
                        (shown.endsWith(QChar(0x2026)) && QString::fromStdString(title).startsWith(shown.chopped(1))))
                << shown.toStdString();
        }
        expectWholeInside(chart.layout().cell(ChartCell::Purse), "$123,456.78");
        for (int row = 1; row <= t.placeRows; ++row) {
            SCOPED_TRACE("place " + std::to_string(row));
            expectWholeInside(chart.layout().rect(t.idFinish, row), chart.text(t.idFinish, row));
            expectWholeInside(chart.layout().rect(t.idPayout, row), chart.text(t.idPayout, row));
        }
        // First-round names: whole while the smallest size holds them, else cut there.
        int whole = 0, cut = 0;
        for (int i = 1; i <= t.playerCount; ++i) {
            const TwipRect slot = chart.layout().rect(t.idMain, i);
            const DrawnText* d = drawnIn(slot);
            ASSERT_NE(d, nullptr) << "slot " << i;
            const QRectF r = twipsToPixels(slot);
            EXPECT_GE(d->deviceRect().left(), r.left() - 0.01) << "slot " << i;
            EXPECT_LE(d->deviceRect().right(), r.right() + 0.01) << "slot " << i;
            if (d->text.toStdString() == chart.text(t.idMain, i)) {
                ++whole;
                EXPECT_GE(d->scaleX(), kMinTextScale);
            } else {
                ++cut;
                // A cut name is drawn exactly at kMinTextScale, never narrower, and ends in an
                // ellipsis after a prefix of the full name.
                EXPECT_EQ(d->scaleX(), kMinTextScale);
                EXPECT_TRUE(d->shown().endsWith(QChar(0x2026)));
                EXPECT_TRUE(QString::fromStdString(chart.text(t.idMain, i)).startsWith(d->shown().chopped(1)));
            }
        }
        EXPECT_GT(whole, 0);
        EXPECT_GT(cut, 0);
    }
}

TEST(ChartPainter, AtTheChartFontNoNameOrAmountIsDrawnSmallerThanTheLimitAndMoneyIsNeverCut)
{
    // Forty characters a name, and payouts in the hundreds of millions.
    const std::string name = "Maximilian Alexander von Hohenberg-Sattl";
    const std::string rtlName = "שמואל בן דוד אברהם כהן-לוי מירושלים עירו";
    const std::string money = "$123,456,789.00";
    // Each name is 40 UTF-16 code units.
    ASSERT_EQ(QString::fromStdString(name).size(), 40);
    ASSERT_EQ(QString::fromStdString(rtlName).size(), 40);
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        ChartModel chart(t);
        for (int i = 1; i <= t.playerCount; ++i)
            chart.setText(t.idMain, i, i % 3 ? name : rtlName);
        for (int row = 1; row <= t.placeRows; ++row) {
            chart.setText(t.idFinish, row, row % 3 ? name : rtlName);
            chart.setText(t.idPayout, row, money);
        }
        chart.setDetail(Detail::TourneyName, name);
        chart.setDetail(Detail::Director, name);
        chart.setDetail(Detail::EntryFee, "$99,999.00");
        chart.setDetail(Detail::Purse, money);
        FontRescaler().fitOpenedChart(chart);
        for (const bool paper : {false, true}) {
            SCOPED_TRACE(paper ? "paper" : "picture");
            TextRecordingDevice device(ChartPainter::surfaceSize(chart));
            QPainter painter(&device);
            // Full-size ascent and descent at the chart font on this device, the baseline for the
            // height check.
            const QFontMetricsF full(chartFont(chart.font(), &device), &device);
            PaintOptions options;
            options.editableCells = !paper;
            options.paper = paper;
            ChartPainter::paint(painter, chart, options);
            painter.end();
            int amounts = 0;
            for (const DrawnText& d : device.texts()) {
                if (d.shown().isEmpty())
                    continue;
                // Drawn height is ascent plus descent times the vertical scale, and must be at
                // least kMinTextScale times the full height, with 1e-6 of slack.
                const double height = (d.ascent + d.descent) * d.scaleY();
                EXPECT_GE(height, kMinTextScale * (full.ascent() + full.descent()) - 1e-6) << d.text.toStdString();
                EXPECT_GE(d.scaleX(), kMinTextScale - 1e-9) << d.text.toStdString();
                // A lone "$" is skipped; every other text starting with "$" must be one of the two
                // amounts, whole.
                if (d.shown().startsWith('$') && d.shown() != "$") {  // not the column's heading
                    ++amounts;
                    EXPECT_TRUE(d.shown() == QString::fromStdString(money) || d.shown() == "$99,999.00")
                        << "money whole: " << d.text.toStdString();
                }
            }
            // With 4 place rows, 6 amounts: 4 payouts, the entry fee and the purse; the name and
            // director fields never start with "$".
            EXPECT_EQ(amounts, t.placeRows + 2) << "every payout, the entry fee and the purse";
        }
    }
}

TEST(ChartPainter, AtEveryChartFontSizeTheEventDetailsFitTheHeightOfTheirFields)
{
    const Detail details[] = {Detail::TourneyName, Detail::Date,     Detail::Director,
                              Detail::Players,     Detail::EntryFee, Detail::Purse};
    const ChartCell cells[] = {ChartCell::TourneyName, ChartCell::Date,     ChartCell::Director,
                               ChartCell::Players,     ChartCell::EntryFee, ChartCell::Purse};
    for (const float size : {6.0f, 7.0f, 9.0f, 14.0f}) {
        SCOPED_TRACE(size);
        ChartModel chart(tmpl("frm32de"));
        for (const Detail d : details)
            chart.setDetail(d, "Jg $9,999.00");  // letters that reach above and below
        ChartFont font = chart.font();
        font.size = size;
        chart.setFont(font);
        FontRescaler().fitOpenedChart(chart);
        for (const bool paper : {false, true}) {
            SCOPED_TRACE(paper ? "paper" : "picture");
            TextRecordingDevice device(ChartPainter::surfaceSize(chart));
            QPainter painter(&device);
            PaintOptions options;
            options.editableCells = !paper;
            options.paper = paper;
            ChartPainter::paint(painter, chart, options);
            painter.end();
            for (const ChartCell cell : cells) {
                const QRectF field = twipsToPixels(chart.layout().cell(cell));
                // Finds the first recorded text equal to the detail string whose centre lies in
                // this field.
                const auto drawn = std::find_if(device.texts().begin(), device.texts().end(), [&](const DrawnText& d) {
                    return d.text == "Jg $9,999.00" && field.contains(d.deviceRect().center());
                });
                ASSERT_NE(drawn, device.texts().end());
                // Height, top and bottom must each stay within the field, with 0.01 px of slack.
                EXPECT_LE(drawn->deviceRect().height(), field.height() + 0.01);
                EXPECT_GE(drawn->deviceRect().top(), field.top() - 0.01);
                EXPECT_LE(drawn->deviceRect().bottom(), field.bottom() + 0.01);
            }
        }
    }
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");  // also while CTest lists the tests
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
