// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and dialog in each language the program ships: no label, button, check box,
// menu entry, group title, tab or column title is cut, and the translation really is loaded.
#include "app/aboutdialog.h"
#include "app/chartcolorsdialog.h"
#include "app/chartfind.h"
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "app/newtournamentdialog.h"
#include "app/optionsdialog.h"
#include "app/recordresultdialog.h"
#include "app/splashscreen.h"
#include "app/standingsdialog.h"
#include "app/tableboardpanel.h"
#include "app/translations.h"
#include "app/welcomedialog.h"
#include "engine/indexing.h"
#include "engine/templatecatalog.h"
#include "payoutdialog/payoutdialog.h"
#include "players/playerlistdialog.h"
#include "render/displaylayout.h"
#include "render/displaypainter.h"
#include "tests/app/charthelpers.h"
#include "tests/app/scriptedprompter.h"
#include "tests/render/textrecorder.h"
#include "ui/qtprompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace quillon {
namespace {

// The text as drawn: mnemonic markers gone, "&&" shown as one ampersand.
QString shown(QString text)
{
    // "&&" is parked as \x01 so that removing the single '&' mnemonic markers leaves it alone, and
    // it is then restored as one '&'. Everything from the first tab on, a menu entry's shortcut,
    // is dropped: "Save &&Close\tCtrl+W" becomes "Save &Close".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.section(QLatin1Char('\t'), 0, 0);
}

// The widest line of a text, in the widget's font.
int widest(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    // Multi-line texts are measured line by line; an empty text gives 0.
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

QString where(const QWidget* w)
{
    // Names a widget by its window's class and its own object name, or by its class when it has
    // none.
    return QStringLiteral("%1/%2").arg(w->window()->metaObject()->className(),
                                       w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                 : w->objectName());
}

// The room a button leaves for its text: the style's contents box less the icon.
int buttonRoom(const QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    // Check and radio buttons measure the style's contents box for their own kind; any other
    // button uses the push-button one.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b))
        contents = QStyle::SE_RadioButtonContents;
    int room = b->style()->subElementRect(contents, &opt, b).width();
    if (!b->icon().isNull())
        room -= b->iconSize().width() + 4;
    return room;
}

// Every visible text of `window` that is wider than the room it is given.
QStringList cutTexts(QWidget* window)
{
    QStringList out;
    auto check = [&](const QWidget* w, const QString& text, int need, int room) {
        if (need > room)
            out << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(where(w), text).arg(need).arg(room);
    };
    // The window itself is checked too, because findChildren lists only its descendants.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // Widgets hidden within the window, such as other tab pages, are skipped.
        if (!w->isVisibleTo(window))
            continue;
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text();
            // Wrapped and rich texts lay themselves out in the room they get.
            if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text) || !label->pixmap().isNull())
                continue;
            // A label shows '&' as a marker only when it has a buddy; without one the text is
            // drawn as it stands.
            const QString drawn = label->buddy() ? shown(text) : text;
            check(label, drawn, widest(fm, drawn),
                  label->contentsRect().width() - 2 * label->margin() - label->indent());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Only push buttons, check boxes and radio buttons are measured; other buttons are
            // passed over.
            const bool texted = qobject_cast<QPushButton*>(button) || qobject_cast<QCheckBox*>(button) ||
                qobject_cast<QRadioButton*>(button);
            if (!texted || button->text().isEmpty())
                continue;
            check(button, shown(button->text()), widest(fm, shown(button->text())), buttonRoom(button));
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (!box->title().isEmpty())
                check(box, shown(box->title()), fm.horizontalAdvance(shown(box->title())), box->width());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs, shown(tabs->tabText(i)), fm.horizontalAdvance(shown(tabs->tabText(i))),
                      tabs->tabRect(i).width());
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            const QFontMetrics hf(header->font());
            for (int i = 0; i < header->count(); ++i) {
                // Only visible sections of horizontal headers are measured.
                if (header->isSectionHidden(i) || header->orientation() != Qt::Horizontal)
                    continue;
                const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                // The section's margins, and the sort arrow where it shows, are not the text's.
                const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                int padding = 2 * margin;
                if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i)
                    padding += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
                check(header, text, hf.horizontalAdvance(text), header->sectionSize(i) - padding);
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable()) {
            // Every choice, as the closed box would show it once chosen.
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            const int room =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width();
            for (int i = 0; i < combo->count(); ++i)
                check(combo, combo->itemText(i), fm.horizontalAdvance(combo->itemText(i)), room);
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            // A title that does not fit goes into the overflow arrow, out of the bar's own room.
            for (QAction* a : bar->actions())
                if (a->isVisible() && !a->text().isEmpty())
                    check(bar, shown(a->text()), bar->actionGeometry(a).right(), bar->width() - 1);
        }
    }
    return out;
}

