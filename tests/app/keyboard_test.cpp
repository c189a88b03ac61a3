// SPDX-License-Identifier: GPL-3.0-or-later
// The chart without a mouse: keys through the real window, Record Result, the accessible
// tree, and the order Tab takes.
#include "app/aboutdialog.h"
#include "app/chartaccessibility.h"
#include "app/chartcolorsdialog.h"
#include "app/chartkeyboard.h"
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/chartzoom.h"
#include "app/mainwindow.h"
#include "app/newtournamentdialog.h"
#include "app/optionsdialog.h"
#include "app/recordresultdialog.h"
#include "app/standingsdialog.h"
#include "app/tableboardpanel.h"
#include "app/welcomedialog.h"
#include "payoutdialog/payoutdialog.h"
#include "players/playerlistdialog.h"
#include "tests/app/guitest.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <climits>
#include <functional>
#include <memory>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

// Names are "P01", "P02" and so on, zero-padded to two digits, so string order matches seat order;
// winnerSeat relies on that comparison.
QStringList players(int n)
{
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << QString("P%1").arg(i, 2, 10, QChar('0'));
    return names;
}

class KeyboardTest : public GuiTest {
protected:
    // The main window is shown first, so focus, painting and scrolling behave as in the running
    // program.
    void SetUp() override { main.show(); }

