// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/advancement.h"
#include "engine/indexing.h"
#include "tests/engine/enginetesthelp.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace quillon;
using namespace quillon::test;

namespace {

using Writes = std::map<std::string, std::string>;

// Snapshots every slot text and presses the slot named like lblWinner2(6), expecting the press to
// be applied. It returns only the slots whose text changed, each mapped to its new text.
Writes pressAndDiff(ChartModel& c, const std::string& slot, Button button)
{
    const auto before = texts(c);
    const Key k = key(c.chartTemplate(), slot);
    EXPECT_EQ(Advancement::press(c, k.array, k.index, button).kind, PressResult::Applied);
    return changes(before, texts(c));
}

// One left press and the complete set of slots it must write.
struct LeftCase {
    const char* tmpl;
    const char* pressed;
    Writes writes;  // slot -> text; on a labelled chart the text names the slot it came from
};

// On a labelled chart each slot starts with its own name as text, so a target holding
// lblWinner2(5) received the pressed slot's partner. Example: pressing lblWinner2(6) on frm32se
// moves it to lblWinner3(3) and writes partner lblWinner2(5) into place row 7. On frm16de,
// pressing lblWinner1(1) drops partner lblWinner1(2) into lblLoser2(8). An empty set means the
// press writes nothing at all.
const std::vector<LeftCase> kLeftCases = {
    // single elimination: place rows only from the last R players on
    {"frm32se", "lblWinner2(6)", {{"lblWinner3(3)", "lblWinner2(6)"}, {"txtPlayerFinish(7)", "lblWinner2(5)"}}},
    {"frm64se",
     "lblWinner5(2)",
     {{"lblWinner6(1)", "lblWinner5(2)"},
      {"txtPlayerFinish(1)", "lblWinner5(2)"},
      {"txtPlayerFinish(2)", "lblWinner5(1)"}}},
    {"frm16se", "lblMain(3)", {{"lblWinner1(2)", "lblMain(3)"}}},
    {"frm16se", "lblWinner1(8)", {{"lblWinner2(4)", "lblWinner1(8)"}}},
    {"frm16se", "lblWinner2(4)", {{"lblWinner3(2)", "lblWinner2(4)"}, {"txtPlayerFinish(4)", "lblWinner2(3)"}}},
    {"frm128se", "lblWinner1(1)", {{"lblWinner2(1)", "lblWinner1(1)"}}},
    {"frm128se", "lblWinner2(32)", {{"lblWinner3(16)", "lblWinner2(32)"}, {"txtPlayerFinish(32)", "lblWinner2(31)"}}},
    {"frm128se", "lblWinner2(1)", {{"lblWinner3(1)", "lblWinner2(1)"}, {"txtPlayerFinish(17)", "lblWinner2(2)"}}},
    {"frm16se", "lblWinner4(1)", {}},
    {"frm128se", "lblWinner7(1)", {}},
    // double elimination
    {"frm16de", "lblWinner1(1)", {{"lblWinner2(1)", "lblWinner1(1)"}, {"lblLoser2(8)", "lblWinner1(2)"}}},
    {"frm16de", "lblWinner1(8)", {{"lblWinner2(4)", "lblWinner1(8)"}, {"lblLoser2(2)", "lblWinner1(7)"}}},
    {"frm32de", "lblWinner2(3)", {{"lblWinner3(2)", "lblWinner2(3)"}, {"lblLoser4(2)", "lblWinner2(4)"}}},
    {"frm16de",
     "lblLoser6(2)",
     {{"lblLoser7(1)", "lblLoser6(2)"}, {"lblWinner4(2)", "lblLoser6(2)"}, {"txtPlayerFinish(3)", "lblLoser6(1)"}}},
    {"frm16de",
     "lblWinner4(2)",
     {{"lblWinner5(1)", "lblWinner4(2)"},
      {"txtPlayerFinish(1)", "lblWinner4(2)"},
      {"txtPlayerFinish(2)", "lblWinner4(1)"}}},
    {"frm16de", "lblLoser4(3)", {{"lblLoser5(2)", "lblLoser4(3)"}, {"txtPlayerFinish(6)", "lblLoser4(4)"}}},
    {"frm32de", "lblLoser5(1)", {{"lblLoser6(1)", "lblLoser5(1)"}, {"txtPlayerFinish(7)", "lblLoser5(2)"}}},
    {"frm16de", "lblWinner5(1)", {}},
    {"frm16de", "lblLoser7(1)", {}},
    {"frm32de", "lblLoser9(1)", {}},
    {"frm64de", "lblWinner2(9)", {{"lblWinner3(5)", "lblWinner2(9)"}, {"lblLoser4(16)", "lblWinner2(10)"}}},
    {"frm64de", "lblLoser9(2)", {{"lblLoser10(1)", "lblLoser9(2)"}, {"txtPlayerFinish(4)", "lblLoser9(1)"}}},
    {"frm128de", "lblWinner3(10)", {{"lblWinner4(5)", "lblWinner3(10)"}, {"lblLoser6(2)", "lblWinner3(9)"}}},
    {"frm128de", "lblLoser5(16)", {{"lblLoser6(15)", "lblLoser5(16)"}, {"txtPlayerFinish(32)", "lblLoser5(15)"}}},
    {"frm128de",
     "lblLoser12(1)",
     {{"lblLoser13(1)", "lblLoser12(1)"}, {"lblWinner7(2)", "lblLoser12(1)"}, {"txtPlayerFinish(3)", "lblLoser12(2)"}}},
    {"frm128de",
     "lblWinner7(1)",
     {{"lblWinner8(1)", "lblWinner7(1)"},
      {"txtPlayerFinish(1)", "lblWinner7(1)"},
      {"txtPlayerFinish(2)", "lblWinner7(2)"}}},
    {"frm128de", "lblLoser13(1)", {}},
    // modified single elimination
    {"frm32ms", "lblWinner2(3)", {{"lblWinner3(3)", "lblWinner2(3)"}}},
    {"frm32ms", "lblLoser3(3)", {{"lblLoser4(2)", "lblLoser3(3)"}, {"lblWinner3(2)", "lblLoser3(3)"}}},
    {"frm32ms", "lblLoser3(1)", {{"lblLoser4(1)", "lblLoser3(1)"}, {"lblWinner3(4)", "lblLoser3(1)"}}},
    {"frm16ms", "lblLoser3(4)", {{"lblLoser4(2)", "lblLoser3(4)"}, {"lblWinner3(4)", "lblLoser3(4)"}}},
    {"frm16ms", "lblWinner1(4)", {{"lblWinner2(2)", "lblWinner1(4)"}, {"lblLoser2(6)", "lblWinner1(3)"}}},
    {"frm16ms", "lblWinner3(3)", {{"lblWinner4(2)", "lblWinner3(3)"}, {"txtPlayerFinish(4)", "lblWinner3(4)"}}},
    {"frm32ms",
     "lblWinner5(2)",
     {{"lblWinner6(1)", "lblWinner5(2)"},
      {"txtPlayerFinish(1)", "lblWinner5(2)"},
      {"txtPlayerFinish(2)", "lblWinner5(1)"}}},
    {"frm16ms", "lblWinner5(1)", {}},
    {"frm16ms", "lblLoser4(1)", {}},
    {"frm32ms", "lblWinner6(1)", {}},
};

// A fresh labelled chart for each case, so no case sees another's writes. The diff must equal the
// expected map exactly, with no extra or missing slot.
TEST(Advancement, LeftPressWritesExactlyItsTargets)
{
    for (const LeftCase& c : kLeftCases) {
        SCOPED_TRACE(std::string(c.tmpl) + " " + c.pressed);
        ChartModel chart = labelled(c.tmpl);
        EXPECT_EQ(pressAndDiff(chart, c.pressed, Button::Left), c.writes);
    }
}

TEST(Advancement, LeftPressCopiesEmptyAndByeTextsUnchecked)
{
    // An empty winner empties the next seat; the partner's "bye" or empty text is written
    // into the loser's place row or drop seat as it is.
    ChartModel se = labelled("frm16se");
    set(se, "lblWinner2(1)", "");
    set(se, "lblWinner2(2)", "bye");
    // Pressing an empty winner writes the empty text forward and copies the partner's bye into
    // place row 3 as it is.
    EXPECT_EQ(pressAndDiff(se, "lblWinner2(1)", Button::Left),
              (Writes{{"lblWinner3(1)", ""}, {"txtPlayerFinish(3)", "bye"}}));

    ChartModel de = labelled("frm16de");
    set(de, "lblWinner1(1)", "Ann");
    set(de, "lblWinner1(2)", "");
    // In double elimination the empty partner text is copied as it is into drop seat lblLoser2(8).
    EXPECT_EQ(pressAndDiff(de, "lblWinner1(1)", Button::Left),
              (Writes{{"lblWinner2(1)", "Ann"}, {"lblLoser2(8)", ""}}));
}

TEST(Advancement, PressingTheOtherPlayerOverwritesOnlyTheSameTargets)
{
    ChartModel c = labelled("frm32se");
    // lblWinner2(5) is carried to lblWinner3(3).
    Advancement::press(c, "lblWinner2", 5, Button::Left);
    Advancement::press(c, "lblWinner3", 3, Button::Left);  // carried one step further
    // Pressing the partner instead rewrites only the two targets of this match: lblWinner3(3) gets
    // the pressed slot, and place row 7 now holds lblWinner2(5).
    EXPECT_EQ(pressAndDiff(c, "lblWinner2(6)", Button::Left),
              (Writes{{"lblWinner3(3)", "lblWinner2(6)"}, {"txtPlayerFinish(7)", "lblWinner2(5)"}}));
    EXPECT_EQ(at(c, "lblWinner4(2)"), "lblWinner2(5)");  // the later round keeps its old text
}

// Drop seats by match number, as the "Loser of" notes print them.
struct DropRun {
    const char* tmpl;
    int firstMatch;
    const char* array;
    std::vector<int> seats;
};

// The seats do not always run downwards; for example, frm32de matches 25 to 28 drop to lblLoser4
// seats 4, 2, 8 and 6.
const std::vector<DropRun> kDropRuns = {
    {"frm16de", 9, "lblLoser2", {8, 6, 4, 2}},
    {"frm16de", 13, "lblLoser4", {2, 4}},
    {"frm16de", 15, "lblLoser6", {2}},
    {"frm32de", 17, "lblLoser2", {16, 14, 12, 10, 8, 6, 4, 2}},
    {"frm32de", 25, "lblLoser4", {4, 2, 8, 6}},
    {"frm32de", 29, "lblLoser6", {4, 2}},
    {"frm32de", 31, "lblLoser8", {2}},
    {"frm64de", 33, "lblLoser2", {32, 30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2}},
    {"frm64de", 49, "lblLoser4", {8, 6, 4, 2, 16, 14, 12, 10}},
    {"frm64de", 57, "lblLoser6", {6, 8, 2, 4}},
    {"frm64de", 61, "lblLoser8", {2, 4}},
    {"frm64de", 63, "lblLoser10", {2}},
    {"frm128de", 65, "lblLoser2", {64, 62, 60, 58, 56, 54, 52, 50, 48, 46, 44, 42, 40, 38, 36, 34,
                                   32, 30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8,  6,  4,  2}},
    {"frm128de", 97, "lblLoser4", {16, 14, 12, 10, 8, 6, 4, 2, 32, 30, 28, 26, 24, 22, 20, 18}},
    {"frm128de", 119, "lblLoser6", {10, 12, 14, 16, 2, 4, 6, 8}},
    {"frm128de", 127, "lblLoser8", {2, 4, 6, 8}},
    {"frm128de", 131, "lblLoser10", {4, 2}},
    {"frm128de", 133, "lblLoser12", {2}},
    {"frm16ms", 9, "lblLoser2", {8, 6, 4, 2}},
    {"frm32ms", 17, "lblLoser2", {16, 14, 12, 10, 8, 6, 4, 2}},
};

TEST(Advancement, LoserOfEachNumberedMatchDropsToItsSeat)
{
    // Finds the match with the given number, keeping the last one if several share it.
    auto check = [](const std::string& tmplName, int number, const std::string& seat) {
        SCOPED_TRACE(tmplName + " match " + std::to_string(number));
        ChartModel c = labelled(tmplName);
        const ChartTemplate& t = c.chartTemplate();
        const Match* m = nullptr;
        for (const Match& x : t.matches)
            if (x.number == number)
                m = &x;
        // A number with no match stops this check.
        ASSERT_NE(m, nullptr);
        // Presses the first seat of the match's pair, index 2 * pairIndex - 1. The drop seat must
        // then hold the text of the second seat, index 2 * pairIndex, which is the loser.
        const Writes w = pressAndDiff(c, name(t, m->array, 2 * m->pairIndex - 1), Button::Left);
        ASSERT_EQ(w.count(seat), 1u);
        EXPECT_EQ(w.at(seat), name(t, m->array, 2 * m->pairIndex));
    };
    // Each run expands to one check per match, pairing run.firstMatch + i with run.seats[i].
    for (const DropRun& run : kDropRuns)
        for (size_t i = 0; i < run.seats.size(); ++i)
            check(run.tmpl, run.firstMatch + static_cast<int>(i),
                  std::string(run.array) + "(" + std::to_string(run.seats[i]) + ")");
    // In every chart other than single elimination, the loser of first-round match m drops to
    // lblLoser1(m), for m up to playerCount / 2.
    for (const ChartTemplate& t : TemplateCatalog::all())
        if (t.boardType != "se")
            for (int m = 1; m <= t.playerCount / 2; ++m)
                check(t.name, m, "lblLoser1(" + std::to_string(m) + ")");
}

TEST(Advancement, OneTwentyEightDoubleLeavesMatchNumbers113To118Unused)
{
    std::set<int> numbers;
    // A number of zero is skipped. Because the set drops duplicates, a reused number would also
    // bring the size below 128.
    for (const Match& m : tmpl("frm128de").matches)
        if (m.number)
            numbers.insert(m.number);
    for (int n = 113; n <= 118; ++n)
        EXPECT_EQ(numbers.count(n), 0u) << n;
    EXPECT_EQ(numbers.size(), 128u);  // 1..112 and 119..134
}

// An Other press and every slot it must empty; each set includes the pressed slot itself.
struct ClearCase {
    const char* tmpl;
    const char* pressed;
    std::set<std::string> emptied;
};

// Read each row as: pressing pressed with the other button empties exactly emptied and nothing
// else. For example, frm16de lblWinner5(1) empties itself and place rows 1 and 2.
const std::vector<ClearCase> kClearCases = {
    {"frm16se", "lblWinner4(1)", {"lblWinner4(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)"}},
    {"frm32se", "lblWinner5(1)", {"lblWinner5(1)"}},
    {"frm64se", "lblWinner6(1)", {"lblWinner6(1)"}},
    {"frm128se", "lblWinner7(1)", {"lblWinner7(1)"}},
    {"frm64se", "lblWinner5(1)", {"lblWinner5(1)"}},
    {"frm16se", "lblWinner2(3)", {"lblWinner2(3)"}},
    {"frm16de",
     "lblWinner4(1)",
     {"lblWinner4(1)", "lblWinner4(2)", "lblWinner5(1)", "lblLoser6(2)", "lblLoser7(1)", "txtPlayerFinish(1)",
      "txtPlayerFinish(2)"}},
    {"frm16de",
     "lblWinner4(2)",
     {"lblWinner4(2)", "lblLoser7(1)", "lblWinner5(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)"}},
    {"frm16de", "lblWinner5(1)", {"lblWinner5(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)"}},
    {"frm16de", "lblLoser4(3)", {"lblLoser4(3)"}},
    {"frm16de", "lblLoser5(2)", {"lblLoser5(2)", "txtPlayerFinish(4)"}},
    {"frm16de", "lblLoser6(1)", {"lblLoser6(1)", "lblWinner4(2)", "txtPlayerFinish(3)"}},
    {"frm16de", "lblLoser6(2)", {"lblLoser6(2)", "lblWinner4(2)", "lblWinner4(1)", "txtPlayerFinish(3)"}},
    {"frm16de", "lblLoser7(1)", {"lblLoser7(1)", "lblWinner4(2)"}},
    {"frm32de", "lblWinner5(1)", {"lblWinner5(1)", "lblLoser8(2)", "lblLoser9(1)", "lblWinner5(2)"}},
    {"frm32de", "lblWinner5(2)", {"lblWinner5(2)", "lblLoser9(1)"}},
    {"frm32de", "lblWinner6(1)", {"lblWinner6(1)"}},
    {"frm32de", "lblLoser8(1)", {"lblLoser8(1)"}},
    {"frm32de", "lblLoser8(2)", {"lblLoser8(2)", "lblWinner5(1)"}},
    {"frm32de", "lblLoser9(1)", {"lblLoser9(1)", "lblWinner5(2)"}},
    {"frm64de", "lblWinner5(2)", {"lblWinner5(2)", "lblLoser8(4)"}},
    {"frm64de",
     "lblWinner6(1)",
     {"lblWinner6(1)", "lblWinner6(2)", "lblLoser10(2)", "lblLoser11(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)"}},
    {"frm64de",
     "lblWinner6(2)",
     {"lblWinner6(2)", "lblLoser10(2)", "lblLoser11(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)"}},
    {"frm64de", "lblWinner7(1)", {"lblWinner7(1)"}},
    {"frm64de", "lblLoser10(1)", {"lblLoser10(1)"}},
    {"frm64de", "lblLoser10(2)", {"lblLoser10(2)", "lblWinner6(1)", "lblWinner6(2)"}},
    {"frm64de", "lblLoser11(1)", {"lblLoser11(1)", "lblWinner6(2)"}},
    {"frm128de", "lblWinner2(1)", {"lblWinner2(1)", "lblLoser4(16)"}},
    {"frm128de", "lblWinner2(32)", {"lblWinner2(32)", "lblLoser4(18)"}},
    {"frm128de", "lblWinner3(9)", {"lblWinner3(9)", "lblLoser6(2)"}},
    {"frm128de", "lblWinner4(8)", {"lblWinner4(8)", "lblLoser8(8)"}},
    {"frm128de", "lblWinner5(2)", {"lblWinner5(2)", "lblLoser10(4)"}},
    {"frm128de", "lblWinner5(3)", {"lblWinner5(3)"}},  // the complete table wins over the prose
    {"frm128de", "lblWinner5(4)", {"lblWinner5(4)"}},
    {"frm128de", "lblWinner6(1)", {"lblWinner6(1)"}},
    {"frm128de", "lblLoser2(2)", {"lblLoser2(2)", "lblWinner2(32)"}},
    {"frm128de", "lblLoser2(64)", {"lblLoser2(64)", "lblWinner2(1)"}},
    {"frm128de", "lblLoser4(2)", {"lblLoser4(2)", "lblWinner3(8)"}},
    {"frm128de", "lblLoser4(18)", {"lblLoser4(18)", "lblWinner3(16)"}},
    {"frm128de", "lblLoser4(3)", {"lblLoser4(3)"}},
    {"frm128de", "lblLoser6(2)", {"lblLoser6(2)"}},
    {"frm128de", "lblLoser12(2)", {"lblLoser12(2)"}},
    {"frm128de",
     "lblWinner7(1)",
     {"lblWinner7(1)", "lblWinner7(2)", "lblWinner8(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)",
      "txtPlayerFinish(3)"}},
    {"frm128de",
     "lblWinner7(2)",
     {"lblWinner7(2)", "lblWinner8(1)", "lblLoser13(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)",
      "txtPlayerFinish(3)"}},
    {"frm128de", "lblWinner8(1)", {"lblWinner8(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)"}},
    {"frm128de",
     "lblLoser13(1)",
     {"lblLoser13(1)", "lblWinner7(2)", "lblWinner8(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)",
      "txtPlayerFinish(3)"}},
    {"frm16ms",
     "lblWinner4(1)",
     {"lblWinner4(1)", "lblWinner4(2)", "lblWinner5(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)"}},
    {"frm16ms", "lblWinner4(2)", {"lblWinner4(2)", "lblWinner5(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)"}},
    {"frm16ms", "lblWinner5(1)", {"lblWinner5(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)"}},
    {"frm16ms", "lblWinner2(1)", {"lblWinner2(1)", "lblLoser2(8)"}},
    {"frm32ms", "lblWinner2(1)", {"lblWinner2(1)"}},
    {"frm16ms", "lblWinner1(3)", {"lblWinner1(3)", "lblLoser1(3)"}},
    {"frm16ms", "lblWinner3(2)", {"lblWinner3(2)", "lblLoser4(1)"}},
    {"frm16ms", "lblWinner3(3)", {"lblWinner3(3)"}},
    {"frm16ms", "lblLoser2(6)", {"lblLoser2(6)", "lblWinner2(2)"}},
    {"frm16ms", "lblLoser2(5)", {"lblLoser2(5)"}},
    {"frm16ms", "lblLoser3(3)", {"lblLoser3(3)", "lblLoser4(2)", "lblWinner3(4)"}},
    {"frm16ms", "lblLoser4(2)", {"lblLoser4(2)", "lblWinner3(4)"}},
    {"frm32ms", "lblWinner3(4)", {"lblWinner3(4)", "lblLoser4(1)"}},
    {"frm32ms", "lblWinner3(8)", {"lblWinner3(8)", "lblLoser4(3)"}},
    {"frm32ms", "lblWinner4(3)", {"lblWinner4(3)"}},
    {"frm32ms", "lblWinner5(1)", {"lblWinner5(1)", "lblWinner6(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)"}},
    {"frm32ms", "lblWinner6(1)", {"lblWinner6(1)", "txtPlayerFinish(1)", "txtPlayerFinish(2)"}},
    {"frm32ms", "lblLoser2(2)", {"lblLoser2(2)", "lblWinner2(8)"}},
    {"frm32ms", "lblLoser3(5)", {"lblLoser3(5)", "lblLoser4(3)", "lblWinner3(8)"}},
    {"frm32ms", "lblLoser4(2)", {"lblLoser4(2)", "lblWinner3(2)"}},
};

TEST(Advancement, OtherPressEmptiesExactlyItsTable)
{
    for (const ClearCase& c : kClearCases) {
        SCOPED_TRACE(std::string(c.tmpl) + " " + c.pressed);
        ChartModel chart = labelled(c.tmpl);
        Writes want;
        for (const std::string& s : c.emptied)
            want[s] = "";
        // The diff of an Other press must equal the table, with each listed slot emptied.
        Writes got = pressAndDiff(chart, c.pressed, Button::Other);
        // The qualifier copy of the 32-player modified chart follows an emptied lblLoser4 seat.
        if (std::string(c.tmpl) == "frm32ms")
            for (auto& [slot, text] : want)
                if (slot.rfind("lblLoser4(", 0) == 0) {
                    // The index i is read after the ten characters of lblLoser4(; stoi stops at
                    // the closing parenthesis.
                    const int i = std::stoi(slot.substr(10));
                    // Each emptied lblLoser4(i) also empties lblWinner3 at seat[i - 1]. For
                    // example, lblLoser4(3) brings lblWinner3(8), which matches the lblLoser3(5)
                    // row of the table.
                    const int seat[] = {4, 2, 8, 6};
                    // Inserting into the map does not invalidate the loop's iterator, and the
                    // added lblWinner3 keys never match the prefix, so the additions do not chain.
                    want["lblWinner3(" + std::to_string(seat[i - 1]) + ")"] = "";
                }
        EXPECT_EQ(got, want);
    }
}

// The undo rules of the smaller double elimination charts, derived from the left-press
// routes: a winners' slot takes back the drop of the match that filled it, a drop seat the
// winner of its match, lblLoser1 its first-round winner. The grand final, the losers' final
// and the slots around them follow their own rows (checked above).
TEST(Advancement, DoubleEliminationUndoMirrorsTheRoutes)
{
    // For each of the three charts, the expected empties are built from the template's routes, and
    // then each slot is pressed on its own fresh chart.
    for (const char* tn : {"frm16de", "frm32de", "frm64de"}) {
        SCOPED_TRACE(tn);
        const ChartTemplate& t = tmpl(tn);
        // Winners' rounds from grand on and losers' rounds from lastLosers on are left out here;
        // their rows are in kClearCases.
        const int grand = t.winnerRounds - 1, lastLosers = t.loserRounds - 1;
        std::map<std::string, std::set<std::string>> expected;
        // Winners' rounds up to the winners' final: the seat of the feeding match's loser.
        for (int r = 1; r < grand; ++r) {
            // Round r is filled from the array before it, which is lblMain for round 1. That
            // array's route tells where the losers of its matches drop.
            const int from = r == 1 ? t.idMain : at(t.idWinner, r - 1);
            const PressRoute* route = t.routeOf(from);
            // Slot k of round r holds the winner of match k, so undoing it also empties the drop
            // seat the loser rule gives for k. On frm16de that pairs lblWinner1(k) with
            // lblLoser1(k), and lblWinner2(1) with lblLoser2(8).
            for (int k = 1; k <= t.array(at(t.idWinner, r)).size(); ++k)
                expected[name(t, at(t.idWinner, r), k)] = {name(t, at(t.idWinner, r), k),
                                                           name(t, route->loser[0].array, route->loser[0].rule.at(k))};
        }
        // Drop seats before the losers' final: the winner of the same match.
        for (int r = 1; r < grand - 1; ++r) {
            const int w = at(t.idWinner, r);
            const PressRoute* route = t.routeOf(w);
            // Each of the size / 2 matches p of winners' round r sends its loser to a drop seat
            // and its winner to a slot of the next round. Undoing the drop seat also empties that
            // winner's slot.
            for (int p = 1; p <= t.array(w).size() / 2; ++p) {
                const std::string drop = name(t, route->loser[0].array, route->loser[0].rule.at(p));
                expected[drop] = {drop, name(t, route->winner[0].array, route->winner[0].rule.at(p))};
            }
        }
        // Every lblLoser1 seat k is taken back together with lblWinner1(k), the winner of the same
        // first-round match.
        for (int k = 1; k <= t.array(t.idLoser[1]).size(); ++k)
            expected[name(t, t.idLoser[1], k)] = {name(t, t.idLoser[1], k), name(t, t.idWinner[1], k)};
        // For the remaining losers' rounds before lastLosers, try_emplace keeps any entry made
        // above. Drop seats therefore keep their pairs, and every other slot empties only itself.
        for (int r = 2; r < lastLosers; ++r) {
            if (std::string(tn) == "frm16de" && r == 5)
                continue;  // its own row, with place row 4
            for (int k = 1; k <= t.array(at(t.idLoser, r)).size(); ++k) {
                const std::string s = name(t, at(t.idLoser, r), k);
                expected.try_emplace(s, std::set<std::string>{s});
            }
        }
        for (const auto& [slot, emptied] : expected) {
            SCOPED_TRACE(slot);
            // A fresh chart for every slot, so one press never sees another's empties.
            ChartModel c = labelled(tn);
            Writes want;
            for (const std::string& s : emptied)
                want[s] = "";
            EXPECT_EQ(pressAndDiff(c, slot, Button::Other), want);
        }
    }
}

TEST(Advancement, NotStartedChartIgnoresEveryPress)
{
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        ChartModel c(t);
        for (int i = 1; i <= t.playerCount; ++i)
            c.setText(t.idMain, i, i % 3 ? "p" + std::to_string(i) : "bye");
        const auto before = texts(c);
        for (size_t id = 0; id < t.arrays.size(); ++id) {
            if (!t.isPlayerArray(static_cast<int>(id)))
                continue;
            for (int k : t.arrays[id].indices)
                for (Button b : {Button::Left, Button::Other})
                    EXPECT_EQ(Advancement::press(c, static_cast<int>(id), k, b).kind, PressResult::Ignored);
        }
        // Nothing is written, no match is counted and nothing is highlighted.
        EXPECT_EQ(texts(c), before);
        EXPECT_EQ(c.matches(), "0");
        EXPECT_FALSE(c.highlighted(t.idMain, 1));
    }
}

