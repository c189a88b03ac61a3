// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chartmodel.h"
#include "engine/indexing.h"
#include "engine/templatecatalog.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace quillon;

namespace {

// Holds the known facts for one template. option is the number byNewTournamentNumber takes. An
// empty places list leaves the place labels unchecked. tables, matchNumbers, games and desc are
// the slot counts of the table, match-number, games-won and caption arrays.
struct Expect {
    const char* name;
    const char* display;
    const char* board;
    int players;
    int option;
    int winnerRounds;
    int loserRounds;
    std::vector<const char*> places;
    size_t tables, matchNumbers, games, desc;
};

// In every row games is twice tables, as in frm16de: 30 tables give 60 games labels.
const std::vector<Expect> kTemplates = {
    {"frm16se", "16 Player Single Elimination", "se", 16, 1, 4, 0, {"1", "2", "3-4", "3-4"}, 15, 15, 30, 21},
    {"frm16de", "16 Player Double Elimination", "de", 16, 2, 5, 7, {"1", "2", "3", "4", "5-6", "5-6"}, 30, 23, 60, 25},
    {"frm16ms", "16 Player Modified Single Elim", "ms", 16, 3, 5, 4, {"1", "2", "3-4", "3-4"}, 27, 23, 54, 21},
    {"frm32se",
     "32 Player Single Elimination",
     "se",
     32,
     4,
     5,
     0,
     {"1", "2", "3-4", "3-4", "5-8", "5-8", "5-8", "5-8"},
     31,
     31,
     62,
     26},
    {"frm32de",
     "32 Player Double Elimination",
     "de",
     32,
     5,
     6,
     9,
     {"1", "2", "3", "4", "5-6", "5-6", "7-8", "7-8"},
     62,
     47,
     124,
     28},
    {"frm32ms",
     "32 Player Modified Single Elim",
     "ms",
     32,
     6,
     6,
     4,
     {"1", "2", "3-4", "3-4", "5-8", "5-8", "5-8", "5-8"},
     55,
     47,
     110,
     26},
    {"frm64se", "64 Player Single Elimination", "se", 64, 7, 6, 0, {}, 63, 63, 126, 35},
    {"frm64de", "64 Player Double Elimination", "de", 64, 8, 7, 11, {}, 125, 95, 252, 38},
    {"frm128se", "128 Player Single Elimination", "se", 128, 9, 7, 0, {}, 127, 127, 254, 52},
    {"frm128de", "128 Player Double Elimination", "de", 128, 10, 8, 13, {}, 253, 192, 504, 61},
};

// Maps each match-number label that is a note rather than a number to its text, keyed like
// "lblLoser2(8)". The label's index is turned into a position in the match-number array through
// at(). That slot's initial text is the note.
std::map<std::string, std::string> notesByName(const ChartTemplate& t)
{
    std::map<std::string, std::string> out;  // "lblLoser2(8)" -> text
    const SlotArray& numbers = t.array(t.idMatchNumber);
    for (const MatchNumberLabel& l : t.matchNumberLabels)
        if (l.kind != NoteKind::MatchNumber)
            out[t.array(l.seat.array).name + "(" + std::to_string(l.seat.index) + ")"] = at(
                numbers.initial, at(numbers.position, l.index));
    return out;
}

}  // namespace

// byName, byDisplayName and byNewTournamentNumber must each return the same template pointer for
// one entry.
TEST(TemplateCatalog, TemplatesHaveTheirNamesSizesAndIndexSets)
{
    ASSERT_EQ(TemplateCatalog::all().size(), kTemplates.size());
    for (const Expect& e : kTemplates) {
        SCOPED_TRACE(e.name);
        const ChartTemplate* t = TemplateCatalog::byName(e.name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->displayName, e.display);
        EXPECT_EQ(TemplateCatalog::byDisplayName(e.display), t);
        EXPECT_EQ(TemplateCatalog::byNewTournamentNumber(e.option), t);
        EXPECT_EQ(t->boardType, e.board);
        EXPECT_EQ(t->playerCount, e.players);
        EXPECT_EQ(t->winnerRounds, e.winnerRounds);
        EXPECT_EQ(t->loserRounds, e.loserRounds);
        if (!e.places.empty()) {
            EXPECT_EQ(t->placeLabels, std::vector<std::string>(e.places.begin(), e.places.end()));
        }
        // These compare the index sets of the arrays, which may have gaps, not their sizes.
        EXPECT_EQ(t->array(t->idTables).indices.size(), e.tables);
        EXPECT_EQ(t->array(t->idMatchNumber).indices.size(), e.matchNumbers);
        EXPECT_EQ(t->array(t->idGamesWon).indices.size(), e.games);
        EXPECT_EQ(t->array(t->idCaption).indices.size(), e.desc);
        // The champion's slot is the one slot of the last winners' round.
        EXPECT_EQ(t->array(t->idWinner.back()).size(), 1);
        // The main array has one slot per entered player.
        EXPECT_EQ(t->array(t->idMain).size(), e.players);
    }
}