// Every entry of a menu and its submenus, against the room the menu gives its entries.
QStringList cutMenuEntries(QMenu* menu)
{
    QStringList out;
    // Polishing first applies the style's font and sizes, so sizeHint and metrics are final.
    menu->ensurePolished();
    const QFontMetrics fm(menu->font());
    const QSize size = menu->sizeHint();
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString text = shown(a->text());
        const int need = fm.horizontalAdvance(text);
        // Every entry is measured against the whole menu's hinted width. Submenus are checked the
        // same way by recursion.
        const int room = size.width();
        if (need > room)
            out << QStringLiteral("%1 > \"%2\": needs %3 px, has %4")
                       .arg(shown(menu->title()), text)
                       .arg(need)
                       .arg(room);
        if (a->menu())
            out += cutMenuEntries(a->menu());
    }
    return out;
}

// Menus filled as they open (the players' display's) get their entries.
void fillMenus(QWidget* window)
{
    for (QMenu* m : window->findChildren<QMenu*>())
        emit m->aboutToShow();
}

QStringList players(int n)
{
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << QStringLiteral("Player %1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

// The check itself: a text in a widget too narrow for it is found, one with room is not.
TEST(CutTexts, FindsTextsWiderThanTheirWidget)
{
    struct Case {
        const char* kind;
        std::function<QWidget*(const QString&)> make;
    };
    const Case cases[] = {
        {"label", [](const QString& t) { return new QLabel(t); }},
        {"push button", [](const QString& t) { return new QPushButton(t); }},
        {"check box", [](const QString& t) { return new QCheckBox(t); }},
        {"radio button", [](const QString& t) { return new QRadioButton(t); }},
        {"group box", [](const QString& t) { return new QGroupBox(t); }},
        {"combo box",
         [](const QString& t) {
             auto* box = new QComboBox;
             box->addItems({QStringLiteral("Eigene"), t});
             return box;
         }},
    };
    const QString text = QStringLiteral("Spieler nach Spielstärke setzen");
    for (const Case& c : cases) {
        for (const bool narrow : {true, false}) {
            QWidget window;
            QWidget* w = c.make(text);
            w->setParent(&window);
            const int need = QFontMetrics(w->font()).horizontalAdvance(text);
            // Narrow gives the widget half the text's width and expects exactly one finding; roomy
            // gives 60 px more than the text and expects none.
            w->setGeometry(0, 0, narrow ? need / 2 : need + 60, w->sizeHint().height());
            window.resize(need + 100, 100);
            window.show();
            // Events are processed so that show and geometry take effect before measuring.
            QApplication::processEvents();
            EXPECT_EQ(cutTexts(&window).size(), narrow ? 1 : 0) << c.kind << (narrow ? " narrow" : " roomy");
        }
    }
}

TEST(CutTexts, FindsMenuTitlesPushedOffTheBar)
{
    QMainWindow window;
    // Twelve long titles cannot fit a 400 px bar, but all of them fit one 6000 px wide.
    for (int i = 0; i < 12; ++i)
        window.menuBar()->addMenu(QStringLiteral("Ein recht langer Menütitel %1").arg(i));
    window.resize(400, 300);
    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(cutTexts(&window).isEmpty());
    window.resize(6000, 300);
    QApplication::processEvents();
    EXPECT_TRUE(cutTexts(&window).isEmpty()) << cutTexts(&window).join(QLatin1Char('\n')).toStdString();
}

struct Language {
    const char* locale;
    bool translated;  // whether the program's own texts change
};

// Test lists and failures name the locale, not the struct's bytes.
void PrintTo(const Language& l, std::ostream* os) { *os << l.locale << (l.translated ? " (translated)" : ""); }

class TranslatedWindows : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        // Translators are installed before the main window is built, so its texts are translated
        // as they are made.
        installed = installTranslations(QLocale(QString::fromLatin1(GetParam().locale)),
                                        QStringLiteral(QUILLON_BUILD_TRANSLATIONS));
        // Made after the translations, as the program makes its windows.
        main = std::make_unique<MainWindow>();
        main->resize(1024, 700);
        main->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // For each chart, a No is queued for any question its closing asks, and the window around
        // it is closed.
        for (ChartWindow* c : main->charts()) {
            prompter.answers.push_back(Prompter::Answer::No);
            c->parentWidget()->close();
        }
        // Closed windows go before their frame, as they would in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The main window goes only after the closed charts have been deleted.
        main.reset();
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        // Pending events are handled after the translators are removed.
        QApplication::processEvents();
    }
    ChartWindow* started()
    {
        ChartWindow* c = main->newChartWindow("frm16de");
        setPlayers(*c, players(16));
        prompter.answers.push_back(Prompter::Answer::No);  // entered order
        main->startTournament(*c);
        return c;
    }

    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> main;
    QList<QTranslator*> installed;
};

