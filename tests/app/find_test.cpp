// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Find: which seats a piece of a name finds, stepping through them with F3 and
// Shift+F3, the outlines, the zoom and scroll position the view jumps to, and the message
// when nobody matches.
#include "app/chartfind.h"
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/chartzoom.h"
#include "app/findplayer.h"
#include "app/mainwindow.h"
#include "engine/templatecatalog.h"
#include "tests/app/guitest.h"

#include <QAction>
#include <QMenu>
#include <QScrollArea>

#include <algorithm>
#include <gtest/gtest.h>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

// A 16-player single chart: first round as given, and Ann Baker through to the second round.
ChartModel sampleChart()
{
    ChartModel chart(*TemplateCatalog::byName("frm16se"));
    const int idMain = chart.chartTemplate().idMain;
    const char* const names[] = {"Ann Baker", "Ben Cole", "Joanna Fox", "bye", "Carl Dunn", "Dan Annis", "", "Eve Ng"};
    for (int i = 0; i < 8; ++i)
        chart.setText(idMain, i + 1, names[i]);
    chart.setText(chart.chartTemplate().arrayId("lblWinner1"), 1, "Ann Baker");
    return chart;
}

std::vector<SlotRef> seats(const ChartModel& chart, std::initializer_list<std::pair<const char*, int>> list)
{
    std::vector<SlotRef> out;
    for (const auto& [array, index] : list)
        out.push_back({chart.chartTemplate().arrayId(array), index});
    return out;
}

class FindTest : public GuiTest {
protected:
    void SetUp() override
    {
        main.resize(1200, 800);
        main.show();
    }
    ChartWindow* started(const char* templ)
    {
        ChartWindow* c = main.newChartWindow(templ);
        QStringList names;
        for (int i = 1; i <= c->model().chartTemplate().playerCount; ++i)
            names << QString("Player %1").arg(i);
        setPlayers(*c, names);
        prompter.answers.push_back(Answer::No);  // in the order entered
        main.startTournament(*c);
        return c;
    }
    // Whether a seat stands wholly inside the window's view.
    static bool inView(ChartWindow* c, SlotRef seat)
    {
        const QRect r = c->surface().slotRect(seat.array, seat.index);
        const QRect onViewport(c->surface().mapToParent(r.topLeft()), r.size());
        return c->scrollArea()->viewport()->rect().contains(onViewport);
    }
};

}  // namespace

TEST(PlayerFinder, APieceOfTheNameFindsEverySeatOfEveryoneHoldingIt)
{
    const ChartModel chart = sampleChart();
    struct Case {
        const char* text;
        std::vector<SlotRef> want;
    };
    const Case cases[] = {
        // Letter case aside, anywhere in the name; the first round first, then the rounds after.
        {"ann", seats(chart, {{"lblMain", 1}, {"lblMain", 3}, {"lblMain", 6}, {"lblWinner1", 1}})},
        {"ANN B", seats(chart, {{"lblMain", 1}, {"lblWinner1", 1}})},
        {"  ben ", seats(chart, {{"lblMain", 2}})},  // typed with spaces around
        {"Eve Ng", seats(chart, {{"lblMain", 8}})},
        // Byes and empty seats are nobody.
        {"bye", {}},
        {"y", {}},
        {"", {}},
        {"   ", {}},
        {"Zed", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlayerFinder::seatsOf(chart, c.text), c.want);
    }
}

TEST(PlayerFinder, StepsRoundTheEndBothWaysAndStaysOnItsSeatWhenTheChartChanges)
{
    ChartModel chart = sampleChart();
    PlayerFinder f;
    EXPECT_FALSE(f.search(chart, "nobody"));
    EXPECT_EQ(f.current(), -1);
    f.next();  // nothing to step through: no crash, nothing found
    EXPECT_FALSE(f.active());

    ASSERT_TRUE(f.search(chart, "ann"));
    ASSERT_EQ(f.seats().size(), 4u);
    const int order[] = {1, 2, 3, 0, 1};  // F3 four times wraps to the first
    for (int want : order) {
        f.next();
        EXPECT_EQ(f.current(), want);
    }
    f.previous();
    f.previous();
    EXPECT_EQ(f.current(), 3) << "Shift+F3 from the first goes to the last";

    // Joanna Fox (the second seat) leaves: Find stays on the seat it showed.
    f.previous();  // Dan Annis, lblMain(6)
    const SlotRef shown = f.currentSeat();
    chart.setText(chart.chartTemplate().idMain, 3, "Gil Hart");
    f.refresh(chart);
    EXPECT_EQ(f.seats().size(), 3u);
    EXPECT_EQ(f.currentSeat(), shown);
    // Every match gone: nothing to show, and the text is kept for the next search.
    for (int i : {1, 6})
        chart.setText(chart.chartTemplate().idMain, i, "x");
    chart.setText(chart.chartTemplate().arrayId("lblWinner1"), 1, "");
    f.refresh(chart);
    EXPECT_FALSE(f.active());
    EXPECT_EQ(f.text(), "ann");
}

