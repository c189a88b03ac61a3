// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "persistence/fileio.h"
#include "persistence/tournamentfile.h"
#include "tests/app/guitest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cerrno>
#include <gtest/gtest.h>
#include <random>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

// Each test gets its own temporary directory, so file names such as "old.qln" or "cup.qln" never
// meet a file left by another test.
class FileOpsTest : public GuiTest {
protected:
    QTemporaryDir dir;

    // The fault injector is reset before the base teardown, so a test that makes one write step
    // fail leaves no failing step behind for the tests after it.
    void TearDown() override
    {
        fileio::setFaultInjector({});
        GuiTest::TearDown();
    }
    QString path(const char* name) const { return dir.filePath(name); }
    // Returns an empty array when the file cannot be opened, so a missing file compares equal to
    // an empty one.
    static QByteArray bytes(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Asks ChartFile whether the chart differs from what its file holds; this can be true while
    // the document's own modified flag is false, as the shared-file test shows.
    static bool changed(ChartWindow* c) { return ChartFile::hasChanged(c->model()); }
};

}  // namespace

// Every catalog template is filled, started, recoloured and given a font, then saved and opened
// again from a copy, and every one of those settings must come back.
TEST_F(FileOpsTest, EveryTemplateSavesAndReopensAsItWas)
{
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        ChartWindow* c = main.newChartWindow(QString::fromStdString(t.name));
        QStringList names;
        for (int i = 1; i <= t.playerCount; ++i)
            names << QString("Player %1").arg(i);
        setPlayers(*c, names);
        c->surface().detailField(static_cast<int>(Detail::TourneyName))->setText("Spring = Open");
        emit c->surface().detailField(static_cast<int>(Detail::TourneyName))->textEdited("Spring = Open");
        c->surface().trackGamesBox()->setChecked(true);
        c->surface().tablesBox()->setCurrentText("12");
        c->surface().tableDescField()->setText("Court");
        // The single No answers the question that starting the tournament asks, which the find
        // tests use to keep the players in the order entered.
        prompter.answers = {Answer::No};
        main.startTournament(*c);
        // A left press on the second main seat moves Player 2 into the first winner seat; the
        // reopened chart must show that at lblWinner1 index 1.
        c->pressSlot(t.idMain, 2, Qt::LeftButton, QPoint());
        ColourSet colours = c->model().colours();
        colours[BackgroundColour] = 16777215;
        c->model().setColours(colours);
        ChartFont font;
        font.face = "DejaVu Serif";
        font.size = 9.0f;
        font.bold = true;
        c->model().setFont(font);
        c->document().fontRescaler().rescale(c->model(), 0);  // as a file saved with it opens
        const QString file = path((t.name + ".qln").c_str());
        // The chart has no file name yet, so the save asks for one and the scripted prompter
        // supplies it.
        prompter.fileNames = {file};
        main.save(*c);
        ASSERT_EQ(c->document().fileName(), file);
        EXPECT_FALSE(changed(c));

        // A copy of the same name elsewhere: the file itself would show the window it has.
        QDir(dir.path()).mkpath("again");
        const QString copy = path(("again/" + t.name + ".qln").c_str());
        ASSERT_TRUE(QFile::copy(file, copy));
        ASSERT_TRUE(main.openFile(copy));
        ChartWindow* back = main.activeChart();
        // The copy has a different path, so opening it makes a second window instead of showing
        // the first one again.
        ASSERT_NE(back, c);
        EXPECT_EQ(back->document().caption(), QString::fromStdString(t.name));
        EXPECT_EQ(back->model().detail(Detail::TourneyName), "Spring = Open");
        EXPECT_TRUE(back->document().isStarted());
        EXPECT_TRUE(back->surface().trackGamesBox()->isChecked());
        EXPECT_EQ(back->surface().tablesBox()->currentText(), "12");
        EXPECT_EQ(back->model().tableDesc(), "Table");
        EXPECT_EQ(back->model().colours(), colours);
        EXPECT_EQ(back->model().font(), font);
        EXPECT_EQ(back->model().slotText("lblWinner1", 1), "Player 2");
        EXPECT_EQ(back->model().matches(), c->model().matches()) << "recounted on opening";
        EXPECT_EQ(back->model().layout().width(), c->model().layout().width()) << "rescaled to the stored font";
        EXPECT_FALSE(changed(back));
        // The reopened chart is already started, so Start is disabled for it.
        EXPECT_FALSE(main.action("actionStart")->isEnabled());
    }
}

