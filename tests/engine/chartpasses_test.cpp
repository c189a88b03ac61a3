// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/advancement.h"
#include "engine/draw.h"
#include "tests/engine/enginetesthelp.h"

#include <gtest/gtest.h>
#include <vector>

using namespace quillon;
using namespace quillon::test;

namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// Writes the given texts through set, which throws for a slot the template lacks, then marks the
// chart started so the passes treat it as a running event; unlike labelled, no pass has run yet,
// so each test sees only the pass it calls.
ChartModel startedWith(const std::string& tmplName, const Texts& slots)
{
    ChartModel c(tmpl(tmplName));
    for (const auto& [slot, text] : slots)
        set(c, slot, text);
    c.markStarted();
    return c;
}

// Lists lit player slots by array id, then by index within the array, which is the order in which
// the expected vectors below are written.
std::vector<std::string> highlighted(const ChartModel& c)
{
    std::vector<std::string> out;
    const ChartTemplate& t = c.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id)
        if (t.isPlayerArray(static_cast<int>(id)))
            for (int k : t.arrays[id].indices)
                if (c.highlighted(static_cast<int>(id), k))
                    out.push_back(name(t, static_cast<int>(id), k));
    return out;
}

// One bye-pass scenario: the slot texts written before the pass and the texts expected after a
// single byePass; slots not named in after are not checked.
struct ByeCase {
    const char* what;
    const char* tmpl;
    Texts before;
    Texts after;  // after one bye pass
};