    // Opens a chart of the given template, enters the names and starts the tournament. The queued
    // No answers the start question.
    ChartWindow* started(const char* templ, const QStringList& names)
    {
        ChartWindow* c = main.newChartWindow(templ);
        setPlayers(*c, names);
        prompter.answers.push_back(Answer::No);  // entered order
        main.startTournament(*c);
        return c;
    }
    // Resolves a template array name to its id; seat() and text() build on it so cases can be
    // written with names.
    static int id(ChartWindow* c, const char* array) { return c->model().chartTemplate().arrayId(array); }
    static SlotRef seat(ChartWindow* c, const char* array, int index) { return {id(c, array), index}; }
    static std::string text(ChartWindow* c, SlotRef s) { return c->model().text(s.array, s.index); }
    // Saves through the document and returns the file's bytes, so two runs can be compared byte
    // for byte.
    static QByteArray saved(ChartWindow* c, const QString& path)
    {
        QString error;
        EXPECT_TRUE(c->document().saveTo(path, error)) << error.toStdString();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

// The games label the template puts beside a seat, straight from its data; -1 for none.
int gamesBeside(const ChartTemplate& t, SlotRef s)
{
    for (size_t i = 0; i < t.gamesSlot.size(); ++i)
        if (t.gamesSlot[i] == s)
            return t.array(t.idGamesWon).indices[i];
    return -1;
}

// The match a director plays next: the lowest printed number among the playable ones, the
// unnumbered after them in the template's order.
const Match* nextPlayable(const ChartModel& m)
{
    const Match* best = nullptr;
    for (const Match& x : m.chartTemplate().matches) {
        if (!m.highlighted(x.array, 2 * x.pairIndex - 1) || !m.highlighted(x.array, 2 * x.pairIndex))
            continue;
        // An unnumbered match (0) counts as INT_MAX, and the strict "<" keeps the earlier of two
        // equal candidates. For example, numbers 3, 0 and 2 pick 2, and 0 comes only after every
        // numbered match.
        if (!best || (x.number ? x.number : INT_MAX) < (best->number ? best->number : INT_MAX))
            best = &x;
    }
    return best;
}

// The referee of both runs: the smaller name wins, except that odd numbered matches go to
// the second seat, so upsets reach the losers' side too.
int winnerSeat(const ChartModel& m, const Match& x)
{
    const std::string& a = m.text(x.array, 2 * x.pairIndex - 1);
    const std::string& b = m.text(x.array, 2 * x.pairIndex);
    const bool upset = x.number % 2 == 1;
    return (a < b) != upset ? 1 : 2;
}

}  // namespace

TEST_F(KeyboardTest, WholeDoubleEliminationByKeysGivesTheMouseFile)
{
    ChartWindow* byMouse = started("frm16de", players(16));
    ChartWindow* byKeys = started("frm16de", players(16));
    byMouse->surface().trackGamesBox()->setChecked(true);
    byKeys->surface().trackGamesBox()->setChecked(true);
    const ChartTemplate& t = byMouse->model().chartTemplate();

    int results = 0;
    for (const Match* m = nextPlayable(byMouse->model()); m; m = nextPlayable(byMouse->model()), ++results) {
        ASSERT_LT(results, 60) << "the event never ends";
        const int w = winnerSeat(byMouse->model(), *m);
        // Seat 1 of a pair is index 2p-1 and seat 2 is index 2p. With w=1 the winner is 2p-1 and
        // the loser 2p; with w=2 they swap.
        const SlotRef win{m->array, 2 * m->pairIndex - 2 + w};
        const SlotRef lose{m->array, 2 * m->pairIndex + 1 - w};
        QWidget& s = byMouse->surface();
        QTest::mouseClick(&s, Qt::LeftButton, {}, byMouse->surface().slotCentre(win.array, win.index));
        // The winner is given 3 games and the loser 1, but only where a visible games label sits
        // beside the seat. Each answer is queued before the click that asks for it.
        for (const auto& [who, games] : {std::pair{win, "3"}, std::pair{lose, "1"}}) {
            const int label = gamesBeside(t, who);
            if (label < 0 || !byMouse->model().gamesVisible(label))
                continue;
            prompter.inputs.push_back(QString(games));
            QTest::mouseClick(&s, Qt::LeftButton, {}, byMouse->surface().slotCentre(t.idGamesWon, label));
        }
    }
    EXPECT_FALSE(byMouse->model().text(t.idFinish, 1).empty()) << "the mouse run reached a champion";

    ChartSurface& keys = byKeys->surface();
    // Home moves to the first seat of the next playable match. When nothing is left, it rests on a
    // seat that is not highlighted, which ends the loop.
    for (int step = 0;; ++step) {
        ASSERT_LT(step, 60);
        QTest::keyClick(&keys, Qt::Key_Home);
        ASSERT_TRUE(keys.focusedSeat());
        const SlotRef first = *keys.focusedSeat();
        if (!byKeys->model().highlighted(first.array, first.index))
            break;  // nothing left to play: Home rests on the first seat
        const Match* m = ChartKeyboard::matchOf(t, first);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(first.index, 2 * m->pairIndex - 1);
        const int w = winnerSeat(byKeys->model(), *m);
        if (w == 2)
            QTest::keyClick(&keys, Qt::Key_Down);
        ASSERT_EQ(keys.focusedSeat()->index, 2 * m->pairIndex - 2 + w);
        // After Return the turns below start from the focused seat, so the test relies on the
        // focus staying on the winner's seat.
        QTest::keyClick(&keys, Qt::Key_Return);
        // Turn 0 enters the winner's games and turn 1 the loser's, moving Down or Up to the
        // partner seat after each.
        for (int turn = 0; turn < 2; ++turn) {
            const int label = gamesBeside(t, *keys.focusedSeat());
            if (label >= 0 && byKeys->model().gamesVisible(label)) {
                prompter.inputs.push_back(QString(turn == 0 ? "3" : "1"));
                QTest::keyClick(&keys, Qt::Key_G);
            }
            QTest::keyClick(&keys, w == 1 ? Qt::Key_Down : Qt::Key_Up);
        }
    }
    // An empty queue means each games box the keys should have opened asked for and used its
    // answer.
    EXPECT_TRUE(prompter.inputs.empty()) << "every games box the keys asked for was opened";
    QTemporaryDir dir;
    // Both runs must produce identical saved files, so keys and mouse record the same results,
    // games and order.
    EXPECT_EQ(saved(byKeys, dir.filePath("keys.qln")), saved(byMouse, dir.filePath("mouse.qln")));
}

TEST_F(KeyboardTest, ArrowsFollowRoundsAndRoutes)
{
    ChartWindow* c = started("frm16de", players(16));
    ChartSurface& s = c->surface();
    s.setFocusedSeat(seat(c, "lblMain", 2));
    QTest::keyClick(&s, Qt::Key_Return);  // P02 wins match 1, P01 drops to the losers' side
    ASSERT_EQ(text(c, seat(c, "lblWinner1", 1)), "P02");

    struct Case {
        const char* fromArray;
        int fromIndex;
        Qt::Key key;
        const char* toArray;
        int toIndex;
    };
    const Case cases[] = {
        {"lblMain", 1, Qt::Key_Down, "lblMain", 2},
        {"lblMain", 1, Qt::Key_Up, "lblMain", 1},  // top of the round: stays
        {"lblMain", 16, Qt::Key_Down, "lblMain", 16},
        {"lblMain", 1, Qt::Key_Right, "lblWinner1", 1},
        {"lblMain", 4, Qt::Key_Right, "lblWinner1", 2},
        {"lblWinner1", 1, Qt::Key_Left, "lblMain", 2},  // where its player came from
        {"lblWinner1", 2, Qt::Key_Left, "lblMain", 3},  // empty: the upper of its two
        {"lblWinner1", 4, Qt::Key_Up, "lblWinner1", 3},
        {"lblLoser1", 1, Qt::Key_Left, "lblMain", 1},  // the loser came from match 1
        {"lblMain", 1, Qt::Key_Left, "lblMain", 1},  // nothing before the first round
    };
    for (const Case& k : cases) {
        s.setFocusedSeat(seat(c, k.fromArray, k.fromIndex));
        QTest::keyClick(&s, k.key);
        EXPECT_EQ(*s.focusedSeat(), seat(c, k.toArray, k.toIndex))
            << k.fromArray << "(" << k.fromIndex << ") key " << k.key;
    }
    QTest::keyClick(&s, Qt::Key_Home);
    EXPECT_EQ(*s.focusedSeat(), seat(c, "lblMain", 3)) << "match 1 is played; match 2 is the first playable";
}

TEST_F(KeyboardTest, KeysPressClearAndOpenThePopups)
{
    ChartWindow* c = started("frm16de", players(16));
    ChartSurface& s = c->surface();
    // Four tables give the T popup something to list.
    c->surface().tablesBox()->setCurrentText("4");
    s.setFocusedSeat(seat(c, "lblMain", 1));

    // Space on P01's seat records P01 as the winner of match 1, as a single undo step.
    QTest::keyClick(&s, Qt::Key_Space);
    EXPECT_EQ(text(c, seat(c, "lblWinner1", 1)), "P01");
    EXPECT_EQ(c->document().undoStack().undoText(), "Result: P01 wins match 1");
    QTest::keyClick(&s, Qt::Key_Right);
    QTest::keyClick(&s, Qt::Key_Delete);  // clears the result as a non-left press does
    EXPECT_EQ(text(c, seat(c, "lblWinner1", 1)), "");
    EXPECT_EQ(text(c, seat(c, "lblLoser1", 1)), "");

    // The first-round seat's popup, from the menu key and from Shift+F10.
    for (const auto& [key, mods] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        s.setFocusedSeat(seat(c, "lblMain", 1));
        // Each opening consumes one queued answer and adds one entry to popupItems, so each key
        // must open exactly one popup.
        prompter.popups.push_back(-1);
        const size_t before = prompter.popupItems.size();
        QTest::keyClick(&s, key, mods);
        ASSERT_EQ(prompter.popupItems.size(), before + 1);
        EXPECT_EQ(prompter.popupItems.back().first(), "&Change Player Name");
    }
    QTest::keyClick(&s, Qt::Key_F10);  // without Shift: no popup
    EXPECT_TRUE(prompter.popups.empty());

    // T: the table popup of the focused seat's match, item 3 is "Table 2".
    s.setFocusedSeat(seat(c, "lblMain", 2));
    // Index 2 is the third item, counted from zero.
    prompter.popups.push_back(2);
    QTest::keyClick(&s, Qt::Key_T);
    const Match* m1 = ChartKeyboard::matchOf(c->model().chartTemplate(), seat(c, "lblMain", 2));
    ASSERT_NE(m1, nullptr);
    EXPECT_EQ(c->model().text(c->model().chartTemplate().idTables, m1->tableIndex), "Table 2");

    // G: the games box names the player and the match.
    c->surface().trackGamesBox()->setChecked(true);
    // The games box needs tracking switched on; its scripted answer "4" must land in the games
    // label beside P02.
    prompter.inputs.push_back(QString("4"));
    QTest::keyClick(&s, Qt::Key_G);
    EXPECT_EQ(prompter.asked.back().text, "Games won by P02 (match 1)");
    EXPECT_EQ(c->model().text(c->model().chartTemplate().idGamesWon,
                              gamesBeside(c->model().chartTemplate(), seat(c, "lblMain", 2))),
              "4");
}

TEST_F(KeyboardTest, ANewChartTakesTheKeys)
{
    main.activateWindow();
    ChartWindow* c = started("frm16de", players(16));
    // Lets the focus change land before it is checked.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &c->surface());
}

TEST_F(KeyboardTest, FocusRingAtEveryZoomAndTheViewFollows)
{
    ChartWindow* c = started("frm64de", players(64));
    main.activateWindow();
    c->surface().setFocus();
    ChartSurface& s = c->surface();
    for (const double percent : {50.0, 100.0, 200.0}) {
        c->zoom().setMode({false, percent});
        // The far end of the chart: the view scrolls there.
        const SlotRef far = seat(c, "lblMain", 64);
        s.setFocusedSeat(far);
        QApplication::processEvents();
        const QRect r = s.slotRect(far.array, far.index);
        // The viewport's rectangle, mapped into surface coordinates, is the part of the chart the
        // user can see.
        const QRect shown(s.mapFrom(c->scrollArea()->viewport(), QPoint(0, 0)), c->scrollArea()->viewport()->size());
        EXPECT_TRUE(shown.contains(r)) << percent << "%";
        // A window without focus draws no ring; only the scroll check applies then.
        if (!s.hasFocus())
            continue;  // the ring is only drawn on a focused chart
        // The grab has a 4-pixel margin. The ring is expected at the left edge, at row 4 (the
        // seat's top) and at height-5 (its bottom). Rows 2 and height-3, just outside, must not be
        // ring.
        const QImage picture = s.grab(r.adjusted(-4, -4, 4, 4)).toImage();
        const QRgb ring = s.palette().color(QPalette::Highlight).rgb();
        const int middle = picture.width() / 2;
        EXPECT_EQ(picture.pixelColor(1, picture.height() / 2).rgb(), ring) << percent << "%";
        EXPECT_EQ(picture.pixelColor(middle, 4).rgb(), ring) << percent << "% top edge";
        EXPECT_EQ(picture.pixelColor(middle, picture.height() - 5).rgb(), ring) << percent << "% bottom edge";
        // The seat below (its partner) and the match number above stay uncovered.
        EXPECT_NE(picture.pixelColor(middle, 2).rgb(), ring) << percent << "% above";
        EXPECT_NE(picture.pixelColor(middle, picture.height() - 3).rgb(), ring) << percent << "% below";
    }
}

// --- Record Result ---

TEST_F(KeyboardTest, RecordResultFromCtrlRWithoutGames)
{
    ChartWindow* c = started("frm16de", players(16));
    const int steps = c->document().undoStack().count();
    bool seen = false;
    // trigger() blocks in the modal dialog's event loop, so the dialog is driven from a zero-delay
    // timer queued before it opens.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<RecordResultDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = true;
        EXPECT_FALSE(d->gamesField(1)->isVisible()) << "no games while tracking is off";
        // Typing 2 selects match 2, so the buttons show its seats, P03 and P04.
        QTest::keyClicks(d->matchField(), "2");
        EXPECT_EQ(d->playerButton(1)->text(), "&1  P03");
        EXPECT_EQ(d->playerButton(2)->text(), "&2  P04");
        // A digit key pressed on either button chooses that seat; 2 checks the second button.
        QTest::keyClick(d->playerButton(1), Qt::Key_2);
        EXPECT_TRUE(d->playerButton(2)->isChecked());
        QTest::keyClick(d->playerButton(2), Qt::Key_Return);
    });
    QAction* record = main.action("actionRecordResult");
    EXPECT_EQ(record->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_TRUE(record->isEnabled());
    record->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(text(c, seat(c, "lblWinner1", 2)), "P04");
    EXPECT_EQ(text(c, seat(c, "lblLoser1", 2)), "P03");
    // One result adds exactly one undo step.
    EXPECT_EQ(c->document().undoStack().count(), steps + 1);
}

