// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own behaviour: arranging windows, drops on fields, full screen, the
// Windows menu, the title, the help window's keys and where file dialogs start.
#include "app/chartarea.h"
#include "app/chartsurface.h"
#include "app/helpwindow.h"
#include "app/windowframe.h"
#include "document/chartdocument.h"
#include "engine/templatecatalog.h"
#include "render/chartstatus.h"
#include "tests/app/guitest.h"
#include "ui/filefolders.h"
#include "ui/qtprompter.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillon;

namespace {

// Drives the main window through its actions and events and checks what they do to sub-windows,
// menus, the title, full screen, the help window and file dialogs. FrameTest clears the program's
// native settings before and after each test, so remembered state such as full screen or the last
// folder is empty at the start. It also shows a 1200 by 800 window, and it saves untouched frm16se
// charts into a temporary folder so tests can open them as unmodified charts. closeAll queues one
// No answer per chart on the scripted prompter, so changed charts are dropped without a dialog.
// Each step is followed by flushEvents, so queued updates have happened before the checks run. A
// last test checks the status text a chart shows.
void clearSettings() { QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillon", "Quillon").clear(); }

class FrameTest : public GuiTest {
protected:
    // Folder for the charts written by savedChart; it and its files are removed when the fixture
    // ends.
    QTemporaryDir dir;
    void SetUp() override
    {
        // Cleared first, so values stored by an earlier test, such as full screen or the last
        // folder, are not read during this one.
        clearSettings();
        main.resize(1200, 800);
        main.show();
        flushEvents();
    }
    void TearDown() override
    {
        // GuiTest's TearDown closes the charts first; settings are cleared after it, so anything
        // written while closing is removed too.
        GuiTest::TearDown();
        clearSettings();
    }
    QString savedChart(const QString& name)
    {
        // A fresh model from the frm16se template, wrapped in a document and saved under the given
        // name; a failed save is reported with its error text, but the path is still returned.
        ChartDocument chart(std::make_unique<ChartModel>(*TemplateCatalog::byName("frm16se")));
        QString error;
        const QString path = dir.filePath(name);
        EXPECT_TRUE(chart.saveTo(path, error)) << error.toStdString();
        return path;
    }
    // A chart opened from a file of its own, so without changes.
    ChartWindow* openedChart(const QString& name)
    {
        EXPECT_TRUE(main.openFile(savedChart(name)));
        return main.activeChart();
    }
    // Closes every chart, dropping its changes.
    void closeAll()
    {
        for (ChartWindow* c : main.charts()) {
            // One No, pushed just before each close, answers the save question if that chart is
            // changed; answers left unused by unchanged charts are cleared afterwards so they
            // cannot answer a later question.
            prompter.answers.push_back(Prompter::Answer::No);
            c->parentWidget()->close();
        }
        prompter.answers.clear();
        flushEvents();
    }
};

TEST_F(FrameTest, TileAndCascadeKeepEveryChartReadableFromOneToSixCharts)
{
    const char* templates[] = {"frm16se", "frm128de", "frm32ms", "frm64se", "frm16de", "frm128se"};
    // The viewport's size at the origin is the area every sub-window's geometry must lie in.
    const QRect area(QPoint(0, 0), main.chartArea()->viewport()->size());
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // Each round starts with no charts, then opens n charts from different templates.
        closeAll();
        for (int i = 0; i < n; ++i)
            main.newChartWindow(templates[i]);
        const QList<QMdiSubWindow*> subs = main.chartArea()->subWindowList();
        ASSERT_EQ(subs.size(), n);

        main.action("actionTile")->trigger();
        flushEvents();
        for (int i = 0; i < n; ++i) {
            // Tiling must keep each chart inside the area and at least 200 by 150, and the inner
            // loop checks each pair once for overlap.
            EXPECT_TRUE(area.contains(subs[i]->geometry())) << i;
            EXPECT_GE(subs[i]->widget()->width(), 200) << i;
            EXPECT_GE(subs[i]->widget()->height(), 150) << i;
            for (int j = i + 1; j < n; ++j)
                EXPECT_FALSE(subs[i]->geometry().intersects(subs[j]->geometry())) << i << " " << j;
        }

        main.action("actionCascade")->trigger();
        flushEvents();
        QSet<int> tops;
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const QRect g = subs[i]->geometry();
            // Big enough to read part of the chart, and its title bar inside the area.
            EXPECT_GE(g.width(), ChartArea::kReadableChart.width());
            EXPECT_GE(g.height(), ChartArea::kReadableChart.height());
            EXPECT_TRUE(area.contains(g.topLeft())) << g.x() << "," << g.y();
            // Inside the area whenever it fits from where the cascade put it.
            if (g.x() + ChartArea::kReadableChart.width() <= area.width() &&
                g.y() + ChartArea::kReadableChart.height() <= area.height()) {
                EXPECT_TRUE(area.contains(g)) << g.width() << "x" << g.height();
            }
            // Collects each window's top edge; equal tops merge in the set, so a count below n
            // means two windows share a top and one title bar is hidden.
            tops << g.y();
        }
        EXPECT_EQ(tops.size(), n);  // every title bar shows
    }
    closeAll();
}

