// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartarea.h"
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/chartzoom.h"
#include "app/mainwindow.h"
#include "app/outputcommands.h"
#include "app/playersdisplay.h"
#include "persistence/tournamentfile.h"
#include "tests/app/guitest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUndoStack>

#include <fstream>
#include <gtest/gtest.h>
#include <memory>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

// Fixture for the window tests below. It shows the MainWindow `main` inherited from GuiTest and
// drives it through the inherited scripted `prompter`. Each test queues exactly the answers, popup
// picks, text inputs, button choices and file names that the code under test is expected to use
// up, in the order it asks.
class MainWindowTest : public GuiTest {
protected:
    // The frame is shown before each test, so every chart the test opens appears inside a visible
    // frame.
    void SetUp() override { main.show(); }

    // Opens one more chart window from the named template in `main`. The test then reaches it only
    // through the returned pointer.
    ChartWindow* fresh(const char* templ) { return main.newChartWindow(templ); }

    // A started chart with the given first-round names, drawn in entered order.
    ChartWindow* started(const char* templ, const QStringList& names)
    {
        // A fresh chart filled with the given names and then started.
        ChartWindow* c = fresh(templ);
        setPlayers(*c, names);
        // The single queued No is taken by the randomize question, so the seats keep the order the
        // names were entered in. A seeded chart asks a different question instead (see
        // StartQuestions), where No stops the start, so this helper fits unseeded charts only.
        prompter.answers.push_back(Answer::No);  // do not randomize
        main.startTournament(*c);
        return c;
    }

    // Converts an array name into the numeric id that pressSlot, setText and slotCentre expect.
    int id(ChartWindow* c, const char* array) { return c->model().chartTemplate().arrayId(array); }
    std::string text(ChartWindow* c, const char* array, int index) { return c->model().slotText(array, index); }
    // `action(name)` is dereferenced directly, so every name asked about here must be an action
    // the frame defines.
    bool enabled(const char* name) { return main.action(name)->isEnabled(); }
};

}  // namespace

// The caption number chosen is the lowest one that no open chart's caption holds, not one past the
// last number used.
TEST_F(MainWindowTest, UntitledCaptionsTakeTheFirstFreeNumber)
{
    ChartWindow* a = fresh("frm16se");
    ChartWindow* b = fresh("frm32de");
    EXPECT_EQ(a->document().caption(), "Untitled1");
    EXPECT_EQ(b->document().caption(), "Untitled2");
    // This No answers the save question raised by closing the unsaved chart `a`. `flushEvents`
    // then lets the closed window actually go, so Untitled1 is free for the next chart.
    prompter.answers.push_back(Answer::No);
    a->parentWidget()->close();
    flushEvents();
    EXPECT_EQ(fresh("frm16ms")->document().caption(), "Untitled1");

    // A chart saved as Untitled3.qln occupies Untitled3.
    QTemporaryDir dir;
    // `b` now shows the caption Untitled3, and the chart made just before is Untitled1. So 2 is
    // the first free number. Renaming `b` to Untitled2.qln frees 3 and takes 2, so the answer
    // moves to Untitled3.
    b->document().setFileName(dir.filePath("Untitled3.qln"));
    EXPECT_EQ(main.nextUntitledCaption(), "Untitled2");
    b->document().setFileName(dir.filePath("Untitled2.qln"));
    EXPECT_EQ(main.nextUntitledCaption(), "Untitled3");
}

TEST_F(MainWindowTest, CaptionIsTheFilePartWithoutExtension)
{
    // Worked cases: the caption is the text after the last slash or backslash, whichever kind
    // appears. From that, only the last dot and what follows it is dropped. So Spring.Open.qln
    // gives Spring.Open, `/mixed\dirs/x.y` gives x, and a name with no dot stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Events\\Spring.Open.qln", "Spring.Open"}, {"C:\\T\\final", "final"}, {"report.qln", "report"},
        {"/home/td/cups/Winter.qln", "Winter"},         {"/mixed\\dirs/x.y", "x"}, {"noext", "noext"},
    };
    for (auto [path, caption] : cases)
        EXPECT_EQ(ChartDocument::captionFor(path), caption) << path;
}

