// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "engine/playerroster.h"
#include "engine/templatecatalog.h"
#include "tests/app/guitest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

// Fixture for tests that switch a chart to another template or edit its player list through the
// shown main window, answering questions with the prompter's queued answers.
class PlayerSwitchTest : public GuiTest {
protected:
    // Builds the names "P1" to "Pn"; for n = 3 that is P1, P2, P3, and for n of zero or less an
    // empty list.
    static QStringList names(int n)
    {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << QString("P%1").arg(i);
        return out;
    }
    static void fillDetails(ChartWindow* c)
    {
        // One value per detail, indexed by the Detail enum's values from zero; the switch test
        // expects Players to read "30" and TourneyName "Spring Open", so this order follows the
        // enum.
        const char* values[kDetailCount] = {"30", "Spring Open", "Ann", "2026-04-01", "$10", "$300"};
        for (int d = 0; d < kDetailCount; ++d)
            c->document().setDetail(static_cast<Detail>(d), values[d]);
        // The details are set before the undo count is taken in the switch test, so only the
        // switch itself is measured as a step.
        c->document().finishEdit();
    }
    // The first-round seating as PlayerRoster reads it from the model, compared before and after
    // undo to show the old seating comes back exactly.
    static std::vector<std::string> firstRound(ChartWindow* c) { return PlayerRoster::firstRound(c->model()); }
};

}  // namespace

TEST_F(PlayerSwitchTest, SwitchIsOneStepInTheSameWindowCarryingNamesDetailsAndTrackGames)
{
    // names is how many players are entered and kept how many of them should still be seated after
    // the switch: 30 names moved into frm16de leave P1 to P16 in slots 1 to 16.
    struct Case {
        const char* from;
        const char* to;
        int names;
        int kept;
        bool trackGames;
    };
    const Case cases[] = {
        {"frm16de", "frm32de", 16, 16, true},
        {"frm32de", "frm16de", 30, 16, false},
        {"frm16se", "frm16se", 12, 12, true},  // its own template again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        ChartWindow* chart = main.newChartWindow(c.from);
        setPlayers(*chart, names(c.names));
        fillDetails(chart);
        chart->surface().trackGamesBox()->setChecked(c.trackGames);
        // Taken before the switch so the checks after it show that no window was added and exactly
        // one undo step was pushed.
        const auto windows = main.charts().size();
        const int steps = chart->document().undoStack().count();
        const std::vector<std::string> before = firstRound(chart);

        chart->document().requestTemplate(*TemplateCatalog::byName(c.to));
        // Lets pending events run so the checks see the window after the switch has been handled.
        flushEvents();
        EXPECT_EQ(main.charts().size(), windows) << "the same window shows the new chart";
        EXPECT_EQ(chart->document().undoStack().count(), steps + 1);
        EXPECT_EQ(chart->model().chartTemplate().name, c.to);
        for (int i = 1; i <= chart->model().playerCount(); ++i)
            EXPECT_EQ(chart->model().slotText("lblMain", i), i <= c.kept ? "P" + std::to_string(i) : "") << i;
        EXPECT_EQ(chart->model().detail(Detail::TourneyName), "Spring Open");
        EXPECT_EQ(chart->model().detail(Detail::Players), "30");
        EXPECT_EQ(chart->model().trackGames(), c.trackGames);
        EXPECT_EQ(chart->surface().trackGamesBox()->isChecked(), c.trackGames);
        // The surface's place fields are the new template's.
        const int rows = chart->model().chartTemplate().placeRows;
        // The payout field for the last place row exists and the one past it does not, so the
        // place fields match the new template's row count rather than the old one's.
        EXPECT_NE(chart->surface().findChild<QLineEdit*>(QStringLiteral("txtPayout(%1)").arg(rows)), nullptr);
        EXPECT_EQ(chart->surface().findChild<QLineEdit*>(QStringLiteral("txtPayout(%1)").arg(rows + 1)), nullptr);

        // Undo restores both the old template and its seating; redo then applies the same switch
        // again.
        chart->document().undoStack().undo();
        EXPECT_EQ(chart->model().chartTemplate().name, c.from);
        EXPECT_EQ(firstRound(chart), before);
        chart->document().undoStack().redo();
        EXPECT_EQ(chart->model().chartTemplate().name, c.to);
    }
}

