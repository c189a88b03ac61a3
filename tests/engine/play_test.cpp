// SPDX-License-Identifier: GPL-3.0-or-later
// Whole tournaments played press by press, and random presses checked against a fresh count.
#include "engine/advancement.h"
#include "engine/draw.h"
#include "engine/indexing.h"
#include "tests/engine/enginetesthelp.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

using namespace quillon;
using namespace quillon::test;

namespace {

ChartModel drawn(const ChartTemplate& t, int players, std::mt19937_64& gen)
{
    ChartModel c(t);
    for (int i = 1; i <= players; ++i)
        c.setText(t.idMain, i, "p" + std::to_string(i));
    std::uniform_real_distribution<double> unit(0, 1);
    Draw::start(c, DrawMode::Random, [&] { return unit(gen); });
    return c;
}

// Left presses on one seat of a playable match, picked at random, until none is left.
int playOut(ChartModel& c, std::mt19937_64& gen)
{
    int presses = 0;
    for (auto lit = highlightedSlots(c); !lit.empty(); lit = highlightedSlots(c)) {
        const Key s = lit[std::uniform_int_distribution<size_t>(0, lit.size() - 1)(gen)];
        Advancement::press(c, s.array, s.index, Button::Left);
        if (++presses > 10000)
            break;
    }
    return presses;
}

int championArray(const ChartTemplate& t) { return at(t.idWinner, t.winnerRounds); }

TEST(Play, FullFieldEndsWithAChampionAndEveryPlaceFilled)
{
    std::mt19937_64 gen(2024);
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        ChartModel c = drawn(t, t.playerCount, gen);
        const int presses = playOut(c, gen);
        EXPECT_EQ(c.matches(), "0");
        // One press per match: N - 1 in single elimination, one more per losers' match and
        // the one grand final in double elimination.
        const int expected = t.boardType == "se" ? t.playerCount - 1
            : t.boardType == "de"                ? 2 * t.playerCount - 2
                                                 : static_cast<int>(t.matches.size());
        EXPECT_EQ(presses, expected);
        const std::string& champion = c.text(championArray(t), 1);
        EXPECT_TRUE(champion.size() > 1 && champion[0] == 'p') << champion;
        EXPECT_EQ(c.text(t.idFinish, 1), champion);
        std::set<std::string> placed;
        for (int row = 1; row <= t.placeRows; ++row) {
            const std::string& s = c.text(t.idFinish, row);
            EXPECT_TRUE(s.size() > 1 && s[0] == 'p') << "row " << row << ": " << s;
            placed.insert(s);
        }
        EXPECT_EQ(static_cast<int>(placed.size()), t.placeRows);  // nobody placed twice
        if (t.boardType == "de") {
            const int gf = at(t.idWinner, t.winnerRounds - 1);
            EXPECT_TRUE(champion == c.text(gf, 1) || champion == c.text(gf, 2));
            EXPECT_EQ(c.text(t.idFinish, 2), champion == c.text(gf, 1) ? c.text(gf, 2) : c.text(gf, 1));
        }
    }
}

// With byes, a bye that reaches a round after the pass has visited it waits for the next
// recount: the grand final of 16de and 128de (no second look at it), and the main-bracket
// seat of a 32ms qualifier (copied after lblWinner3 is visited). Elsewhere the play never
// stalls. In 16ms a qualifier reaches his main-bracket seat only when pressed.
TEST(Play, FieldsWithByesEndAsTheByePassLeavesThem)
{
    std::mt19937_64 gen(99);
    const std::set<std::string> mayWait = {"frm16de", "frm128de", "frm32ms"};
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        for (int players : {1, 2, 3, 5, t.playerCount / 2, t.playerCount / 2 + 1}) {
            SCOPED_TRACE(t.name + " with " + std::to_string(players));
            ChartModel c = drawn(t, players, gen);
            const int champ = championArray(t);
            int extraRecounts = 0;
            for (int tries = 0; tries < 5; ++tries) {
                playOut(c, gen);
                if (t.name == "frm16ms") {
                    for (int p = 1; p <= 2; ++p)
                        for (int k : {2 * p - 1, 2 * p})
                            if (c.text(t.idWinner[3], 2 * p).empty() &&
                                c.text(t.idLoser[3], k) == c.text(t.idLoser[4], p))
                                Advancement::press(c, t.idLoser[3], k, Button::Left);
                    playOut(c, gen);
                }
                if (!c.text(champ, 1).empty())
                    break;
                ChartPasses::run(c);  // what any further press would do
                ++extraRecounts;
            }
            EXPECT_EQ(c.matches(), "0");
            EXPECT_TRUE(extraRecounts == 0 || mayWait.count(t.name)) << extraRecounts << " extra recounts";
            const std::string& champion = c.text(champ, 1);
            EXPECT_TRUE(champion.size() > 1 && champion[0] == 'p') << champion;
            // Byes never write place rows, so rows only hold real players or nothing.
            for (int row = 1; row <= t.placeRows; ++row) {
                const std::string& s = c.text(t.idFinish, row);
                EXPECT_TRUE(s.empty() || s[0] == 'p') << "row " << row << ": " << s;
            }
        }
    }
}

