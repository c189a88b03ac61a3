// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartcolorsdialog.h"
#include "app/chartsurface.h"
#include "payoutdialog/payoutdialog.h"
#include "persistence/tournamentfile.h"
#include "tests/app/guitest.h"
#include "tests/engine/enginetesthelp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <random>

namespace quillon {
namespace {

using Answer = Prompter::Answer;
using test::highlightedSlots;
using test::Key;

// What a saved file would hold, and the marks a recount gives: undo must restore both.
struct State {
    std::string file;
    std::vector<Key> highlighted;
    std::string matches;
    // Two states are equal only when the written file text, the match text and the highlighted
    // slots all agree, with slots compared in order by array and index; the size check comes first
    // so std::equal never reads past the shorter list.
    bool operator==(const State& o) const
    {
        return file == o.file && matches == o.matches && highlighted.size() == o.highlighted.size() &&
            std::equal(highlighted.begin(), highlighted.end(), o.highlighted.begin(),
                       [](const Key& a, const Key& b) { return a.array == b.array && a.index == b.index; });
    }
};

// Takes a snapshot of the model three ways: the file writer's output, the slots now highlighted
// and the match text; comparing snapshots taken before and after a step shows whether undo put
// everything back.
State stateOf(const ChartModel& c) { return {TournamentFile::write(c), highlightedSlots(c), c.matches()}; }

class UndoTest : public GuiTest {
protected:
    // Opens a chart from the named template, names its players "Player 1" up to the given count,
    // and starts the tournament; the queued No is the answer to the start's question.
    ChartWindow* startedChart(const char* templ, int players)
    {
        ChartWindow* c = main.newChartWindow(templ);
        QStringList names;
        for (int i = 1; i <= players; ++i)
            names << QString("Player %1").arg(i);
        setPlayers(*c, names);
        prompter.answers = {Answer::No};  // entered order
        main.startTournament(*c);
        return c;
    }
    // The document's undo stack, which every step in these tests must land on.
    QUndoStack& stack(ChartWindow* c) { return c->document().undoStack(); }
    // Looks up an array's number in the chart's template by its name, such as "lblMain".
    int id(ChartWindow* c, const char* array) { return c->model().chartTemplate().arrayId(array); }
};

TEST_F(UndoTest, EveryKindOfStepUndoesToTheFileBeforeAndRedoesToTheFileAfter)
{
    // Each case names one kind of edit and makes it through the window as a user would; the
    // prompter's queues answer any popup, input box or picker the edit raises.
    struct Case {
        const char* name;
        std::function<void(ChartWindow*)> step;
    };
    const Case cases[] = {
        {"result", [this](ChartWindow* c) { c->pressSlot(id(c, "lblMain"), 1, Qt::LeftButton, {}); }},
        {"cleared result",
         [this](ChartWindow* c) {
             prompter.popups = {0};  // Clear Result
             c->pressSlot(id(c, "lblWinner1"), 1, Qt::RightButton, {});
         }},
        {"rename",
         [this](ChartWindow* c) {
             // The first popup entry opens the rename, and the queued text answers the name
             // prompt, with non-ASCII letters to check they survive undo.
             prompter.popups = {0};
             prompter.inputs = {QString("Zoë Müller")};
             c->pressSlot(id(c, "lblMain"), 3, Qt::RightButton, {});
         }},
        {"remove",
         [this](ChartWindow* c) {
             prompter.popups = {2};
             c->pressSlot(id(c, "lblMain"), 5, Qt::RightButton, {});  // a player; 4 is a bye
         }},
        {"table choice",
         [this](ChartWindow* c) {
             prompter.popups = {2};
             c->clickTableLabel(1, {});
         }},
        {"games won",
         [this](ChartWindow* c) {
             prompter.inputs = {QString("3")};
             c->clickGamesLabel(1);
         }},
        {"event detail, one step for the whole edit",
         [](ChartWindow* c) {
             // Typing sends one keystroke at a time; finishEdit must close them into a single undo
             // step, which the one-step check below enforces.
             QLineEdit* f = c->surface().detailField(static_cast<int>(Detail::TourneyName));
             QTest::keyClicks(f, "Spring Open");
             c->document().finishEdit();
         }},
        {"place and payout",
         [](ChartWindow* c) {
             QTest::keyClicks(c->surface().payoutField(1), "$100");
             c->document().finishEdit();
         }},
        {"payout calculator",
         [this](ChartWindow*) {
             // The payout dialog is modal, so showPayout blocks; the zero-delay timer fills it in
             // and applies it from inside the dialog's own event loop, and an ASSERT_NE failure
             // there only leaves that lambda.
             QTimer::singleShot(0, [] {
                 auto* d = qobject_cast<PayoutDialog*>(QApplication::activeModalWidget());
                 ASSERT_NE(d, nullptr);
                 d->findChild<QLineEdit*>("txtPlayers")->setText("16");
                 d->findChild<QLineEdit*>("txtEntryFee")->setText("20");
                 d->calculate();
                 d->applyToChart();
                 d->accept();
             });
             main.showPayout();
         }},
        {"player list",
         [](ChartWindow* c) {
             setPlayers(*c, {"Ann", "Bob"});
         }},
        {"colours",
         [this](ChartWindow*) {
             main.showColours();
             auto* d = main.findChild<ChartColorsDialog*>();
             ASSERT_NE(d, nullptr);
             // The two queued colours answer the two picks, in order.
             prompter.colours = {255, 65280};
             d->pick(0);
             d->pick(2);
             d->ok();
             flushEvents();
         }},
        {"font",
         [this](ChartWindow* c) {
             ChartFont f;
             f.size = 11.0f;
             f.bold = true;
             prompter.fonts = {f};
             main.changeFont(*c);
         }},
        {"track games", [](ChartWindow* c) { c->surface().trackGamesBox()->setChecked(true); }},
        {"table count", [](ChartWindow* c) { c->surface().tablesBox()->setCurrentText("7"); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Every case starts from a fresh 16-player double chart with 12 players, 3 tables and one
        // result entered, so each step lands on top of existing history.
        ChartWindow* c = startedChart("frm16de", 12);
        c->surface().tablesBox()->setCurrentText("3");
        // Game tracking is switched off only for its own case, so that checking the box is a real
        // change; every other case runs with it on.
        c->surface().trackGamesBox()->setChecked(k.name != std::string("track games"));
        c->pressSlot(id(c, "lblMain"), 2, Qt::LeftButton, {});
        // The layout is kept apart because undo must also restore the geometry, checked through
        // the chart's width and the rectangle of main slot 5.
        const ChartLayout layoutBefore = c->model().layout();
        const State before = stateOf(c->model());
        const int steps = stack(c).count();

        k.step(c);
        const State after = stateOf(c->model());
        // A step that changes nothing, or that adds no undo entry or more than one, fails here,
        // before undo is tried.
        ASSERT_FALSE(after == before) << "the step changed nothing";
        ASSERT_EQ(stack(c).count(), steps + 1) << "one step";

        stack(c).undo();
        EXPECT_TRUE(stateOf(c->model()) == before);
        EXPECT_EQ(c->model().layout().width(), layoutBefore.width());
        EXPECT_EQ(c->model().layout().rect(id(c, "lblMain"), 5), layoutBefore.rect(id(c, "lblMain"), 5));
        stack(c).redo();
        EXPECT_TRUE(stateOf(c->model()) == after);
        // Lets posted events settle before the next case opens its chart.
        flushEvents();
    }
}

TEST_F(UndoTest, TwoHundredRandomPressesUndoToTheStartAndRedoToTheEnd)
{
    ChartWindow* c = startedChart("frm128de", 120);
    const State start = stateOf(c->model());
    const int startIndex = stack(c).index();
    // A fixed seed makes the same 200 presses every run.
    std::mt19937 rng(20261213);
    int presses = 0;
    while (presses < 200) {
        const std::vector<Key> seats = highlightedSlots(c->model());
        // About one press in five clears a result, and so does every press made when no seat is
        // highlighted.
        const bool clear = seats.empty() || rng() % 5 == 0;
        if (clear) {
            // Take back a result somewhere past the first round, when there is one.
            const int winners = id(c, "lblWinner1");
            // k runs from 1 to 64; an empty winner slot is skipped without counting, so the loop
            // goes on until 200 presses have actually been made.
            const int k = static_cast<int>(rng() % 64) + 1;
            if (c->model().text(winners, k).empty())
                continue;
            prompter.popups = {0};  // Clear Result
            c->pressSlot(winners, k, Qt::RightButton, {});
        } else {
            // Pressing a highlighted seat enters a result there.
            const Key seat = seats[rng() % seats.size()];
            c->pressSlot(seat.array, seat.index, Qt::LeftButton, {});
        }
        ++presses;
    }
    const State end = stateOf(c->model());
    // Two hundred steps must stay under one mebibyte of history in all.
    EXPECT_LT(c->document().historyBytes(), 1024u * 1024u) << "a step keeps only what it wrote";

    // setIndex undoes every step back to the index recorded at the start, then redoes them all to
    // the top of the stack.
    stack(c).setIndex(startIndex);
    EXPECT_TRUE(stateOf(c->model()) == start);
    stack(c).setIndex(stack(c).count());
    EXPECT_TRUE(stateOf(c->model()) == end);
}

TEST_F(UndoTest, UndoneBackToTheSavedStateTheChartIsUnchanged)
{
    ChartWindow* c = startedChart("frm32se", 20);
    // The temporary path answers the save prompt; the file is removed at the end.
    prompter.fileNames = {QDir::temp().filePath("quillon-undo-saved.qln")};
    main.save(*c);
    ASSERT_FALSE(c->document().isModified());
    EXPECT_FALSE(c->isWindowModified());

    c->pressSlot(id(c, "lblMain"), 1, Qt::LeftButton, {});
    EXPECT_TRUE(c->document().isModified());
    EXPECT_TRUE(c->isWindowModified()) << "the caption shows the mark";
    // The undo action's text names the step it would take back.
    EXPECT_EQ(main.action("actionUndo")->text(), "&Undo Result: Player 1 wins match 1");

    // Undoing back to the saved index clears the modified mark, so the window closes without
    // asking.
    main.action("actionUndo")->trigger();
    EXPECT_FALSE(c->document().isModified());
    EXPECT_FALSE(c->isWindowModified());
    EXPECT_TRUE(c->parentWidget()->close()) << "no question";
    QFile::remove(QDir::temp().filePath("quillon-undo-saved.qln"));
}

TEST_F(UndoTest, UndoAndRedoFollowTheActiveChart)
{
    ChartWindow* a = startedChart("frm16se", 16);
    a->pressSlot(id(a, "lblMain"), 1, Qt::LeftButton, {});
    ChartWindow* b = main.newChartWindow("frm16se");
    // The undo action follows the new active chart, whose stack is still empty, so it is disabled.
    EXPECT_FALSE(main.action("actionUndo")->isEnabled()) << "the new chart has no history";
    // Undo uses the platform's standard keys; redo must carry both Ctrl+Shift+Z and Ctrl+Y.
    EXPECT_EQ(main.action("actionUndo")->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    EXPECT_TRUE(main.action("actionRedo")->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
    EXPECT_TRUE(main.action("actionRedo")->shortcuts().contains(QKeySequence("Ctrl+Y")));
    (void)b;
}

}  // namespace
}  // namespace quillon