TEST_F(MainWindowTest, MenuStateFollowsTheActiveChart)
{
    // These commands need an open chart; the `always` list must stay enabled even with no chart at
    // all.
    const char* chartCommands[] = {"actionClose", "actionSave",    "actionSaveAs",  "actionCreateImage",
                                   "actionPrint", "actionPlayers", "actionColours", "actionChangeFont"};
    const char* always[] = {"actionNew",     "actionOpen",         "actionExit", "actionPayout",
                            "actionOptions", "actionHelpContents", "actionAbout"};
    for (const char* n : chartCommands)
        EXPECT_FALSE(enabled(n)) << n;
    // Start is off with no chart, since there is nothing to start.
    EXPECT_FALSE(enabled("actionStart"));
    for (const char* n : always)
        EXPECT_TRUE(enabled(n)) << n;

    ChartWindow* a = fresh("frm16se");
    for (const char* n : chartCommands)
        EXPECT_TRUE(enabled(n)) << n;
    EXPECT_TRUE(enabled("actionStart"));

    prompter.answers.push_back(Answer::No);
    main.startTournament(*a);
    // Once the active chart is started, Start turns off while Save stays on.
    EXPECT_FALSE(enabled("actionStart"));
    EXPECT_TRUE(enabled("actionSave"));

    // The new unstarted chart becomes active, and Start comes back on. This shows Start follows
    // the active chart, not whether any chart is started.
    fresh("frm16de");  // not started: Start is back
    EXPECT_TRUE(enabled("actionStart"));

    // The toolbar's buttons are the menus' actions, so they can never disagree.
    auto* toolbar = main.findChild<QToolBar*>("mainToolBar");
    ASSERT_NE(toolbar, nullptr);
    QStringList onToolbar;
    // Separators carry no object name, so they are skipped. Each remaining button must be the very
    // QAction the frame hands out under that name. The comparison below fixes both which actions
    // are on the toolbar and their order.
    for (QAction* button : toolbar->actions())
        if (!button->isSeparator()) {
            onToolbar << button->objectName();
            EXPECT_EQ(button, main.action(button->objectName()));
        }
    EXPECT_EQ(onToolbar,
              (QStringList{"actionNew", "actionOpen", "actionSave", "actionUndo", "actionRedo", "actionPrint",
                           "actionPlayers", "actionStart"}));
}

TEST_F(MainWindowTest, TablesPopupCaptionsAndChoices)
{
    ChartWindow* c = fresh("frm16se");
    c->surface().tableDescField()->setText("Court");
    c->surface().tablesBox()->setCurrentText("2");
    // The popup list is "*@*" followed by one entry per table, each made as description, a space,
    // then the number. With two tables and the description Court, that gives "Court 1" and "Court
    // 2". With an empty description, each entry starts with the space.
    EXPECT_EQ(c->document().tableItems(), (QStringList{"*@*", "Court 1", "Court 2"}));
    c->surface().tableDescField()->setText("");
    EXPECT_EQ(c->document().tableItems(), (QStringList{"*@*", " 1", " 2"}));

    // Popup picks index into the list above: 2 writes " 2", -1 (closed) leaves the label as it
    // was, and 0 writes "*@*". Choosing a label never changes the table count, which stays 2.
    prompter.popups = {2};  // " 2"
    c->clickTableLabel(4, QPoint());
    EXPECT_EQ(text(c, "lblTables", 4), " 2");
    prompter.popups = {-1};  // closed without a choice
    c->clickTableLabel(4, QPoint());
    EXPECT_EQ(text(c, "lblTables", 4), " 2");
    prompter.popups = {0};
    c->clickTableLabel(4, QPoint());
    EXPECT_EQ(text(c, "lblTables", 4), "*@*");
    EXPECT_EQ(c->model().tableCount(), 2);
}