// The 128-player labels keep their stored spelling, so the single-elimination chart has "17 - 32"
// with spaces while its "9-16" has none.
TEST(TemplateCatalog, PlaceRowLabelsOfTheLargeCharts)
{
    const ChartTemplate& se = *TemplateCatalog::byName("frm128se");
    ASSERT_EQ(se.placeRows, 32);
    EXPECT_EQ(se.placeLabels[8], "9-16");
    EXPECT_EQ(se.placeLabels[16], "17 - 32");
    EXPECT_EQ(se.placeLabels[31], "17 - 32");
    const ChartTemplate& de = *TemplateCatalog::byName("frm128de");
    ASSERT_EQ(de.placeRows, 32);
    EXPECT_EQ(de.placeLabels[12], "13-16");
    EXPECT_EQ(de.placeLabels[16], "17-24");
    EXPECT_EQ(de.placeLabels[24], "25-32");
    EXPECT_EQ(TemplateCatalog::byName("frm64de")->placeRows, 16);
    EXPECT_EQ(TemplateCatalog::byName("frm64se")->placeRows, 16);
}

TEST(TemplateCatalog, SlotsTheTemplatesLack)
{
    // has says whether the named template's chart holds slot array(index).
    struct Case {
        const char* templ;
        const char* array;
        int index;
        bool has;
    };
    // Misses come from several sources. Single-elimination charts have no lblLoser1. Indices may
    // lie outside the array, such as 0 and 17 on a 16-player chart. Some arrays have gaps. Names
    // are compared exactly, so "LblMatchNumber", "lblwinner1" and "lblWinner" without a round find
    // nothing.
    const Case cases[] = {
        {"frm16se", "lblLoser1", 1, false},       {"frm32se", "lblLoser1", 1, false},
        {"frm64se", "lblLoser1", 1, false},       {"frm128se", "lblLoser1", 1, false},
        {"frm16se", "lblMain", 17, false},        {"frm16de", "lblMain", 17, false},
        {"frm16se", "lblMain", 16, true},         {"frm16se", "lblMain", 0, false},
        {"frm128se", "lblTables", 23, false},     {"frm128se", "lblTables", 22, true},
        {"frm16ms", "lblTables", 1, false},       {"frm16ms", "lblTables", 7, false},
        {"frm16ms", "lblRaceNumber", 2, false},   {"frm16ms", "lblRaceNumber", 8, true},
        {"frm32ms", "lblRaceNumber", 108, false}, {"frm32ms", "lblRaceNumber", 123, true},
        {"frm32se", "LblMatchNumber", 10, false}, {"frm64se", "LblMatchNumber", 1, false},
        {"frm128se", "LblMatchNumber", 9, false}, {"frm128se", "lblRaceNumber", 252, false},
        {"frm64de", "lblLoser1", 11, true},       {"frm64de", "lblLoser11", 1, true},
        {"frm64de", "lblLoser11", 2, false},      {"frm128de", "lblLoser13", 1, true},
        {"frm16de", "lblWinner", 1, false},       {"frm16de", "lblwinner1", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templ) + " " + c.array + "(" + std::to_string(c.index) + ")");
        // A fresh chart per case keeps text written in one case from showing in the next.
        ChartModel chart(*TemplateCatalog::byName(c.templ));
        EXPECT_EQ(chart.hasSlot(c.array, c.index), c.has);
        // Writing to a missing slot must be ignored: reading it back still gives "".
        chart.setSlotText(c.array, c.index, "X");
        EXPECT_EQ(chart.slotText(c.array, c.index), c.has ? "X" : "");
    }
}

