// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chartoperations.h"
#include "engine/draw.h"
#include "engine/playerroster.h"
#include "engine/templatecatalog.h"
#include "players/playerlistdialog.h"
#include "tests/app/scriptedprompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace quillon;
using Icon = Prompter::Icon;

namespace {

// Message texts that are compared exactly against what the dialog asks the prompter to show.
const QString kEmptyName = "Cannot add empty text into the players list.";
const QString kDuplicate = "This player already exist. Please choose another name.";
const QString kOutOfSync = "The byes are out of sync, please add the player manually in round 1";

// The scripted prompter, also keeping the icon of every message.
class IconPrompter : public ScriptedPrompter {
public:
    // Each message's icon, in call order, so a test can check the icon of the latest message.
    std::vector<Icon> icons;
    Answer ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon) override
    {
        // The icon is recorded before delegating, so the base class still records the message and
        // returns its scripted answer.
        icons.push_back(icon);
        return ScriptedPrompter::ask(parent, title, text, buttons, icon);
    }
};

// Builds names stem1 to stemn, "p1".."pn" by default, so expected lists can be written as a call.
QStringList players(int n, const QString& stem = "p")
{
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << stem + QString::number(i);
    return names;
}

// Each test builds a chart from a catalog template, opens a PlayerListDialog on it, and drives the
// widgets by object name. It then checks what the dialog asked of the prompter and what the chart
// holds after closing. makeChart and open replace the chart and the dialog, so one test can loop
// over several charts.
class PlayerListTest : public ::testing::Test {
protected:
    IconPrompter prompter;
    std::unique_ptr<ChartModel> chart;
    std::unique_ptr<PlayerListDialog> dlg;
    // The chart type the list asked for on closing; empty for none.
    std::string requested;

    void makeChart(const char* templ, const QStringList& firstRound = {})
    {
        chart = std::make_unique<ChartModel>(*TemplateCatalog::byName(templ));
        setSlots(firstRound);
    }
    void setSlots(const QStringList& firstRound)
    {
        // Seats are 1-based: name i goes to seat i + 1 of the main array, and an empty string
        // leaves its seat empty.
        for (int i = 0; i < firstRound.size(); ++i)
            chart->setText(chart->chartTemplate().idMain, i + 1, firstRound[i].toStdString());
    }
    void startInEnteredOrder()
    {
        // The random source always returns 0.0, so the entered-order draw is repeatable. The
        // late-entry tests rely on its bye seats: 4, 8, 12 and 16 for 12 players on frm16se.
        ASSERT_TRUE(Draw::start(*chart, DrawMode::Entered, [] { return 0.0; }));
    }

    // `receive`: names handed in again after opening, as receivePlayers allows.
    void open(bool receive = true)
    {
        // The dialog is built from a setup taken from the chart. Only the finished handler below
        // applies its request, through PlayerRoster::apply, so nothing reaches the chart while the
        // list is open.
        dlg = std::make_unique<PlayerListDialog>(PlayerListSetup::of(*chart));
        if (receive)
            dlg->receivePlayers(firstRound());
        requested.clear();
        // What the chart's document does with the request, but for the switch itself.
        QObject::connect(dlg.get(), &QDialog::finished, [this] {
            const PlayerListRequest& r = dlg->request();
            PlayerRoster::apply(*chart, r);
            requested = r.chartType ? r.chartType->displayName : std::string();
        });
        dlg->show();
        // Making the dialog the active window lets focus changes and key clicks reach its widgets.
        QApplication::setActiveWindow(dlg.get());
    }
    void closeList() { button("cmdClose")->click(); }