TEST_F(MainWindowTest, PlayerPopupRenamesRemovesAndNormalisesByes)
{
    QStringList names;
    // P1 to P16 fill all sixteen first-round seats of the chart.
    for (int i = 1; i <= 16; ++i)
        names << QString("P%1").arg(i);
    ChartWindow* c = started("frm16se", names);
    const int main_ = id(c, "lblMain");
    // Two bye spellings are written straight into seats 16 and 15, bypassing the popup, to check
    // which ones the next popup choice rewrites to "bye".
    c->model().setText(main_, 16, "BYE");
    c->model().setText(main_, 15, "ByE");

    // Item 2 of the first-round popup is Remove Player. P3 has not played, so the seat becomes
    // "bye" without a question. Worked count: sixteen seats minus the new bye in seat 3 and the
    // "BYE" in seat 16 leaves 14, so "ByE" in seat 15 is still counted as a player. Seats 3 and 4
    // form match 2, so P4 now meets a bye and goes through to winners' seat 2.
    prompter.popups = {2};  // Remove Player
    c->pressSlot(main_, 3, Qt::RightButton, QPoint());
    EXPECT_EQ(text(c, "lblMain", 3), "bye");
    EXPECT_EQ(text(c, "lblMain", 16), "bye") << "known spellings become bye at the next choice";
    EXPECT_EQ(text(c, "lblMain", 15), "ByE");
    EXPECT_EQ(c->model().detail(Detail::Players), "14");
    EXPECT_EQ(text(c, "lblWinner1", 2), "P4") << "the recount lets P4 through the new bye";

    // Item 0 is Change Player Name. A cancelled input (nullopt) keeps P1, and a typed name
    // replaces it, including non-ASCII text. A popup closed with -1 changes nothing.
    prompter.popups = {0};
    prompter.inputs = {std::nullopt};  // Change Player Name, cancelled
    c->pressSlot(main_, 1, Qt::RightButton, QPoint());
    EXPECT_EQ(text(c, "lblMain", 1), "P1");
    prompter.popups = {0};
    prompter.inputs = {QString("Zoë")};
    c->pressSlot(main_, 1, Qt::RightButton, QPoint());
    EXPECT_EQ(text(c, "lblMain", 1), "Zoë");
    EXPECT_EQ(prompter.asked.back().text, "Please enter a name:");
    prompter.popups = {-1};
    c->pressSlot(main_, 1, Qt::RightButton, QPoint());
    EXPECT_EQ(text(c, "lblMain", 1), "Zoë");
}

TEST_F(MainWindowTest, PressesDoNothingBeforeTheStart)
{
    ChartWindow* c = fresh("frm16se");
    setPlayers(*c, {"A", "B"});
    // Before the start, neither button on a first-round seat records a result or opens a popup;
    // popupItems staying empty proves no popup was even built.
    c->pressSlot(id(c, "lblMain"), 1, Qt::LeftButton, QPoint());
    c->pressSlot(id(c, "lblMain"), 1, Qt::RightButton, QPoint());  // no popup either
    EXPECT_EQ(text(c, "lblWinner1", 1), "");
    EXPECT_TRUE(prompter.popupItems.empty());
    // A table label works before the start.
    c->surface().tablesBox()->setCurrentText("1");
    // With one table, the list is "*@*" and one entry, so pick 1 writes that entry. With the
    // description field never set here, that entry reads "Table 1".
    prompter.popups = {1};
    c->clickTableLabel(0, QPoint());
    EXPECT_EQ(text(c, "lblTables", 0), "Table 1");
}

TEST_F(MainWindowTest, StartQuestions)
{
    ChartWindow* c = fresh("frm16se");
    setPlayers(*c, {"A", "B", "C"});
    // Cancel at the randomize question aborts the start altogether, and the status text stays at
    // its not-started value.
    prompter.answers = {Answer::Cancel};
    main.startTournament(*c);
    EXPECT_FALSE(c->document().isStarted());
    EXPECT_EQ(c->model().statusText(), "Tourney Not Started");
    EXPECT_EQ(prompter.asked.back().text, "Would you like to randomize the players?");
    EXPECT_EQ(prompter.asked.back().title, "Quillon");

    // A seeded chart replaces the randomize question with a confirmation, and No there also
    // aborts.
    c->model().setSeeded(true);
    prompter.answers = {Answer::No};
    main.startTournament(*c);
    EXPECT_FALSE(c->document().isStarted());
    EXPECT_EQ(prompter.asked.back().text, "You are about to start your seeded tournament. Continue?");

    c->model().setSeeded(false);
    // Unseeded, No only declines randomizing, and the start goes ahead. Worked: three names fill
    // seats 1 to 3, and every later seat up to 16 is filled with "bye".
    prompter.answers = {Answer::No};
    main.startTournament(*c);
    EXPECT_TRUE(c->document().isStarted());
    EXPECT_EQ(c->model().statusText(), "Tournament Started");
    EXPECT_EQ(text(c, "lblMain", 1), "A");  // entered order
    EXPECT_EQ(text(c, "lblMain", 16), "bye");

    const size_t asked = prompter.asked.size();
    // A second start on a started chart returns before asking anything, so the count of questions
    // asked does not grow.
    main.startTournament(*c);  // started: no question at all
    EXPECT_EQ(prompter.asked.size(), asked);
}

