// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/aboutdialog.h"
#include "app/chartwindow.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "app/optionsdialog.h"
#include "app/splashscreen.h"
#include "app/startup.h"
#include "app/startupsettings.h"
#include "app/welcomedialog.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "tests/app/scriptedprompter.h"
#include "tests/app/startupwindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <optional>

using namespace quillon;
using namespace std::chrono_literals;

namespace {

void clearSettings()
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Quillon", "Quillon");
    s.clear();
}

void storeRaw(const QString& key, const std::optional<QString>& text)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Quillon", "Quillon");
    s.beginGroup("StartUp");
    if (text)
        s.setValue(key, *text);
    else
        s.remove(key);
}

std::optional<QString> readRaw(const QString& key)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Quillon", "Quillon");
    s.beginGroup("StartUp");
    if (!s.contains(key))
        return std::nullopt;
    return s.value(key).toString();
}

const char* const kChartCommands[] = {"actionClose",       "actionSave",    "actionSaveAs",
                                      "actionCreateImage", "actionPrint",   "actionPlayers",
                                      "actionStart",       "actionColours", "actionChangeFont"};
const char* const kAlwaysEnabled[] = {"actionNew",     "actionOpen",         "actionExit", "actionPayout",
                                      "actionOptions", "actionHelpContents", "actionAbout"};

class StartUpTest : public ::testing::Test {
protected:
    ScriptedPrompter prompter;
    MainWindow main;
    QTemporaryDir dir;
    // Both waits cut to a millisecond, so start-up runs return at once in the tests that don't
    // time the splash.
    const StartUp::Timing quick{1ms, 1ms};

    void SetUp() override { clearSettings(); }
    // Closes any welcome or format dialog left open, then every chart, queuing a No for the save
    // question each close may raise, then carries out the posted deletions before the settings are
    // wiped.
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "welcomeDialog" || w->objectName() == "newTournamentDialog")
                w->close();
        for (ChartWindow* c : main.charts()) {
            prompter.answers.push_back(Prompter::Answer::No);
            c->parentWidget()->close();
        }
        // Answers not used up, since an unchanged chart asks nothing, are dropped so they can't
        // answer a question in the next test.
        prompter.answers.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clearSettings();
    }

    // Writes a new, unstarted frm16de chart into the temporary directory and returns its path; a
    // failed save fails the test with the error text but the path is still returned.
    QString savedChart(const QString& fileName)
    {
        ChartModel model(*TemplateCatalog::byName("frm16de"));
        const QString path = dir.filePath(fileName);
        std::string error;
        EXPECT_TRUE(ChartFile::save(model, path.toStdString(), '.', error)) << error;
        return path;
    }

    void expectNoChartCommands()
    {
        EXPECT_TRUE(main.charts().isEmpty());
        for (const char* name : kChartCommands)
            EXPECT_FALSE(main.action(name)->isEnabled()) << name;
        for (const char* name : kAlwaysEnabled)
            EXPECT_TRUE(main.action(name)->isEnabled()) << name;
    }
};

TEST_F(StartUpTest, FirstStartShowsSplashThenMainWindowThenWelcome)
{
    ShowRecorder recorder;
    // Starts true and false the other way round from what is expected, so the checks fail if the
    // timer never fired.
    bool mainUpDuringSplash = true;
    bool splashUpAtFirst = false;
    // Fires inside the splash's first wait: the splash is up, the main window not yet.
    QTimer::singleShot(0, [&] {
        splashUpAtFirst = openWindow<SplashScreen>("splashScreen") != nullptr;
        mainUpDuringSplash = main.isVisible();
    });
    // The first wait of 50ms is long enough for the zero timer to fire while the splash is
    // waiting.
    StartUp::run(main, {}, {50ms, 1ms});

    EXPECT_TRUE(splashUpAtFirst);
    EXPECT_FALSE(mainUpDuringSplash);
    // The recorder keeps Show events in arrival order, so this checks sequence as well as
    // presence.
    EXPECT_EQ(recorder.shown, QStringList({"splashScreen", "mainWindow", "welcomeDialog"}));
    EXPECT_EQ(openWindow<SplashScreen>("splashScreen"), nullptr);
    WelcomeDialog* welcome = openWindow<WelcomeDialog>("welcomeDialog");
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isModal());
    EXPECT_EQ(welcome->windowTitle(), "Quillon");
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(StartUpTest, BothOptionsTickedShowsNeitherAndOnlyTheAlwaysEnabledCommands)
{
    {
        OptionsDialog options(&main);
        // A ticked box means don't show; OK is what stores it, and the scope closes the dialog
        // before start-up runs.
        options.chkSplash()->setChecked(true);
        options.chkWelcome()->setChecked(true);
        QTest::mouseClick(options.okButton(), Qt::LeftButton);
    }
    ShowRecorder recorder;
    StartUp::run(main, {}, quick);

    // Neither the splash nor the welcome dialog appears, and with no chart open only the
    // always-enabled commands are on.
    EXPECT_EQ(recorder.shown, QStringList({"mainWindow"}));
    EXPECT_TRUE(main.isVisible());
    expectNoChartCommands();
}

