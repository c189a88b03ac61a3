// SPDX-License-Identifier: GPL-3.0-or-later
// The command table: menus and toolbar built from its rows, loud lookups, enabled rules.
#include "app/commandtable.h"
#include "tests/app/charthelpers.h"
#include "tests/app/guitest.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>
#include <stdexcept>

using namespace quillon;

namespace {

// Maps each action to a short name so a whole menu or toolbar can be compared as one list: a
// separator becomes "|", a submenu entry becomes its submenu's objectName, and any other action
// becomes its own objectName. For example, a menu holding a, a separator and b gives {"a", "|",
// "b"}.
QStringList names(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions)
        out << (a->isSeparator() ? QStringLiteral("|") : a->menu() ? a->menu()->objectName() : a->objectName());
    return out;
}

// The row with no id places the submenu "more" inside "main", so c reaches the menus only through
// it. Row d names no menu and appears only on the toolbar.
TEST(CommandTable, MenusAndToolbarFollowTheRows)
{
    QObject owner;
    CommandTable table;
    table.build(&owner,
                {
                    {.id = "a", .text = "A", .menu = "main", .toolbarGroup = 2},
                    {.id = "b", .text = "B", .menu = "main", .separatorBefore = true, .toolbarGroup = 4},
                    {.menu = "main", .submenu = "more"},
                    {.id = "c", .text = "C", .menu = "more"},
                    {.id = "d", .text = "D", .toolbarGroup = 2},
                    {.id = "e", .text = "E", .menu = "last", .checkable = true},
                });
    QMenuBar bar;
    // The false third field keeps "more" off the menu bar, as the first check shows. "more" is
    // still reachable through table.menu() and through the entry in "main".
    table.buildMenus(&bar, {{"main", "&Main"}, {"more", "&More", false}, {"last", "&Last"}});
    EXPECT_EQ(names(bar.actions()), (QStringList{"main", "last"})) << "a submenu stays off the bar";
    EXPECT_EQ(names(table.menu("main")->actions()), (QStringList{"a", "|", "b", "more"}));
    EXPECT_EQ(names(table.menu("more")->actions()), (QStringList{"c"}));
    EXPECT_EQ(table.menu("main")->actions().first()->text(), "A");
    EXPECT_TRUE(table.action("e")->isCheckable());
    EXPECT_FALSE(table.action("d")->isCheckable());

    // Groups 2 and 4 are two steps apart, so two separators fall between d and b. c and e have no
    // toolbar group and stay off.
    QToolBar toolbar;
    table.fillToolbar(&toolbar);
    // Group order, table order within a group, one separator for each step between groups.
    EXPECT_EQ(names(toolbar.actions()), (QStringList{"a", "d", "|", "|", "b"}));
}

// find() reports an unknown id with nullptr, while action() and menu() throw std::out_of_range for
// it.
TEST(CommandTable, UnknownNamesFailLoudly)
{
    QObject owner;
    CommandTable table;
    table.build(&owner, {{.id = "known", .text = "Known", .menu = "menu"}});
    QMenuBar bar;
    table.buildMenus(&bar, {{"menu", "Menu"}});
    EXPECT_NE(table.find("known"), nullptr);
    EXPECT_EQ(table.find("unknown"), nullptr);
    EXPECT_THROW(table.action("unknown"), std::out_of_range);
    EXPECT_THROW(table.menu("unknown"), std::out_of_range);
    EXPECT_EQ(table.find("unknown"), nullptr) << "a failed lookup adds nothing";

    // Two rows with the same id in one build throw std::logic_error.
    CommandTable twice;
    EXPECT_THROW(twice.build(&owner, {{.id = "x", .text = "X"}, {.id = "x", .text = "Y"}}), std::logic_error);
    // A row naming a menu the window does not have.
    CommandTable lost;
    lost.build(&owner, {{.id = "y", .text = "Y", .menu = "nowhere"}});
    EXPECT_THROW(lost.buildMenus(&bar, {{"menu", "Menu"}}), std::out_of_range);
}

// A checkable action flips its checked state before run is called, so the first trigger passes
// true and the second passes false.
TEST(CommandTable, RowsRunTheirCommandWithTheCheckedState)
{
    QObject owner;
    CommandTable table;
    std::vector<bool> seen;
    table.build(&owner,
                {{.id = "toggle", .text = "T", .checkable = true, .run = [&](bool on) { seen.push_back(on); }}});
    table.action("toggle")->trigger();
    table.action("toggle")->trigger();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Uses the GuiTest fixture for the main window and the prompter the rules test needs.
class CommandRulesTest : public GuiTest {};

TEST_F(CommandRulesTest, EnabledRulesFollowTheActiveChart)
{
    QObject owner;
    CommandTable table;
    table.build(&owner,
                {{.id = "always", .text = "1", .enabledWhen = EnabledWhen::Always},
                 {.id = "chart", .text = "2", .enabledWhen = EnabledWhen::Chart},
                 {.id = "notStarted", .text = "3", .enabledWhen = EnabledWhen::NotStarted},
                 {.id = "started", .text = "4", .enabledWhen = EnabledWhen::Started}});
    // Both charts come from the same template; only "playing" is given players and started.
    ChartWindow* fresh = main.newChartWindow("frm16se");
    ChartWindow* playing = main.newChartWindow("frm16se");
    QStringList players;
    for (int i = 1; i <= 16; ++i)
        players << QString("p%1").arg(i);
    setPlayers(*playing, players);
    // The queued No is the answer to the question startTournament asks.
    prompter.answers.push_back(Prompter::Answer::No);  // entered order
    main.startTournament(*playing);
    ASSERT_TRUE(playing->document().isStarted());

    // One row per chart state, with the enabled state expected from each rule. With a null chart
    // all three rules switch off.
    struct Case {
        const char* state;
        const ChartDocument* chart;
        bool chartOn, notStartedOn, startedOn;
    };
    for (const Case& c :
         {Case{"no chart", nullptr, false, false, false}, Case{"not started", &fresh->document(), true, true, false},
          Case{"started", &playing->document(), true, false, true}}) {
        // "always" is its owner's to set: the rules leave it as it is.
        table.action("always")->setEnabled(false);
        table.updateEnabled(c.chart);
        EXPECT_FALSE(table.action("always")->isEnabled()) << c.state;
        EXPECT_EQ(table.action("chart")->isEnabled(), c.chartOn) << c.state;
        EXPECT_EQ(table.action("notStarted")->isEnabled(), c.notStartedOn) << c.state;
        EXPECT_EQ(table.action("started")->isEnabled(), c.startedOn) << c.state;
    }
}

// main.action() behaves like CommandTable::action(): a misspelt name throws instead of returning
// nullptr.
TEST_F(CommandRulesTest, TheMainWindowRefusesAnUnknownCommand)
{
    EXPECT_NE(main.action("actionSave"), nullptr);
    EXPECT_THROW(main.action("actionSvae"), std::out_of_range);
}

}  // namespace