// Each case runs on a fresh started chart, so no case sees the texts of another; an empty expected
// text checks that the pass left a seat or place row unwritten.
const std::vector<ByeCase> kByeCases = {
    {"opponent of a bye goes through, the bye drops",
     "frm16de",
     {{"lblMain(5)", "bye"}, {"lblMain(6)", "Ann"}, {"lblLoser1(4)", "Cy"}},
     // lblLoser1 feeds the odd seats of lblLoser2: seat 3, not 5
     {{"lblWinner1(3)", "Ann"}, {"lblLoser1(3)", "bye"}, {"lblLoser2(3)", "Cy"}, {"lblLoser2(5)", ""}}},
    {"two byes send a bye on, whose opponent passes in the same run",
     "frm16se",
     {{"lblMain(7)", "bye"}, {"lblMain(8)", "bye"}, {"lblWinner1(3)", "Ann"}},
     {{"lblWinner1(4)", "bye"}, {"lblWinner2(2)", "Ann"}}},
    {"bye in the grand final's first seat",
     "frm16de",
     {{"lblWinner4(1)", "bye"}, {"lblWinner4(2)", "Lou"}},
     {{"lblWinner5(1)", "Lou"}, {"txtPlayerFinish(1)", ""}}},
    {"bye in the grand final's second seat",
     "frm16de",
     {{"lblWinner4(1)", "Wes"}, {"lblWinner4(2)", "bye"}},
     {{"lblWinner5(1)", "Wes"}, {"txtPlayerFinish(2)", ""}}},
    {"bye in the losers' final feeds both seats",
     "frm32de",
     {{"lblLoser8(1)", "Lou"}, {"lblLoser8(2)", "bye"}},
     {{"lblLoser9(1)", "Lou"}, {"lblWinner5(2)", "Lou"}, {"txtPlayerFinish(3)", ""}}},
    {"bye in the winners' final",
     "frm128de",
     {{"lblWinner6(1)", "Wes"}, {"lblWinner6(2)", "bye"}},
     {{"lblWinner7(1)", "Wes"}, {"lblLoser12(2)", "bye"}}},
    {"bye in the first seat of the winners' final",
     "frm128de",
     {{"lblWinner6(1)", "bye"}, {"lblWinner6(2)", "Wes"}},
     {{"lblWinner7(1)", "Wes"}, {"lblLoser12(2)", "bye"}}},
    {"bye in the grand final",
     "frm128de",
     {{"lblWinner7(1)", "Wes"}, {"lblWinner7(2)", "bye"}},
     {{"lblWinner8(1)", "Wes"}}},
    {"bye in the losers' final",
     "frm128de",
     {{"lblLoser12(1)", "bye"}, {"lblLoser12(2)", "Lou"}},
     {{"lblLoser13(1)", "Lou"}, {"lblWinner7(2)", "Lou"}}},
    {"bye in the second semi-final",
     "frm32ms",
     {{"lblWinner4(3)", "bye"}, {"lblWinner4(4)", "Sam"}},
     {{"lblWinner5(2)", "Sam"}, {"txtPlayerFinish(5)", ""}}},
    {"bye in a last losers' match reaches only the qualifier seat",
     "frm16ms",
     {{"lblLoser3(1)", "Qin"}, {"lblLoser3(2)", "bye"}, {"lblWinner3(2)", "old"}},
     {{"lblLoser4(1)", "Qin"}, {"lblWinner3(2)", "old"}}},
    {"the 32-player qualifiers are copied to their seats whatever they hold",
     "frm32ms",
     {{"lblLoser4(1)", "Qa"}, {"lblLoser4(3)", "bye"}, {"lblWinner3(2)", "stale"}},
     {{"lblWinner3(4)", "Qa"}, {"lblWinner3(2)", ""}, {"lblWinner3(8)", "bye"}}},
    {"a bye never writes place rows",
     "frm16se",
     {{"lblWinner3(1)", "bye"}, {"lblWinner3(2)", "Fay"}},
     {{"lblWinner4(1)", "Fay"}, {"txtPlayerFinish(1)", ""}, {"txtPlayerFinish(2)", ""}}},
    {"\"Bye\" is a name", "frm16se", {{"lblMain(1)", "Bye"}, {"lblMain(2)", "Ann"}}, {{"lblWinner1(1)", ""}}},
    // A bye reaching a round already visited waits for the next run, unless the pass looks at
    // that round once more at its end.
    {"late bye in the 16-player grand final waits",
     "frm16de",
     {{"lblWinner4(1)", "Wes"}, {"lblLoser6(1)", "bye"}, {"lblLoser6(2)", "bye"}},
     {{"lblWinner4(2)", "bye"}, {"lblWinner5(1)", ""}}},
    {"late bye in the 32-player grand final passes",
     "frm32de",
     {{"lblWinner5(1)", "Wes"}, {"lblLoser8(1)", "bye"}, {"lblLoser8(2)", "bye"}},
     {{"lblWinner5(2)", "bye"}, {"lblWinner6(1)", "Wes"}}},
    {"late bye in the 64-player grand final passes",
     "frm64de",
     {{"lblWinner6(1)", "Wes"}, {"lblLoser10(1)", "bye"}, {"lblLoser10(2)", "bye"}},
     {{"lblWinner6(2)", "bye"}, {"lblWinner7(1)", "Wes"}}},
    {"late bye in the 128-player grand final waits",
     "frm128de",
     {{"lblWinner7(1)", "Wes"}, {"lblLoser12(1)", "bye"}, {"lblLoser12(2)", "bye"}},
     {{"lblWinner7(2)", "bye"}, {"lblWinner8(1)", ""}}},
};

TEST(ByePass, PassesByesOnAsTheRoutesSay)
{
    for (const ByeCase& bc : kByeCases) {
        SCOPED_TRACE(std::string(bc.tmpl) + ": " + bc.what);
        ChartModel c = startedWith(bc.tmpl, bc.before);
        // Only byePass runs here, not the full ChartPasses::run, so a case shows how far one pass
        // carries a bye; the failing slot name is streamed alongside the trace.
        ChartPasses::byePass(c);
        for (const auto& [slot, text] : bc.after)
            EXPECT_EQ(at(c, slot), text) << slot;
    }
}