// Setting a control back to its saved value makes the chart unchanged again, so the check compares
// content with the file and does not count edits.
TEST_F(FileOpsTest, ChangesAfterASaveAreSeen)
{
    ChartWindow* c = main.newChartWindow("frm32de");
    prompter.fileNames = {path("x.qln")};
    main.save(*c);
    ASSERT_FALSE(changed(c));
    c->surface().trackGamesBox()->setChecked(true);
    EXPECT_TRUE(changed(c));
    c->surface().trackGamesBox()->setChecked(false);
    EXPECT_FALSE(changed(c));
    c->surface().tablesBox()->setCurrentText("3");
    EXPECT_TRUE(changed(c));
    c->surface().tablesBox()->setCurrentText("0");
    prompter.fonts = {ChartFont{"DejaVu Sans", 12.0f}};
    main.changeFont(*c);
    // Tables is set back to its saved value of 0 first, so the only difference left is the font.
    EXPECT_TRUE(changed(c)) << "a font change is not lost on close";
}

TEST_F(FileOpsTest, SaveAsWritesWhatSaveWrites)
{
    ChartWindow* c = main.newChartWindow("frm16ms");
    prompter.fileNames = {path("a.qln")};
    main.save(*c);
    prompter.fileNames = {path("b.qln")};
    main.saveAs(*c);
    EXPECT_EQ(bytes(path("a.qln")), bytes(path("b.qln")));
    // The caption follows the new file's base name, "b" for b.qln.
    EXPECT_EQ(c->document().caption(), "b");
    const size_t asked = prompter.asked.size();
    main.save(*c);  // has a name: no dialog
    // An unchanged count of questions shows that Save with a known name opened no dialog.
    EXPECT_EQ(prompter.asked.size(), asked);
}