    template <class W = QWidget> W* w(const char* name) const
    {
        // A missing child records a failure without aborting, so the caller still receives the
        // null pointer.
        auto* found = dlg->findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* button(const char* name) const { return w<QPushButton>(name); }
    QListWidget* list() const { return w<QListWidget>("playerList"); }
    QString count() const { return w<QLabel>("lblPlayerCnt")->text(); }

    // Types a name and presses Enter, as the director does.
    void add(const QString& name)
    {
        auto* field = w<QLineEdit>("txtPlayer");
        // The field gets focus first: Return there acts as Add, and Add is enabled only while the
        // field has focus.
        field->setFocus();
        field->setText(name);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void select(const QString& entry)
    {
        // Focusing the list and making the entry current is what enables Change and Remove.
        const auto items = list()->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << entry.toStdString();
        list()->setFocus();
        list()->setCurrentItem(items.front());
    }
    // By the English name, which the entries carry as their template's id in any language.
    void chooseType(const QString& displayName)
    {
        // The combo items carry the template name as their data, so the lookup goes from display
        // name to template to findData and does not depend on the shown text.
        const ChartTemplate* t = TemplateCatalog::byDisplayName(displayName.toStdString());
        ASSERT_NE(t, nullptr) << displayName.toStdString();
        auto* cmb = w<QComboBox>("cmbChartType");
        const int i = cmb->findData(QString::fromStdString(t->name));
        ASSERT_GE(i, 0);
        cmb->setCurrentIndex(i);
    }
    QStringList entries() const
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->item(i)->text();
        return out;
    }
    // Reads seat i (1-based) of the chart's main array; it reflects the dialog's work only after
    // closing.
    std::string slot(int i) const { return chart->slotText("lblMain", i); }
    QStringList firstRound() const
    {
        QStringList out;
        // Lists every first-round seat, empty ones included, so a 16-seat chart always gives 16
        // strings.
        for (const std::string& name : PlayerRoster::firstRound(*chart))
            out << QString::fromStdString(name);
        return out;
    }
    // Returns an empty string when nothing was asked, rather than reading from an empty vector.
    QString lastMessage() const { return prompter.asked.empty() ? QString() : prompter.asked.back().text; }
};

// Opening lists only real names and skips "bye" entries and empty seats. Each way of closing
// applies the list the same way: names packed into seats 1 to 3, remaining seats emptied, Players
// set to 3, no chart type requested and no message shown.
TEST_F(PlayerListTest, OpeningSkipsGapsAndClosingPacksTheFirstRound)
{
    enum class Ending { CloseButton, CloseBox, Escape };
    for (Ending ending : {Ending::CloseButton, Ending::CloseBox, Ending::Escape}) {
        SCOPED_TRACE(static_cast<int>(ending));
        // The seats hold A, bye, B, empty, C, bye, so only A, B and C become entries.
        makeChart("frm16de", {"A", "bye", "B", "", "C", "bye"});
        open();
        EXPECT_EQ(dlg->windowTitle(), "Players");
        EXPECT_EQ(entries(), QStringList({"A", "B", "C"}));
        EXPECT_EQ(count(), "3");
        EXPECT_FALSE(button("cmdChange")->isEnabled());
        EXPECT_FALSE(button("cmdRemove")->isEnabled());
        EXPECT_EQ(w<QComboBox>("cmbChartType")->currentText(), "16 Player Double Elimination");

        switch (ending) {
        case Ending::CloseButton:
            closeList();
            break;
        case Ending::CloseBox:
            dlg->close();
            break;
        case Ending::Escape:
            QTest::keyClick(list(), Qt::Key_Escape);
            break;
        }
        EXPECT_FALSE(dlg->isVisible());
        QStringList expected = {"A", "B", "C"};
        while (expected.size() < 16)
            expected << "";
        EXPECT_EQ(firstRound(), expected);
        EXPECT_EQ(chart->detail(Detail::Players), "3");
        EXPECT_EQ(requested, "");
    }
    EXPECT_TRUE(prompter.asked.empty());
}

// After trimming, each of these spellings becomes the entry "bye", which counts as no player, so
// the count stays at 1 ("A"). Other mixes such as "ByE" stay names and raise the count to 2.
TEST_F(PlayerListTest, AddNormalisesTheFiveByeSpellingsOnly)
{
    const struct {
        const char* typed;
        const char* entry;
        const char* count;
    } cases[] = {
        {"BYE", "bye", "1"}, {"BYe", "bye", "1"}, {"bYe", "bye", "1"}, {"byE", "bye", "1"},  {"Bye", "bye", "1"},
        {"bye", "bye", "1"}, {"ByE", "ByE", "2"}, {"bYE", "bYE", "2"}, {" bye", "bye", "1"}, {" BYE\t", "bye", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        makeChart("frm16se", {"A"});
        open();
        add(c.typed);
        // The second add shows that a bye may repeat (three entries) while a kept name is refused
        // as a duplicate (still two).
        add(c.typed);  // byes may repeat; a name may not
        EXPECT_EQ(entries().mid(1, 1), QStringList({c.entry}));
        EXPECT_EQ(entries().size(), QString(c.entry) == "bye" ? 3 : 2);
        EXPECT_EQ(count(), c.count);
        closeList();
        EXPECT_EQ(chart->detail(Detail::Players), c.count);
        EXPECT_EQ(slot(2), c.entry);
    }
}

// Each refusal shows exactly one warning titled "Quillon", leaves the list unchanged and keeps the
// typed text in the field. The full message suggests the next size up to 64 and splitting at 64
// and 128.
TEST_F(PlayerListTest, AddRefusalsAndTheirMessages)
{
    const struct {
        const char* templ;
        int filled;
        const char* typed;
        QString message;
        Icon icon;
    } cases[] = {
        {"frm16se", 16, "new",
         "This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 32 players.",
         Icon::Warning},
        {"frm16ms", 16, "new",
         "This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 32 players.",
         Icon::Warning},
        {"frm32de", 32, "new",
         "This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 64 players.",
         Icon::Warning},
        {"frm64se", 64, "new",
         "This tournament is full! You should consider dividing the players among two 64 player charts.",
         Icon::Warning},
        {"frm128de", 128, "new",
         "This tournament is full! You should consider dividing the players among two 128 player charts.",
         Icon::Warning},
        {"frm16se", 3, "", kEmptyName, Icon::Warning},
        {"frm16se", 3, "p2", kDuplicate, Icon::Warning},
        // A full list is refused before the name is even looked at.
        {"frm16se", 16, "",
         "This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 32 players.",
         Icon::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.templ) + " " + c.typed);
        // The names start at p1, so "p2" is a duplicate in the three-name cases.
        makeChart(c.templ, players(c.filled));
        open();
        const size_t before = prompter.asked.size();
        add(c.typed);
        ASSERT_EQ(prompter.asked.size(), before + 1);
        EXPECT_EQ(prompter.asked.back().title, "Quillon");
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(prompter.icons.back(), c.icon);
        EXPECT_EQ(entries(), players(c.filled));
        EXPECT_EQ(w<QLineEdit>("txtPlayer")->text(), c.typed);
        closeList();
    }
}

TEST_F(PlayerListTest, SeventeenthPlayerNeedsTheSwitchFirst)
{
    // The 16-player chart stays full after choosing the 32-player type, because the switch happens
    // only as the list closes. The request is still recorded, and the first round keeps the 16
    // names.
    makeChart("frm16de", players(16));
    open();
    add("p17");
    EXPECT_EQ(lastMessage(),
              "This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 32 players.");
    chooseType("32 Player Double Elimination");
    // Choosing a larger type shows no message, so the count is still the first refusal only.
    EXPECT_EQ(prompter.asked.size(), 1u);
    // This chart can only hand sixteen names across, so the 17th waits for the new chart.
    add("p17");
    EXPECT_EQ(prompter.asked.size(), 2u);
    closeList();
    EXPECT_EQ(requested, "32 Player Double Elimination");
    EXPECT_EQ(firstRound(), players(16));
}

// A type too small for the players shows one Information message naming its size, and nothing is
// requested, although the combo keeps showing the choice. A type that holds the players, of any
// board type or a larger size, is requested on closing with no message.
TEST_F(PlayerListTest, BracketTypeRefusesSizesTooSmallForThePlayers)
{
    const struct {
        const char* templ;
        int filled;
        const char* choice;
        const char* message;  // empty: accepted
    } cases[] = {
        {"frm32se", 20, "16 Player Single Elimination", "There are too many players for a 16 player chart"},
        {"frm32se", 17, "16 Player Modified Single Elim", "There are too many players for a 16 player chart"},
        {"frm32se", 16, "16 Player Double Elimination", ""},
        {"frm64de", 33, "32 Player Double Elimination", "There are too many players for a 32 player chart"},
        {"frm128se", 65, "64 Player Single Elimination", "There are too many players for a 64 player chart"},
        {"frm128se", 128, "128 Player Double Elimination", ""},
        {"frm16se", 16, "128 Player Single Elimination", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.templ) + " -> " + c.choice);
        // The prompter lives in the fixture, so its records are cleared for each case.
        prompter.asked.clear();
        prompter.icons.clear();
        makeChart(c.templ, players(c.filled));
        open();
        chooseType(c.choice);
        EXPECT_EQ(w<QComboBox>("cmbChartType")->currentText(), c.choice);
        closeList();
        if (*c.message) {
            ASSERT_EQ(prompter.asked.size(), 1u);
            EXPECT_EQ(lastMessage(), c.message);
            EXPECT_EQ(prompter.icons.back(), Icon::Information);
            EXPECT_EQ(requested, "");
        } else {
            EXPECT_TRUE(prompter.asked.empty());
            EXPECT_EQ(requested, c.choice);
        }
    }
}