TEST(Advancement, OtherPressOnFirstRoundAsksForThePopupAndWritesNothing)
{
    ChartModel c = labelled("frm32de");
    const auto before = texts(c);
    // On the first round the other button writes nothing and asks for the player popup for that
    // index.
    const PressResult r = Advancement::press(c, "lblMain", 7, Button::Other);
    EXPECT_EQ(r.kind, PressResult::PlayerPopup);
    EXPECT_EQ(r.index, 7);
    EXPECT_EQ(texts(c), before);
    // Index 33 lies past the 32 first-round slots, and lblTables is not a player array, so both
    // presses are ignored.
    EXPECT_EQ(Advancement::press(c, "lblMain", 33, Button::Other).kind, PressResult::Ignored);
    EXPECT_EQ(Advancement::press(c, "lblTables", 1, Button::Left).kind, PressResult::Ignored);
}

TEST(Advancement, LeftPressOnAChampionSlotStillRecounts)
{
    ChartModel c(tmpl("frm16se"));
    // Marked started, because an unstarted chart ignores every press.
    c.markStarted();
    set(c, "lblMain(1)", "Ann");
    set(c, "lblMain(2)", "Bob");
    EXPECT_EQ(c.matches(), "0");
    // This left press writes nothing yet still recounts the chart. Afterwards the one match of Ann
    // against Bob is counted and lblMain(2) is highlighted.
    Advancement::press(c, "lblWinner4", 1, Button::Left);
    EXPECT_EQ(c.matches(), "1");
    EXPECT_TRUE(c.highlighted(c.chartTemplate().idMain, 2));
}

