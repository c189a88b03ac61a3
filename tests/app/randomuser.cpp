// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/randomuser.h"

#include "app/chartarea.h"
#include "app/chartcolorsdialog.h"
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/newtournamentdialog.h"
#include "app/outputcommands.h"
#include "engine/chartpasses.h"
#include "engine/indexing.h"
#include "persistence/chartfile.h"
#include "persistence/fileio.h"
#include "persistence/tournamentfile.h"
#include "players/playerlistdialog.h"
#include "tests/engine/enginetesthelp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>

namespace quillon {
namespace {

// More charts than a director keeps open; beyond it a new chart waits for a close.
constexpr int kMostCharts = 6;
// What the undo histories of the open charts may hold together.
constexpr std::size_t kHistoryBound = 32u * 1024 * 1024;
constexpr size_t kLogLines = 40;

// Joins the readable names of the given slots, each followed by a space, so an empty list gives an
// empty string.
std::string describe(const std::vector<test::Key>& keys, const ChartTemplate& t)
{
    std::string out;
    for (const test::Key& k : keys)
        out += test::name(t, k.array, k.index) + " ";
    return out;
}

// The slots in one list and not the other.
std::string difference(const std::vector<test::Key>& a, const std::vector<test::Key>& b, const ChartTemplate& t)
{
    // Orders slots by array and then by index. Both sorts and both set differences must use this
    // same ordering, or std::set_difference gives wrong results.
    auto less = [](const test::Key& x, const test::Key& y) {
        return x.array != y.array ? x.array < y.array : x.index < y.index;
    };
    // Copies are taken because the inputs are const and must be sorted first. For example, a =
    // {(1,2),(1,3)} and b = {(1,3),(2,0)} give onlyA = {(1,2)} and onlyB = {(2,0)}.
    std::vector<test::Key> sa = a, sb = b, onlyA, onlyB;
    std::sort(sa.begin(), sa.end(), less);
    std::sort(sb.begin(), sb.end(), less);
    std::set_difference(sa.begin(), sa.end(), sb.begin(), sb.end(), std::back_inserter(onlyA), less);
    std::set_difference(sb.begin(), sb.end(), sa.begin(), sa.end(), std::back_inserter(onlyB), less);
    return "only in the window: " + describe(onlyA, t) + "; only after a recount: " + describe(onlyB, t);
}

// The reason placed in why is dropped, so a failed read shows up here only through the bytes
// returned.
std::string readFile(const QString& path)
{
    std::string bytes, why;
    fileio::readAll(path.toStdString(), bytes, why);
    return bytes;
}

// Typing, a key press and release per character; QTest::keyClicks knows only ASCII keys.
void typeText(QWidget* w, const QString& text)
{
    // Each QChar becomes its own press and release carrying that character as text, so letters
    // such as those in "Ünïcødé Näme" reach the field. A character outside the basic plane arrives
    // as two separate events, one per UTF-16 unit.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

}  // namespace

// The prompter is built on the same generator as the steps, so one seed decides both which actions
// run and how every dialog is answered. A run can therefore be replayed from the seed alone.
RandomUser::RandomUser(std::uint64_t seed, const QString& folder) : m_gen(seed), m_folder(folder), m_prompter(m_gen)
{
    m_main.setDrawSeed(seed);
    m_prompter.folder = folder;
    // A folder named like a file, so that save and open dialogs can be pointed at a directory
    // (savePath's third case and the list built in open()).
    QDir(folder).mkpath("a-folder");
    // Lists of names to import: plain, CSV, one with blanks and doubles, and not a list.
    const std::pair<const char*, const char*> lists[] = {
        {"names.txt", "Ann\nBob\nCid\nDee\nEve\nFay\nGus\nHal\nIda\nJon\nKim\nLee\n"},
        {"names.csv", "Name,Rating\r\n\"Smith, Ann\",1800\r\nBob Jones,1700\r\nbye,0\r\nCid,1500\r\n"},
        {"doubles.txt", "  Ann \n\nAnn\nBYE\nPlayer 1\nPlayer 2\nPlayer 3\n"},
        {"binary.txt", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"},
    };
    // Every path is added to nameLists even when its file could not be written, so an import may
    // also meet a file that is not there.
    for (const auto& [name, text] : lists) {
        QFile f(QDir(folder).filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(text, name == std::string("binary.txt") ? 16 : static_cast<qint64>(std::strlen(text)));
        m_prompter.nameLists << f.fileName();
    }
    {
        // Tall enough for a 128-player chart's names.
        QFile f(QDir(folder).filePath("long.txt"));
        // 140 lines, enough to fill every name slot of a 128-player chart and still have some left
        // over.
        if (f.open(QIODevice::WriteOnly))
            for (int i = 1; i <= 140; ++i)
                f.write(QStringLiteral("Listed %1\n").arg(i).toUtf8());
        m_prompter.nameLists << f.fileName();
    }
    // A chart file cut short, one that is no chart, and one that is not there.
    {
        // broken.qln is skipped by name in check() and offered to the open dialog by open(), so
        // the program must refuse it without crashing.
        QFile f(QDir(folder).filePath("broken.qln"));
        if (f.open(QIODevice::WriteOnly))
            f.write("frm32de\r\nTrue\r\n");
    }
    // Printing goes to a PDF inside the run's folder, so the output step never reaches a real
    // printer. The folder path is captured by value.
    setPrinterFactory([folder] {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QDir(folder).filePath("printed.pdf"));
        return printer;
    });
    // The action table must be built before step() draws below m_totalWeight.
    buildActions();
    m_main.show();
}

RandomUser::~RandomUser()
{
    // Closing here also re-checks every saved file. The printer factory is then cleared so it no
    // longer points into a folder the test is about to delete.
    closeAll();
    setPrinterFactory({});
}

void RandomUser::buildActions()
{
    // The weights add up to 115, so "press" is chosen 40 times in 115 (about 35%), while "payout"
    // and "output" come up once in 115 each.
    m_actions = {
        {"new chart", 6, [this] { newChart(); }},
        {"player list", 8, [this] { playerList(); }},
        {"start", 5, [this] { start(); }},
        {"press", 40, [this] { press(); }},
        {"table label", 4, [this] { tableLabel(); }},
        {"games label", 4, [this] { gamesLabel(); }},
        {"table count", 3, [this] { tableCount(); }},
        {"type", 6, [this] { typeInto(); }},
        {"track games", 2, [this] { trackGames(); }},
        {"colours", 3, [this] { colours(); }},
        {"font", 2, [this] { font(); }},
        {"undo/redo", 10, [this] { undoRedo(); }},
        {"save", 4, [this] { save(false); }},
        {"save as", 2, [this] { save(true); }},
        {"open", 3, [this] { open(); }},
        {"close", 3, [this] { close(); }},
        {"windows", 3, [this] { windows(); }},
        {"zoom", 3, [this] { zoom(); }},
        {"tables", 2, [this] { tables(); }},
        {"payout", 1, [this] { payout(); }},
        {"output", 1, [this] { output(); }},
    };
    // step() draws a number below this sum and walks the table with it.
    for (const Action& a : m_actions)
        m_totalWeight += a.weight;
}

void RandomUser::note(const std::string& what)
{
    // Each line is prefixed with the step number, so recentSteps can be matched against the replay
    // hint.
    m_log.push_back(std::to_string(m_steps) + ": " + what);
    // Only the last kLogLines lines are kept; the oldest is dropped from the front.
    if (m_log.size() > kLogLines)
        m_log.pop_front();
}

std::string RandomUser::recentSteps() const
{
    std::string out;
    for (const std::string& line : m_log)
        out += line + "\n";
    return out;
}

std::size_t RandomUser::residentBytes()
{
    long pages = 0, resident = 0;
    // The second field of statm is the number of resident pages, counted here at 4096 bytes each.
    // If the file cannot be read the result stays 0, and the growth check in RunsForTheGivenTime
    // then does not run.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<std::size_t>(resident) * 4096;
}

bool RandomUser::trigger(const char* actionName)
{
    // Actions are looked up by object name among the main window's children. A missing or disabled
    // action returns false without a log line, so the log records only actions that actually
    // fired.
    auto* a = m_main.findChild<QAction*>(actionName);
    if (!a || !a->isEnabled())
        return false;
    note(std::string("  ") + actionName);
    a->trigger();
    return true;
}

ChartWindow* RandomUser::active() { return m_main.activeChart(); }

void RandomUser::withModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inside)
{
    // The timer lives here, so it can never fire in a later step.
    QTimer timer;
    // A zero-length single shot fires as soon as an event loop runs, which is the modal's own loop
    // once open() has shown the dialog. If no modal is open when it fires, it does nothing.
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // A guarded pointer is used because inside() may close or delete the dialog; the check
        // after it then sees null and skips the reject.
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        inside(modal);
        // Rejecting a dialog that is still visible makes its exec return, so open() comes back and
        // the step can finish.
        if (modal && modal->isVisible())
            if (auto* d = qobject_cast<QDialog*>(modal.data()))
                d->reject();
    });
    timer.start(0);
    open();
    flushEvents();
}