TEST_F(FrameTest, ChartFileDroppedOnATextFieldOpensAndOtherDropsTypeAsUsual)
{
    const QString file = savedChart("dropped.qln");
    ChartWindow* chart = openedChart("target.qln");
    QLineEdit* field = chart->surface().detailField(static_cast<int>(Detail::TourneyName));
    ASSERT_NE(field, nullptr);
    // The field is forced editable and enabled, so it would take a dropped chart file as text if
    // the drop were not handled as opening a file.
    field->setReadOnly(false);
    field->setEnabled(true);
    ASSERT_FALSE(chart->document().isModified());

    // Sends enter, move and drop at the field's centre, as a real drag does, and reports whether
    // the enter was accepted.
    auto drop = [&](QMimeData& data) {
        const QPoint at = field->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &event);
        flushEvents();
        return enter.isAccepted();
    };

    const QString before = field->text();
    QMimeData chartFile;
    chartFile.setUrls({QUrl::fromLocalFile(file)});
    // A local file URL naming a chart opens it as a second chart and leaves the field's text and
    // the target chart unchanged.
    EXPECT_TRUE(drop(chartFile));
    ASSERT_EQ(main.charts().size(), 2);
    EXPECT_EQ(main.charts()[1]->document().fileName(), file);
    EXPECT_EQ(field->text(), before);
    EXPECT_FALSE(chart->document().isModified());

    // Plain text still lands in the field.
    QMimeData text;
    text.setText("Spring Open");
    field->setCursorPosition(static_cast<int>(field->text().size()));
    drop(text);
    // Only containment is checked, since where in the field the text lands is not fixed by this
    // check.
    EXPECT_TRUE(field->text().contains("Spring Open")) << field->text().toStdString();
    // Dropping plain text opens no chart.
    EXPECT_EQ(main.charts().size(), 2);
    closeAll();
}

TEST_F(FrameTest, FullScreenIsRememberedUntilLeft)
{
    QAction* full = main.action("actionFullScreen");
    ASSERT_NE(full, nullptr);
    // F11 and every platform binding for QKeySequence::FullScreen must all be shortcuts of the
    // action.
    EXPECT_TRUE(full->shortcuts().contains(QKeySequence(Qt::Key_F11)));
    for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::FullScreen))
        EXPECT_TRUE(full->shortcuts().contains(k)) << k.toString().toStdString();
    auto* view = main.findChild<QMenu*>("viewMenu");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->actions().contains(full));

    // On, then off: each trigger flips the state, and a MainWindow built right after must read the
    // stored state back.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        full->trigger();
        flushEvents();
        EXPECT_EQ(bool(main.windowState() & Qt::WindowFullScreen), on);
        EXPECT_EQ(full->isChecked(), on);
        MainWindow next;
        // restoreFullScreen on the new window returns true exactly when full screen was stored as
        // on, and it also sets the window's state and the action's check mark.
        EXPECT_EQ(next.frame().restoreFullScreen(), on);
        EXPECT_EQ(bool(next.windowState() & Qt::WindowFullScreen), on);
        EXPECT_EQ(next.action("actionFullScreen")->isChecked(), on);
    }
}