TEST_F(MainWindowTest, GamesLabelsAndTrackGames)
{
    ChartWindow* c = fresh("frm16se");
    // `idGamesWon` is the template's array of games-won labels that clickGamesLabel edits.
    const int games = c->model().chartTemplate().idGamesWon;
    prompter.inputs = {};
    // While track games is off, the labels are hidden, and a click asks nothing and uses no input.
    c->clickGamesLabel(3);  // hidden: nothing asked
    EXPECT_TRUE(prompter.asked.empty());
    c->surface().trackGamesBox()->setChecked(true);
    EXPECT_TRUE(c->model().trackGames());
    EXPECT_TRUE(c->model().gamesVisible(29));
    // Three inputs for three clicks. Label 3 belongs to match 2: labels 0 and 1 are match 1, and 2
    // and 3 are match 2. The prompt names the match because no player sits there yet. The expected
    // results show that an empty answer writes "?", and so does the cancelled third one, even
    // after "2" was set directly.
    prompter.inputs = {QString("7"), QString(""), std::nullopt};
    c->clickGamesLabel(3);
    EXPECT_EQ(c->model().text(games, 3), "7");
    EXPECT_EQ(prompter.asked.back().text, "Games won (match 2)");  // the seat has no name yet
    c->clickGamesLabel(3);
    EXPECT_EQ(c->model().text(games, 3), "?");
    c->model().setText(games, 3, "2");
    c->clickGamesLabel(3);
    EXPECT_EQ(c->model().text(games, 3), "?");
    c->surface().trackGamesBox()->setChecked(false);
    EXPECT_FALSE(c->model().gamesVisible(0));
}

TEST_F(MainWindowTest, ClicksOnTheSurfaceReachTheSlots)
{
    QStringList names;
    for (int i = 1; i <= 16; ++i)
        names << QString("P%1").arg(i);
    ChartWindow* c = started("frm16de", names);
    QWidget& s = c->surface();
    // A real click at a seat's centre goes through the surface's own hit test to pressSlot.
    // Pressing seat 2 makes P2 win match 1. In this double-elimination chart, P2 goes to winners'
    // seat 1 and P1 drops to losers' seat 1.
    QTest::mouseClick(&s, Qt::LeftButton, {}, c->surface().slotCentre(id(c, "lblMain"), 2));
    EXPECT_EQ(text(c, "lblWinner1", 1), "P2");
    EXPECT_EQ(text(c, "lblLoser1", 1), "P1");
    // Clearing the winners' seat also clears the losers' seat filled by the same result.
    prompter.popups = {0};  // Clear Result
    QTest::mouseClick(&s, Qt::RightButton, {}, c->surface().slotCentre(id(c, "lblWinner1"), 1));
    EXPECT_EQ(text(c, "lblWinner1", 1), "");
    EXPECT_EQ(text(c, "lblLoser1", 1), "");
}

TEST_F(MainWindowTest, ClosePromptNoAndCancel)
{
    ChartWindow* c = fresh("frm32ms");
    // Cancel at the save question makes close() return false and keeps the chart listed. No closes
    // without saving. After flushEvents the chart list is empty and Close turns off.
    prompter.answers = {Answer::Cancel};
    EXPECT_FALSE(c->parentWidget()->close());
    EXPECT_EQ(prompter.asked.back().text, "Would you like to save your changes to Untitled1?");
    EXPECT_EQ(main.charts().size(), 1);
    prompter.answers = {Answer::No};
    EXPECT_TRUE(c->parentWidget()->close());
    flushEvents();
    EXPECT_TRUE(main.charts().isEmpty());
    EXPECT_FALSE(enabled("actionClose"));
}

TEST_F(MainWindowTest, ExitAsksEveryChartAndCancelKeepsAllOpen)
{
    fresh("frm16se");
    fresh("frm16de");
    // Exit asks each open chart in turn. Cancel on the second stops the whole exit, so both charts
    // stay open, including the one already answered No.
    prompter.answers = {Answer::No, Answer::Cancel};
    EXPECT_FALSE(main.close());
    EXPECT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(main.charts().size(), 2);
    EXPECT_TRUE(main.isVisible());
}

TEST_F(MainWindowTest, SavedUnchangedChartClosesWithoutAQuestion)
{
    QTemporaryDir dir;
    ChartWindow* c = fresh("frm16se");
    // The file-name prompt supplies the save path, and the caption is then taken from that file.
    // Closing the saved, unchanged chart then adds no entry to `prompter.asked`.
    prompter.fileNames = {dir.filePath("cup.qln")};
    main.save(*c);
    EXPECT_EQ(c->document().caption(), "cup");
    const size_t asked = prompter.asked.size();
    EXPECT_TRUE(c->parentWidget()->close());
    EXPECT_EQ(prompter.asked.size(), asked);
}