bool RandomUser::step()
{
    ++m_steps;
    // Questions recorded in an earlier step are dropped, so close() judges only what was asked
    // during this step.
    m_prompter.forget();
    // A weighted draw. For example, r = 20 passes "new chart" (r becomes 14), "player list" (6)
    // and "start" (1), and then lands on "press" because 1 < 40.
    int r = m_prompter.below(m_totalWeight);
    for (const Action& a : m_actions) {
        if (r < a.weight) {
            ChartWindow* c = active();
            // The action is logged before it runs, so a crash or failure inside it still shows
            // which action it was and on which chart.
            note(std::string(a.name) + (c ? " on " + ChartArea::plainTitle(c).toStdString() : std::string()));
            a.run();
            break;
        }
        r -= a.weight;
    }
    flushEvents();
    // Anything queued and not asked for stays with this step.
    m_prompter.answers.clear();
    m_prompter.inputs.clear();
    m_prompter.popups.clear();
    m_prompter.fileNames.clear();
    m_prompter.colours.clear();
    m_prompter.fonts.clear();
    m_prompter.choices.clear();
    // HasFailure covers the whole test, so once anything has failed, every later step returns
    // false as well.
    return check() && !::testing::Test::HasFailure();
}

bool RandomUser::closeAll()
{
    // At most three rounds. In each, every chart is closed with one No queued, giving up its
    // changes, and the queue is emptied after each close so an unused answer cannot reach the next
    // chart.
    for (int round = 0; round < 3 && !m_main.charts().isEmpty(); ++round) {
        for (ChartWindow* c : m_main.charts()) {
            m_prompter.answers.push_back(Prompter::Answer::No);
            c->parentWidget()->close();
            m_prompter.answers.clear();
        }
        flushEvents();
    }
    // A colours dialog left open by colours() would otherwise outlive the run.
    if (auto* colours = m_main.findChild<ChartColorsDialog*>())
        colours->close();
    flushEvents();
    EXPECT_TRUE(m_main.charts().isEmpty()) << "every chart closes when its changes are given up";
    bool ok = !::testing::Test::HasFailure();
    for (const auto& path : m_saved)
        ok = checkSavedFile(path) && ok;
    return ok;
}