TEST_P(TranslatedWindows, MenusSpeakTheLanguage)
{
    const QMenuBar* bar = main->menuBar();
    ASSERT_FALSE(bar->actions().isEmpty());
    const QString file = bar->actions().front()->text();
    // The first menu title must change from the English "&File" exactly when the language is
    // translated.
    if (GetParam().translated)
        EXPECT_NE(file, QStringLiteral("&File"));
    else
        EXPECT_EQ(file, QStringLiteral("&File"));
}

// Two entries of one menu on the same underlined letter: the key then only cycles between them.
QStringList sharedAccessKeys(const QList<QAction*>& actions, const QString& where)
{
    QStringList out;
    // Keys are compared only among entries of one menu level. Each submenu is checked by its own
    // call with a fresh map.
    QMap<QString, QString> taken;
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        if (!key.isEmpty()) {
            const QString k = key.toString();
            if (taken.contains(k))
                out << QStringLiteral("%1: \"%2\" and \"%3\" share %4").arg(where, taken[k], a->text(), k);
            // A later clash with the same key is reported against the entry that took it most
            // recently.
            taken.insert(k, a->text());
        }
        if (a->menu())
            out += sharedAccessKeys(a->menu()->actions(), shown(a->text()));
    }
    return out;
}

// The same within one window: buttons, check boxes and the labels that lead to a field.
QStringList sharedAccessKeys(QWidget* window)
{
    QStringList out;
    QMap<QString, QString> taken;
    // Buttons and buddied labels of the whole window share one map, however deeply nested they
    // are.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            text = l->text();
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            continue;
        const QString k = key.toString();
        if (taken.contains(k))
            out << QStringLiteral("\"%1\" and \"%2\" share %3").arg(taken[k], text, k);
        taken.insert(k, text);
    }
    return out;
}

TEST_P(TranslatedWindows, EachMenuUnderlinesDifferentLetters)
{
    started();
    fillMenus(main.get());
    QApplication::processEvents();
    const QStringList shared = sharedAccessKeys(main->menuBar()->actions(), QStringLiteral("menu bar"));
    EXPECT_TRUE(shared.isEmpty()) << GetParam().locale << ":\n" << shared.join(QLatin1Char('\n')).toStdString();
}