TEST_F(StartUpTest, ACommandLineFileSkipsSplashAndWelcome)
{
    // One name with a space, so that rejoining split arguments can be tested.
    const QString plain = savedChart("Spring.qln");
    const QString spaced = savedChart("Spring Open.qln");
    struct Case {
        QStringList args;
        QString opened;  // empty: nothing opened
    };
    // Each case's args are as the shell would hand them over: quoted, with a leading quote only,
    // or split at the space.
    const Case cases[] = {
        {{plain}, plain},
        {{'"' + plain + '"'}, plain},
        {{'"' + plain}, plain},
        // The shell split the unquoted name; joined with spaces it is one path again.
        {spaced.split(' '), spaced},
        {{'"' + spaced.section(' ', 0, 0), spaced.section(' ', 1) + '"'}, spaced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join('|').toStdString());
        // A fresh window per case, so each case starts with no charts and its own show order.
        MainWindow window;
        ShowRecorder recorder;
        StartUp::run(window, c.args, quick);
        EXPECT_EQ(recorder.shown, QStringList({"mainWindow"}));
        // Exactly one chart opens for every case.
        ASSERT_EQ(window.charts().size(), 1);
        EXPECT_EQ(window.activeChart()->document().fileName(), c.opened);
        EXPECT_TRUE(window.action("actionSave")->isEnabled());
        for (ChartWindow* chart : window.charts())
            chart->parentWidget()->close();  // unchanged since opened: no question
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StartUpTest, ALoneQuoteOnTheCommandLineIsNoPathButSkipsSplashAndWelcome)
{
    // At most one quote comes off each end, so a lone quote or a pair of quotes leaves an empty
    // path, as does no argument at all.
    EXPECT_EQ(StartUp::commandLinePath({"\""}), "");
    EXPECT_EQ(StartUp::commandLinePath({"\"\""}), "");
    EXPECT_EQ(StartUp::commandLinePath({}), "");
    // Only one quote comes off each end.
    EXPECT_EQ(StartUp::commandLinePath({"\"\"a.qln\"\""}), "\"a.qln\"");

    // Both settings on: a command line of any kind still skips them.
    ShowRecorder recorder;
    // The empty path opens nothing and asks nothing, yet any argument at all still skips both
    // windows.
    StartUp::run(main, {"\""}, quick);
    EXPECT_EQ(recorder.shown, QStringList({"mainWindow"}));
    EXPECT_TRUE(main.charts().isEmpty());
    EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(StartUpTest, DismissingTheSplashEarlyStillBringsUpAWorkingMainWindow)
{
    // Welcome off, so start-up ends once the main window is up.
    StartUpSettings::setShowWelcome(false);
    // Long waits: only the dismissal can end them in reasonable time.
    const StartUp::Timing slow{60s, 60s};
    const std::pair<const char*, std::function<void(SplashScreen*)>> ways[] = {
        {"key press", [](SplashScreen* s) { QTest::keyClick(s, Qt::Key_Space); }},
        {"click on the frame", [](SplashScreen* s) { QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(3, 3)); }},
    };
    for (const auto& [how, dismiss] : ways) {
        SCOPED_TRACE(how);
        MainWindow window;
        // Disabled beforehand, so finding it enabled afterwards shows that start-up enabled it.
        window.setEnabled(false);
        bool closedAtOnce = false;
        // The structured binding is copied into the lambda through an init-capture.
        QTimer::singleShot(0, [&, dismiss = dismiss] {
            SplashScreen* splash = openWindow<SplashScreen>("splashScreen");
            ASSERT_NE(splash, nullptr);
            EXPECT_FALSE(window.isVisible());
            dismiss(splash);
            // Read straight after the dismissal, before any event-loop turn, so the splash must
            // hide at once.
            closedAtOnce = !splash->isVisible();
        });
        // With 60-second waits, this returns in test time only if the dismissal ends the wait.
        StartUp::run(window, {}, slow);
        EXPECT_TRUE(closedAtOnce);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.isEnabled());
        EXPECT_EQ(openWindow<SplashScreen>("splashScreen"), nullptr);
    }
}