// A key built by joining name and index would make both slots "lblLoser111". The two writes must
// stay apart in both large double-elimination charts.
TEST(TemplateCatalog, LoserOneElevenAndLoserElevenOneAreDifferentSlots)
{
    for (const char* name : {"frm64de", "frm128de"}) {
        ChartModel chart(*TemplateCatalog::byName(name));
        chart.setSlotText("lblLoser1", 11, "A");
        chart.setSlotText("lblLoser11", 1, "B");
        EXPECT_EQ(chart.slotText("lblLoser1", 11), "A");
        EXPECT_EQ(chart.slotText("lblLoser11", 1), "B");
    }
}

TEST(TemplateCatalog, MatchNumbersAndNotes)
{
    struct Case {
        const char* templ;
        // noteCount is the total number of notes, while someNotes checks only a sample of them by
        // seat.
        std::vector<int> numbers;  // the printed match numbers, sorted
        std::map<std::string, std::string> someNotes;
        size_t noteCount;
    };
    // Expands inclusive ranges. {{1, 112}, {119, 134}} gives 1 to 112 and then 119 to 134, 128
    // numbers with 113 to 118 absent.
    auto range = [](std::initializer_list<std::pair<int, int>> r) {
        std::vector<int> v;
        for (auto [a, b] : r)
            for (int i = a; i <= b; ++i)
                v.push_back(i);
        return v;
    };
    // Note texts are compared as stored, so "Loser of97" with no space is what frm128de must hold.
    const Case cases[] = {
        {"frm16se", range({{1, 15}}), {}, 0},
        {"frm16de",
         range({{1, 16}}),
         {{"lblLoser2(8)", "Loser of 9"},
          {"lblLoser2(2)", "Loser of 12"},
          {"lblLoser4(2)", "Loser of 13"},
          {"lblLoser4(4)", "Loser of 14"},
          {"lblLoser6(2)", "Loser of 15"}},
         7},
        {"frm32de",
         range({{1, 32}}),
         {{"lblLoser2(16)", "Loser of 17"},
          {"lblLoser4(2)", "Loser of 26"},
          {"lblLoser4(4)", "Loser of 25"},
          {"lblLoser6(4)", "Loser of 29"},
          {"lblLoser8(2)", "Loser of 31"}},
         15},
        {"frm64de",
         range({{1, 64}}),
         {{"lblLoser4(16)", "Loser of 53"}, {"lblLoser6(6)", "Loser of 57"}, {"lblLoser10(2)", "Loser of 63"}},
         31},
        {"frm128de",
         range({{1, 112}, {119, 134}}),
         {{"lblLoser4(16)", "Loser of97"},
          {"lblLoser4(14)", "Loser of 98"},
          {"lblLoser6(2)", "Loser of 123"},
          {"lblLoser10(4)", "Loser of 131"},
          {"lblLoser12(2)", "Loser of 133"},
          {"lblWinner7(2)", "Winner of Loser's Bracket"}},
         64},
        {"frm16ms",
         range({{1, 17}}),
         {{"lblLoser2(2)", "Loser of 12"},
          {"lblLoser2(8)", "Loser of 9"},
          {"lblLoser4(1)", "Winner to 15"},
          {"lblLoser4(2)", "Winner to 16"}},
         6},
        {"frm32ms",
         range({{1, 35}}),
         {{"lblLoser2(2)", "Loser of 24"},
          {"lblLoser2(16)", "Loser of 17"},
          {"lblLoser4(1)", "Winner to 30"},
          {"lblLoser4(2)", "Winner to 29"},
          {"lblLoser4(3)", "Winner to 32"},
          {"lblLoser4(4)", "Winner to 31"}},
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        const ChartTemplate& t = *TemplateCatalog::byName(c.templ);
        std::vector<int> numbers;
        // A match whose number is 0 prints no number and is left out of the sorted list.
        for (const Match& m : t.matches)
            if (m.number)
                numbers.push_back(m.number);
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, c.numbers);
        const auto notes = notesByName(t);
        EXPECT_EQ(notes.size(), c.noteCount);
        for (const auto& [seat, text] : c.someNotes) {
            ASSERT_TRUE(notes.count(seat)) << seat;
            EXPECT_EQ(notes.at(seat), text) << seat;
        }
    }
}