TEST_F(PlayerListTest, PendingTemplateSurvivesARefusalAndTheChartsOwnType)
{
    // A refused choice leaves the type chosen before it pending. Choosing the chart's own type
    // afterwards does not cancel the pending switch either: both times the earlier choice is
    // requested.
    makeChart("frm32se", players(20));
    open();
    chooseType("64 Player Single Elimination");
    chooseType("16 Player Single Elimination");
    EXPECT_EQ(lastMessage(), "There are too many players for a 16 player chart");
    chooseType("32 Player Single Elimination");
    closeList();
    EXPECT_EQ(requested, "64 Player Single Elimination");

    makeChart("frm16de", players(5));
    open();
    chooseType("32 Player Single Elimination");
    chooseType("16 Player Double Elimination");
    closeList();
    EXPECT_EQ(requested, "32 Player Single Elimination");
}

TEST_F(PlayerListTest, SmallerPendingTemplateLimitsTheList)
{
    // The switch carries only as many names as the new chart holds, so none may be added
    // that it would drop.
    makeChart("frm32se", players(10));
    open();
    chooseType("16 Player Single Elimination");
    // After choosing 16, p11 to p16 are added and only p17 is refused, with a single message; the
    // count stops at 16.
    for (int i = 11; i <= 17; ++i)
        add("p" + QString::number(i));
    EXPECT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(lastMessage(),
              "This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 32 players.");
    EXPECT_EQ(count(), "16");
    closeList();
    EXPECT_EQ(requested, "16 Player Single Elimination");
    // The fixture does not perform the switch, so the chart still has 32 seats; only the first 16
    // are compared.
    EXPECT_EQ(firstRound().mid(0, 16), players(16));
}