TEST_F(StartUpTest, SplashShowsProductPlatformAndVersionAndIgnoresClicksOnItsTexts)
{
    SplashScreen splash;
    splash.show();
    QStringList texts;
    for (QLabel* l : splash.findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains("Quillon"));
    EXPECT_TRUE(texts.contains("For Linux"));
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    // The minor number carries a leading zero, as the version-text test below shows.
    EXPECT_TRUE(QRegularExpression("^Version \\d+\\.0\\d+\\.\\d+$").match(splash.lblVersion()->text()).hasMatch())
        << splash.lblVersion()->text().toStdString();

    QLabel* version = splash.lblVersion();
    // A click on a text label is ignored; the click near the frame's bottom-left corner below does
    // dismiss it.
    QTest::mouseClick(version, Qt::LeftButton, {}, version->rect().center());
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(splash.dismissed());
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(2, splash.height() - 3));
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(splash.dismissed());
}

TEST_F(StartUpTest, VersionLineHasAZeroBeforeTheMinorNumber)
{
    // The 0 goes before the minor number whatever its width, so 12 becomes 012 rather than staying
    // two digits.
    const std::tuple<int, int, int, const char*> cases[] = {
        {3, 0, 0, "Version 3.00.0"},
        {3, 1, 7, "Version 3.01.7"},
        {4, 12, 0, "Version 4.012.0"},
    };
    for (const auto& [major, minor, revision, text] : cases)
        EXPECT_EQ(SplashScreen::versionText(major, minor, revision), text);
}

TEST_F(StartUpTest, WelcomeDialogUpdatesTheMenusHoweverItCloses)
{
    const QString file = savedChart("Final.qln");
    // Splash off, so run goes straight to the main window and the welcome dialog.
    StartUpSettings::setShowSplash(false);
    enum class Way { CloseButton, Escape, Create, Enter, Open, OpenCancelled };
    const std::pair<const char*, Way> ways[] = {
        {"close button", Way::CloseButton}, {"escape", Way::Escape}, {"create", Way::Create},
        {"enter, the default", Way::Enter}, {"open", Way::Open},     {"open, dialog cancelled", Way::OpenCancelled}};
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        MainWindow window;
        // Each way runs on its own window so charts and action states don't carry over.
        StartUp::run(window, {}, quick);
        WelcomeDialog* welcome = openWindow<WelcomeDialog>("welcomeDialog");
        ASSERT_NE(welcome, nullptr);
        // Out of step on purpose: only a fresh menu update puts these right.
        for (const char* command : kChartCommands)
            window.action(command)->setEnabled(true);

        switch (way) {
        case Way::CloseButton:
            welcome->close();
            break;
        case Way::Escape:
            QTest::keyClick(welcome, Qt::Key_Escape);
            break;
        case Way::Create:
            QTest::mouseClick(welcome->createButton(), Qt::LeftButton);
            break;
        case Way::Enter:
            QTest::keyClick(welcome, Qt::Key_Return);
            break;
        case Way::Open:
            // The prompter hands this name to the open dialog; each pushed name must be used up,
            // as checked at the end.
            prompter.fileNames.push_back(file);
            QTest::mouseClick(welcome->openButton(), Qt::LeftButton);
            break;
        case Way::OpenCancelled:
            // An empty name makes the open come back with nothing chosen, so no chart opens.
            prompter.fileNames.push_back(QString());
            QTest::mouseClick(welcome->openButton(), Qt::LeftButton);
            break;
        }
        // Lets anything the closing welcome queued, such as the format dialog, appear before the
        // checks.
        QApplication::processEvents();
        EXPECT_EQ(openWindow<WelcomeDialog>("welcomeDialog"), nullptr);
        // Create and Enter, which presses the default create button, both lead on to the format
        // dialog; the other ways don't.
        EXPECT_EQ(openWindow<QDialog>("newTournamentDialog") != nullptr, way == Way::Create || way == Way::Enter);
        if (way == Way::Open) {
            ASSERT_EQ(window.charts().size(), 1);
            EXPECT_EQ(window.activeChart()->document().fileName(), file);
            EXPECT_TRUE(window.action("actionSave")->isEnabled());
            // Start is enabled because the saved chart was never started.
            EXPECT_TRUE(window.action("actionStart")->isEnabled());
            window.charts().front()->parentWidget()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            EXPECT_TRUE(window.charts().isEmpty());
            for (const char* command : kChartCommands)
                EXPECT_FALSE(window.action(command)->isEnabled()) << command;
        }
        if (QWidget* format = openWindow<QDialog>("newTournamentDialog"))
            format->close();
        EXPECT_TRUE(prompter.fileNames.empty());
    }
}