TEST_F(MainWindowTest, NewTournamentDialogOffersTenTemplates)
{
    // The dialog is found by object name and is not modal, so the test can pick an option and
    // accept it directly. Accepting with option 8 opens an active chart from the frm64de template.
    main.showNewTournament();
    auto* dialog = main.findChild<QDialog*>("newTournamentDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "New Tournament");
    EXPECT_FALSE(dialog->isModal());
    auto* opt8 = dialog->findChild<QAbstractButton*>("templateOption8");
    ASSERT_NE(opt8, nullptr);
    EXPECT_EQ(opt8->text(), "64 Player Double Elimination");
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("templateOption1")->isChecked());
    opt8->setChecked(true);
    dialog->accept();
    ASSERT_NE(main.activeChart(), nullptr);
    EXPECT_EQ(main.activeChart()->model().chartTemplate().name, "frm64de");
    // Reopening the dialog must reset the choice to option 1, not keep the option picked last
    // time.
    main.showNewTournament();
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("templateOption1")->isChecked()) << "option 1 on every opening";
}

TEST(MainWindowLifetime, FrameDestroyedWithChartsStillOpen)
{
    // No fixture is used here, so the test makes its own prompter. That prompter must outlive the
    // frame, so that any question asked during destruction would still be recorded.
    ScriptedPrompter prompter;
    {
        MainWindow frame;
        frame.show();
        frame.newChartWindow("frm16se");
        frame.newChartWindow("frm128de");
    }  // the charts go down with the frame, asking nothing and calling nothing back
    EXPECT_TRUE(prompter.asked.empty());
}

// Charts closed (Close All, or one by one with the last left open) and the frame deleted
// before the event loop turns: the closed windows are not deleted yet and go down with the
// frame, which must hear nothing from them on the way (a command lookup on the half-destroyed
// frame once ended the program). A late call into it trips Qt's check in a debug build.
TEST(MainWindowLifetime, FrameDeletedRightAfterItsChartsClosed)
{
    ScriptedPrompter prompter;
    // Each round picks the number of charts, which one is active, whether it is started, whether
    // the players' display runs, and how the charts are closed. Every combination must end with
    // the frame's destruction taking down the closed windows quietly.
    const struct Round {
        std::vector<const char*> templates;
        int active;  // the chart made active last
        bool started;  // that chart started, so the Table Board lists its matches
        bool display;  // the players' display running
        bool oneByOne;  // each chart's window closed, else Windows > Close All
        bool lastLeftOpen;  // one by one, all but the last (the active one then)
    } rounds[] = {
        {{"frm16se"}, 0, false, false, false, false},
        {{"frm16de"}, 0, true, false, true, false},
        {{"frm16se", "frm128de"}, 0, true, false, false, false},
        {{"frm32de", "frm64se", "frm16de"}, 2, false, true, true, false},
        {{"frm128se", "frm16se"}, 1, true, true, false, false},
        {{"frm64de", "frm32ms", "frm16se", "frm128de"}, 1, true, false, true, false},
        {{"frm16se", "frm32de", "frm128de"}, 0, true, true, true, true},
    };
    for (const Round& round : rounds) {
        // A fresh frame each round, held by unique_ptr so it can be destroyed at a chosen moment
        // with reset().
        auto frame = std::make_unique<MainWindow>();
        frame->show();
        // Turns the Table Board on, so that a started chart gives it matches to list while the
        // frame goes down.
        frame->action("actionTableBoard")->setChecked(true);
        // QPointer becomes null when its chart is deleted, which lets the test tell deferred
        // deletion from immediate deletion.
        QList<QPointer<ChartWindow>> charts;
        for (const char* templ : round.templates)
            charts << frame->newChartWindow(templ);
        ChartWindow& active = *charts[round.active];
        frame->chartArea()->activateChart(&active);
        active.zoom().zoomIn();
        // Four names in the active chart, started in entered order; the queued No is taken by the
        // randomize question.
        if (round.started) {
            setPlayers(active, {"Ann", "Bob", "Cy", "Di"});
            prompter.answers.push_back(Answer::No);  // entered order
            frame->startTournament(active);
        }
        if (round.display)
            PlayersDisplay::of(frame.get())->setRunning(true);
        // Lets the frame lay out, paint and activate its charts before any of them is closed.
        flushEvents();  // laid out, painted and active, as the user finds them
        // Each untitled chart asks to be saved.
        const qsizetype closing = charts.size() - (round.lastLeftOpen ? 1 : 0);
        prompter.answers.insert(prompter.answers.end(), closing, Answer::No);
        // One by one closes the first `closing` charts in list order; otherwise Close All closes
        // every chart through the frame's action.
        if (round.oneByOne)
            for (qsizetype i = 0; i < closing; ++i)
                charts[i]->parentWidget()->close();
        else
            frame->action("actionCloseAll")->trigger();
        // The empty answer queue shows that each closed chart asked its save question exactly
        // once.
        ASSERT_TRUE(prompter.answers.empty());
        for (const QPointer<ChartWindow>& c : charts)
            ASSERT_FALSE(c.isNull()) << "closed charts wait for the event loop to be deleted";
        // Destroying the frame must take every chart with it, the closed ones still waiting and
        // any left open.
        frame.reset();
        for (const QPointer<ChartWindow>& c : charts)
            EXPECT_TRUE(c.isNull());
        // Runs any events left over before the next round builds a new frame.
        flushEvents();
    }
}