// --- The steps ---

void RandomUser::newChart()
{
    // Once kMostCharts charts are open, this step closes one instead of adding another.
    if (m_main.charts().size() >= kMostCharts) {
        close();
        return;
    }
    if (!trigger("actionNew"))
        return;
    // The dialog is found and clicked after trigger returns, so it is still open at that point
    // rather than blocking in a loop of its own.
    auto* dialog = m_main.findChild<NewTournamentDialog*>();
    if (!dialog || !dialog->isVisible()) {
        ADD_FAILURE() << "New shows the New Tournament dialog";
        return;
    }
    // Options are numbered 1 to 10, and nine runs in ten press OK.
    const int option = m_prompter.below(10) + 1;
    dialog->option(option)->click();
    const bool ok = m_prompter.chance(90);
    note("  template option " + std::to_string(option) + (ok ? ", OK" : ", Cancel"));
    dialog->findChild<QPushButton*>(ok ? "OKButton" : "CancelButton")->click();
}

void RandomUser::playerList()
{
    if (!active())
        return;
    // The player list is modal, so it is driven through withModal from inside its own event loop.
    withModal([this] { trigger("actionPlayers"); }, [this](QWidget* w) { playerListInside(w); });
}

void RandomUser::playerListInside(QWidget* w)
{
    auto* dialog = qobject_cast<PlayerListDialog*>(w);
    if (!dialog) {
        ADD_FAILURE() << "Players shows the player list, not " << w->objectName().toStdString();
        return;
    }
    auto* name = dialog->findChild<QLineEdit*>("txtPlayer");
    auto* list = dialog->findChild<QListWidget*>("playerList");
    auto button = [dialog](const char* n) { return dialog->findChild<QPushButton*>(n); };
    // Picks a random row when the list has any; otherwise the current row stays as it is.
    auto selectSome = [&] {
        if (list->count() > 0)
            list->setCurrentRow(m_prompter.below(list->count()));
    };
    // Between one and ten edits. Of the eleven draws, two add a name, two paste, and two (9 and
    // 10) return focus to the name field; every other case has one draw each.
    const int operations = m_prompter.below(10) + 1;
    for (int i = 0; i < operations; ++i) {
        switch (m_prompter.below(11)) {
        case 0:
        case 1: {
            const QString typed = m_prompter.someText();
            note("  add \"" + typed.toStdString() + "\"");
            // The selection is cleared first, so no row is selected when the typed name is
            // entered.
            list->clearSelection();
            name->setText(typed);
            if (m_prompter.chance(50))
                button("cmdAdd")->click();
            else
                QTest::keyClick(name, Qt::Key_Return);
            break;
        }
        case 2:
        case 3: {
            // A block of names, as copied from a spreadsheet.
            const int lines = m_prompter.below(40) + 2;
            const int first = m_prompter.below(200);
            QStringList names;
            for (int k = 0; k < lines; ++k)
                names << (m_prompter.chance(90) ? QStringLiteral("Pasted %1").arg(first + k) : m_prompter.someText());
            note("  paste " + std::to_string(lines) + " lines");
            QApplication::clipboard()->setText(names.join(m_prompter.chance(50) ? "\n" : "\r\n"));
            list->clearSelection();
            QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
            break;
        }
        case 4:
            note("  import");
            button("cmdImport")->click();
            break;
        case 5:
            selectSome();
            // The row is logged after selection and reads -1 when the list is empty.
            note("  change row " + std::to_string(list->currentRow()));
            if (m_prompter.chance(50))
                button("cmdChange")->click();
            else
                QTest::keyClick(list, Qt::Key_F2);
            break;
        case 6:
            selectSome();
            note("  remove row " + std::to_string(list->currentRow()));
            if (m_prompter.chance(50))
                button("cmdRemove")->click();
            else
                QTest::keyClick(list, Qt::Key_Delete);
            break;
        case 7:
            note("  seed players");
            dialog->findChild<QCheckBox*>("seedPlayers")->click();
            break;
        case 8: {
            auto* type = dialog->findChild<QComboBox*>("cmbChartType");
            const int k = m_prompter.below(type->count());
            note("  chart type " + type->itemText(k).toStdString());
            type->setCurrentIndex(k);
            break;
        }
        default:
            // Back to the name field, as a click there would.
            list->clearSelection();
            QFocusEvent focus(QEvent::FocusIn);
            QApplication::sendEvent(name, &focus);
            break;
        }
    }
    // The dialog is left by its Close button, by Escape, or by closing the window; withModal
    // rejects it if it is still showing afterwards.
    switch (m_prompter.below(3)) {
    case 0:
        note("  close");
        button("cmdClose")->click();
        break;
    case 1:
        note("  escape");
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    default:
        note("  window closed");
        dialog->close();
        break;
    }
}