TEST_F(FrameTest, WindowsMenuNumbersChartsAndCloseAllAsksForEachChangedChart)
{
    for (int i = 0; i < 11; ++i)
        main.newChartWindow("frm16se");
    // The menu's entries are read only after aboutToShow, which is emitted by hand because the
    // menu is never actually opened.
    emit main.windowsMenu()->aboutToShow();
    QStringList entries;
    // Only the checkable actions are counted as chart entries.
    for (QAction* a : main.windowsMenu()->actions())
        if (a->isCheckable())
            entries << a->text();
    ASSERT_EQ(entries.size(), 11);
    EXPECT_EQ(entries[0], "&1 Untitled1*");
    // The first nine entries carry accelerators &1 to &9 and the tenth has none; the trailing star
    // marks an unsaved chart.
    EXPECT_EQ(entries[8], "&9 Untitled9*");
    EXPECT_EQ(entries[9], "Untitled10*");
    // An ampersand in a title is doubled so it shows as a character rather than becoming an
    // accelerator; index 0 gives &1.
    EXPECT_EQ(ChartArea::windowsMenuLabel(0, "R&D"), "&1 R&&D");
    closeAll();

    const QList<ChartWindow*> charts = {openedChart("a.qln"), openedChart("b.qln"), openedChart("c.qln")};
    // Charts a and c are changed and b is left as opened, so Close All has exactly two charts to
    // ask about.
    for (ChartWindow* c : {charts[0], charts[2]}) {
        c->document().setDetail(Detail::Director, "Kim");
        c->document().finishEdit();
    }
    // Cancel at the first changed chart keeps it and the charts not asked about yet.
    prompter.asked.clear();
    prompter.answers = {Prompter::Answer::Cancel};
    main.action("actionCloseAll")->trigger();
    flushEvents();
    EXPECT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(main.charts().contains(charts[0]));
    EXPECT_TRUE(main.charts().contains(charts[2]));
    // Then No for each changed chart closes them all, asking once per changed chart.
    prompter.asked.clear();
    prompter.answers = {Prompter::Answer::No, Prompter::Answer::No};
    main.action("actionCloseAll")->trigger();
    flushEvents();
    // Two questions, one per changed chart; the unchanged chart b closes without one.
    EXPECT_EQ(prompter.asked.size(), 2u);
    EXPECT_TRUE(main.charts().isEmpty());
}

TEST_F(FrameTest, TitleNamesTheActiveChartWithItsModifiedMark)
{
    // With no chart open, the title is the program name alone.
    EXPECT_EQ(main.windowTitle(), "Quillon");
    ChartWindow* first = openedChart("Spring.qln");
    ChartWindow* second = openedChart("Autumn.qln");
    flushEvents();
    // The last opened chart is active, and its file name without the .qln suffix comes before an
    // em dash and the program name.
    EXPECT_EQ(ChartArea::plainTitle(&main), QString::fromUtf8("Autumn \u2014 Quillon"));
    EXPECT_FALSE(main.isWindowModified());
    second->document().setDetail(Detail::Director, "Kim");
    second->document().finishEdit();
    // The window's modified mark follows the active chart: it is set once Autumn changes and
    // cleared when Spring becomes active.
    EXPECT_TRUE(main.isWindowModified());
    main.chartArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    flushEvents();
    EXPECT_EQ(ChartArea::plainTitle(&main), QString::fromUtf8("Spring \u2014 Quillon"));
    EXPECT_FALSE(main.isWindowModified());
    main.newChartWindow("frm16se");
    EXPECT_EQ(ChartArea::plainTitle(&main), QString::fromUtf8("Untitled1 \u2014 Quillon"));
    // A new chart's mark matches whatever its document reports.
    EXPECT_EQ(main.isWindowModified(), main.activeChart()->document().isModified());
    closeAll();
    EXPECT_EQ(main.windowTitle(), "Quillon");
}

TEST_F(FrameTest, HelpWindowClosesWithEscapeAndTheCloseKeys)
{
    // Escape and Ctrl+W are each tried on a newly shown help window.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(key.toString().toStdString());
        HelpWindow* help = HelpWindow::showContents(&main);
        ASSERT_NE(help, nullptr);
        QApplication::setActiveWindow(help);
        // The help window must be active before the key is sent to its browser.
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        QTest::keySequence(help->browser(), key);
        flushEvents();
        EXPECT_FALSE(help->isVisible());
    }
}

TEST_F(FrameTest, SaveSuggestsTheTournamentNameOrTheCaption)
{
    // Records what the save dialog would propose.
    struct Recording : ScriptedPrompter {
        QStringList proposed;
        QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
        {
            proposed << FileFolders::SuggestedSaveName::current();
            return {};
        }
    } recording;
    // Closes every chart as closeAll does, but queues the No answers on recording.
    auto closeCharts = [&] {
        for (ChartWindow* c : main.charts()) {
            recording.answers.push_back(Prompter::Answer::No);
            c->parentWidget()->close();
        }
        recording.answers.clear();
        flushEvents();
    };
    // Title to proposed name: an empty or blank title falls back to the caption Untitled1, a slash
    // becomes a dash, and leading dots are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"Spring Open", "Spring Open.qln"}, {"", "Untitled1.qln"},      {"  ", "Untitled1.qln"},
        {"A/B Cup", "A-B Cup.qln"},         {"..hidden", "hidden.qln"},
    };
    for (const auto& [title, name] : cases) {
        SCOPED_TRACE(title);
        // Charts are closed first, so each round's new chart is captioned Untitled1, as the
        // expected names require.
        closeCharts();
        ChartWindow* chart = main.newChartWindow("frm16se");
        chart->model().setDetail(Detail::TourneyName, title);
        recording.proposed.clear();
        main.save(*chart);
        main.saveAs(*chart);
        // Both Save on a new chart and Save As ask for a name, so the same proposal must be
        // recorded twice.
        EXPECT_EQ(recording.proposed, QStringList({name, name}));
        // The suggestion is scoped: none is current once the dialogs have returned.
        EXPECT_TRUE(FileFolders::SuggestedSaveName::current().isEmpty());
    }
    closeCharts();
}