TEST_F(FileOpsTest, OverwriteQuestion)
{
    QFile old(path("old.qln"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    ChartWindow* c = main.newChartWindow("frm16se");

    // The first name exists, so the overwrite question follows; No reopens the save dialog, which
    // takes the second name.
    prompter.fileNames = {path("old.qln"), path("other.qln")};
    prompter.answers = {Answer::No};
    main.saveAs(*c);
    // asked[0] is the save dialog and asked[1] the overwrite question.
    EXPECT_EQ(prompter.asked[1].text, "This file exists. Do you want to overwrite it?");
    EXPECT_EQ(c->document().fileName(), path("other.qln")) << "No shows the dialog again";
    EXPECT_EQ(bytes(path("old.qln")), "keep me");

    prompter.fileNames = {path("old.qln")};
    // Cancel at the overwrite question abandons the whole Save As: the old bytes and the chart's
    // name both stay.
    prompter.answers = {Answer::Cancel};
    main.saveAs(*c);
    EXPECT_EQ(bytes(path("old.qln")), "keep me");
    EXPECT_EQ(c->document().fileName(), path("other.qln"));

    prompter.fileNames = {path("old.qln")};
    prompter.answers = {Answer::Yes};
    main.saveAs(*c);
    // Yes replaces the old content with a chart file, which starts with the "2.0" header line.
    EXPECT_TRUE(bytes(path("old.qln")).startsWith("2.0\r\n"));

    // An empty name stands for a cancelled dialog; the chart keeps the name it had.
    prompter.fileNames = {QString()};  // dialog cancelled
    main.saveAs(*c);
    EXPECT_EQ(c->document().fileName(), path("old.qln"));
}

TEST_F(FileOpsTest, ClosePromptYesSavesAndCancelledSaveKeepsTheWindow)
{
    ChartWindow* c = main.newChartWindow("frm16de");
    prompter.answers = {Answer::Yes};
    prompter.fileNames = {QString()};
    // Yes to saving and then a cancelled file dialog refuses the close, leaving the one chart
    // open.
    EXPECT_FALSE(c->parentWidget()->close());
    EXPECT_EQ(main.charts().size(), 1);

    prompter.answers = {Answer::Yes};
    prompter.fileNames = {path("closing.qln")};
    EXPECT_TRUE(c->parentWidget()->close());
    // The chart list is checked only after pending events have run, once the closed window has had
    // time to be removed.
    flushEvents();
    EXPECT_TRUE(main.charts().isEmpty());
    EXPECT_TRUE(QFile::exists(path("closing.qln")));
}

TEST_F(FileOpsTest, FailedSaveKeepsTheOldFileTellsAndKeepsTheWindow)
{
    ChartWindow* c = main.newChartWindow("frm16se");
    prompter.fileNames = {path("cup.qln")};
    main.save(*c);
    const QByteArray before = bytes(path("cup.qln"));
    // The change gives the close something to save, so each close below asks and then tries to
    // write.
    setPlayers(*c, {"Changed"});
    for (fileio::Step step :
         {fileio::Step::Create, fileio::Step::Write, fileio::Step::Sync, fileio::Step::Close, fileio::Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        // The injector returns ENOSPC only at the step under test and 0 at the others, so each
        // pass fails the write at exactly one point.
        fileio::setFaultInjector([step](fileio::Step s) { return s == step ? ENOSPC : 0; });
        prompter.asked.clear();
        prompter.answers = {Answer::Yes};
        EXPECT_FALSE(c->parentWidget()->close());
        // Two questions: the save question, then the error message naming the file and the
        // system's text for ENOSPC.
        ASSERT_EQ(prompter.asked.size(), 2u);
        EXPECT_EQ(prompter.asked[1].title, "Quillon");
        EXPECT_TRUE(prompter.asked[1].text.contains("cup.qln"));
        EXPECT_TRUE(prompter.asked[1].text.contains("No space left on device"));
        // Whichever step fails, the saved file keeps its earlier bytes and the chart keeps its
        // name.
        EXPECT_EQ(bytes(path("cup.qln")), before);
        EXPECT_EQ(c->document().fileName(), path("cup.qln"));
    }
    // A failed Save As keeps the name the chart had.
    fileio::setFaultInjector([](fileio::Step s) { return s == fileio::Step::Rename ? EACCES : 0; });
    // With the rename failing, new.qln never appears and the chart stays named cup.qln.
    prompter.fileNames = {path("new.qln")};
    main.saveAs(*c);
    EXPECT_EQ(c->document().fileName(), path("cup.qln"));
    EXPECT_FALSE(QFile::exists(path("new.qln")));
}

TEST_F(FileOpsTest, BrokenFileOpensNothingAndSaysWhy)
{
    QFile f(path("broken.qln"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2.0\r\nse\r\n24\r\n");
    f.close();
    prompter.fileNames = {path("broken.qln")};
    main.open();
    EXPECT_TRUE(main.charts().isEmpty());
    // asked[0] is the open dialog and asked[1] the error.
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(prompter.asked[1].title, "Quillon");
    EXPECT_TRUE(prompter.asked[1].text.contains("broken.qln"));
    EXPECT_TRUE(prompter.asked[1].text.contains("line 3"));
    prompter.fileNames = {QString()};
    main.open();  // nothing chosen: nothing happens
    // An empty choice adds only the dialog itself to asked, with no message after it.
    EXPECT_EQ(prompter.asked.size(), 3u);
}

TEST_F(FileOpsTest, SameFileTwiceShowsItsOneWindow)
{
    ChartWindow* c = main.newChartWindow("frm16se");
    prompter.fileNames = {path("twice.qln")};
    main.save(*c);
    main.newChartWindow("frm32se");
    ASSERT_TRUE(main.openFile(path("twice.qln")));
    ASSERT_TRUE(main.openFile(path("twice.qln")));
    // The second open adds no window: the chart count stays at the first chart plus the frm32se
    // one.
    EXPECT_EQ(main.charts().size(), 2);
    // Opening the file again brings its existing window to the front.
    EXPECT_EQ(main.activeChart(), c);
}

TEST_F(FileOpsTest, ClosingAWindowWhoseFileAnotherProgramSavedOverAsks)
{
    ChartWindow* first = main.newChartWindow("frm16se");
    prompter.fileNames = {path("shared.qln")};
    main.save(*first);
    {
        std::string error;
        auto other = ChartFile::open(path("shared.qln").toStdString(), error);
        ASSERT_TRUE(other) << error;
        other->setText(other->chartTemplate().idMain, 1, "Ann");
        ASSERT_TRUE(ChartFile::save(*other, path("shared.qln").toStdString(), '.', error)) << error;
    }
    // Only the file on disk changed; the window's own history did not.
    ASSERT_FALSE(first->document().isModified()) << "its own history is still at its save";
    prompter.answers = {Answer::Cancel};
    first->parentWidget()->close();
    flushEvents();
    ASSERT_FALSE(prompter.asked.empty());
    // The close still asks, because the file no longer holds what the window shows.
    EXPECT_EQ(prompter.asked.back().text, "Would you like to save your changes to shared?");
    EXPECT_TRUE(main.charts().contains(first)) << "Cancel keeps the chart the file no longer holds";
}

namespace {

// The file chosen in the open dialog is gone before it is read, as when another program
// or a network share removes it at that moment.
class VanishingPrompter : public ScriptedPrompter {
public:
    // Returns the scripted name only after deleting that file, so the open that follows finds
    // nothing to read.
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override
    {
        const QString chosen = ScriptedPrompter::openFileName(parent, title, filter);
        QFile::remove(chosen);
        return chosen;
    }
};

}  // namespace

TEST_F(FileOpsTest, FileThatVanishesBeforeReadingOpensNothingAndSaysWhy)
{
    ChartWindow* c = main.newChartWindow("frm32se");
    prompter.fileNames = {path("gone.qln")};
    main.save(*c);
    ASSERT_TRUE(QFile::exists(path("gone.qln")));
    // The chart's own file and a copy of it elsewhere both go; the copy, which no window
    // shows, is the one chosen.
    QDir(dir.path()).mkpath("again");
    ASSERT_TRUE(QFile::copy(path("gone.qln"), path("again/gone.qln")));
    // The chart's own file is removed too, so afterwards it has no file behind it.
    ASSERT_TRUE(QFile::remove(path("gone.qln")));
    {
        VanishingPrompter vanishing;
        vanishing.fileNames = {path("again/gone.qln")};
        main.open();
        EXPECT_EQ(main.charts().size(), 1);
        ASSERT_EQ(vanishing.asked.size(), 2u);
        EXPECT_TRUE(vanishing.asked[1].text.contains("gone.qln"));
        EXPECT_TRUE(vanishing.asked[1].text.contains("No such file or directory"));
    }
    // The test's scripted prompter is installed again once the vanishing one has gone out of
    // scope.
    Prompter::install(&prompter);
    // The chart whose file went away is offered for saving when it closes.
    EXPECT_TRUE(changed(c));
    prompter.answers = {Answer::Cancel};
    EXPECT_FALSE(c->parentWidget()->close());
    // An empty answer list shows the close used the Cancel, so it asked.
    EXPECT_EQ(prompter.answers.size(), 0u);
}

TEST_F(FileOpsTest, DamagedFilesOpenAChartOrSayWhyAndNeverBringItDown)
{
    ChartWindow* c = main.newChartWindow("frm128de");
    prompter.fileNames = {path("good.qln")};
    main.save(*c);
    const QByteArray good = bytes(path("good.qln"));
    // The fixed seed makes the random file the same on every run.
    std::mt19937 rng(11);
    QByteArray random(64 * 1024, '\0');
    for (char& ch : random)
        ch = static_cast<char>(rng());
    QByteArray nul = good;
    // Adding 10, the length of "lblMain=1=", puts the inserted bytes at the start of the first
    // player's name.
    nul.insert(nul.indexOf("lblMain=1=") + 10, QByteArray("A\0B", 3));
    QByteArray longName = good;
    longName.insert(longName.indexOf("lblMain=1=") + 10, QByteArray(1 << 20, 'x'));
    const QByteArray cut = good.left(good.indexOf("lblMain=5=") + 9);  // "lblMain=5" and no text
    struct Case {
        const char* what;
        QByteArray bytes;
        bool opens;
    };
    const Case cases[] = {
        {"random bytes", random, false},
        {"a NUL byte in a name", nul, true},
        {"a name of 1 MB", longName, true},
        {"cut off in a slot line", cut, false},
        {"cut off in the header", good.left(200), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A file of its own each: an open one would only show its window again.
        const QString damaged = dir.filePath(QStringLiteral("damaged%1.qln").arg(&k - cases));
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(k.bytes);
        f.close();
        const auto before = main.charts().size();
        prompter.asked.clear();
        EXPECT_EQ(main.openFile(damaged), k.opens);
        if (k.opens) {
            ASSERT_EQ(main.charts().size(), before + 1);
            ChartWindow* opened = main.activeChart();
            // Painting the whole surface shows the odd name without stalling.
            EXPECT_FALSE(opened->surface().grab().isNull());
            EXPECT_TRUE(prompter.asked.empty());
        } else {
            EXPECT_EQ(main.charts().size(), before);
            // openFile shows no open dialog, so the error is the only question, at asked[0].
            ASSERT_EQ(prompter.asked.size(), 1u);
            EXPECT_TRUE(prompter.asked[0].text.contains(damaged));
            EXPECT_TRUE(prompter.asked[0].text.contains("line "));
        }
    }
}

TEST_F(FileOpsTest, CancelledExitLeavesEveryLaterCloseAsking)
{
    ChartWindow* first = main.newChartWindow("frm16se");
    ChartWindow* second = main.newChartWindow("frm32se");
    first->model().setDetail(Detail::TourneyName, "spring");
    second->model().setDetail(Detail::TourneyName, "autumn");

    // Exit: No for the first chart asked, Cancel at the second; both stay.
    prompter.answers = {Answer::No, Answer::Cancel};
    // Exit asks chart by chart: No for the first, then Cancel at the second stops the exit with
    // both charts still open.
    EXPECT_FALSE(main.close());
    flushEvents();
    ASSERT_EQ(main.charts().size(), 2);
    EXPECT_TRUE(prompter.answers.empty());

    // A new change in the chart answered No must still be asked about.
    first->model().setDetail(Detail::Director, "Kim");
    main.activateWindow();
    first->parentWidget()->setFocus();
    const size_t askedBefore = prompter.asked.size();
    prompter.answers = {Answer::Cancel};
    EXPECT_FALSE(first->parentWidget()->close());
    // Exactly one new question: the close asks about the first chart again instead of taking the
    // earlier No as its answer.
    EXPECT_EQ(prompter.asked.size(), askedBefore + 1);
    EXPECT_EQ(main.charts().size(), 2);
}
