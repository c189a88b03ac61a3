// SPDX-License-Identifier: GPL-3.0-or-later
// View > Players' Display: starting and ending it, following the chart at once, keeping its
// part, taking no input, calls shown large, cycling charts.
#include "app/chartarea.h"
#include "app/chartsurface.h"
#include "app/optionsdialog.h"
#include "app/playersdisplay.h"
#include "app/tableboardpanel.h"
#include "document/chartdocument.h"
#include "render/displaylayout.h"
#include "tests/app/playersdisplaytest.h"
#include "tests/render/textrecorder.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace quillon;

namespace {

// Counts the frames a widget paints.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class PlayersDisplayTest : public PlayersDisplayTestBase {
protected:
    ChartWindow* started(const char* templ, const char* tables = "0")
    {
        ChartWindow* c = main.newChartWindow(templ);
        QStringList names;
        for (int i = 1; i <= c->model().playerCount(); ++i)
            names << QString("Player %1").arg(i);
        setPlayers(*c, names);
        c->surface().tablesBox()->setCurrentText(tables);
        prompter.answers.push_back(Prompter::Answer::No);  // entered order
        main.startTournament(*c);
        return c;
    }

    // The texts of the display's next frame, as it paints them.
    QStringList frameTexts() const
    {
        TextRecordingDevice device(display->size());
        display->render(&device);
        QStringList out;
        for (const DrawnText& d : device.texts())
            out << d.text;
        return out;
    }

    static std::vector<std::string> seats(const ChartModel& chart)
    {
        std::vector<std::string> out;
        const ChartTemplate& t = chart.chartTemplate();
        for (size_t id = 0; id < t.arrays.size(); ++id)
            for (int index : t.arrays[id].indices)
                out.push_back(chart.text(static_cast<int>(id), index));
        return out;
    }
};

TEST_F(PlayersDisplayTest, F5StartsItFullScreenAndEscOrF5EndsIt)
{
    ChartWindow* c = started("frm16se");
    QAction* toggle = main.action("actionPlayersDisplay");
    EXPECT_TRUE(toggle->shortcuts().contains(QKeySequence(Qt::Key_F5)));
    toggle->trigger();
    ASSERT_TRUE(display->running());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(display->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(display->isFullScreen());
    // One screen: over the main window, on its screen.
    EXPECT_EQ(display->screen(), main.screen());
    EXPECT_EQ(display->shown(), &c->document());

    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F5}) {
        if (!display->running())
            toggle->trigger();
        ASSERT_TRUE(display->running());
        QTest::keyClick(display, key);
        EXPECT_FALSE(display->running()) << key;
        EXPECT_FALSE(toggle->isChecked()) << key;
    }
}

TEST_F(PlayersDisplayTest, APressInTheMainWindowReachesTheNextFrame)
{
    ChartWindow* c = started("frm16se");
    display->setRunning(true);
    const ChartTemplate& t = c->model().chartTemplate();
    const int before = static_cast<int>(frameTexts().count("Player 3"));
    PaintCounter counter;
    display->installEventFilter(&counter);
    flushEvents();
    counter.paints = 0;
    c->pressSlot(t.idMain, 3, Qt::LeftButton, QPoint());  // Player 3 wins match 2
    ASSERT_EQ(c->model().text(t.idWinner[1], 2), "Player 3");
    // No tick of any timer: the press asks for a frame, and that frame shows it.
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    EXPECT_EQ(frameTexts().count("Player 3"), before + 1);
    c->document().undoStack().undo();
    EXPECT_EQ(frameTexts().count("Player 3"), before);
}

// A result in the part in view keeps it; one shown only in another part brings that part.
TEST_F(PlayersDisplayTest, KeepsItsPartUnlessTheChangeIsElsewhere)
{
    ChartWindow* c = started("frm64de");
    display->setRunning(true);
    const ChartModel& chart = c->model();
    const ChartTemplate& t = chart.chartTemplate();
    const DisplayLayout layout(chart, display->size());
    ASSERT_GT(layout.parts().size(), 2U);
    const int first = layout.partOf(t.idWinner[1], 1);  // where match 1's winner goes
    const int last = layout.partOf(t.idWinner[1], 32);  // where match 64's winner goes
    ASSERT_GE(first, 0);
    ASSERT_GE(last, 0);
    ASSERT_NE(first, last);
    while (display->part() != first)
        display->advance();
    c->pressSlot(t.idMain, 1, Qt::LeftButton, QPoint());
    EXPECT_EQ(display->part(), first);
    c->pressSlot(t.idMain, 63, Qt::LeftButton, QPoint());
    EXPECT_EQ(display->part(), last);
}

TEST_F(PlayersDisplayTest, NoInputOnTheDisplayChangesTheChart)
{
    ChartWindow* c = started("frm32de", "4");
    display->setRunning(true);
    const auto before = seats(c->model());
    const int steps = c->document().undoStack().count();
    const QSize size = display->size();
    for (int y = 5; y < size.height(); y += size.height() / 9)
        for (int x = 5; x < size.width(); x += size.width() / 13)
            for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
                QTest::mouseClick(display, button, Qt::NoModifier, QPoint(x, y));
                QTest::mouseDClick(display, button, Qt::NoModifier, QPoint(x, y));
            }
    for (const auto& [key, modifiers] :
         std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_Return, Qt::NoModifier},
                                                                {Qt::Key_Space, Qt::NoModifier},
                                                                {Qt::Key_Delete, Qt::NoModifier},
                                                                {Qt::Key_A, Qt::NoModifier},
                                                                {Qt::Key_Tab, Qt::NoModifier},
                                                                {Qt::Key_Z, Qt::ControlModifier},
                                                                {Qt::Key_R, Qt::ControlModifier}})
        QTest::keyClick(display, key, modifiers);
    EXPECT_TRUE(display->running());
    EXPECT_EQ(seats(c->model()), before);
    EXPECT_EQ(c->document().undoStack().count(), steps);
}