TEST_F(KeyboardTest, RecordResultWithGamesIsOneStep)
{
    ChartWindow* c = started("frm16de", players(16));
    c->surface().trackGamesBox()->setChecked(true);
    c->surface().tablesBox()->setCurrentText("4");
    const ChartTemplate& t = c->model().chartTemplate();
    const Match* m3 = ChartKeyboard::matchOf(t, seat(c, "lblMain", 5));
    ASSERT_NE(m3, nullptr);
    c->document().chooseTable(m3->tableIndex, 3);  // "Table 2"
    const int steps = c->document().undoStack().count();
    const int games5 = gamesBeside(t, seat(c, "lblMain", 5));
    const int games6 = gamesBeside(t, seat(c, "lblMain", 6));
    ASSERT_GE(games5, 0);
    ASSERT_GE(games6, 0);
    const std::string before5 = c->model().text(t.idGamesWon, games5);

    RecordResultDialog d(c->document());
    d.show();
    // "t2" selects the match by its table; lower case is accepted.
    QTest::keyClicks(d.matchField(), "t2");
    ASSERT_EQ(d.match(), m3);
    EXPECT_TRUE(d.gamesField(1)->isVisibleTo(&d));
    QTest::keyClick(d.playerButton(2), Qt::Key_1);
    QTest::keyClicks(d.gamesField(1), "3");
    QTest::keyClicks(d.gamesField(2), "2");
    QTest::keyClick(d.gamesField(2), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(text(c, seat(c, "lblWinner1", 3)), "P05");
    EXPECT_EQ(c->model().text(t.idGamesWon, games5), "3");
    EXPECT_EQ(c->model().text(t.idGamesWon, games6), "2");
    // The result and both games counts form one undo step, so a single undo restores all of them.
    EXPECT_EQ(c->document().undoStack().count(), steps + 1);
    c->document().undoStack().undo();
    EXPECT_EQ(text(c, seat(c, "lblWinner1", 3)), "");
    EXPECT_EQ(c->model().text(t.idGamesWon, games5), before5);
}

TEST_F(KeyboardTest, RecordResultRefusesWhatItCannotRecord)
{
    ChartWindow* c = started("frm16de", players(16));
    c->surface().tablesBox()->setCurrentText("4");
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"", "Type a match number or a table."}, {"99", "There is no match 99."},
        {"abc", "There is no match abc."},       {"9", "Match 9 is not ready to be played."},
        {"T9", "There is no table 9."},          {"T1", "No match is playing at Table 1."},
    };
    const int steps = c->document().undoStack().count();
    for (const Case& k : cases) {
        RecordResultDialog d(c->document());
        QTest::keyClicks(d.matchField(), k.typed);
        // accept() is called directly; on bad input the dialog stays unaccepted and shows why.
        d.accept();
        EXPECT_EQ(d.messageLabel()->text(), k.message) << k.typed;
        EXPECT_NE(d.result(), QDialog::Accepted) << k.typed;
    }
    RecordResultDialog d(c->document());
    QTest::keyClicks(d.matchField(), "1");
    d.accept();  // no winner chosen yet
    EXPECT_EQ(d.messageLabel()->text(), "Choose the winner: 1 or 2.");
    // None of the refused attempts added an undo step.
    EXPECT_EQ(c->document().undoStack().count(), steps);
}

