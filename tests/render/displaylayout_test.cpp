// SPDX-License-Identifier: GPL-3.0-or-later
// The players' display: its parts of every template, measured on what is drawn.
#include "engine/templatecatalog.h"
#include "render/chartpainter.h"
#include "render/displaylayout.h"
#include "render/displaypainter.h"
#include "render/fontrescaler.h"
#include "tests/render/samplecharts.h"
#include "tests/render/textrecorder.h"

#include <QPainter>

#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace quillon {
namespace {

// Paints the part at index part of layout.parts() onto a recording device the size of the screen
// and returns every recorded text.
std::vector<DrawnText> drawnTexts(const ChartModel& chart, const DisplayLayout& layout, QSize screen, int part)
{
    TextRecordingDevice device(screen);
    QPainter painter(&device);
    DisplayFrame frame;
    frame.part = part;
    DisplayPainter::paint(painter, chart, layout, screen, frame);
    painter.end();
    return device.texts();
}

// A name meant to be too long for its seat.
constexpr const char* kLongName = "Annabelle Baker-Fitzgerald";

// A seat's rect in chart pixels, the coordinates a part's source rect uses.
QRect slotRect(const ChartModel& chart, int arrayId, int index)
{
    return twipsToPixels(chart.layout().rect(arrayId, index));
}

TEST(DisplayNameFloor, FollowsTheScreenHeight)
{
    const struct {
        QSize screen;
        double floor;
    } cases[] = {{{1920, 1080}, 24}, {{1280, 720}, 16}, {{3840, 2160}, 48}, {{1024, 768}, 24 * 768 / 1080.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(displayNameFloor(c.screen), c.floor) << c.screen.width() << "x" << c.screen.height();
}

// Every part of every template on the two common screens: no name under the floor, every
// player of the part drawn whole, no seat cut by the part's edge, and the part inside its area.
TEST(DisplayParts, EveryTemplateReadableWholeAndInside)
{
    const struct {
        QSize screen;
        std::optional<ChartFont> font;  // the template's own when none
    } setups[] = {{{1920, 1080}, std::nullopt},
                  {{1280, 720}, std::nullopt},
                  {{1920, 1080}, ChartFont{"DejaVu Sans", 12.0f, true}}};
    for (const auto& [screen, font] : setups) {
        const double floor = displayNameFloor(screen);
        const DisplayFrameGeometry g = DisplayLayout::frameGeometry(screen);
        for (const ChartTemplate& t : TemplateCatalog::all()) {
            SCOPED_TRACE(t.name + " at " + std::to_string(screen.height()) + (font ? " in a larger font" : ""));
            ChartModel chart(t);
            if (font) {
                FontRescaler rescaler;
                rescaler.init(chart);
                chart.setFont(*font);
                ASSERT_EQ(rescaler.rescale(chart, 0), std::nullopt);
            }
            fillSampleChart(chart, 3);
            // One name too long for its seat: cut with "…", never drawn smaller.
            for (size_t id = 0; id < t.arrays.size(); ++id)
                if (t.arrays[id].kind == SlotArrayKind::Player)
                    for (int index : t.arrays[id].indices)
                        if (chart.text(static_cast<int>(id), index) == "Ann Baker")
                            chart.setText(static_cast<int>(id), index, kLongName);
            const DisplayLayout layout(chart, screen);
            ASSERT_FALSE(layout.parts().empty());
            for (size_t k = 0; k < layout.parts().size(); ++k) {
                const DisplayPart& part = layout.parts()[k];
                SCOPED_TRACE(part.title.toStdString());
                if (part.kind == DisplayPartKind::Places)
                    continue;  // PlacesPageOnceAPlaceOrPayoutIsSet
                // The layout's name height for the part must reach the floor, with 1e-9 of slack.
                EXPECT_GE(layout.nameHeight(part), floor - 1e-9);
                const std::vector<DrawnText> texts = drawnTexts(chart, layout, screen, static_cast<int>(k));
                // A multiset, since one name can fill several seats of a part; each matching drawn
                // text removes one copy.
                std::multiset<std::string> wanted;
                for (size_t id = 0; id < t.arrays.size(); ++id) {
                    if (t.arrays[id].kind != SlotArrayKind::Player)
                        continue;
                    for (int index : t.arrays[id].indices) {
                        const QRect seat = slotRect(chart, static_cast<int>(id), index);
                        if (!seat.intersects(part.source))
                            continue;
                        // A seat that touches the part's source must lie wholly inside it.
                        EXPECT_TRUE(part.source.contains(seat))
                            << t.arrays[id].name << "(" << index << ") is cut by the part's edge";
                        const std::string& name = chart.text(static_cast<int>(id), index);
                        if (!name.empty())
                            wanted.insert(name);
                    }
                }
                double smallest = 1e9;
                for (const DrawnText& d : texts) {
                    const std::string text = d.text.toStdString();
                    // A drawn text counts as the cut long name when it ends in an ellipsis, has
                    // more than 8 characters, and its prefix begins kLongName.
                    const bool cut = d.text.endsWith(QChar(0x2026)) && d.text.size() > 8 &&
                        std::string(kLongName).starts_with(d.text.chopped(1).toStdString());
                    const auto at = wanted.find(cut ? std::string(kLongName) : text);
                    if (at == wanted.end())
                        continue;
                    // A name drawn in the chart area: the part's seats, not the band's lines.
                    if (!g.chartArea.adjusted(-1, -1, 1, 1).contains(d.deviceRect().toAlignedRect()))
                        continue;
                    // Tracks the smallest em among the names that were matched.
                    smallest = std::min(smallest, d.deviceEm());
                    wanted.erase(at);
                }
                EXPECT_TRUE(wanted.empty()) << wanted.size() << " names not drawn, e.g. " << *wanted.begin();
                EXPECT_GE(smallest, floor - 1e-6);
            }
        }
    }
}

TEST(DisplayParts, WholeChartOnlyWhereItFitsAndSidesForDoubleElimination)
{
    const QSize screen(1920, 1080);
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        ChartModel chart(t);
        fillSampleChart(chart, 1);
        const DisplayLayout layout(chart, screen);
        const auto& parts = layout.parts();
        const bool whole = parts.front().kind == DisplayPartKind::Whole;
        if (whole) {
            // A chart shown whole has one part, plus a places part when hasPlaces is true, and
            // names at least 24 px high at 1080.
            EXPECT_EQ(parts.size(), DisplayLayout::hasPlaces(chart) ? 2U : 1U);
            EXPECT_GE(layout.nameHeight(parts.front()), 24.0);
        }
        // A double elimination not shown whole shows its winners' side before its losers'.
        if (!whole && t.loserRounds > 0) {
            // firstLosers starts at parts.size(), so if no part counts as the losers' side the
            // check on the following line fails.
            size_t lastWinners = 0, firstLosers = parts.size();
            for (size_t k = 0; k < parts.size(); ++k) {
                // A part counts as the losers' side by its kind or by a title starting "Losers'".
                const bool losers = parts[k].kind == DisplayPartKind::LosersSide ||
                    parts[k].title.startsWith("Losers'");
                if (losers)
                    firstLosers = std::min(firstLosers, k);
                else
                    lastWinners = k;
            }
            EXPECT_LT(lastWinners, firstLosers);
            EXPECT_LT(firstLosers, parts.size());
        }
    }
}

// A wide screen (2560 x 1080) takes the 16-player single elimination whole, as large as the
// area allows.
TEST(DisplayParts, SmallChartWholeOnAWideScreen)
{
    const QSize screen(2560, 1080);
    for (const char* name : {"frm16se"}) {
        ChartModel chart(*TemplateCatalog::byName(name));
        fillSampleChart(chart, 1);
        const DisplayLayout layout(chart, screen);
        ASSERT_EQ(layout.parts().size(), 1U) << name;
        const DisplayPart& whole = layout.parts().front();
        EXPECT_EQ(whole.kind, DisplayPartKind::Whole) << name;
        EXPECT_EQ(whole.source, QRect(QPoint(0, 0), ChartPainter::surfaceSize(chart))) << name;
        const QRect area = DisplayLayout::frameGeometry(screen).chartArea;
        // The shown size is the source size times the part's scale.
        const QSizeF shown = QSizeF(whole.source.size()) * layout.scaleOf(whole);
        // Fills the area one way, fits it the other.
        EXPECT_TRUE(std::abs(shown.width() - area.width()) < 1 || std::abs(shown.height() - area.height()) < 1);
        EXPECT_LE(shown.width(), area.width() + 0.5);
        EXPECT_LE(shown.height(), area.height() + 0.5);
    }
}

// Before play every round is still to be played, so every seat of every template is shown.
TEST(DisplayParts, EverySeatOfAChartBeforePlayIsInAPart)
{
    for (const QSize screen : {QSize(1920, 1080), QSize(1280, 720)})
        for (const ChartTemplate& t : TemplateCatalog::all()) {
            ChartModel chart(t);
            for (int i = 1; i <= t.playerCount; ++i)
                chart.setText(t.idMain, i, "Player " + std::to_string(i));
            const DisplayLayout layout(chart, screen);
            for (size_t id = 0; id < t.arrays.size(); ++id) {
                if (t.arrays[id].kind != SlotArrayKind::Player)
                    continue;
                for (int index : t.arrays[id].indices)
                    EXPECT_GE(layout.partOf(static_cast<int>(id), index), 0)
                        << t.name << " " << t.arrays[id].name << "(" << index << ")";
            }
        }
}

// Rounds whose matches have all sent their winner on leave the cycle.
TEST(DisplayParts, PlayedRoundsDropOutOfLargeCharts)
{
    const ChartTemplate& t = *TemplateCatalog::byName("frm128se");
    ChartModel chart(t);
    fillSampleChart(chart, 0);
    const DisplayLayout before(chart, QSize(1920, 1080));
    EXPECT_GE(before.partOf(t.idMain, 1), 0);
    // After round one is filled in, first-round seats leave every part while round-one winner
    // seats stay shown.
    fillSampleChart(chart, 1);  // the first round played throughout
    const DisplayLayout after(chart, QSize(1920, 1080));
    EXPECT_EQ(after.partOf(t.idMain, 1), -1);
    EXPECT_GE(after.partOf(t.idWinner[1], 1), 0);
}

TEST(DisplayParts, PlacesPageOnceAPlaceOrPayoutIsSet)
{
    const struct {
        const char* name;
        const char* payout;
        bool page;
    } cases[] = {{"", "0.00", false}, {"", "", false}, {"", "125.00", true}, {"Ann Baker", "0.00", true}};
    for (const auto& c : cases) {
        ChartModel chart(*TemplateCatalog::byName("frm16se"));
        chart.setText(chart.chartTemplate().idFinish, 2, c.name);
        chart.setText(chart.chartTemplate().idPayout, 2, c.payout);
        const DisplayLayout layout(chart, QSize(1920, 1080));
        EXPECT_EQ(layout.parts().back().kind == DisplayPartKind::Places, c.page) << c.name << " " << c.payout;
        if (!c.page)
            continue;
        // The page shows the row at the floor's size.
        const auto texts = drawnTexts(chart, layout, QSize(1920, 1080), static_cast<int>(layout.parts().size()) - 1);
        // The expected text is the name when one is set, otherwise the payout.
        const QString expected = QString::fromUtf8(*c.name ? c.name : c.payout);
        const auto found = std::find_if(texts.begin(), texts.end(),
                                        [&](const DrawnText& d) { return d.text == expected; });
        ASSERT_NE(found, texts.end()) << c.name << " " << c.payout;
        // 24 is the floor at 1080.
        EXPECT_GE(found->deviceEm(), 24.0);
    }
}

// A result inside a round keeps every part where it is, so the display does not jump.
TEST(DisplayParts, KeysStayWhileARoundIsPlayed)
{
    const ChartTemplate& t = *TemplateCatalog::byName("frm64de");
    ChartModel chart(t);
    fillSampleChart(chart, 1);
    // Builds a fresh layout on each call and collects its parts' keys in order.
    auto keys = [&] {
        std::vector<QString> out;
        const DisplayLayout layout(chart, QSize(1920, 1080));
        for (const DisplayPart& p : layout.parts())
            out.push_back(p.key);
        return out;
    };
    const auto before = keys();
    // Copies a round-one winner into round two, a result within a round that must leave every key
    // unchanged.
    chart.setText(t.idWinner[2], 1, chart.text(t.idWinner[1], 1));
    EXPECT_EQ(keys(), before);
}

// The band names the matches on tables, at the floor's size.
TEST(DisplayBand, ShowsTheMatchesOnTables)
{
    const ChartTemplate& t = *TemplateCatalog::byName("frm16se");
    ChartModel chart(t);
    fillSampleChart(chart, 1);
    const QSize screen(1280, 720);
    const DisplayLayout layout(chart, screen);
    const auto texts = drawnTexts(chart, layout, screen, 0);
    const QRect band = DisplayLayout::frameGeometry(screen).band;
    int lines = 0;
    for (const DrawnText& d : texts) {
        // Only texts centred in the band count; each must reach the floor, and a text starting
        // "Table " that contains " v " counts as a line.
        if (!band.contains(d.deviceRect().center().toPoint()))
            continue;
        EXPECT_GE(d.deviceEm(), displayNameFloor(screen)) << d.text.toStdString();
        if (d.text.startsWith("Table ") && d.text.contains(" v "))
            ++lines;
    }
    EXPECT_GT(lines, 0);
}

}  // namespace
}  // namespace quillon