TEST_F(StartUpTest, OptionsRoundTripThroughTheSettingsOnOkOnly)
{
    // The boxes say don't show while the stored keys say show, so each stored text is the inverse:
    // ticked stores "0".
    const std::tuple<bool, bool, const char*, const char*> cases[] = {
        // don't show welcome, don't show splash -> stored Show Welcome, Show Splash
        {false, false, "1", "1"},
        {true, false, "0", "1"},
        {false, true, "1", "0"},
        {true, true, "0", "0"},
    };
    for (const auto& [noWelcome, noSplash, welcomeText, splashText] : cases) {
        SCOPED_TRACE(testing::Message() << noWelcome << noSplash);
        {
            OptionsDialog options;
            // The dialog's title is checked as it stands.
            EXPECT_EQ(options.windowTitle(), "Vantor Options");
            options.chkWelcome()->setChecked(noWelcome);
            options.chkSplash()->setChecked(noSplash);
            QTest::mouseClick(options.okButton(), Qt::LeftButton);
            // OK both stores and closes the dialog.
            EXPECT_FALSE(options.isVisible());
        }
        EXPECT_EQ(readRaw("Show Welcome"), welcomeText);
        EXPECT_EQ(readRaw("Show Splash"), splashText);
        EXPECT_EQ(StartUpSettings::showWelcome(), !noWelcome);
        EXPECT_EQ(StartUpSettings::showSplash(), !noSplash);

        // A new dialog reads the store again, so its boxes show what OK wrote.
        OptionsDialog reopened;
        EXPECT_EQ(reopened.chkWelcome()->isChecked(), noWelcome);
        EXPECT_EQ(reopened.chkSplash()->isChecked(), noSplash);

        // Changing the boxes and leaving by the close button stores nothing.
        reopened.show();
        reopened.chkWelcome()->setChecked(!noWelcome);
        reopened.chkSplash()->setChecked(!noSplash);
        // Leaving by close discards the changed boxes; the stored texts stay as OK left them.
        reopened.close();
        EXPECT_EQ(readRaw("Show Welcome"), welcomeText);
        EXPECT_EQ(readRaw("Show Splash"), splashText);
    }
}

TEST_F(StartUpTest, AnAbsentOrNonNumericSettingCountsAsOn)
{
    // Text read as a whole number is on only when it is 1, so 2 and -1 are off; anything not a
    // whole number counts as on, like absence, including empty, 1.5 and off.
    const std::pair<std::optional<QString>, bool> cases[] = {
        {std::nullopt, true}, {"1", true}, {"0", false},  {"2", false},  {"-1", false},
        {"yes", true},        {"", true},  {"1.5", true}, {"off", true}, {" 1 ", true},
    };
    for (const auto& [text, on] : cases) {
        SCOPED_TRACE(text.value_or("(absent)").toStdString());
        storeRaw("Show Splash", text);
        storeRaw("Show Welcome", text);
        EXPECT_EQ(StartUpSettings::showSplash(), on);
        EXPECT_EQ(StartUpSettings::showWelcome(), on);
        OptionsDialog options;
        // The boxes show the inverse of the getters, ticked meaning off.
        EXPECT_EQ(options.chkSplash()->isChecked(), !on);
        EXPECT_EQ(options.chkWelcome()->isChecked(), !on);
    }

    // And start-up acts on it: a damaged welcome setting still brings the welcome dialog.
    storeRaw("Show Splash", "0");
    // "0" turns the splash off, while "maybe" counts as on, so the welcome still appears.
    storeRaw("Show Welcome", "maybe");
    ShowRecorder recorder;
    StartUp::run(main, {}, quick);
    EXPECT_EQ(recorder.shown, QStringList({"mainWindow", "welcomeDialog"}));
}