// --- What assistive technology sees ---

namespace {

// Finds the Cell child with the seat's global rectangle and value. The rectangle tells empty seats
// apart, since they all share the empty value. Returns nullptr when none matches.
QAccessibleInterface* childForSeat(QAccessibleInterface* surface, const QString& value, const QRect& global)
{
    for (int i = 0; i < surface->childCount(); ++i) {
        QAccessibleInterface* ch = surface->child(i);
        if (ch && ch->role() == QAccessible::Cell && ch->rect() == global && ch->text(QAccessible::Value) == value)
            return ch;
    }
    return nullptr;
}

}  // namespace

TEST_F(KeyboardTest, TheAccessibleTreeListsEverySeat)
{
    struct Case {
        const char* templ;
        int players;
        const char* array;  // a seat to read in full after the first result
        int index;
        const char* name;
    };
    const Case cases[] = {
        {"frm16de", 16, "lblWinner1", 1, "Winners' round 2, match 9, seat 1: P02, table 1"},
        {"frm32se", 32, "lblWinner1", 1, "Round 2, match 17, seat 1: P02, table 1"},
    };
    for (const Case& k : cases) {
        ChartWindow* c = started(k.templ, players(k.players));
        c->surface().tablesBox()->setCurrentText("4");
        ChartSurface& s = c->surface();
        s.setFocusedSeat(seat(c, "lblMain", 2));
        // Records match 1 with P02 as the winner, so the seat read below holds P02.
        QTest::keyClick(&s, Qt::Key_Return);
        const ChartModel& m = c->model();
        const ChartTemplate& t = m.chartTemplate();
        if (const Match* next = ChartKeyboard::matchOf(t, seat(c, k.array, k.index)))
            c->document().chooseTable(next->tableIndex, 2);

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&s);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Pane);
        int cells = 0;
        for (int i = 0; i < iface->childCount(); ++i)
            cells += iface->child(i)->role() == QAccessible::Cell;
        int seats = 0;
        for (int a = 0; a < static_cast<int>(t.arrays.size()); ++a) {
            if (!t.isPlayerArray(a))
                continue;
            for (int index : t.array(a).indices) {
                ++seats;
                const QRect r = s.slotRect(a, index);
                const QString value = QString::fromStdString(m.text(a, index));
                QAccessibleInterface* ch = childForSeat(iface, value, QRect(s.mapToGlobal(r.topLeft()), r.size()));
                ASSERT_NE(ch, nullptr) << k.templ << " " << t.array(a).name << "(" << index << ")";
                const QString name = ch->text(QAccessible::Name);
                // An empty seat's name is expected to contain "empty"; a filled seat's name, the
                // player's name.
                EXPECT_TRUE(name.contains(value.isEmpty() ? QString("empty") : value)) << name.toStdString();
                // ", playable" appears exactly when the seat is highlighted, and the cell's
                // selected state follows the same rule.
                EXPECT_EQ(name.contains(", playable"), m.highlighted(a, index)) << name.toStdString();
                EXPECT_EQ(ch->state().selected, m.highlighted(a, index));
                EXPECT_EQ(ch->parent(), iface);
                EXPECT_EQ(iface->indexOfChild(ch) >= 0, true);
            }
        }
        // One cell for each player seat and no more.
        EXPECT_EQ(cells, seats) << k.templ;
        // The lambda is invoked at once; it gives the seat's global rectangle for the lookup.
        QAccessibleInterface* read = childForSeat(iface, "P02", [&] {
            const QRect r = s.slotRect(id(c, k.array), k.index);
            return QRect(s.mapToGlobal(r.topLeft()), r.size());
        }());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text(QAccessible::Name), k.name);

        // The counts and labels stand beside the seats.
        QStringList texts;
        for (int i = 0; i < iface->childCount(); ++i)
            if (iface->child(i)->role() == QAccessible::StaticText)
                texts << iface->child(i)->text(QAccessible::Name);
        EXPECT_TRUE(texts.contains(QString("Playable matches: %1").arg(QString::fromStdString(m.matches()))))
            << k.templ;
        EXPECT_TRUE(texts.contains("Status: Tournament Started")) << k.templ;
        EXPECT_EQ(s.detailField(1)->accessibleName(), "Tournament name");
        EXPECT_EQ(s.finishField(1)->accessibleName(),
                  QString("Place %1 player").arg(QString::fromStdString(t.placeLabels[0])));
    }
}