TEST_F(PlayerListTest, ByeEntriesNeverPushPlayersOutOfTheFirstRound)
{
    // Before the start, entries take seats in list order, byes included. With 17 entries for 16
    // seats, the later bye is dropped, so all 15 players are seated and Players is 15.
    makeChart("frm16se");
    open();
    add("bye");
    for (const QString& name : players(8))
        add(name);
    add("bye");
    for (const QString& name : players(7, "q"))
        add(name);
    EXPECT_EQ(entries().size(), 17);
    closeList();
    // One bye too many: the last one gives way, the first keeps its place.
    EXPECT_EQ(firstRound(), QStringList({"bye"}) + players(8) + players(7, "q"));
    EXPECT_EQ(chart->detail(Detail::Players), "15");
}

TEST_F(PlayerListTest, LateEntriesTakeTheByesInReverseOfTheDraw)
{
    // After the entered-order draw, the byes are in seats 4, 8, 12 and 16, and each bye's opponent
    // has advanced, as p3 has into lblWinner1 seat 2. Late names take the byes in the order 4, 12,
    // 8, 16, each seat ends up highlighted and the opponent's advance is undone; a 17th name is
    // refused as full.
    makeChart("frm16se", players(12));
    startInEnteredOrder();
    ASSERT_EQ(slot(4), "bye");
    const std::string advanced = chart->slotText("lblWinner1", 2);
    ASSERT_EQ(advanced, "p3");
    open();
    EXPECT_EQ(count(), "12");
    const struct {
        const char* name;
        int slot;
    } order[] = {{"p13", 4}, {"p14", 12}, {"p15", 8}, {"p16", 16}};
    for (const auto& o : order) {
        add(o.name);
        // The director is told where the player went; his match is playable at once.
        EXPECT_TRUE(lastMessage().startsWith(QString(o.name) + " plays p")) << lastMessage().toStdString();
    }
    add("p17");
    EXPECT_EQ(lastMessage(),
              "This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 32 players.");
    closeList();
    for (const auto& o : order) {
        EXPECT_EQ(slot(o.slot), o.name);
        EXPECT_TRUE(chart->highlighted(chart->chartTemplate().idMain, o.slot)) << o.name;
    }
    // The opponent the bye had let through is back in the first round.
    EXPECT_EQ(chart->slotText("lblWinner1", 2), "");
    EXPECT_EQ(chart->detail(Detail::Players), "16");
}

TEST_F(PlayerListTest, LateEntryRefusedWhenEveryByesOpponentPlayedOn)
{
    // One bye, at seat 16: p15 goes through, then wins his next match against p13.
    makeChart("frm16se", players(15));
    startInEnteredOrder();
    ChartOperations::press(*chart, "lblMain", 13, Button::Left);
    ChartOperations::press(*chart, "lblWinner1", 8, Button::Left);
    open();
    const QStringList before = entries();
    prompter.asked.clear();
    add("late");
    ASSERT_EQ(prompter.asked.size(), 1u);
    // No bye has an opponent still waiting, so the late entry is refused with an Information
    // message; the list is unchanged and the name stays in the field.
    EXPECT_EQ(lastMessage(), "No bye is left for a late entry: every bye's opponent has already played on.");
    EXPECT_EQ(prompter.icons.back(), Icon::Information);
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(w<QLineEdit>("txtPlayer")->text(), "late");
    closeList();
    EXPECT_FALSE(firstRound().contains("late"));
}

TEST_F(PlayerListTest, WithdrawalAndRenameAfterTheStart)
{
    // After the start, Remove turns the entry into "bye" where it stands and lowers the count.
    // Change prompts under "Name Change" and refuses a duplicate. Renaming the withdrawn player's
    // bye row fills only that seat.
    makeChart("frm16se", players(12));
    startInEnteredOrder();
    ASSERT_EQ(slot(6), "p5");
    open();
    select("p5");
    button("cmdRemove")->click();
    EXPECT_EQ(entries()[4], "bye");
    EXPECT_EQ(count(), "11");
    EXPECT_TRUE(button("cmdRemove")->isEnabled());
    EXPECT_TRUE(button("cmdChange")->isEnabled());

    select("p2");
    // Each queued input answers the next input box in order.
    prompter.inputs.push_back(QString("p1"));
    button("cmdChange")->click();
    EXPECT_EQ(prompter.asked.front().title, "Name Change");
    EXPECT_EQ(prompter.asked.front().text, "Enter player's name");
    // Both the input prompt and the refusal are recorded, so front is the prompt and back is the
    // duplicate message.
    EXPECT_EQ(lastMessage(), kDuplicate);
    prompter.inputs.push_back(QString("Zed"));
    button("cmdChange")->click();

    // The withdrawn player's entry fills his own seat again, not every bye of the round.
    list()->setFocus();
    list()->setCurrentRow(4);
    prompter.inputs.push_back(QString("p5 again"));
    button("cmdChange")->click();
    EXPECT_EQ(count(), "12");
    closeList();

    QStringList expected = players(12);
    expected.replace(1, "Zed");
    expected.replace(4, "p5 again");
    // The draw's byes are in seats 4, 8, 12 and 16. Inserting in ascending order at s - 1 lands
    // each bye at its 0-based seat index, because the earlier inserts have already shifted the
    // later names.
    for (int s : {4, 8, 12, 16})
        expected.insert(s - 1, "bye");
    EXPECT_EQ(firstRound(), expected);
    EXPECT_EQ(chart->detail(Detail::Players), "12");
}