TEST_F(FindTest, CtrlFFindsOutlinesAndShowsThePlayerReadablyAndF3StepsThroughHisSeats)
{
    EXPECT_TRUE(main.action("actionFind")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F)));
    EXPECT_TRUE(main.action("actionFindNext")->shortcuts().contains(QKeySequence(Qt::Key_F3)));
    EXPECT_TRUE(main.action("actionFindPrevious")->shortcuts().contains(QKeySequence(Qt::SHIFT | Qt::Key_F3)));
    EXPECT_FALSE(main.action("actionFind")->isEnabled()) << "no chart, nothing to find";
    const QList<QAction*> edit = main.findChild<QMenu*>("editMenu")->actions();
    for (const char* id : {"actionFind", "actionFindNext", "actionFindPrevious"})
        EXPECT_TRUE(edit.contains(main.action(id))) << id << " is in the Edit menu";

    ChartWindow* c = started("frm128de");
    const int idMain = c->model().chartTemplate().idMain;
    // Player 77 wins twice: three seats, far apart on a large chart.
    c->pressSlot(idMain, 77, Qt::LeftButton, QPoint());
    c->pressSlot(idMain, 79, Qt::LeftButton, QPoint());
    const int winner1 = c->model().chartTemplate().arrayId("lblWinner1");
    c->pressSlot(winner1, 39, Qt::LeftButton, QPoint());
    c->zoom().fitToWindow();
    flushEvents();
    ASSERT_LT(c->zoom().percent(), 50) << "the whole chart is small in its window";
    EXPECT_TRUE(main.action("actionFind")->isEnabled());

    prompter.inputs = {QString("player 77")};
    main.action("actionFind")->trigger();
    const PlayerFinder& f = c->find().finder();
    ASSERT_EQ(f.seats().size(), 3u);
    EXPECT_EQ(c->surface().foundSeats(), f.seats()) << "every seat outlined";
    EXPECT_EQ(f.current(), 0);
    EXPECT_GE(c->zoom().percent(), ChartFind::kReadablePercent);
    EXPECT_FALSE(c->zoom().mode().fit);
    flushEvents();
    EXPECT_TRUE(inView(c, f.currentSeat()));

    // F3 through the seats and round to the first; Shift+F3 back to the last.
    for (int want : {1, 2, 0}) {
        main.action("actionFindNext")->trigger();
        flushEvents();
        EXPECT_EQ(f.current(), want);
        EXPECT_TRUE(inView(c, f.currentSeat())) << want;
        EXPECT_EQ(c->surface().focusedSeat(), f.currentSeat()) << "the keys go on from there";
    }
    main.action("actionFindPrevious")->trigger();
    EXPECT_EQ(f.current(), 2);
    EXPECT_TRUE(prompter.inputs.empty());
    EXPECT_TRUE(prompter.answers.empty());
    // Zoomed in further by hand, Find leaves the zoom alone.
    c->zoom().setMode({false, 200});
    main.action("actionFindNext")->trigger();
    EXPECT_EQ(c->zoom().percent(), 200);
}

TEST_F(FindTest, NobodyMatchingIsSaidAndNothingEnteredTakesTheOutlinesAway)
{
    ChartWindow* c = started("frm16de");
    // F3 before any search asks what to find.
    prompter.inputs = {QString("Player 1")};  // Player 1, 10 to 16
    main.action("actionFindNext")->trigger();
    ASSERT_EQ(c->find().finder().seats().size(), 8u);
    EXPECT_EQ(prompter.asked.back().title, "Find Player");

    const size_t before = prompter.asked.size();
    prompter.inputs = {QString("Nobody")};
    main.action("actionFind")->trigger();
    ASSERT_EQ(prompter.asked.size(), before + 2);
    EXPECT_EQ(prompter.asked.back().text, QString::fromUtf8("No player's name contains \u201cNobody\u201d."));
    EXPECT_TRUE(c->surface().foundSeats().empty());
    EXPECT_FALSE(c->find().finder().active());

    prompter.inputs = {QString("Player 3")};
    main.action("actionFind")->trigger();
    EXPECT_EQ(c->surface().foundSeats().size(), 1u);
    prompter.inputs = {QString("")};
    main.action("actionFind")->trigger();
    EXPECT_TRUE(c->surface().foundSeats().empty());
    // Cancel keeps the search as it was.
    prompter.inputs = {QString("Player 3")};
    main.action("actionFind")->trigger();
    prompter.inputs = {std::nullopt};
    main.action("actionFind")->trigger();
    EXPECT_EQ(c->surface().foundSeats().size(), 1u);
}

TEST_F(FindTest, OutlinesFollowThePlayerAsHeWinsAndAreDrawn)
{
    ChartWindow* c = started("frm16se");
    const SlotRef seat{c->model().chartTemplate().idMain, 5};
    const QRect r = c->surface().slotRect(seat.array, seat.index);
    // On the seat's top edge, where the outline stands.
    auto amberAbove = [&] {
        const QImage shot = c->surface().grab().toImage();
        for (int y = r.top() - 2; y <= r.top() + 1; ++y)
            if (shot.pixelColor(r.center().x(), y) == QColor(255, 176, 0))
                return true;
        return false;
    };
    EXPECT_FALSE(amberAbove());
    ASSERT_TRUE(c->find().search("Player 5"));
    ASSERT_EQ(c->surface().foundSeats(), std::vector<SlotRef>{seat});
    EXPECT_TRUE(amberAbove());
    c->pressSlot(seat.array, seat.index, Qt::LeftButton, QPoint());
    EXPECT_EQ(c->surface().foundSeats().size(), 2u) << "the seat he won into is outlined too";
}