namespace {
// recordEvent is a plain function, so the events it receives are kept in a namespace-scope vector;
// tests clear it before use.
std::vector<std::pair<QAccessible::Event, QString>> g_events;
void recordEvent(QAccessibleEvent* e)
{
    if (QAccessibleInterface* iface = e->accessibleInterface())
        g_events.emplace_back(e->type(), iface->text(QAccessible::Name));
}
}  // namespace

TEST_F(KeyboardTest, AResultIsAnnouncedAsAChange)
{
    ChartWindow* c = started("frm16de", players(16));
    ChartSurface& s = c->surface();
    // Creates the surface's accessible interface before the result is recorded.
    QAccessible::queryAccessibleInterface(&s);
    g_events.clear();
    setChartAnnouncementListener(recordEvent);
    s.setFocusedSeat(seat(c, "lblMain", 2));
    QTest::keyClick(&s, Qt::Key_Return);
    // The listener is removed before the checks, so later tests do not append to g_events.
    setChartAnnouncementListener(nullptr);
    // Matches on event type and on the start of the name, since the full names carry more detail.
    auto has = [](QAccessible::Event type, const QString& start) {
        for (const auto& [t, name] : g_events)
            if (t == type && name.startsWith(start))
                return true;
        return false;
    };
    EXPECT_TRUE(has(QAccessible::ValueChanged, "Winners' round 2, match 9, seat 1: P02"));
    EXPECT_TRUE(has(QAccessible::NameChanged, "Losers' round 1"));
    EXPECT_TRUE(has(QAccessible::NameChanged, "Playable matches: 7"));
}