TEST_F(PlayersDisplayTest, ACallFromTheTableBoardStandsLargeOverTheChart)
{
    started("frm16se", "2");
    display->setRunning(true);
    auto* panel = main.findChild<TableBoardPanel*>();
    ASSERT_NE(panel, nullptr);
    // Status texts do not reach the hall, however they read: only a call made does.
    emit panel->announced("Call: Table 2: Match 9, round 2 - Someone v Else");
    EXPECT_FALSE(display->call());
    ASSERT_TRUE(panel->callUp(0));
    ASSERT_TRUE(display->call());
    EXPECT_EQ(display->call()->match, 0);
    EXPECT_EQ(display->call()->table, 1);
    EXPECT_EQ(display->call()->tableName, "Table 1");
    EXPECT_EQ(display->call()->matchLine, "Match 1, round 1 - Player 1 v Player 2");
    // Drawn last, over the chart: the table as a headline, the match below, whole.
    EXPECT_TRUE(frameTexts().join(' ').endsWith("Table 1 Match 1, round 1 - Player 1 v Player 2"))
        << frameTexts().join(" | ").toStdString();
    // A call that finds no free table is no call: the last one made stays.
    ASSERT_TRUE(panel->callUp(0));
    EXPECT_EQ(display->call()->table, 2);
    EXPECT_FALSE(panel->callUp(0));
    ASSERT_TRUE(display->call());
    EXPECT_EQ(display->call()->table, 2);
}

TEST_F(PlayersDisplayTest, CyclesThroughTheOpenChartsOrStaysOnOne)
{
    ChartWindow* a = started("frm64se");
    ChartWindow* b = started("frm16se");
    const int partsOfB = static_cast<int>(DisplayLayout(b->model(), main.screen()->size()).parts().size());
    display->setRunning(true);
    ASSERT_EQ(display->shown(), &b->document());  // the active chart
    for (int i = 0; i < partsOfB; ++i)
        display->advance();
    EXPECT_EQ(display->shown(), &b->document());  // not cycling: round again
    EXPECT_EQ(display->part(), 0);

    PlayersDisplaySettings::setCycleCharts(true);
    for (int i = 0; i < partsOfB; ++i)
        display->advance();
    EXPECT_EQ(display->shown(), &a->document());
    EXPECT_EQ(display->part(), 0);

    // A chosen chart stays, cycling or not, whichever chart is active.
    display->setChosen(&b->document());
    for (int i = 0; i < 20; ++i)
        display->advance();
    EXPECT_EQ(display->shown(), &b->document());
}

// Closing the chart in view leaves the display on the chart now active, or on a notice.
TEST_F(PlayersDisplayTest, OutlivesTheChartsItShows)
{
    ChartWindow* a = started("frm32de");
    ChartWindow* b = started("frm128de");
    display->setRunning(true);
    ASSERT_EQ(display->shown(), &b->document());
    prompter.answers.push_back(Prompter::Answer::No);  // don't save
    b->parentWidget()->close();
    flushEvents();
    EXPECT_EQ(display->shown(), &a->document());
    EXPECT_TRUE(frameTexts().contains("Player 1"));
    prompter.answers.push_back(Prompter::Answer::No);
    a->parentWidget()->close();
    flushEvents();
    EXPECT_EQ(display->shown(), nullptr);
    EXPECT_EQ(frameTexts(), QStringList{"No chart is open"});
    display->advance();  // the timer's turn with nothing to show
    EXPECT_TRUE(display->running());
}

// View > Players' Display Shows: the active chart, each in turn, one chart kept, the screen.
TEST_F(PlayersDisplayTest, TheMenuChoosesTheChartAndTheScreen)
{
    ChartWindow* a = started("frm16se");
    ChartWindow* b = started("frm32se");
    QMenu menu;
    display->fillMenu(&menu);
    QStringList texts;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    const QString screen = QStringLiteral("Screen %1 (%2 x %3)")
                               .arg(main.screen()->name())
                               .arg(main.screen()->geometry().width())
                               .arg(main.screen()->geometry().height());
    EXPECT_EQ(texts,
              (QStringList{"The &Active Chart", "Each Open Chart in &Turn", a->document().caption(),
                           b->document().caption(), screen}));
    EXPECT_TRUE(menu.actions().front()->isChecked());

    display->setRunning(true);
    ASSERT_EQ(display->shown(), &b->document());
    menu.actions().at(2)->trigger();  // stay on the first chart
    EXPECT_EQ(display->shown(), &a->document());
    main.chartArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
    EXPECT_EQ(display->shown(), &a->document());
    menu.actions().at(0)->trigger();  // back to the active chart
    EXPECT_EQ(display->shown(), &b->document());
    menu.actions().last()->trigger();
    EXPECT_EQ(PlayersDisplaySettings::screenName(), main.screen()->name());
}

TEST_F(PlayersDisplayTest, SecondsPerPartAreAnOption)
{
    EXPECT_EQ(PlayersDisplaySettings::secondsPerPart(), PlayersDisplaySettings::kDefaultSeconds);
    OptionsDialog options(&main);
    options.displaySeconds()->setValue(25);
    options.accept();
    EXPECT_EQ(PlayersDisplaySettings::secondsPerPart(), 25);
    OptionsDialog again(&main);
    EXPECT_EQ(again.displaySeconds()->value(), 25);
    PlayersDisplaySettings::setSecondsPerPart(PlayersDisplaySettings::kDefaultSeconds);
}

}  // namespace
