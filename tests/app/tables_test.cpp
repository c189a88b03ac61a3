// SPDX-License-Identifier: GPL-3.0-or-later
// Tournament > Assign Free Tables and Assign Tables Automatically.
#include "app/chartsurface.h"
#include "app/tablesettings.h"
#include "engine/indexing.h"
#include "tests/app/guitest.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

// Each test starts from a shown main window with automatic table assignment off, both in the
// stored program setting and in the checkable menu action, so a test that switches it on cannot
// leak into the next one.
class TableAssignmentTest : public GuiTest {
protected:
    void SetUp() override
    {
        TableSettings::setAssignAutomatically(false);
        main.action("actionAssignTablesAutomatically")->setChecked(false);
        main.show();
    }
    void TearDown() override
    {
        GuiTest::TearDown();
        // The setting is kept in the user's settings store, as the automatic-assignment test reads
        // back, so it is switched off again after the base teardown.
        TableSettings::setAssignAutomatically(false);
    }

    // The tables box is set before the start, so a start with the switch on can already hand out
    // tables. The queued No answers the question the start asks.
    ChartWindow* started(const char* templ, int players, const char* tables)
    {
        ChartWindow* c = main.newChartWindow(templ);
        QStringList names;
        for (int i = 1; i <= players; ++i)
            names << QString("p%1").arg(i);
        setPlayers(*c, names);
        c->surface().tablesBox()->setCurrentText(tables);
        prompter.answers.push_back(Answer::No);  // entered order
        main.startTournament(*c);
        return c;
    }
    // The table label of the match of lblMain seats 2k-1 and 2k.
    static std::string firstRoundTable(ChartWindow* c, int k)
    {
        const ChartTemplate& t = c->model().chartTemplate();
        // k is 1-based: k=1 reads matches[0], the match of seats 1 and 2. Its label comes from the
        // idTables texts at the match's tableIndex, and "*@*" is what the tests see for a match
        // without a table.
        return c->model().text(t.idTables, at(t.matches, k - 1).tableIndex);
    }
    void pressFirstRound(ChartWindow* c, int seat)
    {
        // Seats 2k-1 and 2k belong to match k, so pressing seat 3 settles match 2, as the tests
        // below rely on.
        c->pressSlot(c->model().chartTemplate().idMain, seat, Qt::LeftButton, QPoint());
    }
    bool assignEnabled() const { return main.action("actionAssignTables")->isEnabled(); }
};

TEST_F(TableAssignmentTest, TheCommandsStandInTheTournamentMenu)
{
    QMenu* tournament = main.menuBar()->findChild<QMenu*>("tournamentMenu");
    ASSERT_NE(tournament, nullptr);
    QStringList entries;
    for (QAction* a : tournament->actions())
        entries << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(
        entries,
        (QStringList{"&Players", "&Start", "&Withdraw Player…", "S&tandings", "-", "&Record Result…",
                     "Assign &Free Tables", "Assign Tables &Automatically", "-", "&Edit Colors", "&Change Font"}));
    EXPECT_TRUE(main.action("actionAssignTablesAutomatically")->isCheckable());
    EXPECT_FALSE(main.action("actionAssignTablesAutomatically")->isChecked()) << "off until switched on";
}

// Sixteen players make eight first-round matches. With three tables, matches 1 to 3 get Table 1 to
// 3 and match 4 stays without a table.
TEST_F(TableAssignmentTest, AssignFreeTablesNeedsAStartedChartWithTables)
{
    EXPECT_FALSE(assignEnabled()) << "no chart";
    ChartWindow* fresh = main.newChartWindow("frm16se");
    fresh->surface().tablesBox()->setCurrentText("3");
    EXPECT_FALSE(assignEnabled()) << "not started";

    ChartWindow* c = started("frm16se", 16, "0");
    EXPECT_FALSE(assignEnabled()) << "no tables";
    c->surface().tablesBox()->setCurrentText("3");
    EXPECT_TRUE(assignEnabled());

    // The spy counts document changes, so a second trigger with no free table must leave the count
    // at 1.
    QSignalSpy changed(&c->document(), &ChartDocument::changed);
    main.action("actionAssignTables")->trigger();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(c->document().isModified());
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(firstRoundTable(c, k), "Table " + std::to_string(k));
    EXPECT_EQ(firstRoundTable(c, 4), "*@*");

    // Nothing to give: no change at all.
    main.action("actionAssignTables")->trigger();
    EXPECT_EQ(changed.count(), 1);

    // The result of match 2 frees Table 2 for match 4.
    pressFirstRound(c, 3);
    // A result frees a table, but with the switch off nothing is handed out until the command
    // runs. The finished match 2 keeps its "Table 2" label.
    EXPECT_EQ(firstRoundTable(c, 4), "*@*") << "the switch is off";
    main.action("actionAssignTables")->trigger();
    EXPECT_EQ(firstRoundTable(c, 2), "Table 2");
    EXPECT_EQ(firstRoundTable(c, 4), "Table 2");
}

// Two tables on a 16-player chart: switching on writes "1" to the stored key, but it changes no
// label until a result. Settling match 1 then lets Tables 1 and 2 go to matches 2 and 3, and match
// 1 itself gets none.
TEST_F(TableAssignmentTest, AutomaticAssignmentIsAProgramSettingForEveryChart)
{
    ChartWindow* before = started("frm16se", 16, "2");
    main.action("actionAssignTablesAutomatically")->trigger();
    EXPECT_TRUE(TableSettings::assignAutomatically());
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Quillon", "Quillon");
        EXPECT_EQ(s.value("Tables/Assign Automatically").toString(), "1");
    }
    EXPECT_EQ(firstRoundTable(before, 1), "*@*") << "switching on changes no chart";
    pressFirstRound(before, 1);
    EXPECT_EQ(firstRoundTable(before, 2), "Table 1");
    EXPECT_EQ(firstRoundTable(before, 3), "Table 2");

    // A chart made afterwards, and a main window started afterwards, follow the setting.
    ChartWindow* after = started("frm32de", 32, "4");
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(firstRoundTable(after, k), "Table " + std::to_string(k)) << "given at the start";
    {
        // A new main window takes its check mark from the stored setting.
        MainWindow another;
        EXPECT_TRUE(another.action("actionAssignTablesAutomatically")->isChecked());
    }

    // A second trigger toggles the setting off, so the next freed table leaves match 5 without
    // one.
    main.action("actionAssignTablesAutomatically")->trigger();
    EXPECT_FALSE(TableSettings::assignAutomatically());
    pressFirstRound(after, 1);
    EXPECT_EQ(firstRoundTable(after, 5), "*@*");
}

}  // namespace