// --- Tab order ---

namespace {

// The widgets Tab reaches from `start`, in order, once round.
QList<QWidget*> tabChain(QWidget* start)
{
    QList<QWidget*> out;
    QWidget* w = start;
    do {
        if (w->isVisibleTo(start->window()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            out << w;
        w = w->nextInFocusChain();
    } while (w && w != start && out.size() < 500);
    return out;
}

}  // namespace

TEST_F(KeyboardTest, TabFollowsTheReadingOrderOfTheChart)
{
    struct Case {
        const char* templ;
        QStringList first;  // the chain's start, after the chart itself
    };
    const Case cases[] = {
        {"frm16se", {"txtTourneyName", "txtDate", "txtDirector", "txtPlayers", "txtEntryFee", "txtPurse"}},
        {"frm64de", {"txtTourneyName", "txtDate", "txtDirector", "txtPlayers", "txtEntryFee", "txtPurse"}},
    };
    for (const Case& k : cases) {
        ChartWindow* c = main.newChartWindow(k.templ);
        ChartSurface& s = c->surface();
        const QList<QWidget*> chain = tabChain(&s);
        QStringList names;
        for (QWidget* w : chain)
            names << w->objectName();
        // At least the surface, the listed fields and one more stop must be present.
        ASSERT_GT(names.size(), k.first.size() + 1);
        EXPECT_EQ(names.first(), "chartSurface");
        EXPECT_EQ(names.mid(1, k.first.size()), k.first) << names.join(' ').toStdString();
        // Every place row after the fields above it, its name before its payout.
        const int rows = c->model().chartTemplate().placeRows;
        for (int row = 1; row <= rows; ++row) {
            // Each row's payout must come right after its name, and the previous row's payout
            // right before it.
            const qsizetype name = names.indexOf(QString("txtPlayerFinish(%1)").arg(row));
            EXPECT_EQ(names.indexOf(QString("txtPayout(%1)").arg(row)), name + 1) << row;
            if (row > 1) {
                EXPECT_EQ(names.indexOf(QString("txtPayout(%1)").arg(row - 1)), name - 1) << row;
            }
            for (const char* above : {"txtPurse", "txtDirector", "cmbTables", "chkTrackGames"})
                EXPECT_GT(name, names.indexOf(above)) << row << " " << above;
        }
    }
}

namespace {

// The first pair of Tab stops, as "a -> b", that goes against the reading order: up a line,
// or leftwards on the same line. Empty when Tab reads the window as it stands.
QString againstReadingOrder(QWidget* window)
{
    QList<QWidget*> chain;
    QWidget* w = window->nextInFocusChain();
    // Keeps only widgets of this window, each once, with the same 500-stop cap.
    while (w && w != window && chain.size() < 500) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == window &&
            !chain.contains(w))
            chain << w;
        w = w->nextInFocusChain();
    }
    // Fewer than two stops returns a non-empty string, so the caller's check fails.
    if (chain.size() < 2)
        return QStringLiteral("fewer than two Tab stops");
    auto box = [window](QWidget* x) { return QRect(x->mapTo(window, QPoint(0, 0)), x->size()); };
    for (int i = 1; i < chain.size(); ++i) {
        const QRect a = box(chain[i - 1]);
        const QRect b = box(chain[i]);
        // Two stops are on one line when their centres are less than half the taller height apart.
        // For example, centres at y=10 and y=15 with height 20 differ by 5, which is under 10, so
        // they count as one line and only a move left counts as going back.
        const bool sameLine = std::abs(a.center().y() - b.center().y()) < std::max(a.height(), b.height()) / 2;
        const bool back = sameLine ? b.left() < a.left() : b.center().y() < a.center().y();
        if (back)
            return chain[i - 1]->objectName() + "/" + chain[i - 1]->metaObject()->className() + " -> " +
                chain[i]->objectName() + "/" + chain[i]->metaObject()->className();
    }
    return {};
}

}  // namespace