TEST_F(MainWindowTest, PrintCommandsReachThePrinter)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("chart.pdf");
    // Each print call gets a high-resolution PDF printer writing into the temporary directory, so
    // the test can print without a print dialog.
    setPrinterFactory([pdf] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    fresh("frm16de");
    main.action("actionPrint")->trigger();
    // Resets the factory to empty, so later tests do not print into this test's temporary file.
    setPrinterFactory({});
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A printed PDF file begins with the "%PDF" header, which proves the page reached the printer.
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
}

namespace {

TEST_F(MainWindowTest, SlipsOfTheMouseAskFirstAndWithdrawalNamesThePlayer)
{
    QStringList names;
    for (int i = 1; i <= 16; ++i)
        names << QString("P%1").arg(i);
    ChartWindow* c = started("frm16se", names);
    const int main_ = id(c, "lblMain"), w1 = id(c, "lblWinner1");
    prompter.asked.clear();
    c->pressSlot(main_, 1, Qt::LeftButton, QPoint());  // an ordinary result: no question
    EXPECT_TRUE(prompter.asked.empty());
    ASSERT_EQ(text(c, "lblWinner1", 1), "P1");

    const struct {
        int answer;
        const char* moved;
    } noOpponent[] = {{1, ""}, {-1, ""}, {0, "P1"}};  // No, the box closed, Yes
    for (const auto& tc : noOpponent) {
        prompter.choices = {tc.answer};
        c->pressSlot(w1, 1, Qt::LeftButton, QPoint());
        EXPECT_EQ(prompter.asked.back().text, "P1 has no opponent yet. Move P1 on anyway?");
        EXPECT_EQ(prompter.offered.back().defaultButton, 1) << "No is the default";
        EXPECT_EQ(text(c, "lblWinner2", 1), tc.moved);
    }

    // P2 lost to P1, who has played on since: asked, and No keeps the result.
    prompter.choices = {1};
    c->pressSlot(main_, 2, Qt::LeftButton, QPoint());
    EXPECT_TRUE(prompter.asked.back().text.contains("The later rounds stay as they are"))
        << prompter.asked.back().text.toStdString();
    EXPECT_EQ(text(c, "lblWinner1", 1), "P1");

    // Withdraw Player from the Player popup of P4's seat: the question names him, and
    // P3 goes through at once.
    prompter.popups = {4};
    prompter.choices = {0};
    c->pressSlot(main_, 4, Qt::RightButton, QPoint());
    EXPECT_TRUE(prompter.asked.back().text.startsWith("Withdraw P4?")) << prompter.asked.back().text.toStdString();
    EXPECT_TRUE(c->model().isWithdrawn("P4"));
    EXPECT_EQ(text(c, "lblWinner1", 2), "P3");
    EXPECT_EQ(text(c, "lblMain", 4), "P4") << "his results and seat stay";
    // Answering No withdraws nobody.
    prompter.popups = {4};
    prompter.choices = {1};
    c->pressSlot(main_, 6, Qt::RightButton, QPoint());
    EXPECT_FALSE(c->model().isWithdrawn("P6"));
}

}  // namespace