TEST_P(TranslatedWindows, NoTextIsCut)
{
    // Four tables on a started chart give the table panel content to measure.
    ChartWindow* c = started();
    c->surface().tablesBox()->setCurrentText("4");
    fillMenus(main.get());
    QApplication::processEvents();
    QStringList cut = cutTexts(main.get());
    // Shared keys are gathered from the dialogs only; the menu bar has its own test.
    QStringList shared;
    for (QAction* a : main->menuBar()->actions())
        if (a->menu())
            cut += cutMenuEntries(a->menu());

    struct Window {
        const char* name;
        std::function<QWidget*()> make;
    };
    // Each window is built, shown, measured and hidden in turn, then deleted as its pointer leaves
    // scope.
    const Window windows[] = {
        {"New Tournament", [&] { return new NewTournamentDialog(main.get()); }},
        {"Options", [&] { return new OptionsDialog(main.get()); }},
        {"About", [&] { return new AboutDialog(main.get()); }},
        {"Welcome", [&] { return new WelcomeDialog(*main); }},
        {"Splash", [&] { return new SplashScreen(); }},
        {"Help", [&] { return new HelpWindow(main.get()); }},
        {"Colours", [&] { return new ChartColorsDialog(c->document(), main.get()); }},
        {"Record Result", [&] { return new RecordResultDialog(c->document(), main.get()); }},
        {"Players", [&] { return new PlayerListDialog(PlayerListSetup::of(c->model()), main.get()); }},
        {"Payout Calculator", [&] { return new PayoutDialog(PayoutChart::of(c->model()), main.get()); }},
        {"Standings",
         [&] {
             auto* d = new StandingsDialog(main.get());
             d->setDocument(&c->document());
             return d;
         }},
        {"Table Board",
         [&] {
             auto* p = new TableBoardPanel(main.get());
             p->setFloating(true);
             p->follow(&c->document());
             return p;
         }},
    };
    for (const Window& k : windows) {
        std::unique_ptr<QWidget> w(k.make());
        w->show();
        QApplication::processEvents();
        for (const QString& problem : cutTexts(w.get()))
            cut << QStringLiteral("%1: %2").arg(QString::fromLatin1(k.name), problem);
        for (const QString& problem : sharedAccessKeys(w.get()))
            shared << QStringLiteral("%1: %2").arg(QString::fromLatin1(k.name), problem);
        w->hide();
    }
    EXPECT_TRUE(cut.isEmpty()) << GetParam().locale << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
    // The English captions are the program's own as they stand; a translation adds no clash.
    if (GetParam().translated) {
        EXPECT_TRUE(shared.isEmpty()) << GetParam().locale << ":\n" << shared.join(QLatin1Char('\n')).toStdString();
    }
}

// Find asks in Qt's own input dialog: its prompt and buttons whole, in each language.
TEST_P(TranslatedWindows, FindDialogTextsAreWhole)
{
    ChartWindow* c = started();
    QStringList cut;
    bool seen = false;
    // A zero-delay timer fires inside the modal loop that ask() starts. It measures the visible
    // input dialog and rejects it so ask() returns.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            seen = true;
            if (GetParam().translated) {
                EXPECT_NE(dialog->labelText(), QStringLiteral("Part of the player's name:"));
            }
            cut = cutTexts(dialog);
            dialog->reject();
        }
    });
    // Qt's own dialog appears only with the real prompter. The scripted one goes back in place
    // afterwards so the teardown's queued answers still apply.
    QtPrompter real;
    Prompter::install(&real);
    c->find().ask();
    Prompter::install(&prompter);
    // seen fails the test if no input dialog was ever shown.
    EXPECT_TRUE(seen);
    EXPECT_TRUE(cut.isEmpty()) << GetParam().locale << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
}

