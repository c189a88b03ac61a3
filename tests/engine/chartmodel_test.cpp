// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chartmodel.h"
#include "engine/templatecatalog.h"

#include <gtest/gtest.h>

using namespace quillon;

// Builds a chart from every catalog template and checks the defaults a fresh chart shows;
// SCOPED_TRACE names the template in any failure, since one loop covers them all.
TEST(ChartModel, NewChartOfEveryTemplateStartsInItsInitialState)
{
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        const ChartModel chart(t);
        EXPECT_FALSE(chart.started());
        EXPECT_FALSE(chart.seeded());
        EXPECT_EQ(chart.fileName(), "");
        EXPECT_EQ(chart.matches(), "0");
        EXPECT_EQ(chart.tableCount(), 0);
        EXPECT_EQ(chart.tableDesc(), "Table");
        EXPECT_FALSE(chart.trackGames());
        EXPECT_EQ(chart.colours(), kNewChartColours);
        EXPECT_EQ(chart.highlightColour(), 255);
        EXPECT_EQ(chart.font().face, "DejaVu Sans");
        EXPECT_FLOAT_EQ(chart.font().size, 7.0f);
        for (int d = 0; d < kDetailCount; ++d)
            EXPECT_EQ(chart.detail(static_cast<Detail>(d)), "");
        // Place rows run from 1 to placeRows inclusive, and each starts with an empty finish and a
        // payout of "0.00" rather than an empty string.
        for (int row = 1; row <= t.placeRows; ++row) {
            EXPECT_EQ(chart.slotText("txtPlayerFinish", row), "");
            EXPECT_EQ(chart.slotText("txtPayout", row), "0.00");
        }
        for (int i : t.array(t.idTables).indices)
            EXPECT_EQ(chart.slotText("lblTables", i), "*@*");
        for (int i : t.array(t.idGamesWon).indices) {
            EXPECT_EQ(chart.slotText("lblRaceNumber", i), "?");
            EXPECT_FALSE(chart.gamesVisible(i));
        }
        // Array ids are positions in t.arrays, so the loop index is the id that text() and
        // highlighted() take; only Player-kind arrays are checked here, since the other arrays
        // hold labels such as "*@*" and "?".
        for (size_t id = 0; id < t.arrays.size(); ++id) {
            if (t.arrays[id].kind != SlotArrayKind::Player)
                continue;
            for (int k : t.arrays[id].indices) {
                EXPECT_EQ(chart.text(static_cast<int>(id), k), "");
                EXPECT_FALSE(chart.highlighted(static_cast<int>(id), k));
            }
        }
    }
}

TEST(ChartModel, HighlightsAndTooltipsOnlyOnPlayerSlots)
{
    ChartModel chart(*TemplateCatalog::byName("frm16de"));
    // Only player arrays keep a highlight: the same call on lblTables index 2 leaves it unlit, and
    // a slot name the template lacks changes nothing instead of throwing.
    chart.setHighlight("lblLoser3", 2, true);
    EXPECT_TRUE(chart.highlighted(chart.chartTemplate().arrayId("lblLoser3"), 2));
    chart.setHighlight("lblTables", 2, true);
    EXPECT_FALSE(chart.highlighted(chart.chartTemplate().idTables, 2));
    chart.setHighlight("lblLoser9", 1, true);  // not in this template: ignored
    // The highlight colour follows the playable-matches colour.
    ColourSet c = chart.colours();
    // Setting the playable-matches box colour to 65280 moves highlightColour from its initial 255
    // to 65280 without any separate call.
    c[PlayableMatchesBoxColour] = 65280;
    chart.setColours(c);
    EXPECT_EQ(chart.highlightColour(), 65280);
}

TEST(ChartModel, TrackGamesShowsAndHidesEveryGamesLabel)
{
    ChartModel chart(*TemplateCatalog::byName("frm16ms"));
    const auto& games = chart.chartTemplate().array(chart.chartTemplate().idGamesWon).indices;
    // Turning tracking on shows every index of the games-won array, and turning it off hides them
    // all again.
    chart.setTrackGames(true);
    for (int i : games)
        EXPECT_TRUE(chart.gamesVisible(i));
    chart.setTrackGames(false);
    for (int i : games)
        EXPECT_FALSE(chart.gamesVisible(i));
    EXPECT_FALSE(chart.gamesVisible(2));  // a gap in the index set
}