TEST_F(KeyboardTest, TabReadsEveryDialogInOrder)
{
    ChartWindow* c = started("frm16de", players(16));
    // With games tracking on, Record Result shows its games fields, so they are checked too.
    c->surface().trackGamesBox()->setChecked(true);
    struct Case {
        const char* name;
        std::function<QDialog*()> make;
    };
    const Case cases[] = {
        {"New Tournament", [&] { return static_cast<QDialog*>(new NewTournamentDialog(&main)); }},
        {"Options", [&] { return static_cast<QDialog*>(new OptionsDialog(&main)); }},
        {"About", [&] { return static_cast<QDialog*>(new AboutDialog(&main)); }},
        {"Colours", [&] { return static_cast<QDialog*>(new ChartColorsDialog(c->document(), &main)); }},
        {"Record Result", [&] { return static_cast<QDialog*>(new RecordResultDialog(c->document(), &main)); }},
        {"Players",
         [&] { return static_cast<QDialog*>(new PlayerListDialog(PlayerListSetup::of(c->model()), &main)); }},
        {"Payout Calculator",
         [&] { return static_cast<QDialog*>(new PayoutDialog(PayoutChart::of(c->model()), &main)); }},
    };
    for (const Case& k : cases) {
        // Each dialog is owned here and deleted at the end of its case.
        std::unique_ptr<QDialog> d(k.make());
        d->show();
        QApplication::processEvents();
        EXPECT_EQ(againstReadingOrder(d.get()).toStdString(), "") << k.name;
        d->hide();
    }
}