TEST(Play, LonePlayerBecomesChampionAtOnceOnlyWhereThePassLooksAgain)
{
    // With one player the losers' final is bye against bye; its "bye" reaches the grand final
    // after that round was visited. The 32- and 64-player charts visit it once more.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"frm16de", false}, {"frm32de", true}, {"frm64de", true}, {"frm128de", false}};
    for (const auto& [tn, atOnce] : cases) {
        SCOPED_TRACE(tn);
        const ChartTemplate& t = tmpl(tn);
        ChartModel c(t);
        c.setText(t.idMain, 1, "Solo");
        Draw::start(c, DrawMode::Entered, nullptr);
        const int gf = at(t.idWinner, t.winnerRounds - 1);
        const int champ = championArray(t);
        EXPECT_EQ(c.text(gf, 1), "Solo");
        EXPECT_EQ(c.text(gf, 2), "bye");
        EXPECT_EQ(c.matches(), "0");
        EXPECT_EQ(c.text(champ, 1), atOnce ? "Solo" : "");
        ChartPasses::run(c);
        EXPECT_EQ(c.text(champ, 1), "Solo");
        EXPECT_EQ(c.text(t.idFinish, 1), "");  // a bye pass never writes place rows
    }
}

// `fresh` is brought to the state of a new chart holding c's texts: no highlight anywhere.
void expectSameAsFreshCount(const ChartModel& c, ChartModel& fresh)
{
    const ChartTemplate& t = c.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        if (!t.isPlayerArray(static_cast<int>(id)))
            continue;  // the pass reads player slots only
        for (int pos = 0; pos < t.arrays[id].size(); ++pos) {
            fresh.setText(static_cast<int>(id), pos + 1, c.textAt(static_cast<int>(id), pos));
            fresh.setHighlightAt(static_cast<int>(id), pos, false);
        }
    }
    ChartPasses::matchCountPass(fresh);
    ASSERT_EQ(c.matches(), fresh.matches());
    for (size_t id = 0; id < t.arrays.size(); ++id)
        if (t.isPlayerArray(static_cast<int>(id)))
            for (int k : t.arrays[id].indices) {
                ASSERT_EQ(c.highlighted(static_cast<int>(id), k), fresh.highlighted(static_cast<int>(id), k))
                    << name(t, static_cast<int>(id), k);
                ASSERT_EQ(c.tooltip(static_cast<int>(id), k), c.text(static_cast<int>(id), k));
            }
}

TEST(Play, RandomPressesStayInsideTheTemplateAndKeepTheCountTrue)
{
    std::mt19937_64 gen(77);
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        std::vector<Key> slots;
        for (size_t id = 0; id < t.arrays.size(); ++id)
            if (t.isPlayerArray(static_cast<int>(id)))
                for (int k : t.arrays[id].indices)
                    slots.push_back({static_cast<int>(id), k});
        for (int round = 0; round < 3; ++round) {
            const int players = std::uniform_int_distribution<int>(0, t.playerCount)(gen);
            ChartModel c(t);
            for (int i = 1; i <= players; ++i)
                c.setText(t.idMain, i, "p" + std::to_string(i));
            const bool start = round != 0;
            std::uniform_real_distribution<double> unit(0, 1);
            if (start)
                Draw::start(c, DrawMode::Random, [&] { return unit(gen); });
            // Everything but player slots and place rows, and the text of the slots of no
            // other array, must stay as it is.
            auto fixed = texts(c);
            for (auto it = fixed.begin(); it != fixed.end();) {
                const Key k = key(t, it->first);
                it = t.isPlayerArray(k.array) || k.array == t.idFinish ? fixed.erase(it) : std::next(it);
            }
            const auto before = texts(c);
            ChartModel fresh(t);
            for (int i = 0; i < (start ? 800 : 300); ++i) {
                const Key s = slots[std::uniform_int_distribution<size_t>(0, slots.size() - 1)(gen)];
                const Button b = gen() % 3 == 0 ? Button::Other : Button::Left;
                const PressResult r = Advancement::press(c, s.array, s.index, b);
                if (r.kind == PressResult::PlayerPopup) {
                    const int choice = static_cast<int>(gen() % 3);
                    Advancement::applyPlayerChoice(c, r.index,
                                                   choice == 0       ? ""
                                                       : choice == 1 ? "bye"
                                                                     : "q" + std::to_string(i));
                }
                if (!start) {
                    ASSERT_EQ(r.kind, PressResult::Ignored);
                    continue;
                }
                expectSameAsFreshCount(c, fresh);
                if (HasFatalFailure())
                    return;
            }
            auto after = texts(c);
            if (!start) {
                EXPECT_EQ(after, before);
                EXPECT_EQ(c.matches(), "0");
                continue;
            }
            for (const auto& [slot, text] : fixed)
                EXPECT_EQ(after.at(slot), text) << slot;
        }
    }
}

// Every seat a rule names exists in its template, so no press ever aims outside it.
TEST(Play, EveryTargetOfEveryRuleExists)
{
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        for (const PressRoute& r : t.routes)
            for (int p = 1; p <= t.array(r.array).size() / 2; ++p) {
                for (const Seat& s : r.winner)
                    EXPECT_TRUE(t.array(s.array).has(s.rule.at(p))) << t.array(r.array).name << " p=" << p;
                for (const Seat& s : r.loser)
                    EXPECT_TRUE(t.array(s.array).has(s.rule.at(p))) << t.array(r.array).name << " p=" << p;
            }
        for (const SlotRule& rule : Advancement::clearingRules(t).rules()) {
            const SlotArray& a = t.array(rule.array);
            bool any = false;
            for (int k : a.indices) {
                if (!rule.matches(rule.array, k))
                    continue;
                any = true;
                for (const TargetSlot& target : rule.targets)
                    EXPECT_TRUE(t.array(target.array).has(target.at(k))) << a.name << "(" << k << ")";
            }
            EXPECT_TRUE(any) << a.name << ": a rule that matches no slot";
        }
    }
}

}  // namespace
