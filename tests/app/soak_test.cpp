// SPDX-License-Identifier: GPL-3.0-or-later
// Long use: ten of the largest charts open at once, each played from the draw to its
// champion by clicks on the surface and presses, with results taken back by other-button
// presses on the way, then saved, reopened and compared. Run under the sanitizer build it
// also shows that nothing leaks. QUILLON_SOAK_ROUNDS repeats the whole run (bench/README.md).
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "engine/byetext.h"
#include "engine/indexing.h"
#include "persistence/chartfile.h"
#include "persistence/tournamentfile.h"
#include "tests/app/charthelpers.h"
#include "tests/app/scriptedprompter.h"
#include "tests/engine/enginetesthelp.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <random>
#include <set>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

constexpr int kCharts = 10;

using Slot = test::Key;

// The later-round player slots a press filled: where a correction has to clear.
std::vector<Slot> filledBy(const ChartModel& before, const ChartModel& after)
{
    std::vector<Slot> out;
    const ChartTemplate& t = after.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const int a = static_cast<int>(id);
        if (!t.isPlayerArray(a) || a == t.idMain)
            continue;
        for (int k : t.arrays[id].indices)
            if (before.text(a, k).empty() && !after.text(a, k).empty())
                out.push_back({a, k});
    }
    return out;
}

// Resident memory now and heap in use, for the long run's per-round line.
void reportMemory(int round)
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    const struct mallinfo2 heap = mallinfo2();
    std::printf("round %d: %lld widgets, resident %.1f MB, heap in use %.1f MB\n", round,
                static_cast<long long>(QApplication::allWidgets().size()),
                static_cast<double>(resident) * 4096 / 1048576, static_cast<double>(heap.uordblks) / 1048576);
}

int rounds()
{
    const char* env = std::getenv("QUILLON_SOAK_ROUNDS");
    return env ? std::max(1, std::atoi(env)) : 1;
}

class Soak : public ::testing::Test {
protected:
    ScriptedPrompter prompter;
    MainWindow main;
    QTemporaryDir dir;
    std::mt19937 gen{128};

    void SetUp() override { main.show(); }
    void TearDown() override { closeAll(); }
    void closeAll()
    {
        for (ChartWindow* c : main.charts()) {
            prompter.answers.push_back(Answer::No);
            c->parentWidget()->close();
        }
        prompter.answers.clear();
        flushEvents();
    }

    // Left presses alternate between a real click on the surface and the window's press.
    void left(ChartWindow* c, Slot s, bool click)
    {
        if (click)
            QTest::mouseClick(&c->surface(), Qt::LeftButton, {}, c->surface().slotCentre(s.array, s.index));
        else
            c->pressSlot(s.array, s.index, Qt::LeftButton, QPoint());
    }

    // One result; now and then the result is recorded for the wrong player, taken back with
    // the other button on every seat it filled, and recorded again for either player.
    void oneResult(ChartWindow* c, int step)
    {
        const std::vector<Slot> lit = test::highlightedSlots(c->model());
        const Slot s = lit[gen() % lit.size()];
        if (step % 5 == 0) {
            const ChartModel before = c->model();
            left(c, s, step % 2 == 0);
            for (const Slot& f : filledBy(before, c->model())) {
                // A player's seat asks first: Clear Result.
                if (ByeText::isRealPlayer(c->model().text(f.array, f.index)))
                    prompter.popups = {0};
                if (step % 10 == 0)
                    QTest::mouseClick(&c->surface(), Qt::RightButton, {}, c->surface().slotCentre(f.array, f.index));
                else
                    c->pressSlot(f.array, f.index, Qt::RightButton, QPoint());
            }
            const int partner = s.index % 2 ? s.index + 1 : s.index - 1;
            left(c, {s.array, gen() % 2 ? s.index : partner}, step % 2 != 0);
        } else {
            left(c, s, step % 2 == 0);
        }
    }
};

}  // namespace

TEST_F(Soak, TenLargestChartsPlayedToTheChampionSavedAndReopened)
{
    for (int round = 0; round < rounds(); ++round) {
        SCOPED_TRACE(round);
        std::vector<ChartWindow*> charts;
        for (int k = 0; k < kCharts; ++k) {
            ChartWindow* c = main.newChartWindow("frm128de");
            QStringList names;
            for (int i = 1; i <= 128 - 5 * k; ++i)  // some byes, more in later charts
                names << QString("Chart %1 Player %2").arg(k).arg(i);
            setPlayers(*c, names);
            prompter.answers.push_back(Answer::No);  // entered order, so a failure can be repeated
            main.startTournament(*c);
            ASSERT_TRUE(c->document().isStarted());
            charts.push_back(c);
        }
        // Results go round the open charts, as a director with ten events on the go would.
        for (int step = 1;; ++step) {
            bool any = false;
            for (ChartWindow* c : charts) {
                if (c->model().matches() == "0")
                    continue;
                oneResult(c, step);
                any = true;
            }
            if (!any)
                break;
            QApplication::processEvents();  // the surfaces repaint as they would on screen
            ASSERT_LT(step, 1000) << "a chart never reached its champion";
        }
        for (int k = 0; k < kCharts; ++k) {
            SCOPED_TRACE(k);
            ChartWindow* c = at(charts, k);
            const ChartModel& m = c->model();
            const ChartTemplate& t = m.chartTemplate();
            const std::string& champion = m.text(at(t.idWinner, t.winnerRounds), 1);
            EXPECT_EQ(champion.rfind("Chart " + std::to_string(k) + " ", 0), 0u) << champion;
            EXPECT_EQ(m.text(t.idFinish, 1), champion);
            std::set<std::string> placed;
            for (int row = 1; row <= t.placeRows; ++row)
                placed.insert(m.text(t.idFinish, row));
            EXPECT_EQ(static_cast<int>(placed.size()), t.placeRows) << "every place filled, nobody twice";

            const QString file = dir.filePath(QString("soak-%1-%2.qln").arg(round).arg(k));
            prompter.fileNames = {file};
            main.save(*c);
            ASSERT_EQ(c->document().fileName(), file);
            EXPECT_FALSE(ChartFile::hasChanged(m));
            // Reopened from the file itself: a file has one window, so this one goes first.
            const std::string written = TournamentFile::write(m);
            c->parentWidget()->close();
            flushEvents();
            ASSERT_TRUE(main.openFile(file));
            ChartWindow* back = main.activeChart();
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(TournamentFile::write(back->model()), written);
            EXPECT_EQ(back->model().matches(), "0");
            EXPECT_FALSE(ChartFile::hasChanged(back->model()));
        }
        EXPECT_EQ(main.charts().size(), kCharts);
        closeAll();
        EXPECT_TRUE(main.charts().isEmpty()) << "saved charts close without a question";
        if (rounds() > 1)
            reportMemory(round + 1);
    }
}