TEST_F(PlayerListTest, RemoveAfterTheStartLeavesAByeAndLowersTheCount)
{
    // In entered order p9 sits in seat 11 (seats 4 and 8 are byes), so removing him adds a fifth
    // bye and Players drops to 11.
    makeChart("frm16de", players(12));
    startInEnteredOrder();
    open();
    select("p9");
    button("cmdRemove")->click();
    closeList();
    EXPECT_EQ(slot(11), "bye");
    EXPECT_EQ(chart->detail(Detail::Players), "11");
    EXPECT_EQ(firstRound().count("bye"), 5);
}

// Remove on a player who has played asks first: Withdraw keeps his name and results and
// withdraws him as the list closes, Remove Anyway leaves the bye, Cancel changes nothing.
TEST_F(PlayerListTest, RemovingAPlayerWhoHasPlayedOffersHisWithdrawal)
{
    const struct Case {
        const char* what;
        int answer;  // Withdraw, Remove Anyway, Cancel; -1 the box closed
        bool withdrawn;
        const char* seatAfter;
        const char* matchOneWinner;
    } cases[] = {
        {"Withdraw", 0, true, "p1", "p1"},
        {"Remove Anyway", 1, false, "bye", "p2"},  // the player he beat is back
        {"Cancel", 2, false, "p1", "p1"},
        {"the box closed", -1, false, "p1", "p1"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        makeChart("frm16de", players(16));
        startInEnteredOrder();
        ChartOperations::press(*chart, "lblMain", 1, Button::Left);  // p1 beats p2
        open();
        prompter.asked.clear();
        prompter.offered.clear();
        // The scripted answer for the three-button question.
        prompter.choices = {tc.answer};
        select("p1");
        button("cmdRemove")->click();
        ASSERT_EQ(prompter.offered.size(), 1u);
        EXPECT_EQ(prompter.offered[0].buttons, (QStringList{"Withdraw", "Remove Anyway", "Cancel"}));
        // Withdraw is the default button.
        EXPECT_EQ(prompter.offered[0].defaultButton, 0);
        EXPECT_TRUE(prompter.asked[0].text.startsWith("p1 has already played. Withdraw p1 instead?"));
        EXPECT_EQ(entries()[0], tc.seatAfter);
        // A withdrawn entry keeps its name and is shown struck out.
        EXPECT_EQ(list()->item(0)->font().strikeOut(), tc.withdrawn);
        closeList();
        EXPECT_EQ(slot(1), tc.seatAfter);
        EXPECT_EQ(chart->isWithdrawn("p1"), tc.withdrawn);
        // Only Remove Anyway takes back his result, putting p2 in match one's winner slot.
        EXPECT_EQ(chart->slotText("lblWinner1", 1), tc.matchOneWinner) << "his result";
    }

    // A player who has not played is removed without a question.
    makeChart("frm16de", players(16));
    startInEnteredOrder();
    open();
    prompter.offered.clear();
    select("p5");
    button("cmdRemove")->click();
    EXPECT_TRUE(prompter.offered.empty());
    EXPECT_EQ(entries()[4], "bye");
    closeList();
}

TEST_F(PlayerListTest, ClosingUnchangedKeepsAStartedFirstRound)
{
    makeChart("frm32de", players(20));
    startInEnteredOrder();
    const QStringList drawn = firstRound();
    // Opened without receivePlayers: the dialog takes the names it was opened with.
    open(false);
    EXPECT_EQ(entries(), players(20));
    closeList();
    // Closing without edits leaves the drawn seats and their byes in place, even though the list
    // held only the 20 names.
    EXPECT_EQ(firstRound(), drawn);
    EXPECT_EQ(chart->detail(Detail::Players), "20");
}

TEST_F(PlayerListTest, ChangeBeforeTheStart)
{
    // The three Change clicks give five prompts. The cancelled input box shows the empty-name
    // message, "p3" shows the duplicate message, and "bye" turns p2's entry into a bye that no
    // longer counts; before the start that bye keeps p2's seat.
    makeChart("frm16se", players(3));
    open();
    select("p2");
    prompter.inputs.push_back(std::nullopt);  // cancelled
    prompter.inputs.push_back(QString("p3"));
    prompter.inputs.push_back(QString("bye"));
    for (int i = 0; i < 3; ++i)
        button("cmdChange")->click();
    ASSERT_EQ(prompter.asked.size(), 5u);
    EXPECT_EQ(prompter.asked[1].text, kEmptyName);
    // A second entry of one name would be one player twice once the tournament runs.
    EXPECT_EQ(prompter.asked[3].text, kDuplicate);
    EXPECT_EQ(entries(), QStringList({"p1", "bye", "p3"}));
    EXPECT_EQ(count(), "2");
    closeList();
    EXPECT_EQ(chart->detail(Detail::Players), "2");
    EXPECT_EQ(firstRound().mid(0, 4), QStringList({"p1", "bye", "p3", ""}));
}

TEST_F(PlayerListTest, StartedChartLocksSeedingAndBracketType)
{
    // Once started, the seeding box and the chart type are disabled, and the status label and
    // light show the state, red when started. The seeded box mirrors the chart either way.
    for (bool started : {false, true}) {
        SCOPED_TRACE(started);
        makeChart("frm32ms", players(5));
        chart->setSeeded(true);
        if (started)
            startInEnteredOrder();
        open();
        EXPECT_TRUE(w<QCheckBox>("seedPlayers")->isChecked());
        EXPECT_EQ(w<QCheckBox>("seedPlayers")->isEnabled(), !started);
        EXPECT_EQ(w<QComboBox>("cmbChartType")->isEnabled(), !started);
        EXPECT_EQ(w<QComboBox>("cmbChartType")->currentText(), "32 Player Modified Single Elim");
        EXPECT_EQ(w<QLabel>("lblStarted")->text(), started ? "Tournament Started" : "Tournement Not Started");
        const QColor box = w<QFrame>("startedLight")->palette().color(QPalette::Window);
        EXPECT_EQ(box == QColor(255, 0, 0), started);
        closeList();
    }
}

TEST_F(PlayerListTest, SeedBoxIsAskedForOnClosing)
{
    // Clicks change nothing until closing; then the chart takes the box's final state, seeded
    // after an odd number of clicks.
    for (int clicks : {0, 1, 2, 3}) {
        SCOPED_TRACE(clicks);
        makeChart("frm16se");
        open();
        auto* seed = w<QCheckBox>("seedPlayers");
        EXPECT_FALSE(seed->isChecked());
        // Six pixels in at mid-height, so the click lands on the check box itself.
        const QPoint box(6, seed->height() / 2);
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(seed, Qt::LeftButton, {}, box);
        EXPECT_FALSE(chart->seeded()) << "nothing reaches the chart while the list is open";
        dlg->close();
        EXPECT_EQ(chart->seeded(), clicks % 2 == 1);
    }
}

TEST_F(PlayerListTest, KeyboardAddsSelectsAndRemoves)
{
    makeChart("frm16se");
    open();
    auto* field = w<QLineEdit>("txtPlayer");
    field->setFocus();
    // Enter and Return both add and clear the field, keeping its focus, and the dialog stays open.
    for (const char* name : {"Ann", "Bob", "Cy"}) {
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Enter);
    }
    EXPECT_EQ(entries(), QStringList({"Ann", "Bob", "Cy"}));
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(dlg->isVisible());

    list()->setFocus();
    list()->setCurrentRow(0);
    // With the list focused, Add is disabled and Remove enabled. Delete removes the current entry,
    // and the next row becomes current, so the second Delete removes Bob.
    EXPECT_FALSE(button("cmdAdd")->isEnabled());
    EXPECT_TRUE(button("cmdRemove")->isEnabled());
    QTest::keyClick(list(), Qt::Key_Delete);
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(entries(), QStringList({"Cy"}));

    field->setFocus();
    EXPECT_TRUE(button("cmdAdd")->isEnabled());
    EXPECT_FALSE(button("cmdRemove")->isEnabled());
    EXPECT_FALSE(button("cmdChange")->isEnabled());
    QTest::keyClicks(field, "Dee");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(entries(), QStringList({"Cy", "Dee"}));
    EXPECT_EQ(count(), "2");
}