void RandomUser::start() { trigger("actionStart"); }

void RandomUser::press()
{
    ChartWindow* c = active();
    if (!c)
        return;
    const ChartModel& m = c->model();
    const ChartTemplate& t = m.chartTemplate();
    const std::vector<test::Key> lit = test::highlightedSlots(m);
    test::Key s;
    // Eight times in ten a highlighted slot is pressed when there is one. Otherwise any slot of
    // any non-empty player array is pressed.
    if (!lit.empty() && m_prompter.chance(80)) {
        s = m_prompter.pick(lit);
    } else {
        std::vector<int> arrays;
        for (size_t id = 0; id < t.arrays.size(); ++id)
            if (t.isPlayerArray(static_cast<int>(id)) && !t.arrays[id].indices.empty())
                arrays.push_back(static_cast<int>(id));
        s.array = m_prompter.pick(arrays);
        s.index = m_prompter.pick(at(t.arrays, s.array).indices);
    }
    const int b = m_prompter.below(10);
    // b from 0 to 6 gives a left click (70%), 7 or 8 a right click (20%), and 9 a middle click
    // (10%).
    const Qt::MouseButton button = b < 7 ? Qt::LeftButton : b < 9 ? Qt::RightButton : Qt::MiddleButton;
    note("  " + std::string(button == Qt::LeftButton ? "left" : "other") + " on " + test::name(t, s.array, s.index) +
         " \"" + m.text(s.array, s.index) + "\"");
    QTest::mouseClick(&c->surface(), button, {}, c->surface().slotCentre(s.array, s.index));
}