// The players' display draws its own captions, cut with "…" where they find no room. On a small
// and a common screen, every part's name in the title strip and every heading and entry of the
// band of tables is drawn whole: a chart that comes in one part, and one that needs many.
TEST_P(TranslatedWindows, PlayersDisplayCaptionsAreWhole)
{
    ChartWindow* small = started();
    small->surface().tablesBox()->setCurrentText("4");
    // Four tables on a 16-player chart: four matches on tables and four waiting give both headings
    // entries. The 128-player chart has no players and its own layout of parts.
    main->action("actionAssignTables")->trigger();  // four matches on tables, four waiting
    ChartWindow* large = main->newChartWindow("frm128de");
    QApplication::processEvents();
    const auto said = [](const char* text) { return QCoreApplication::translate("quillon::DisplayPainter", text); };
    // The translated overflow line is kept only up to its %1, so a drawn "… and 3 more" can be
    // told from a cut caption.
    const QString more = said("… and %1 more").section(QStringLiteral("%1"), 0, 0);
    QStringList cut;
    for (const ChartWindow* c : {small, large}) {
        const ChartModel& chart = c->model();
        for (const QSize screen : {QSize(1280, 720), QSize(1920, 1080)}) {
            const DisplayLayout layout(chart, screen);
            const DisplayFrameGeometry g = DisplayLayout::frameGeometry(screen);
            const int parts = static_cast<int>(layout.parts().size());
            for (int k = 0; k < parts; ++k) {
                TextRecordingDevice device(screen);
                {
                    QPainter painter(&device);
                    DisplayFrame frame;
                    frame.part = k;
                    DisplayPainter::paint(painter, chart, layout, screen, frame);
                }
                QStringList drawn;
                for (const DrawnText& t : device.texts()) {
                    const QPoint centre = t.deviceRect().center().toPoint();
                    // Only texts whose centre lies in the title strip or the band of tables are
                    // counted.
                    if (g.titleStrip.contains(centre) || g.band.contains(centre))
                        drawn << t.shown();
                }
                const QString title = at(layout.parts(), k).title;
                QStringList wanted = {said("On the tables"), said("Up next")};
                // With several parts the title carries its number: the first of 3 parts reads
                // "title   1/3", with three spaces.
                wanted << (parts > 1 ? QStringLiteral("%1   %2/%3").arg(title).arg(k + 1).arg(parts) : title);
                const QString at = QStringLiteral("%1 on %2x%3, part %4: ")
                                       .arg(QString::fromStdString(chart.chartTemplate().name))
                                       .arg(screen.width())
                                       .arg(screen.height())
                                       .arg(k + 1);
                for (const QString& w : wanted)
                    if (!drawn.contains(w))
                        cut << at + QStringLiteral("\"%1\" not drawn whole").arg(w);
                for (const QString& d : drawn)
                    if (d.endsWith(QChar(0x2026)) && !d.startsWith(more))
                        cut << at + QStringLiteral("\"%1\" cut").arg(d);
            }
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << GetParam().locale << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
}

// The Bracket Type list reads in the user's language; the entry chosen still starts its own
// chart, whose file keeps the English name.
TEST_P(TranslatedWindows, PlayerListNamesChartTypesInTheLanguage)
{
    // Locales without an entry here expect the English name.
    const QMap<QString, QString> doubleElim32 = {
        {QStringLiteral("de_DE"), QStringLiteral("32 Spieler, Doppel-K.-o.")},
        {QStringLiteral("es_ES"), QStringLiteral("32 jugadores, doble eliminación")},
    };
    const QString english = QStringLiteral("32 Player Double Elimination");
    const QString expected = doubleElim32.value(QString::fromLatin1(GetParam().locale), english);
    ChartWindow* c = main->newChartWindow("frm16se");
    setPlayers(*c, players(5));
    QStringList shownNames;
    // A zero-delay timer fires inside the modal player list. It lists every chart type, checks the
    // frm32de item's text, chooses it and rejects the dialog.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto* type = d->findChild<QComboBox*>("cmbChartType");
        for (int i = 0; i < type->count(); ++i)
            shownNames << type->itemText(i);
        const int chosen = type->findData(QStringLiteral("frm32de"));
        ASSERT_GE(chosen, 0);
        EXPECT_EQ(type->itemText(chosen), expected);
        type->setCurrentIndex(chosen);
        d->reject();
    });
    main->showPlayerList(*c);
    // Ten chart types are expected, each listed once.
    ASSERT_EQ(shownNames.size(), 10);
    for (const QString& name : shownNames) {
        // A name found in the catalog as a display name is English. It must be English exactly
        // when the language is not translated.
        const bool isEnglish = TemplateCatalog::byDisplayName(name.toStdString()) != nullptr;
        EXPECT_NE(isEnglish, GetParam().translated) << name.toStdString();
        EXPECT_EQ(shownNames.count(name), 1) << name.toStdString();
    }
    // The test expects the type chosen in the list to take effect even though the dialog is
    // rejected, with player 5 still in seat 5.
    EXPECT_EQ(c->model().chartTemplate().name, "frm32de");
    EXPECT_EQ(c->model().slotText("lblMain", 5), "Player 05");
}

// Each language runs every test of the suite, named by its locale.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindows,
                         ::testing::Values(Language{"en_US", false}, Language{"de_DE", true}, Language{"es_ES", true},
                                           // LANG=C and a language nobody translated stay in English.
                                           Language{"C", false}, Language{"sw_KE", false}),
                         [](const ::testing::TestParamInfo<Language>& p) { return std::string(p.param.locale); });

}  // namespace
}  // namespace quillon
