// SPDX-License-Identifier: GPL-3.0-or-later
// The Table Board dock: following the active chart, call-up as an undoable step, View menu.
#include "app/chartsurface.h"
#include "app/tableboardpanel.h"
#include "app/tablesettings.h"
#include "document/chartdocument.h"
#include "tests/app/guitest.h"

#include <QAction>
#include <QComboBox>
#include <QStatusBar>
#include <QTreeWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

class TableBoardPanelTest : public GuiTest {
protected:
    void SetUp() override
    {
        // Automatic assignment is off in both the setting and the menu action, so tables are only
        // given by callUp in these tests.
        TableSettings::setAssignAutomatically(false);
        main.action("actionAssignTablesAutomatically")->setChecked(false);
        main.show();
        panel = main.findChild<TableBoardPanel*>("tableBoard");
        ASSERT_NE(panel, nullptr);
        panel->show();
    }

    // Starts a chart with players p1 to pN and the given table count typed into the surface's box;
    // the No keeps the entered order, so match 1 is p1 v p2.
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
    // One text per row, its three columns joined with " | ", so a free table reads "Table 1 | free
    // | ".
    static QStringList rows(QTreeWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            out << item->text(0) + " | " + item->text(1) + " | " + item->text(2);
        }
        return out;
    }

    TableBoardPanel* panel = nullptr;
};

TEST_F(TableBoardPanelTest, FollowsTheChartAndCallsUpAsAnUndoableStep)
{
    ChartWindow* c = started("frm16se", 16, "2");
    EXPECT_EQ(panel->document(), &c->document());
    EXPECT_EQ(rows(panel->tablesList()), (QStringList{"Table 1 | free | ", "Table 2 | free | "}));
    // Sixteen players give eight first-round matches waiting.
    ASSERT_EQ(panel->upNextList()->topLevelItemCount(), 8);
    EXPECT_EQ(rows(panel->upNextList()).front(), "1 | Match 1, round 1 | p1 v p2");

    // Call-up of the third waiting match: it gets Table 1, one step, told as a call.
    std::vector<TableCall> calls;
    QObject::connect(panel, &TableBoardPanel::called, panel,
                     [&calls](const TableCall& call) { calls.push_back(call); });
    // callUp takes a zero-based up-next position: 2 is the third match, Match 3 (p5 v p6),
    // reported below as match 2 on the first free table, Table 1.
    ASSERT_TRUE(panel->callUp(2));
    EXPECT_EQ(rows(panel->tablesList()), (QStringList{"Table 1 | Match 3, round 1 | p5 v p6", "Table 2 | free | "}));
    EXPECT_EQ(panel->upNextList()->topLevelItemCount(), 7);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].match, 2);
    EXPECT_EQ(calls[0].table, 1);
    EXPECT_EQ(calls[0].tableName, "Table 1");
    EXPECT_EQ(calls[0].matchLine, "Match 3, round 1 - p5 v p6");
    EXPECT_EQ(main.statusBar()->currentMessage(), "Call: Table 1: Match 3, round 1 - p5 v p6");
    // A result frees the table at once.
    c->pressSlot(c->model().chartTemplate().idMain, 5, Qt::LeftButton, QPoint());
    EXPECT_EQ(rows(panel->tablesList()).front(), "Table 1 | free | ");
    // Undo runs newest first: the result is undone, then the call.
    c->document().undoStack().undo();  // the result
    EXPECT_EQ(rows(panel->tablesList()).front(), "Table 1 | Match 3, round 1 | p5 v p6");
    c->document().undoStack().undo();  // the call
    EXPECT_EQ(rows(panel->tablesList()).front(), "Table 1 | free | ");
    EXPECT_EQ(panel->upNextList()->topLevelItemCount(), 8);

    // Undoing the result made match 3 playable again just now, so it waits behind the others.
    EXPECT_EQ(rows(panel->upNextList()).back(), "8 | Match 3, round 1 | p5 v p6");
    // With both tables taken there is nothing to give.
    ASSERT_TRUE(panel->callUp(0));
    ASSERT_TRUE(panel->callUp(0));
    EXPECT_FALSE(panel->callUp(0));
    // One earlier call plus the two just made; the failed call-up adds none.
    EXPECT_EQ(calls.size(), 3u);  // no call when no table is free
    EXPECT_EQ(main.statusBar()->currentMessage(), "No table is free for Match 4, round 1");
    // Eight waiting, less the two called.
    EXPECT_EQ(panel->upNextList()->topLevelItemCount(), 6);

    // Another chart made active: the board follows it; closing every chart leaves it empty.
    ChartWindow* other = started("frm16de", 16, "0");
    EXPECT_EQ(panel->document(), &other->document());
    EXPECT_EQ(panel->tablesList()->topLevelItemCount(), 0);
    EXPECT_EQ(panel->upNextList()->topLevelItemCount(), 8);
}

TEST_F(TableBoardPanelTest, ViewMenuShowsAndHidesIt)
{
    QAction* toggle = main.findChild<QAction*>("actionTableBoard");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(), "&Table Board");
    // The panel is shown in SetUp, so the first trigger hides it and the second shows it again.
    toggle->trigger();
    EXPECT_FALSE(panel->isVisible());
    toggle->trigger();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_NE(main.findChild<QAction*>("actionPrintSlips"), nullptr);
    EXPECT_NE(main.findChild<QAction*>("actionPrintCallSheet"), nullptr);
}

}  // namespace

namespace {

TEST_F(TableBoardPanelTest, TablesPopupAsksBeforeGivingABusyTable)
{
    ChartWindow* c = started("frm16se", 16, "2");
    // Match 1 is put on Table 1 first, so Table 1 is busy for the popup.
    ASSERT_TRUE(panel->callUp(0));  // match 1 on Table 1
    const ChartTemplate& t = c->model().chartTemplate();
    // Where the second match's table label sits in the tables array.
    const int label2 = t.matches[1].tableIndex;
    const struct Case {
        const char* what;
        int popup;  // the popup's item: 1 is Table 1
        std::vector<Answer> answers;
        const char* label;
    } cases[] = {
        {"a free table goes without a question", 2, {}, "Table 2"},
        {"a busy table refused", 1, {Answer::No}, "*@*"},
        {"a busy table given after a yes", 1, {Answer::Yes}, "Table 1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Before each case the label is set back to "*@*", so a refused busy table is seen as
        // nothing written.
        c->model().setText(t.idTables, label2, "*@*");
        prompter.popups = {k.popup};
        // Each case queues only the answers it needs; a free table must ask nothing, so answers
        // left over show up in the check below.
        prompter.answers.assign(k.answers.begin(), k.answers.end());
        c->clickTableLabel(label2, QPoint());
        EXPECT_EQ(c->model().text(t.idTables, label2), k.label);
        EXPECT_TRUE(prompter.answers.empty()) << "every question asked was answered";
        ASSERT_FALSE(prompter.popupItems.empty());
        // The last popup's list names Table 1 with the match that holds it.
        EXPECT_EQ(prompter.popupItems.back().value(1), "Table 1  (busy: Match 1, round 1, p1 v p2)");
    }
}

}  // namespace