// A popup choice for lblMain(1), with the expected slot text and Players detail afterwards.
struct LabelCase {
    const char* choice;
    const char* slot1;  // lblMain(1) afterwards
    const char* players;  // txtPlayers afterwards
};

TEST(Advancement, PlayerPopupChoiceNormalisesByesAndRecountsPlayers)
{
    // The first round is Ann, Bye, Cy, bYe, Dee, bYE, an empty slot, byE, then bye in slots 9 to
    // 16. With the choice Zed the names are Zed, Cy, Dee and bYE, so 4. The choice BYE is stored
    // as bye, which leaves 3. An empty choice changes nothing, not even the Players detail.
    const std::vector<LabelCase> cases = {
        {"", "Ann", "unchanged"},
        // Only names count: the empty lblMain(7) is no player.
        {"Zed", "Zed", "4"},
        {"BYE", "bye", "3"},
        {"bye", "bye", "3"},
        {"ByE", "ByE", "4"},  // not one of the five spellings: a name
    };
    for (const LabelCase& lc : cases) {
        SCOPED_TRACE(lc.choice);
        ChartModel c(tmpl("frm16se"));
        const ChartTemplate& t = c.chartTemplate();
        const char* first[] = {"Ann", "Bye", "Cy", "bYe", "Dee", "bYE", "", "byE"};
        for (int i = 0; i < 8; ++i)
            c.setText(t.idMain, i + 1, first[i]);
        for (int i = 9; i <= 16; ++i)
            c.setText(t.idMain, i, "bye");
        c.setDetail(Detail::Players, "unchanged");
        Advancement::updatePlayerLabel(c, 1, lc.choice);
        EXPECT_EQ(at(c, "lblMain(1)"), lc.slot1);
        EXPECT_EQ(c.detail(Detail::Players), lc.players);
        // A non-empty choice also rewrites the other recognised spellings in the first round to
        // bye, while bYE is kept as typed. An empty choice leaves Bye as it was.
        if (*lc.choice) {
            EXPECT_EQ(at(c, "lblMain(2)"), "bye");
            EXPECT_EQ(at(c, "lblMain(4)"), "bye");
            EXPECT_EQ(at(c, "lblMain(6)"), "bYE");
            EXPECT_EQ(at(c, "lblMain(8)"), "bye");
        } else {
            EXPECT_EQ(at(c, "lblMain(2)"), "Bye");
        }
    }
}

TEST(Advancement, RemovingAPlayerLetsHisOpponentThroughAtTheRecount)
{
    ChartModel c(tmpl("frm16de"));
    for (int i = 1; i <= 16; ++i)
        set(c, "lblMain(" + std::to_string(i) + ")", "p" + std::to_string(i));
    c.markStarted();
    // With all 16 seats filled and the passes run, eight first-round matches are playable.
    ChartPasses::run(c);
    EXPECT_EQ(c.matches(), "8");
    // Replacing p4 with bye sends its opponent p3 through to lblWinner1(2) and bye into drop seat
    // lblLoser1(2). The recount leaves 7 matches and 15 players.
    Advancement::applyPlayerChoice(c, 4, "bye");
    EXPECT_EQ(at(c, "lblWinner1(2)"), "p3");
    EXPECT_EQ(at(c, "lblLoser1(2)"), "bye");
    EXPECT_EQ(c.matches(), "7");
    EXPECT_EQ(c.detail(Detail::Players), "15");
}

}  // namespace