void RandomUser::tableLabel()
{
    ChartWindow* c = active();
    if (!c)
        return;
    const ChartTemplate& t = c->model().chartTemplate();
    // Charts without a tables array (idTables below 0), or with an empty one, are skipped.
    if (t.idTables < 0 || at(t.arrays, t.idTables).indices.empty())
        return;
    const int index = m_prompter.pick(at(t.arrays, t.idTables).indices);
    note("  table label " + std::to_string(index));
    QTest::mouseClick(&c->surface(), Qt::LeftButton, {}, c->surface().slotCentre(t.idTables, index));
}

void RandomUser::gamesLabel()
{
    ChartWindow* c = active();
    if (!c)
        return;
    const ChartTemplate& t = c->model().chartTemplate();
    // The same guard as for tables, applied to the games-won labels.
    if (t.idGamesWon < 0 || at(t.arrays, t.idGamesWon).indices.empty())
        return;
    const int index = m_prompter.pick(at(t.arrays, t.idGamesWon).indices);
    note("  games label " + std::to_string(index));
    QTest::mouseClick(&c->surface(), Qt::LeftButton, {}, c->surface().slotCentre(t.idGamesWon, index));
}

void RandomUser::tableCount()
{
    ChartWindow* c = active();
    if (!c)
        return;
    QComboBox* box = c->surface().tablesBox();
    // 85% of the time one of the first nine entries is chosen, otherwise any entry of the box.
    const int k = m_prompter.chance(85) ? m_prompter.below(9) : m_prompter.below(box->count());
    note("  " + std::to_string(k) + " tables");
    box->setCurrentIndex(k);
}