TEST_F(StartUpTest, AboutBoxShowsVersionAndOpensTheWebPage)
{
    QList<QUrl> opened;
    // Replaces the URL opener so no browser starts; returning true reports the open as done.
    AboutDialog::setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    AboutDialog about(&main);
    about.show();
    EXPECT_EQ(about.windowTitle(), "About");
    QStringList texts;
    for (QLabel* l : about.findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains("Quillon"));
    // The project's one version, in full, and the copyright line.
    EXPECT_TRUE(texts.contains(QStringLiteral("Version " QUILLON_PROJECT_VERSION))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8(QUILLON_PROJECT_COPYRIGHT))) << texts.join('|').toStdString();
    // The ampersand marks the button's keyboard mnemonic.
    EXPECT_EQ(about.okButton()->text(), "&OK");
    // About Qt opens the toolkit's own box over the about box.
    QString aboutQtTitle;
    // The About Qt box is modal and blocks inside the click below, so this zero timer runs from
    // its event loop, notes its title and closes it; the about box itself is skipped.
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget(); box && box != &about) {
            aboutQtTitle = box->windowTitle();
            box->close();
        }
    });
    QTest::mouseClick(about.aboutQtButton(), Qt::LeftButton);
    EXPECT_TRUE(aboutQtTitle.contains("Qt")) << aboutQtTitle.toStdString();
    auto* licence = about.findChild<QLabel*>("lblLicense");
    ASSERT_NE(licence, nullptr);
    EXPECT_TRUE(licence->text().contains("GNU General Public License, version 3 or later"));

    // Emitting the label's signal sends the home page through the opener set above, recorded in
    // opened.
    emit about.link()->linkActivated(AboutDialog::homePage().toString());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), AboutDialog::homePage());
    EXPECT_EQ(opened.front().scheme(), "https");
    // The default opener is put back so later tests don't record into a dead list.
    AboutDialog::setUrlOpener({});

    QTest::mouseClick(about.okButton(), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(StartUpTest, HelpOpensOnItsFirstPageAndEveryLinkOfTheGuideLeadsToAPage)
{
    HelpWindow* help = HelpWindow::showContents(&main);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // Both a new window and showContents later open on homeUrl.
    EXPECT_EQ(help->browser()->source(), HelpWindow::homeUrl());
    EXPECT_EQ(help->browser()->documentTitle(), "Contents");
    EXPECT_TRUE(help->browser()->toPlainText().contains("Quillon user guide"));

    // Follow every page the contents names, and every link on those pages.
    QStringList pages{HelpWindow::homeUrl().toString()};
    // A breadth-first crawl: pages grows while it is walked, so an index loop reaches every page
    // found, each once.
    for (int i = 0; i < pages.size(); ++i) {
        help->showPage(pages[i]);
        SCOPED_TRACE(pages[i].toStdString());
        EXPECT_FALSE(help->browser()->toPlainText().contains("Page not found"));
        EXPECT_FALSE(help->browser()->documentTitle().isEmpty());
        const QString html = help->browser()->toHtml();
        // Takes only links ending in .html with no fragment, so in-page anchors and other targets
        // aren't followed.
        const QRegularExpression href("href=\"([^\"#]+\\.html)\"");
        for (auto it = href.globalMatch(html); it.hasNext();) {
            // Resolved against the current page and turned into text, so the same page reached by
            // different relative links is queued once.
            const QString target = help->browser()->source().resolved(QUrl(it.next().captured(1))).toString();
            if (!pages.contains(target))
                pages << target;
        }
        const QRegularExpression img("<img src=\"([^\"]+)\"");
        for (auto it = img.globalMatch(html); it.hasNext();) {
            const QUrl picture = help->browser()->source().resolved(QUrl(it.next().captured(1)));
            // Each picture must exist as a Qt resource, reached by a ':' before its resolved path.
            EXPECT_TRUE(QFile::exists(':' + picture.path())) << picture.toString().toStdString();
        }
    }
    EXPECT_GE(pages.size(), 10);

    // An unknown page shows a not-found text that names the page asked for.
    help->showPage("nosuch.html");
    EXPECT_TRUE(help->browser()->toPlainText().contains("Page not found"));
    EXPECT_TRUE(help->browser()->toPlainText().contains("nosuch.html"));

    // Contents again reuses the window and goes back to the first page.
    EXPECT_EQ(HelpWindow::showContents(&main), help);
    EXPECT_EQ(help->browser()->source(), HelpWindow::homeUrl());
    help->close();
}

}  // namespace