const QString kFull16 = "This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 32 players.";

// Names reach the list in one go by pasting (keys or the field's menu), dropping or importing
// a file.
enum class Way { Paste, Menu, Drop, Import };

// Names that arrive in bulk, by Ctrl+V, the field's context menu, a drop or an import, go straight
// into the list, each under Add's rules. A single warning lists the refused names and their
// reasons, with the full message appended when the list filled. After the start, the names take
// the draw's byes.
TEST_F(PlayerListTest, ListsOfNamesFollowAddsRulesAndAreToldInOneMessage)
{
    QStringList seventeen = players(17);
    const struct Case {
        const char* what;
        const char* templ;
        QStringList before;  // names in the chart when the list opens
        bool started;
        Way way;
        QByteArray text;
        QStringList entries;
        QString message;  // empty: none
        // Runs after the draw and before opening, to change the chart by hand.
        std::function<void(ChartModel&)> afterStart = {};
    } cases[] = {
        {"five lines with a blank one, a duplicate and a BYE",
         "frm16se",
         {},
         false,
         Way::Paste,
         "Anna\n\n Ben \nAnna\nBYE\n",
         {"Anna", "Ben", "bye"},
         "1 of the 4 names was not added:\n\nAnna (already in the list)"},
        {"a name already in the list, dropped",
         "frm16de",
         {"Cy"},
         false,
         Way::Drop,
         "Anna\r\nCy\r\nBen\r\n",
         {"Cy", "Anna", "Ben"},
         "1 of the 3 names was not added:\n\nCy (already in the list)"},
        {"seventeen names into sixteen seats",
         "frm16se",
         {},
         false,
         Way::Paste,
         seventeen.join('\n').toUtf8(),
         players(16),
         "1 of the 17 names was not added:\n\np17 (the list is full)\n\n" + kFull16},
        {"a CSV with a header, quotes and Windows-1252 names",
         "frm32de",
         {"p1"},
         false,
         Way::Import,
         "Name,Club\r\n\"Ib\xE1\xF1"
         "ez, Jos\xE9\",North\r\nFran\xE7ois,South\r\n\"O'Neil \"\"Ace\"\"\",\r\n",
         {"p1", "Ibáñez, José", "François", "O'Neil \"Ace\""},
         ""},
        {"a column copied with its header",
         "frm16se",
         {},
         false,
         Way::Menu,
         "Player\tClub\nAnna\tNorth\nBen\tSouth\n",
         {"Anna", "Ben"},
         ""},
        {"after the start the names take the byes of the draw", "frm16se", players(12), true, Way::Paste,
         "q1\nq2\np3\nq3\nq4\nq5\n", players(12) + QStringList{"q1", "q2", "q3", "q4"},
         "2 of the 6 names were not added:\n\np3 (already in the list)\nq5 (the list is full)\n\n" + kFull16},
        // Seat 8 named by hand: the names still take the byes that are left.
        {"after the start, byes moved by hand", "frm16se", players(12), true, Way::Paste, "q1\nq2\n",
         players(6) + QStringList{"X"} + players(12).mid(6) + QStringList{"q1", "q2"}, "",
         [](ChartModel& model) { model.setSlotText("lblMain", 8, "X"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.asked.clear();
        makeChart(c.templ, c.before);
        if (c.started)
            startInEnteredOrder();
        if (c.afterStart)
            c.afterStart(*chart);
        open();
        auto* field = w<QLineEdit>("txtPlayer");
        field->setFocus();
        QTemporaryDir dir;
        switch (c.way) {
        case Way::Paste:
            // Clipboard text plus Ctrl+V in the focused field is the key-press way of pasting.
            QApplication::clipboard()->setText(QString::fromUtf8(c.text));
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::Drop: {
            QMimeData data;
            data.setText(QString::fromUtf8(c.text));
            // The field must have taken the drag for the drop to reach it.
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &enter);
            ASSERT_TRUE(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &drop);
            break;
        }
        case Way::Menu: {
            QApplication::clipboard()->setText(QString::fromUtf8(c.text));
            // The menu runs its own loop; the timer answers it from inside and always closes it.
            bool pasted = false;
            QTimer::singleShot(0, [&pasted] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    for (QAction* a : menu->actions())
                        if (a->text().startsWith("&Paste") && !pasted) {
                            a->trigger();
                            pasted = true;
                        }
                    menu->close();
                }
            });
            // The context menu opens modally, so the timer queued above runs inside the menu's
            // loop.
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(field, &menuEvent);
            EXPECT_TRUE(pasted);
            break;
        }
        case Way::Import: {
            // The ".csv" name makes the import take the first column, which the header and
            // quoted-comma case needs.
            const QString path = dir.filePath("players.csv");
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.text);
            f.close();
            // The queued path is what the file question returns.
            prompter.fileNames.push_back(path);
            button("cmdImport")->click();
            ASSERT_FALSE(prompter.asked.empty());
            EXPECT_EQ(prompter.asked.front().title, "Import Players");
            // The first record is the import's file question, titled "Import Players"; it is
            // removed so that only the summary message is left to check.
            prompter.asked.erase(prompter.asked.begin());
            break;
        }
        }
        EXPECT_EQ(entries(), c.entries);
        EXPECT_TRUE(field->text().isEmpty()) << "the list goes into the list, not into the field";
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter.asked.empty()) << lastMessage().toStdString();
        } else {
            ASSERT_EQ(prompter.asked.size(), 1u);
            EXPECT_EQ(prompter.asked.back().title, "Quillon");
            EXPECT_EQ(lastMessage(), c.message);
            EXPECT_EQ(prompter.icons.back(), Icon::Warning);
        }
        closeList();
        if (!c.started) {
            // Before the start, the first seats hold the entries in list order.
            EXPECT_EQ(firstRound().mid(0, static_cast<int>(c.entries.size())), c.entries);
        }
    }
}