// Each match needs its own table label, and together the matches must use every label. The losers'
// finals of frm64de (idLoser[10]) and frm128de (idLoser[12]) carry tableIndex −1 and are skipped.
TEST(TemplateCatalog, EveryMatchHasOneTableLabelExceptTheLargeLosersFinals)
{
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        std::set<int> used;
        for (const Match& m : t.matches) {
            const bool largeLosersFinal = (t.name == "frm64de" && m.array == t.idLoser[10]) ||
                (t.name == "frm128de" && m.array == t.idLoser[12]);
            if (largeLosersFinal) {
                EXPECT_EQ(m.tableIndex, -1);
                continue;
            }
            ASSERT_GE(m.tableIndex, 0);
            EXPECT_TRUE(t.array(t.idTables).has(m.tableIndex));
            EXPECT_TRUE(used.insert(m.tableIndex).second) << "table label used twice";
        }
        // Distinct labels plus equal counts means matches and table labels pair one to one.
        EXPECT_EQ(used.size(), t.array(t.idTables).indices.size());
    }
}

// Each games-won label must sit on an existing slot, in an array of at least two slots, and no
// slot may get two labels.
TEST(TemplateCatalog, GamesLabelsBelongToPlayingSlotsOnly)
{
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        std::set<std::pair<int, int>> seen;
        for (const SlotRef& s : t.gamesSlot) {
            ASSERT_TRUE(t.array(s.array).has(s.index));
            EXPECT_GE(t.array(s.array).size(), 2) << "a champion's slot plays no match";
            EXPECT_TRUE(seen.insert({s.array, s.index}).second);
        }
        // In frm128de, slots 1 and 2 of idWinner[7] and idLoser[12] must carry no games label.
        if (t.name == "frm128de") {
            for (int k : {1, 2}) {
                EXPECT_FALSE(seen.count({t.idWinner[7], k}));
                EXPECT_FALSE(seen.count({t.idLoser[12], k}));
            }
        }
        // On modified single-elimination boards, slot 1 of the last losers' array is a qualifier
        // seat without a games label.
        if (t.boardType == "ms") {
            EXPECT_FALSE(seen.count({t.idLoser.back(), 1})) << "qualifier seats play no match";
        }
    }
}

TEST(TemplateCatalog, StaticCaptions)
{
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        ChartModel chart(t);
        // The status caption is lblDesc(12) on frm16ms, lblDesc(13) on frm32ms and lblDesc(0)
        // elsewhere.
        const int status = t.name == "frm16ms" ? 12 : t.name == "frm32ms" ? 13 : 0;
        EXPECT_EQ(chart.slotText("lblDesc", status), "Tourney Not Started");
        EXPECT_EQ(chart.statusText(), "Tourney Not Started");
        std::multiset<std::string> desc;
        for (int i : t.array(t.idCaption).indices)
            desc.insert(chart.slotText("lblDesc", i));
        // Each fixed caption appears exactly once among the caption slots. Column headers need
        // only appear at least once, since a header may repeat, as "17th - 24th" does in frm128de.
        for (const char* caption : {"Title:", "Date:", "Director:", "Players:", "Entry:", "Purse:", "Locations:",
                                    "Location Desc:", "Playable Matches:", "Track Games:", "Place", "Player", "$"})
            EXPECT_EQ(desc.count(caption), 1u) << caption;
        for (const std::string& h : t.columnHeaders)
            EXPECT_GE(desc.count(h), 1u) << h;
        // markStarted changes the status caption, which is read back from the same slot.
        chart.markStarted();
        EXPECT_EQ(chart.slotText("lblDesc", status), "Tournament Started");
    }
    const auto& headers = TemplateCatalog::byName("frm128de")->columnHeaders;
    EXPECT_EQ(headers.size(), 15u);
    EXPECT_EQ(std::count(headers.begin(), headers.end(), "2nd"), 0);
    EXPECT_EQ(std::count(headers.begin(), headers.end(), "17th - 24th"), 2);
    EXPECT_EQ(TemplateCatalog::byName("frm32de")->columnHeaders[4], "5th-6th");
}