TEST(ByePass, WaitingByeArrivesAtTheNextRun)
{
    for (const char* tn : {"frm16de", "frm128de"}) {
        // In frm16de and frm128de, two byes in the losers' final send a bye into the grand final's
        // second seat after that round was already visited; the first run therefore leaves the
        // champion seat empty, and the second run passes Wes through. These three lookups pick
        // those rounds for each template.
        const std::string gf = tn == std::string("frm16de") ? "lblWinner4" : "lblWinner7";
        const std::string lf = tn == std::string("frm16de") ? "lblLoser6" : "lblLoser12";
        const std::string champ = tn == std::string("frm16de") ? "lblWinner5(1)" : "lblWinner8(1)";
        ChartModel c = startedWith(tn, {});
        set(c, gf + "(1)", "Wes");
        set(c, lf + "(1)", "bye");
        set(c, lf + "(2)", "bye");
        ChartPasses::run(c);
        EXPECT_EQ(at(c, champ), "");
        ChartPasses::run(c);
        EXPECT_EQ(at(c, champ), "Wes");
    }
}

TEST(ByePass, EveryByeInTheLastLosersRoundOf32msReachesItsQualifierSeat)
{
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        ChartModel c = startedWith("frm32ms", {});
        // Odd seats pair with the next seat and even ones with the previous: i = 3 gives partner
        // 4, and both feed lblLoser4 seat (3 + 1) / 2 = 2.
        const int partner = i % 2 ? i + 1 : i - 1;
        set(c, "lblLoser3(" + std::to_string(i) + ")", "bye");
        set(c, "lblLoser3(" + std::to_string(partner) + ")", "Q" + std::to_string(partner));
        ChartPasses::byePass(c);
        EXPECT_EQ(at(c, "lblLoser4(" + std::to_string((i + 1) / 2) + ")"), "Q" + std::to_string(partner));
    }
}

TEST(ByePass, RefillsAByeWinnerTheDirectorCleared)
{
    ChartModel c(tmpl("frm16se"));
    // With 12 names in frm16se the draw leaves byes at seats 4, 8, 12 and 16, so p3 in seat 3
    // faces a bye and the start's recount writes p3 into lblWinner1(2); after the press clears
    // that seat, the recount the press triggers writes p3 there again.
    for (int i = 1; i <= 12; ++i)
        set(c, "lblMain(" + std::to_string(i) + ")", "p" + std::to_string(i));
    Draw::start(c, DrawMode::Entered, [] { return 0.0; });
    EXPECT_EQ(at(c, "lblWinner1(2)"), "p3");
    Advancement::press(c, "lblWinner1", 2, Button::Other);  // cleared, then the recount
    EXPECT_EQ(at(c, "lblWinner1(2)"), "p3");
}

TEST(MatchCount, HighlightsOnlyMatchesOfTwoPlayersWithAnEmptyWinnerSlot)
{
    // Three matches are playable: Ann v Bob, Bye v Fay because "Bye" is a name, and Hal v Ida in
    // lblWinner3. Cy faces an empty seat, Dee v Eve already has its winner, and bye v Gus is a
    // bye, which this pass alone does not move on.
    ChartModel c = startedWith("frm16se",
                               {{"lblMain(1)", "Ann"},
                                {"lblMain(2)", "Bob"},  // playable
                                {"lblMain(3)", "Cy"},
                                {"lblMain(4)", ""},  // one empty
                                {"lblMain(5)", "Dee"},
                                {"lblMain(6)", "Eve"},
                                {"lblWinner1(3)", "Dee"},  // decided
                                {"lblMain(7)", "Bye"},
                                {"lblMain(8)", "Fay"},  // "Bye" is a name
                                {"lblMain(9)", "bye"},
                                {"lblMain(10)", "Gus"},  // a bye
                                {"lblWinner3(1)", "Hal"},
                                {"lblWinner3(2)", "Ida"}});
    // Stale highlights are cleared, the champion's slot (no partner) keeps its own.
    c.setHighlight("lblMain", 5, true);
    c.setHighlight("lblWinner4", 1, true);
    ChartPasses::matchCountPass(c);
    EXPECT_EQ(c.matches(), "3");
    EXPECT_EQ(highlighted(c),
              (std::vector<std::string>{"lblMain(1)", "lblMain(2)", "lblMain(7)", "lblMain(8)", "lblWinner3(1)",
                                        "lblWinner3(2)", "lblWinner4(1)"}));
    // The tooltip of a seat holding "Bye" shows that text, while an empty seat's tooltip stays
    // empty.
    EXPECT_EQ(c.tooltip(c.chartTemplate().idMain, 7), "Bye");
    EXPECT_EQ(c.tooltip(c.chartTemplate().idMain, 4), "");
}