TEST_F(PlayerSwitchTest, SwitchKeepsTheFileAndSavingWritesTheNewTypeThere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("spring.qln");
    ChartWindow* chart = main.newChartWindow("frm16se");
    setPlayers(*chart, names(10));
    QString error;
    // Saving first gives the chart a file and clears its modified flag, so the switch can be seen
    // to set the flag while keeping the file name and caption.
    ASSERT_TRUE(chart->document().saveTo(path, error)) << error.toStdString();
    ASSERT_FALSE(chart->document().isModified());

    chart->document().requestTemplate(*TemplateCatalog::byName("frm32de"));
    EXPECT_EQ(chart->document().fileName(), path);
    EXPECT_EQ(chart->document().caption(), "spring");
    EXPECT_TRUE(chart->document().isModified());
    EXPECT_TRUE(chart->isWindowModified());

    chart->document().undoStack().undo();
    EXPECT_FALSE(chart->document().isModified()) << "back at what the file holds";
    chart->document().undoStack().redo();
    main.save(*chart);
    // Saving to the chart's own file must not prompt, so the prompter records no question.
    EXPECT_TRUE(prompter.asked.empty()) << "the chart's own file, no question";
    QString why;
    auto reopened = ChartDocument::open(path, why);
    ASSERT_NE(reopened, nullptr) << why.toStdString();
    EXPECT_EQ(reopened->model().chartTemplate().name, "frm32de");
    EXPECT_EQ(reopened->model().slotText("lblMain", 10), "P10");
}

TEST_F(PlayerSwitchTest, StartedChartRecountsAfterTheList)
{
    ChartWindow* c = main.newChartWindow("frm128de");
    setPlayers(*c, names(100));
    // A single No answer for the start question; in the players' display fixture this choice keeps
    // the entered order.
    prompter.answers = {Answer::No};
    main.startTournament(*c);
    // With 100 players in a 128-player chart, slot 128 holds a bye, and the player in slot 127 who
    // faces it is already in winner slot 64.
    ASSERT_EQ(c->model().slotText("lblMain", 128), "bye");
    const std::string lucky = c->model().slotText("lblMain", 127);
    ASSERT_EQ(c->model().slotText("lblWinner1", 64), lucky);
    // Clearing that winner and then setting the first round again must bring the winner back,
    // showing the bye pass runs on each new first round.
    c->model().setText(c->model().chartTemplate().idWinner[1], 64, "");  // cleared by hand
    c->document().setFirstRound(PlayerRoster::firstRound(c->model()), false);
    EXPECT_EQ(c->model().slotText("lblWinner1", 64), lucky) << "the 128-player bye pass ran again";
}

TEST_F(PlayerSwitchTest, MenuPlayersOpensTheListOnTheActiveChart)
{
    ChartWindow* c = main.newChartWindow("frm16se");
    setPlayers(*c, {"", "A", "", "B"});
    const int steps = c->document().undoStack().count();
    // showPlayerList blocks in the dialog's own loop, so this zero-delay shot runs once the dialog
    // is up and closes it by rejecting.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    main.showPlayerList(*c);
    // Blank entries are dropped on close: "", A, "", B becomes A, B with the Players detail at 2.
    EXPECT_EQ(c->model().slotText("lblMain", 1), "A") << "closing the list packs the names";
    EXPECT_EQ(c->model().slotText("lblMain", 2), "B");
    EXPECT_EQ(c->model().detail(Detail::Players), "2");
    EXPECT_EQ(main.charts().size(), 1);
    EXPECT_EQ(c->document().undoStack().count(), steps + 1);
}

TEST_F(PlayerSwitchTest, ChartTypeChosenInTheListSwitchesWithItsNamesAsOneStep)
{
    ChartWindow* c = main.newChartWindow("frm16se");
    setPlayers(*c, names(3));
    const int steps = c->document().undoStack().count();
    // Adds P4 through the dialog's own field and button, picks frm32de in the type box, then
    // rejects; an ASSERT here returns only from this lambda.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto* type = d->findChild<QComboBox*>("cmbChartType");
        auto* field = d->findChild<QLineEdit*>("txtPlayer");
        field->setText("P4");
        QMetaObject::invokeMethod(d->findChild<QPushButton*>("cmdAdd"), "click");
        type->setCurrentIndex(type->findData(QStringLiteral("frm32de")));
        d->reject();
    });
    main.showPlayerList(*c);
    EXPECT_EQ(c->model().chartTemplate().name, "frm32de");
    EXPECT_EQ(c->model().slotText("lblMain", 4), "P4");
    // The names and the type change land in one undo step, so a single undo reverts both.
    EXPECT_EQ(c->document().undoStack().count(), steps + 1);
    c->document().undoStack().undo();
    EXPECT_EQ(c->model().chartTemplate().name, "frm16se");
    EXPECT_EQ(c->model().slotText("lblMain", 4), "");
}