void RandomUser::typeInto()
{
    ChartWindow* c = active();
    if (!c)
        return;
    ChartSurface& s = c->surface();
    std::vector<QLineEdit*> fields;
    // The candidates are every detail field, a finish field and a payout field for each place row
    // from 1 to placeRows, and the table description.
    for (int d = 0; d < kDetailCount; ++d)
        fields.push_back(s.detailField(d));
    for (int row = 1; row <= c->model().chartTemplate().placeRows; ++row) {
        fields.push_back(s.finishField(row));
        fields.push_back(s.payoutField(row));
    }
    fields.push_back(s.tableDescField());
    QLineEdit* field = m_prompter.pick(fields);
    const QString text = m_prompter.someText();
    note("  type \"" + text.toStdString() + "\" into " + field->objectName().toStdString());
    // Three times in ten the field is emptied first; otherwise the typed text joins whatever the
    // field already holds.
    if (m_prompter.chance(30)) {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    typeText(field, text);
    if (m_prompter.chance(50))
        QTest::keyClick(field, Qt::Key_Return);
}

void RandomUser::trackGames()
{
    if (ChartWindow* c = active())
        c->surface().trackGamesBox()->click();
}

void RandomUser::colours()
{
    // A colours dialog left open by an earlier step is reused without triggering the action again.
    // It stays open after trigger returns, so it does not block.
    auto* dialog = m_main.findChild<ChartColorsDialog*>();
    if (!dialog || !dialog->isVisible()) {
        if (!trigger("actionColours"))
            return;
        dialog = m_main.findChild<ChartColorsDialog*>();
        if (!dialog)
            return;
    }
    const int picks = m_prompter.below(3);
    // Up to two of the nine colour buttons are pressed.
    for (int i = 0; i < picks; ++i)
        dialog->pickButton(m_prompter.below(9))->click();
    switch (m_prompter.below(4)) {
    case 0:
        note("  OK");
        dialog->findChild<QPushButton*>("okButton")->click();
        break;
    case 1:
        note("  Cancel");
        dialog->findChild<QPushButton*>("cancelButton")->click();
        break;
    case 2:
        note("  window closed");
        dialog->close();
        break;
    default:
        note("  left open");
        break;
    }
}

void RandomUser::font() { trigger("actionChangeFont"); }

void RandomUser::undoRedo()
{
    // Between one and four commands, each an undo six times in ten and a redo otherwise.
    const int times = m_prompter.below(4) + 1;
    for (int i = 0; i < times; ++i)
        trigger(m_prompter.chance(60) ? "actionUndo" : "actionRedo");
}

void RandomUser::save(bool as) { trigger(as ? "actionSaveAs" : "actionSave"); }

void RandomUser::open()
{
    // Rebuilt on every open: the charts saved so far, a broken chart, a path that does not exist,
    // a list of names that is no chart, and a folder.
    m_prompter.openable.clear();
    for (const QString& path : m_saved)
        m_prompter.openable << path;
    m_prompter.openable << QDir(m_folder).filePath("broken.qln") << QDir(m_folder).filePath("gone.qln")
                        << m_prompter.nameLists.front() << QDir(m_folder).filePath("a-folder");
    trigger("actionOpen");
}

void RandomUser::close()
{
    // One close in ten exits the whole program instead of closing one chart.
    const bool exit = m_prompter.chance(10);
    // A chart that differs from its file must ask before it goes, or its work is lost.
    std::map<const ChartWindow*, std::string> unsaved;
    // Recorded before closing: the charts that differ from their files, meaning all of them for
    // Exit and only the active one for Close.
    for (ChartWindow* c : m_main.charts())
        if ((exit || c == active()) && ChartFile::hasChanged(c->model()))
            unsaved[c] = ChartArea::plainTitle(c).toStdString();
    if (exit) {
        // The whole program: every chart asks, a Cancel anywhere keeps all.
        trigger("actionExit");
        flushEvents();
        // An Exit that went through hides the main window; it is shown again so the run can go on.
        if (!m_main.isVisible())
            m_main.show();
    } else {
        trigger("actionClose");
        flushEvents();
    }
    for (const auto& [chart, caption] : unsaved) {
        bool asked = false;
        QStringList questions;
        for (const auto& question : m_prompter.asked) {
            // A chart counts as asked only when this exact question, quoting its plain title, was
            // put during this step.
            asked |= question.text == QString::fromStdString("Would you like to save your changes to " + caption + "?");
            questions << question.text;
        }
        // Each unsaved chart must either still be open or have been asked about its changes.
        EXPECT_TRUE(asked || m_main.charts().contains(chart))
            << caption
            << " differs from its file and closed without asking; asked: " << questions.join(" | ").toStdString();
    }
}

void RandomUser::windows()
{
    static const char* const names[] = {"actionNextWindow", "actionPreviousWindow", "actionTile", "actionCascade"};
    // Three times in ten a random sub-window is activated directly instead of through a window
    // command.
    if (m_prompter.chance(30)) {
        const auto subs = m_main.chartArea()->subWindowList();
        if (!subs.isEmpty()) {
            QMdiSubWindow* sub = subs[m_prompter.below(static_cast<int>(subs.size()))];
            note("  activate " + ChartArea::plainTitle(sub).toStdString());
            m_main.chartArea()->setActiveSubWindow(sub);
        }
        return;
    }
    trigger(names[m_prompter.below(4)]);
}

void RandomUser::zoom()
{
    // Whichever of the view commands the program has.
    static const char* const names[] = {"actionZoomIn", "actionZoomOut", "actionActualSize", "actionFitToWindow"};
    // A name the program lacks just makes trigger return false.
    trigger(names[m_prompter.below(4)]);
}

void RandomUser::tables()
{
    if (m_prompter.chance(70))
        trigger("actionAssignTables");
    else
        trigger("actionAssignTablesAutomatically");
}

void RandomUser::payout()
{
    withModal(
        [this] { trigger("actionPayout"); },
        [this](QWidget* dialog) {
            // About four in ten writable fields get new text, a number from 0 to 499 seven times
            // in ten. Calculate and Apply are then each pressed six times in ten, when the dialog
            // has them.
            for (QLineEdit* f : dialog->findChildren<QLineEdit*>())
                if (!f->isReadOnly() && m_prompter.chance(40)) {
                    f->selectAll();
                    typeText(f, m_prompter.chance(70) ? QString::number(m_prompter.below(500)) : m_prompter.someText());
                }
            for (const char* b : {"calculateButton", "applyButton"})
                if (m_prompter.chance(60))
                    if (auto* button = dialog->findChild<QPushButton*>(b))
                        button->click();
        });
}

void RandomUser::output()
{
    if (m_prompter.chance(50))
        trigger("actionPrint");
    else
        trigger("actionCreateImage");
}

// --- The checks ---

bool RandomUser::check()
{
    // A modal still open after a step would block the steps that follow. It is reported and
    // rejected so the run can continue.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "a modal window was left open: " << modal->objectName().toStdString();
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        return false;
    }
    bool ok = true;
    std::size_t history = 0;
    for (ChartWindow* c : m_main.charts()) {
        ok = checkChart(*c) && ok;
        // The combined size is bounded, and its largest value is kept for the report at the end of
        // the run.
        history += c->document().historyBytes();
    }
    m_peakHistory = std::max(m_peakHistory, history);
    EXPECT_LT(history, kHistoryBound) << "the undo histories of " << m_main.charts().size() << " charts";

    // Every chart file the program wrote since the last step.
    static const QStringList notCharts = {"broken.qln"};
    // Every .qln file in the folder is read on every step. It is checked only when it is new or
    // its bytes differ from the last ones seen in m_seenFiles.
    for (const QFileInfo& info : QDir(m_folder).entryInfoList({"*.qln"}, QDir::Files)) {
        if (notCharts.contains(info.fileName()))
            continue;
        const bool known = m_saved.count(info.filePath()) > 0;
        m_saved.insert(info.filePath());
        std::string bytes = readFile(info.filePath());
        auto& last = m_seenFiles[info.filePath()];
        if (!known || last != bytes) {
            last = std::move(bytes);
            ok = checkSavedFile(info.filePath()) && ok;
        }
    }
    return ok;
}