TEST(MatchCount, LosersRoundsPairAsTheBracketFeedsThem)
{
    // Odd losers' rounds feed seat i-1 of the next, even ones seat i/2; lblLoser9 is followed by
    // lblLoser10.
    ChartModel c = startedWith("frm64de",
                               {{"lblLoser1(3)", "a"},
                                {"lblLoser1(4)", "b"},
                                {"lblLoser2(3)", "taken"},
                                {"lblLoser2(1)", "c"},
                                {"lblLoser2(2)", "d"},
                                {"lblLoser9(1)", "e"},
                                {"lblLoser9(2)", "f"},
                                {"lblLoser10(2)", "g"}});
    // lblLoser1(3) v (4) feeds lblLoser2(3), which already holds taken, so that match is decided
    // and not counted. lblLoser2(1) v (2) and lblLoser9(1) v (2) feed empty seats and count,
    // giving 2, while lblLoser10(2) has no partner and stays unlit.
    ChartPasses::matchCountPass(c);
    EXPECT_EQ(c.matches(), "2");
    EXPECT_EQ(highlighted(c),
              (std::vector<std::string>{"lblLoser2(1)", "lblLoser2(2)", "lblLoser9(1)", "lblLoser9(2)"}));
}

TEST(MatchCount, ModifiedChartsCountEachMatchOnceAndSkipTheQualifiers)
{
    ChartModel c(tmpl("frm16ms"));
    for (int i = 1; i <= 16; ++i)
        set(c, "lblMain(" + std::to_string(i) + ")", "p" + std::to_string(i));
    // A full 16-name field in frm16ms gives 8 first-round matches, each counted once by the
    // recount inside Draw::start.
    Draw::start(c, DrawMode::Entered, [] { return 0.0; });
    EXPECT_EQ(c.matches(), "8");

    // The third round feeds the odd seats of lblWinner3; the general pass would look at
    // lblWinner3(1) for the second match and lblLoser4(3) for the last losers' match.
    ChartModel m = startedWith("frm16ms",
                               {{"lblWinner2(3)", "a"},
                                {"lblWinner2(4)", "b"},
                                {"lblWinner3(2)", "x"},
                                {"lblLoser3(3)", "c"},
                                {"lblLoser3(4)", "d"},
                                {"lblLoser4(1)", "q"}});
    m.setHighlight("lblLoser4", 1, true);  // qualifier seats are never examined
    // lblWinner2(3) v (4) counts even though lblWinner3(2) holds x, and lblLoser3(3) v (4) counts
    // too; lblLoser4(1) is a qualifier seat, so its preset highlight survives and q adds no match,
    // giving 2.
    ChartPasses::matchCountPass(m);
    EXPECT_EQ(m.matches(), "2");
    EXPECT_EQ(
        highlighted(m),
        (std::vector<std::string>{"lblWinner2(3)", "lblWinner2(4)", "lblLoser3(3)", "lblLoser3(4)", "lblLoser4(1)"}));
}

}  // namespace