TEST_F(PlayerListTest, OneLinePastedIsTypedNotAdded)
{
    // One pasted line is typed into the field, where its line end may remain as trailing
    // whitespace; it is added only when Return is pressed, with no message.
    makeChart("frm16se");
    open();
    auto* field = w<QLineEdit>("txtPlayer");
    field->setFocus();
    QApplication::clipboard()->setText("Anna Lee\n");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(field->text().trimmed(), "Anna Lee");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(entries(), QStringList({"Anna Lee"}));
    EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(PlayerListTest, ImportRefusalsChangeNothing)
{
    // Cancelling, a non-text file, a file yielding no names and an unreadable file all leave the
    // list as it was. A refused file shows one message after the file question, naming the path
    // and the reason; a cancel shows none.
    QTemporaryDir dir;
    QFile binary(dir.filePath("photo.jpg"));
    ASSERT_TRUE(binary.open(QIODevice::WriteOnly));
    binary.write(QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11));
    binary.close();
    QFile blank(dir.filePath("blank.txt"));
    ASSERT_TRUE(blank.open(QIODevice::WriteOnly));
    // Blank lines and a lone header, both of which reading skips, so this file yields no names.
    blank.write("\n  \nName\n");
    blank.close();
    const struct {
        QString file;  // empty: the dialog cancelled
        QString message;
    } cases[] = {
        {"", ""},
        {dir.filePath("photo.jpg"),
         dir.filePath("photo.jpg") +
             " is not a list of names (line 1 holds a control character: "
             "\"\u00FF\u00D8\u00FF\u00E0\\x00\\x10JFIF\\x00\"). "
             "Import reads text: one name a line, or a CSV file whose first column holds the "
             "names."},
        {dir.filePath("blank.txt"), dir.filePath("blank.txt") + " holds no names."},
        {dir.filePath("missing.csv"), dir.filePath("missing.csv") + " cannot be read: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        makeChart("frm16se", {"Anna"});
        open();
        prompter.asked.clear();
        prompter.fileNames.push_back(c.file);
        button("cmdImport")->click();
        EXPECT_EQ(entries(), QStringList({"Anna"}));
        EXPECT_EQ(prompter.asked.size(), c.message.isEmpty() ? 1u : 2u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(lastMessage(), c.message);
        }
        closeList();
    }
}

TEST_F(PlayerListTest, NamesAreTrimmedOnAddAndChange)
{
    // Blanks around a name, no-break spaces included, are removed before the empty and duplicate
    // checks, for both Add and Change.
    const struct {
        const char* what;
        bool change;  // typed into Change's input box for "p2" rather than added
        const char* typed;
        QStringList entries;
        QString message;
    } cases[] = {
        {"add: blanks around a name go", false, "  Zed \t", {"p1", "p2", "Zed"}, ""},
        {"add: only spaces is no name", false, "    ", {"p1", "p2"}, kEmptyName},
        {"add: a name with a blank after it is the same name", false, "p1 ", {"p1", "p2"}, kDuplicate},
        {"add: a no-break space is a blank", false, "\u00A0Zed\u00A0", {"p1", "p2", "Zed"}, ""},
        {"change: blanks around a name go", true, " Zed ", {"p1", "Zed"}, ""},
        {"change: only spaces is no name", true, "   ", {"p1", "p2"}, kEmptyName},
        {"change: to another's name with a blank after it", true, "p1 ", {"p1", "p2"}, kDuplicate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.asked.clear();
        makeChart("frm16se", players(2));
        open();
        if (c.change) {
            select("p2");
            prompter.inputs.push_back(QString::fromUtf8(c.typed));
            button("cmdChange")->click();
        } else {
            add(QString::fromUtf8(c.typed));
        }
        EXPECT_EQ(entries(), c.entries);
        if (c.message.isEmpty()) {
            // For Change, the single question counted is the input box itself.
            EXPECT_EQ(prompter.asked.size(), c.change ? 1u : 0u);
        } else {
            EXPECT_EQ(lastMessage(), c.message);
        }
        closeList();
        EXPECT_EQ(firstRound().mid(0, static_cast<int>(c.entries.size())), c.entries);
    }
}

TEST_F(PlayerListTest, TheListShowsTheNameJustAdded)
{
    // After a paste of sixty names the list shows the last one, and after scrolling to the top,
    // adding a name scrolls to it again.
    makeChart("frm128se");
    open();
    QStringList many = players(60);
    QApplication::clipboard()->setText(many.join('\n'));
    w<QLineEdit>("txtPlayer")->setFocus();
    QTest::keyClick(w<QLineEdit>("txtPlayer"), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(list()->count(), 60);
    // A row counts as shown when its rectangle overlaps the viewport.
    auto shown = [this](int row) {
        return list()->viewport()->rect().intersects(list()->visualItemRect(list()->item(row)));
    };
    EXPECT_FALSE(shown(0)) << "sixty names do not fit: the first scrolled away";
    EXPECT_TRUE(shown(59));
    list()->scrollToTop();
    add("typed");
    EXPECT_TRUE(shown(60));
}

TEST_F(PlayerListTest, EveryAccessKeyIsUnique)
{
    makeChart("frm16se");
    open();
    std::map<QChar, QString> keys;
    QStringList texts;
    for (auto* b : dlg->findChildren<QAbstractButton*>())
        texts << b->text();
    for (auto* l : dlg->findChildren<QLabel*>())
        if (l->buddy())
            texts << l->text();
    for (const QString& text : texts) {
        const qsizetype amp = text.indexOf('&');
        if (amp < 0 || amp + 1 >= text.size() || text[amp + 1] == '&')
            continue;
        const QChar key = text[amp + 1].toLower();
        EXPECT_TRUE(keys.emplace(key, text).second) << text.toStdString() << " and " << keys[key].toStdString();
    }
    EXPECT_GE(keys.size(), 5u);
}

}  // namespace
