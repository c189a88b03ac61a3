// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "tests/app/guitest.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

class PlayerSwitchTest : public GuiTest {
protected:
    static QStringList names(int n)
    {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << QString("P%1").arg(i);
        return out;
    }
    static void fillDetails(ChartWindow* c)
    {
        const char* values[kDetailCount] = {"30", "Spring Open", "Ann", "2026-04-01", "$10", "$300"};
        for (int d = 0; d < kDetailCount; ++d)
            c->model().setDetail(static_cast<Detail>(d), values[d]);
    }
};

}  // namespace

TEST_F(PlayerSwitchTest, SwitchCarriesNamesDetailsAndTrackGames)
{
    struct Case {
        const char* from;
        const char* to;
        int names;
        int kept;
        bool trackGames;
    };
    const Case cases[] = {
        {"frm16de", "32 Player Double Elimination", 16, 16, true},
        {"frm32de", "16 Player Double Elimination", 30, 16, false},
        {"frm16se", "16 Player Single Elimination", 12, 12, true},  // its own template again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        ChartWindow* old = main.newChartWindow(c.from);
        setPlayers(*old, names(c.names));
        fillDetails(old);
        old->surface().trackGamesBox()->setChecked(c.trackGames);
        old->model().setNewBoardType(c.to);
        const int before = main.charts().size();
        prompter.answers = {Answer::No};  // the old, never saved chart's close prompt
        main.finishPlayerList(*old);
        flushEvents();
        ASSERT_EQ(main.charts().size(), before) << "one chart replaced by another";
        ChartWindow* now = main.activeChart();
        ASSERT_NE(now, nullptr);
        ASSERT_NE(now, old);
        EXPECT_EQ(now->model().chartTemplate().displayName, c.to);
        for (int i = 1; i <= now->model().playerCount(); ++i)
            EXPECT_EQ(now->model().slotText("lblMain", i), i <= c.kept ? "P" + std::to_string(i) : "") << i;
        EXPECT_EQ(now->model().detail(Detail::TourneyName), "Spring Open");
        EXPECT_EQ(now->model().detail(Detail::Players), "30");
        EXPECT_EQ(now->model().detail(Detail::Purse), "$300");
        EXPECT_EQ(now->model().trackGames(), c.trackGames);
        EXPECT_EQ(now->surface().trackGamesBox()->isChecked(), c.trackGames);
        EXPECT_EQ(now->model().gamesVisible(0), c.trackGames);
        EXPECT_FALSE(now->document().isStarted());
        EXPECT_EQ(now->model().newBoardType(), "");
        EXPECT_EQ(now->document().fileName(), "");
        EXPECT_TRUE(prompter.asked.back().text.startsWith("Would you like to save your changes to "));
    }
}

TEST_F(PlayerSwitchTest, CancelAtTheOldChartsPromptKeepsIt)
{
    ChartWindow* old = main.newChartWindow("frm16se");
    old->model().setNewBoardType("32 Player Single Elimination");
    prompter.answers = {Answer::Cancel};
    main.finishPlayerList(*old);
    flushEvents();
    EXPECT_EQ(main.charts().size(), 2) << "the new chart is there, the old one stays open";
}

TEST_F(PlayerSwitchTest, StartedChartRecountsAfterTheList)
{
    ChartWindow* c = main.newChartWindow("frm128de");
    setPlayers(*c, names(100));
    prompter.answers = {Answer::No};
    main.startTournament(*c);
    ASSERT_EQ(c->model().slotText("lblMain", 128), "bye");
    const std::string lucky = c->model().slotText("lblMain", 127);
    ASSERT_EQ(c->model().slotText("lblWinner1", 64), lucky);
    c->model().setText(c->model().chartTemplate().idWinner[1], 64, "");  // cleared by hand
    main.finishPlayerList(*c);
    EXPECT_EQ(c->model().slotText("lblWinner1", 64), lucky) << "the 128-player bye pass ran again";
}

TEST_F(PlayerSwitchTest, MenuPlayersOpensTheListOnTheActiveChart)
{
    ChartWindow* c = main.newChartWindow("frm16se");
    setPlayers(*c, {"", "A", "", "B"});
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    main.showPlayerList(*c);
    EXPECT_EQ(c->model().slotText("lblMain", 1), "A") << "closing the list packs the names";
    EXPECT_EQ(c->model().slotText("lblMain", 2), "B");
    EXPECT_EQ(c->model().detail(Detail::Players), "2");
    EXPECT_EQ(main.charts().size(), 1);
}