TEST_F(FrameTest, FileDialogsStartInTheFolderLastUsedElseDocuments)
{
    QTemporaryDir other;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Documents if it exists as a folder, otherwise the home folder.
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    // With the settings cleared, nothing is remembered yet, so the fallback is the start folder.
    EXPECT_EQ(FileFolders::startFolder(), fallback);

    // The real dialogs: each starts where the one before it was left.
    QtPrompter real;
    QString shownIn, shownName;
    // Queues a zero-delay timer that runs inside the dialog's own event loop. It records the
    // folder and file the dialog shows, then cancels for an empty pick or accepts the picked file.
    auto chooseIn = [&](const QString& pick) {
        QTimer::singleShot(0, [&, pick] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shownIn = dialog->directory().absolutePath();
            shownName = dialog->selectedFiles().value(0);
            if (pick.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(pick);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
    };
    const QString chart = savedChart("pick.qln");
    chooseIn(chart);
    EXPECT_EQ(real.openFileName(&main, "Quillon", "*.qln"), chart);
    EXPECT_EQ(shownIn, fallback);
    // Opening a file remembers its folder, so the next dialog starts in the temporary folder.
    EXPECT_EQ(FileFolders::startFolder(), dir.path());

    {
        // A SuggestedSaveName alive only in this scope gives the save dialog its proposed file
        // name.
        const FileFolders::SuggestedSaveName name("Spring Open.qln");
        chooseIn({});
        EXPECT_EQ(real.saveFileName(&main, "Quillon", "*.qln", "qln"), QString());
    }
    EXPECT_EQ(shownIn, dir.path());
    EXPECT_EQ(QFileInfo(shownName).fileName(), "Spring Open.qln");

    // A folder that has gone since gives way to Documents.
    QString gone;
    {
        QTemporaryDir temporary;
        gone = temporary.filePath("x.qln");
        // remember is given a file path and keeps its folder; that folder is deleted when
        // temporary leaves scope.
        FileFolders::remember(gone);
        EXPECT_EQ(FileFolders::startFolder(), temporary.path());
    }
    EXPECT_EQ(FileFolders::startFolder(), fallback);
}

TEST(ChartStatus, SaysFinishedOnceTheFirstPlaceIsFilledAndKeepsTheOtherTexts)
{
    for (const char* name : {"frm16se", "frm32de", "frm16ms"}) {
        SCOPED_TRACE(name);
        ChartModel chart(*TemplateCatalog::byName(name));
        const std::string notStarted = chart.statusText();
        EXPECT_EQ(shownStatus(chart), notStarted);
        // markStarted has not been called yet, so a name in first place does not change the shown
        // status.
        chart.setSlotText("txtPlayerFinish", 1, "Ann");  // typed in before the start
        EXPECT_EQ(shownStatus(chart), notStarted);
        chart.setSlotText("txtPlayerFinish", 1, "");
        // markStarted moves the status to kStartedText.
        chart.markStarted();
        EXPECT_EQ(shownStatus(chart), std::string(kStartedText));
        // Only a real name counts as finished: bye, blanks and empty keep the started text, while
        // Ann gives the finished text.
        const std::pair<const char*, bool> firsts[] = {{"bye", false}, {"  ", false}, {"Ann", true}, {"", false}};
        for (const auto& [first, finished] : firsts) {
            SCOPED_TRACE(first);
            chart.setSlotText("txtPlayerFinish", 1, first);
            EXPECT_EQ(shownStatus(chart), finished ? std::string(kFinishedText) : std::string(kStartedText));
            // What the file keeps does not change.
            EXPECT_EQ(chart.statusText(), std::string(kStartedText));
        }
    }
}

}  // namespace