namespace {

// Every seat a player holds offers Withdraw Player: the first-round seat's Player popup and
// the popup of a later seat, by mouse and by the menu keys on the focused seat.
TEST_F(MainWindowTest, AnySeatOfAPlayerOffersHisWithdrawal)
{
    QStringList names;
    for (int i = 1; i <= 16; ++i)
        names << QString("P%1").arg(i);
    // The popup of any seat after the first round: Clear Result, a separator shown as "-", then
    // Withdraw at index 2.
    const QStringList laterSeat = {"&Clear Result", "-", "&Withdraw Player…"};
    enum How { Mouse, MenuKey, ShiftF10 };
    const struct Case {
        const char* what;
        const char* array;
        int index;
        How how;
        int item;  // the Withdraw item of that popup
        const char* player;
    } cases[] = {
        {"first-round seat, mouse", "lblMain", 5, Mouse, 4, "P5"},
        {"winners' round 2 seat, mouse", "lblWinner1", 1, Mouse, 2, "P1"},
        {"losers' seat, menu key", "lblLoser1", 1, MenuKey, 2, "P2"},
        {"winners' round 2 seat, Shift+F10", "lblWinner1", 2, ShiftF10, 2, "P3"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        ChartWindow* c = started("frm16de", names);
        // After P1 and P3 win, winners' seats 1 and 2 hold P1 and P3, and losers' seat 1 holds P2.
        // Those are the seats the cases open popups on.
        for (int k : {1, 3})
            c->pressSlot(id(c, "lblMain"), k, Qt::LeftButton, QPoint());  // P1 and P3 win
        ASSERT_EQ(text(c, tc.array, tc.index), tc.player);
        // The undo index and the file lines from before are compared after the withdrawal, to show
        // it is a single undo step that undoes completely.
        const int steps = c->document().undoStack().index();
        const auto before = TournamentFile::lines(c->model());

        prompter.popupItems.clear();
        prompter.popups = {tc.item};
        prompter.choices = {0};  // Yes
        const QPoint at = c->surface().slotCentre(id(c, tc.array), tc.index);
        if (tc.how == Mouse) {
            QTest::mouseClick(&c->surface(), Qt::RightButton, {}, at);
        } else {
            // The two key cases need a focused seat, because the menu key and Shift+F10 open the
            // popup of whichever seat has the focus.
            c->surface().setFocusedSeat({id(c, tc.array), tc.index});
            QTest::keyClick(&c->surface(), tc.how == MenuKey ? Qt::Key_Menu : Qt::Key_F10,
                            tc.how == MenuKey ? Qt::NoModifier : Qt::ShiftModifier);
        }
        ASSERT_EQ(prompter.popupItems.size(), 1u);
        // First-round popups carry their own longer item list, so only later seats are checked
        // against `laterSeat`.
        if (tc.array != std::string("lblMain")) {
            EXPECT_EQ(prompter.popupItems[0], laterSeat);
        }
        EXPECT_EQ(prompter.popupItems[0][tc.item], "&Withdraw Player…");
        EXPECT_TRUE(prompter.asked.back().text.startsWith(QString("Withdraw %1?").arg(tc.player)))
            << prompter.asked.back().text.toStdString();
        EXPECT_TRUE(c->model().isWithdrawn(tc.player));
        EXPECT_EQ(text(c, tc.array, tc.index), tc.player) << "the seat keeps its result";
        EXPECT_EQ(c->document().undoStack().index(), steps + 1) << "one step";
        c->document().undoStack().undo();
        EXPECT_FALSE(c->model().isWithdrawn(tc.player));
        EXPECT_EQ(TournamentFile::lines(c->model()), before);
        // The No answers the save question on close. flushEvents lets the window go before the
        // next case opens its own chart.
        prompter.answers = {Answer::No};
        c->parentWidget()->close();
        flushEvents();
    }
}

// A later seat's popup: Clear Result clears as the other button always did, a popup closed
// without a choice changes nothing, and Delete clears without asking.
TEST_F(MainWindowTest, ALaterSeatsPopupClearsOnlyWhenAsked)
{
    QStringList names;
    for (int i = 1; i <= 16; ++i)
        names << QString("P%1").arg(i);
    ChartWindow* c = started("frm16de", names);
    const int main_ = id(c, "lblMain"), w1 = id(c, "lblWinner1");
    c->pressSlot(main_, 1, Qt::LeftButton, QPoint());
    c->pressSlot(main_, 3, Qt::LeftButton, QPoint());
    // -1 closes the popup without a choice, so P1's result stays and nobody is withdrawn.
    prompter.popups = {-1};
    c->pressSlot(w1, 1, Qt::RightButton, QPoint());
    EXPECT_EQ(text(c, "lblWinner1", 1), "P1");
    EXPECT_FALSE(c->model().isWithdrawn("P1"));
    // Pick 0 on a middle-button press is Clear Result on the later seat's popup, and it clears the
    // linked losers' seat as well.
    prompter.popups = {0};
    c->pressSlot(w1, 1, Qt::MiddleButton, QPoint());
    EXPECT_EQ(text(c, "lblWinner1", 1), "");
    EXPECT_EQ(text(c, "lblLoser1", 1), "") << "the drop seat of the same result";
    // Delete on the focused seat: no popup.
    const size_t popups = prompter.popupItems.size();
    // Delete acts on the focused seat. The popup count staying the same shows that it cleared P3's
    // seat without any popup.
    c->surface().setFocusedSeat({w1, 2});
    QTest::keyClick(&c->surface(), Qt::Key_Delete);
    EXPECT_EQ(prompter.popupItems.size(), popups);
    EXPECT_EQ(text(c, "lblWinner1", 2), "");
    // An empty seat has nobody to withdraw: the press clears what it always cleared.
    c->pressSlot(w1, 2, Qt::RightButton, QPoint());
    EXPECT_EQ(prompter.popupItems.size(), popups);
}

}  // namespace

namespace {

// Remove Player on a player who has played: a bye in his seat would bring back the players he
// has beaten, so the popup offers his withdrawal first.
TEST_F(MainWindowTest, RemovingAPlayerWhoHasPlayedOffersHisWithdrawalFirst)
{
    QStringList names;
    for (int i = 1; i <= 16; ++i)
        names << QString("P%1").arg(i);
    const struct Case {
        const char* what;
        int seat;
        // -2 leaves choices empty and expects nothing to be offered. The other codes choose a
        // button or close the box.
        int answer;  // Withdraw, Remove Anyway, Cancel; -1 the box closed; -2 not asked
        bool withdrawn;
        const char* seatAfter;
    } cases[] = {
        {"has not played: removed at once", 5, -2, false, "bye"},
        {"won match 1, Withdraw", 1, 0, true, "P1"},
        {"lost match 1, Withdraw", 2, 0, true, "P2"},
        {"won match 1, Remove Anyway", 1, 1, false, "bye"},
        {"won match 1, Cancel", 1, 2, false, "P1"},
        {"won match 1, the box closed", 1, -1, false, "P1"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        ChartWindow* c = started("frm16de", names);
        const int main_ = id(c, "lblMain");
        // P1 beating P2 makes seats 1 and 2 the players who have played. Seat 5 (P5) has not
        // played and is removed at once.
        c->pressSlot(main_, 1, Qt::LeftButton, QPoint());  // P1 beats P2
        const std::string player = text(c, "lblMain", tc.seat);
        const int steps = c->document().undoStack().index();
        prompter.asked.clear();
        prompter.offered.clear();
        prompter.popups = {2};  // Remove Player
        if (tc.answer != -2)
            prompter.choices = {tc.answer};
        c->pressSlot(main_, tc.seat, Qt::RightButton, QPoint());
        if (tc.answer == -2) {
            EXPECT_TRUE(prompter.offered.empty());
        } else {
            ASSERT_EQ(prompter.offered.size(), 1u);
            // Withdraw is both the first button and the default, so pressing Enter in the box
            // withdraws the player rather than removing him.
            EXPECT_EQ(prompter.offered[0].buttons, (QStringList{"Withdraw", "Remove Anyway", "Cancel"}));
            EXPECT_EQ(prompter.offered[0].defaultButton, 0);
            EXPECT_TRUE(prompter.asked[0].text.startsWith(
                QString("%1 has already played. Withdraw %1 instead?").arg(QString::fromStdString(player))))
                << prompter.asked[0].text.toStdString();
        }
        EXPECT_EQ(c->model().isWithdrawn(player), tc.withdrawn);
        EXPECT_EQ(text(c, "lblMain", tc.seat), tc.seatAfter);
        // Only a withdrawal or a seat turned to "bye" adds an undo step. Cancel, or closing the
        // box, leaves the undo index unchanged.
        const bool changed = tc.withdrawn || std::string(tc.seatAfter) == "bye";
        EXPECT_EQ(c->document().undoStack().index(), steps + (changed ? 1 : 0));
        prompter.answers = {Answer::No};
        c->parentWidget()->close();
        flushEvents();
    }
}

}  // namespace