// --- Names for assistive technology ---

namespace {

// The widgets of `window` Tab or a click can reach that a screen reader would read out with
// no word for a name ("..." says nothing), as "objectName/class" each.
QStringList unnamedStops(QWidget* window)
{
    QStringList out;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // A widget with a focus proxy is skipped, because focus and reading go to the proxy.
        if (!w->isVisibleTo(window) || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus || w->focusProxy())
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        // The name must contain at least one letter, so names made only of dots or digits count as
        // unnamed.
        static const QRegularExpression word(QStringLiteral("\\p{L}"));
        // On Linux a combo box reads out its current item as its name, and its own name
        // through the platform's relations; elsewhere the name it was given.
        const bool named = (iface && iface->text(QAccessible::Name).contains(word)) ||
            (qobject_cast<QComboBox*>(w) && w->accessibleName().contains(word));
        if (!named)
            out << w->objectName() + "/" + w->metaObject()->className();
    }
    return out;
}

}  // namespace

TEST_F(KeyboardTest, EveryDialogNamesItsFields)
{
    ChartWindow* c = started("frm16de", players(16));
    c->surface().trackGamesBox()->setChecked(true);
    c->surface().tablesBox()->setCurrentText("4");
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
    };
    const Case cases[] = {
        {"New Tournament", [&] { return new NewTournamentDialog(&main); }},
        {"Options", [&] { return new OptionsDialog(&main); }},
        {"About", [&] { return new AboutDialog(&main); }},
        {"Welcome", [&] { return new WelcomeDialog(main); }},
        {"Colours", [&] { return new ChartColorsDialog(c->document(), &main); }},
        {"Record Result", [&] { return new RecordResultDialog(c->document(), &main); }},
        {"Players", [&] { return new PlayerListDialog(PlayerListSetup::of(c->model()), &main); }},
        {"Payout Calculator", [&] { return new PayoutDialog(PayoutChart::of(c->model()), &main); }},
        {"Standings",
         [&] {
             auto* d = new StandingsDialog(&main);
             d->setDocument(&c->document());
             return d;
         }},
        {"Table Board",
         [&] {
             // The panel floats as its own window, so its children are checked as a top-level
             // window's.
             auto* p = new TableBoardPanel(&main);
             p->setFloating(true);
             p->follow(&c->document());
             return p;
         }},
    };
    for (const Case& k : cases) {
        std::unique_ptr<QWidget> w(k.make());
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(unnamedStops(w.get()).join(", ").toStdString(), "") << k.name;
        w->hide();
    }
}