bool RandomUser::checkChart(ChartWindow& chart)
{
    const ChartModel& m = chart.model();
    const ChartTemplate& t = m.chartTemplate();
    const std::string caption = ChartArea::plainTitle(&chart).toStdString();
    // Whatever the chart would save must read back and then write out the very same bytes.
    const std::string bytes = TournamentFile::write(m);
    LoadResult back = TournamentFile::read(bytes);
    if (!back) {
        ADD_FAILURE() << caption << ": what the chart would save does not read back: line " << back.error.line << ": "
                      << back.error.message;
        return false;
    }
    EXPECT_EQ(TournamentFile::write(*back.chart), bytes) << caption << ": what the chart saves reads back the same";
    // Match counting is run on the read-back copy only once it has started. Its highlights must
    // then equal the window's, element by element.
    if (back.chart->started())
        ChartPasses::matchCountPass(*back.chart);
    const auto shown = test::highlightedSlots(m);
    const auto recounted = test::highlightedSlots(*back.chart);
    // Compared in order, so the same slots in a different order also count as a difference.
    const bool same = shown.size() == recounted.size() &&
        std::equal(shown.begin(), shown.end(), recounted.begin(),
                   [](const test::Key& a, const test::Key& b) { return a.array == b.array && a.index == b.index; });
    EXPECT_TRUE(same) << caption << " (" << t.name
                      << "): the highlights differ from a recount of its file: " << difference(shown, recounted, t);
    EXPECT_EQ(m.matches(), back.chart->matches()) << caption << ": the playable-matches count";
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const int a = static_cast<int>(id);
        if (!t.isPlayerArray(a))
            continue;
        // Only the first mismatching tooltip in each array is reported, to keep the failure output
        // short.
        for (int k : t.arrays[id].indices)
            if (m.tooltip(a, k) != back.chart->tooltip(a, k)) {
                ADD_FAILURE() << caption << ": the tooltip of " << test::name(t, a, k) << " is \"" << m.tooltip(a, k)
                              << "\", a recount gives \"" << back.chart->tooltip(a, k) << "\"";
                break;
            }
    }

    // The cells the director types into show what the chart holds.
    ChartSurface& s = chart.surface();
    // Each typed field must show what the model holds, so an edit that reached only the widget, or
    // only the model, is caught.
    for (int d = 0; d < kDetailCount; ++d)
        EXPECT_EQ(s.detailField(d)->text().toStdString(), m.detail(static_cast<Detail>(d)))
            << caption << ": detail " << d;
    for (int row = 1; row <= t.placeRows; ++row) {
        EXPECT_EQ(s.finishField(row)->text().toStdString(), m.text(t.idFinish, row)) << caption << ": place " << row;
        EXPECT_EQ(s.payoutField(row)->text().toStdString(), m.text(t.idPayout, row)) << caption << ": payout " << row;
    }
    EXPECT_EQ(s.tableDescField()->text().toStdString(), m.tableDesc()) << caption;
    // The box text is read as a number, so a text that is not numeric compares as 0.
    EXPECT_EQ(s.tablesBox()->currentText().toInt(), m.tableCount()) << caption;
    EXPECT_EQ(s.trackGamesBox()->isChecked(), m.trackGames()) << caption;

    const ChartDocument& d = chart.document();
    // The title's modified mark must follow the document's modified state.
    EXPECT_EQ(chart.isWindowModified(), d.isModified()) << caption << ": the caption's modified mark";
    return !::testing::Test::HasFailure();
}

bool RandomUser::checkSavedFile(const QString& path)
{
    const std::string bytes = readFile(path);
    std::string why;
    // A saved file must open through ChartFile and write back byte for byte what is on disk.
    const std::unique_ptr<ChartModel> chart = ChartFile::open(path.toStdString(), why);
    if (!chart) {
        ADD_FAILURE() << "a file the program saved does not open: " << why;
        return false;
    }
    EXPECT_EQ(TournamentFile::write(*chart), bytes) << path.toStdString() << " opens and saves again the same";
    return !::testing::Test::HasFailure();
}

}  // namespace quillon
