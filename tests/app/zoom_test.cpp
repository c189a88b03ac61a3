// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom and Fit to Window: what the chart window shows at another scale, where clicks,
// popups, tooltips and fields land, the View menu's keys, the status bar, the remembered
// mode, and that the chart and its file never notice.
#include "app/chartarea.h"
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/chartzoom.h"
#include "app/mainwindow.h"
#include "app/zoom.h"
#include "engine/indexing.h"
#include "render/chartpainter.h"
#include "tests/app/guitest.h"
#include "tests/render/textrecorder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <cmath>
#include <gtest/gtest.h>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

constexpr int kDeadlineMs = 5000;  // only stops a hung wait

void forgetZoom() { QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillon", "Quillon").remove("View"); }

class ZoomTest : public GuiTest {
protected:
    void SetUp() override
    {
        forgetZoom();
        main.resize(1200, 800);
        main.show();
    }
    void TearDown() override
    {
        GuiTest::TearDown();
        forgetZoom();
    }

    ChartWindow* withPlayers(const char* templ)
    {
        ChartWindow* c = main.newChartWindow(templ);
        QStringList names;
        for (int i = 1; i <= c->model().chartTemplate().playerCount; ++i)
            names << QString("Player %1").arg(i);
        setPlayers(*c, names);
        return c;
    }
    ChartWindow* started(const char* templ)
    {
        ChartWindow* c = withPlayers(templ);
        prompter.answers.push_back(Answer::No);  // in the order entered
        main.startTournament(*c);
        return c;
    }

    // The chart's point (its own pixels) under a point of the window's viewport.
    static QPointF chartPointAt(ChartWindow* c, const QPoint& viewportPoint)
    {
        return c->surface().toChart(c->surface().mapFromParent(QPointF(viewportPoint)));
    }

    // A wheel turn as the window system delivers it: to the widget under the pointer,
    // passed on to its parents while ignored.
    static void wheel(QWidget* w, const QPoint& at, int angle, Qt::KeyboardModifiers mods)
    {
        QWheelEvent event(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, angle), Qt::NoButton, mods,
                          Qt::NoScrollPhase, false);
        // sendEvent would take the spontaneous mark off, and with it the passing on.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(w, &event);
    }

    QString status() const { return main.findChild<QLabel*>("zoomStatus")->text(); }
};

// Whether two widget rectangles agree edge by edge within a pixel of rounding.
bool nearly(const QRect& a, const QRect& b)
{
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
        std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

QRect doubled(const QRect& r) { return QRect(r.topLeft() * 2, r.size() * 2); }

}  // namespace

TEST(ZoomSteps, LadderAndRangeAndStoredText)
{
    struct Step {
        double from, in, out;
    };
    const Step steps[] = {
        {100, 110, 90},
        {90, 100, 75},
        {10, 25, 10},
        {400, 400, 300},
        {250, 300, 200},
        {33, 50, 25},
        // A fitted zoom between steps: the neighbours, not a step within a hair of it.
        {37.4, 50, 33},
        {33.3, 50, 25},
        {99.5, 110, 90},
        {5, 10, 10},
        {900, 400, 400},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.from);
        EXPECT_EQ(Zoom::stepIn(s.from), s.in);
        EXPECT_EQ(Zoom::stepOut(s.from), s.out);
    }
    EXPECT_EQ(Zoom::clamp(3), 10);
    EXPECT_EQ(Zoom::clamp(1e6), 400);
    EXPECT_EQ(Zoom::clamp(std::nan("")), 100);

    struct Stored {
        const char* text;
        ZoomMode mode;
    };
    const Stored stored[] = {
        {"fit", {true, 100}}, {"Fit", {true, 100}}, {"150", {false, 150}}, {"5000", {false, 400}},
        {"1", {false, 10}},   {"", {false, 100}},   {"big", {false, 100}}, {"-20", {false, 10}},
    };
    for (const Stored& s : stored) {
        SCOPED_TRACE(s.text);
        const ZoomMode m = Zoom::fromText(QString::fromLatin1(s.text));
        EXPECT_EQ(m.fit, s.mode.fit);
        if (!s.mode.fit) {
            EXPECT_EQ(m.percent, s.mode.percent);
        }
    }
    EXPECT_EQ(Zoom::toText({true, 100}), "fit");
    EXPECT_EQ(Zoom::toText({false, 66.6}), "67");
}

TEST_F(ZoomTest, At200PercentTheSameSlotsAnswerAtDoubledPoints)
{
    struct Case {
        const char* templ;
        const char* array;
        int index;  // 0: the array's last slot
    };
    const Case cases[] = {
        {"frm16se", "lblMain", 1},    {"frm16se", "lblMain", 0},    {"frm16se", "lblWinner1", 3},
        {"frm16de", "lblLoser1", 1},  {"frm32ms", "lblMain", 17},   {"frm32de", "lblLoser2", 0},
        {"frm64se", "lblWinner2", 5}, {"frm64de", "lblLoser1", 0},  {"frm128se", "lblMain", 128},
        {"frm128de", "lblMain", 1},   {"frm128de", "lblLoser3", 0}, {"frm128de", "lblWinner6", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.templ) + " " + k.array + " " + std::to_string(k.index));
        ChartWindow* c = started(k.templ);
        ChartSurface& s = c->surface();
        const ChartTemplate& t = c->model().chartTemplate();
        const int id = t.arrayId(k.array);
        ASSERT_GE(id, 0);
        const int index = k.index ? k.index : at(t.arrays, id).indices.back();

        c->zoom().setMode({false, 100});
        const QPoint atOwnSize = s.slotCentre(id, index);
        c->zoom().setMode({false, 200});
        EXPECT_EQ(s.zoom(), 2.0);
        const QPoint at = s.slotCentre(id, index);
        EXPECT_LE((at - atOwnSize * 2).manhattanLength(), 2);

        QSignalSpy pressed(&s, &ChartSurface::slotPressed);
        QTest::mouseClick(&s, Qt::LeftButton, {}, at);
        ASSERT_EQ(pressed.count(), 1);
        EXPECT_EQ(pressed[0][0].toInt(), id);
        EXPECT_EQ(pressed[0][1].toInt(), index);
        // The point that held the slot at the chart's own size holds something else now.
        QTest::mouseClick(&s, Qt::LeftButton, {}, atOwnSize);
        for (int i = 1; i < pressed.count(); ++i)
            EXPECT_FALSE(pressed[i][0].toInt() == id && pressed[i][1].toInt() == index);

        // The tooltip (the slot's text) answers at the doubled point too.
        const std::string tip = c->model().tooltip(id, index);
        if (!tip.empty()) {
            QHelpEvent help(QEvent::ToolTip, at, s.mapToGlobal(at));
            QApplication::sendEvent(&s, &help);
            EXPECT_EQ(QToolTip::text().toStdString(), tip);
            QToolTip::hideText();
        }
        prompter.answers.push_back(Answer::No);
        c->parentWidget()->close();
        flushEvents();
    }
}

TEST_F(ZoomTest, FieldsScaleTheirPlaceAndFontAndPopupsOpenWhereClicked)
{
    ChartWindow* c = started("frm16se");
    ChartSurface& s = c->surface();
    s.tablesBox()->setCurrentText("4");
    const std::pair<const char*, QWidget*> fields[] = {
        {"event title", s.detailField(1)},         {"purse", s.detailField(5)},
        {"first place", s.finishField(1)},         {"first payout", s.payoutField(1)},
        {"table description", s.tableDescField()}, {"tables box", s.tablesBox()},
        {"track games", s.trackGamesBox()},
    };
    // The check box's square, which the style draws at one size unless told.
    auto square = [&s] {
        QStyleOptionButton option;
        option.initFrom(s.trackGamesBox());
        return s.trackGamesBox()
            ->style()
            ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, s.trackGamesBox())
            .width();
    };
    c->zoom().setMode({false, 100});
    const int ownSquare = square();
    std::vector<std::pair<QRect, double>> own;
    for (const auto& [name, w] : fields)
        own.emplace_back(w->geometry(), w->font().pointSizeF());
    c->zoom().setMode({false, 200});
    for (size_t i = 0; i < std::size(fields); ++i) {
        SCOPED_TRACE(fields[i].first);
        QWidget* w = fields[i].second;
        EXPECT_TRUE(nearly(w->geometry(), doubled(own[i].first)))
            << w->geometry().x() << "," << w->geometry().y() << " " << w->geometry().width() << "x"
            << w->geometry().height();
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), own[i].second * 2);
    }
    EXPECT_NEAR(square(), ownSquare * 2, 1);

    // Popups open at the clicked point, which moved with the zoom.
    c->zoom().setMode({false, 150});
    const ChartTemplate& t = c->model().chartTemplate();
    const struct {
        const char* what;
        int array;
        int index;
        Qt::MouseButton button;
    } popups[] = {{"tables", t.idTables, at(t.arrays, t.idTables).indices.front(), Qt::LeftButton},
                  {"player", t.idMain, 3, Qt::RightButton}};
    for (const auto& p : popups) {
        SCOPED_TRACE(p.what);
        const QPoint at = s.slotCentre(p.array, p.index);
        prompter.popups.push_back(-1);
        const size_t before = prompter.popupPositions.size();
        QTest::mouseClick(&s, p.button, {}, at);
        ASSERT_EQ(prompter.popupPositions.size(), before + 1);
        EXPECT_EQ(prompter.popupPositions.back(), s.mapToGlobal(at));
    }
}

TEST_F(ZoomTest, FitShowsTheWholeLargestChartAndFollowsTheWindow)
{
    ChartWindow* c = withPlayers("frm128de");
    QScrollArea* scroll = c->scrollArea();
    auto wholeChartShows = [&](const char* when) {
        SCOPED_TRACE(when);
        const QSize shown = c->surface().size();
        const QSize view = scroll->viewport()->size();
        EXPECT_LE(shown.width(), view.width());
        EXPECT_LE(shown.height(), view.height());
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
        // As large as fits: one side fills the view.
        EXPECT_TRUE(view.width() - shown.width() <= 2 || view.height() - shown.height() <= 2)
            << shown.width() << "x" << shown.height() << " in " << view.width() << "x" << view.height();
        // The bottom-right slot is inside the view.
        const ChartTemplate& t = c->model().chartTemplate();
        const QPoint corner = c->surface().slotCentre(t.idMain, 128);
        EXPECT_TRUE(scroll->viewport()->rect().contains(c->surface().mapToParent(corner)));
    };
    EXPECT_GT(c->surface().width(), scroll->viewport()->width());
    main.action("actionFitToWindow")->trigger();
    flushEvents();  // the scroll bars go at the next layout
    EXPECT_TRUE(c->zoom().mode().fit);
    EXPECT_LT(c->zoom().percent(), 50);
    wholeChartShows("fitted");

    const double before = c->zoom().percent();
    c->parentWidget()->resize(c->parentWidget()->size() * 3 / 4);
    flushEvents();
    EXPECT_LT(c->zoom().percent(), before);
    wholeChartShows("smaller window");

    // A larger chart font makes the chart larger; the fit follows it.
    const double smaller = c->zoom().percent();
    ChartFont big = c->model().font();
    big.size = 9;
    c->document().applyFont(big);
    EXPECT_TRUE(QTest::qWaitFor([&] { return c->zoom().percent() < smaller; }, kDeadlineMs));
    flushEvents();
    wholeChartShows("larger font");

    // Actual Size leaves the fit: the chart no longer follows the window.
    main.action("actionActualSize")->trigger();
    EXPECT_FALSE(c->zoom().mode().fit);
    EXPECT_EQ(c->zoom().percent(), 100);
    c->parentWidget()->resize(c->parentWidget()->size() * 2);
    flushEvents();
    EXPECT_EQ(c->zoom().percent(), 100);
}

TEST_F(ZoomTest, ViewMenuFollowsEditAndItsKeysZoom)
{
    ChartWindow* c = main.newChartWindow("frm32se");
    QMenuBar* bar = main.menuBar();
    QStringList menus;
    for (QAction* a : bar->actions())
        menus << a->menu()->objectName();
    ASSERT_GE(menus.indexOf("editMenu"), 0);
    EXPECT_EQ(menus.indexOf("viewMenu"), menus.indexOf("editMenu") + 1);
    QStringList viewActions;
    for (QAction* a : bar->findChild<QMenu*>("viewMenu")->actions())
        viewActions << a->objectName();
    // The zoom commands lead the menu; the window's own commands (Full Screen) follow them.
    EXPECT_EQ(viewActions.mid(0, 4),
              QStringList({"actionZoomIn", "actionZoomOut", "actionActualSize", "actionFitToWindow"}));

    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    struct Key {
        QKeySequence key;
        double from, to;
    };
    const Key keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 100, 110}, {QKeySequence(Qt::CTRL | Qt::Key_Equal), 100, 110},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), 100, 90}, {QKeySequence(Qt::CTRL | Qt::Key_0), 250, 100},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 300, 400}, {QKeySequence(Qt::CTRL | Qt::Key_Minus), 25, 10},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.key.toString().toStdString());
        c->zoom().setMode({false, k.from});
        main.updateActions();
        QTest::keySequence(&main, k.key);
        EXPECT_EQ(c->zoom().percent(), k.to);
    }
    // The same keys from inside a field of the chart.
    c->zoom().setMode({false, 100});
    c->surface().detailField(1)->setFocus();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(c->zoom().percent(), 110);
}

TEST_F(ZoomTest, RangeClampsAtTenAndFourHundred)
{
    ChartWindow* c = main.newChartWindow("frm64de");
    for (int i = 0; i < 30; ++i)
        main.action("actionZoomIn")->trigger();
    EXPECT_EQ(c->zoom().percent(), 400);
    EXPECT_FALSE(main.action("actionZoomIn")->isEnabled());
    EXPECT_TRUE(main.action("actionZoomOut")->isEnabled());
    c->zoom().zoomIn();
    EXPECT_EQ(c->zoom().percent(), 400);
    for (int i = 0; i < 30; ++i)
        main.action("actionZoomOut")->trigger();
    EXPECT_EQ(c->zoom().percent(), 10);
    EXPECT_FALSE(main.action("actionZoomOut")->isEnabled());
    c->zoom().zoomAt(QPoint(10, 10), -5);
    EXPECT_EQ(c->zoom().percent(), 10);
    c->zoom().zoomAt(QPoint(10, 10), 50);
    EXPECT_EQ(c->zoom().percent(), 400);
    c->zoom().setMode({false, 1});
    EXPECT_EQ(c->zoom().percent(), 10);
    c->zoom().setMode({false, 9000});
    EXPECT_EQ(c->zoom().percent(), 400);
    // The surface is the chart's size times the zoom.
    const QSize own = c->surface().chartSize();
    EXPECT_EQ(c->surface().size(), QSize(own.width() * 4, own.height() * 4));
    // Where even 10 % is too large, Fit stops there and the window scrolls.
    c->parentWidget()->resize(200, 150);
    c->zoom().fitToWindow();
    flushEvents();
    EXPECT_EQ(c->zoom().percent(), 10);
    EXPECT_GT(c->scrollArea()->verticalScrollBar()->maximum(), 0);
}

TEST_F(ZoomTest, StatusBarShowsTheActiveChartsZoom)
{
    EXPECT_EQ(status(), "");
    ChartWindow* a = main.newChartWindow("frm16se");
    EXPECT_EQ(status(), "Zoom 100%");
    main.action("actionZoomIn")->trigger();
    main.action("actionZoomIn")->trigger();
    main.action("actionZoomIn")->trigger();
    EXPECT_EQ(status(), "Zoom 150%");
    ChartWindow* b = main.newChartWindow("frm128de");
    EXPECT_EQ(status(), "Zoom 100%");  // its own zoom, not the one chosen in another window
    main.action("actionFitToWindow")->trigger();
    const QString fitted = QStringLiteral("Zoom %1% (fit to window)").arg(std::lround(b->zoom().percent()));
    EXPECT_EQ(status(), fitted);
    EXPECT_NE(std::lround(b->zoom().percent()), 150);
    main.chartArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
    EXPECT_EQ(status(), "Zoom 150%");
    main.chartArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
    EXPECT_EQ(status(), fitted);
    // A wheel zoom shows too.
    b->zoom().zoomAt(QPoint(5, 5), 1);
    EXPECT_EQ(status(), QStringLiteral("Zoom %1%").arg(std::lround(b->zoom().percent())));
    prompter.answers = {Answer::No, Answer::No};
    a->parentWidget()->close();
    b->parentWidget()->close();
    flushEvents();
    EXPECT_EQ(status(), "");
}

TEST_F(ZoomTest, AChartOpensAtItsFirstRoundNeverAsAThumbnail)
{
    // A zoom chosen in one window is that window's: the next opens by its own size.
    ChartWindow* first = main.newChartWindow("frm128de");
    flushEvents();
    EXPECT_EQ(first->zoom().percent(), 100) << "larger than its window: its own size, scrolled";
    EXPECT_FALSE(first->zoom().mode().fit);
    first->zoom().fitToWindow();
    first->zoom().zoomOut();
    ChartWindow* small = main.newChartWindow("frm16se");
    flushEvents();
    EXPECT_GE(small->zoom().percent(), 100);

    // Opened in a window larger than itself, a chart fills it. The view opens once the
    // window has its size: held back here until the window is maximised, as a busy machine
    // may otherwise open it at the size it was first shown at.
    ChartWindow* roomy = main.newChartWindow("frm16se");
    auto* opening = roomy->findChild<QTimer*>("scrollTimer");
    ASSERT_NE(opening, nullptr);
    opening->stop();
    roomy->parentWidget()->showMaximized();
    QTRY_VERIFY(roomy->zoom().mode().fit);
    EXPECT_GT(roomy->zoom().percent(), 100);

    // Every kind of chart opens with its first round's top left in the view's top left
    // corner, whatever stands to the left of it or above it.
    for (const char* templ : {"frm128de", "frm64se", "frm32de", "frm16ms"}) {
        SCOPED_TRACE(templ);
        ChartWindow* c = withPlayers(templ);
        flushEvents();
        const int idMain = c->model().chartTemplate().idMain;
        const QRect seat = c->surface().slotRect(idMain, 1);
        const QRect onView(c->surface().mapToParent(seat.topLeft()), seat.size());
        const QRect view = c->scrollArea()->viewport()->rect();
        EXPECT_TRUE(view.contains(onView)) << "the first seat is in view";
        // Near the corner, unless the chart has no room to scroll that far.
        QScrollBar* h = c->scrollArea()->horizontalScrollBar();
        QScrollBar* v = c->scrollArea()->verticalScrollBar();
        if (h->value() < h->maximum()) {
            EXPECT_LE(onView.left(), 24);
        }
        if (v->value() < v->maximum()) {
            EXPECT_LE(onView.top(), 24);
        }
        EXPECT_EQ(h->value(), std::min(h->maximum(), c->surface().firstRoundTopLeft().x()));
        EXPECT_EQ(v->value(), std::min(v->maximum(), c->surface().firstRoundTopLeft().y()));
    }
}

TEST_F(ZoomTest, AFileReopensAtTheZoomItWasLastSavedWith)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("spring.qln");
    const QString other = dir.filePath("other.qln");
    auto reopen = [&](const QString& file) -> ChartWindow* {
        for (ChartWindow* c : main.charts()) {
            c->approveNextClose();
            c->parentWidget()->close();
        }
        flushEvents();
        if (!main.openFile(file))
            return nullptr;
        flushEvents();
        return main.charts().isEmpty() ? nullptr : main.charts().back();
    };
    ChartWindow* c = withPlayers("frm128de");
    QString error;
    ASSERT_TRUE(c->document().saveTo(other, error)) << error.toStdString();
    c->zoom().setMode({false, 150});
    ASSERT_TRUE(c->document().saveTo(path, error)) << error.toStdString();
    c->zoom().setMode({false, 300});  // chosen after the save: not what the file reopens at

    c = reopen(path);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->zoom().percent(), 150);
    EXPECT_FALSE(c->zoom().mode().fit);
    c->zoom().fitToWindow();
    ASSERT_TRUE(c->document().saveTo(path, error));

    c = reopen(path);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->zoom().mode().fit);
    // By its canonical path: a link to the file is the same file.
    const QString link = dir.filePath("link.qln");
    ASSERT_TRUE(QFile::link(path, link));
    c = reopen(link);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->zoom().mode().fit);
    // The other file was saved at the opening zoom, which it keeps.
    c = reopen(other);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->zoom().percent(), 100);
    EXPECT_EQ(Zoom::savedMode(dir.filePath("never.qln")), std::nullopt);
    // The settings keep only the latest files.
    for (int i = 0; i < Zoom::kFilesRemembered; ++i)
        Zoom::rememberSaved(dir.filePath(QString("f%1.qln").arg(i)), {false, 50});
    EXPECT_EQ(Zoom::savedMode(path), std::nullopt);
    EXPECT_EQ(Zoom::savedMode(dir.filePath("f0.qln")), (ZoomMode{false, 50}));
}

TEST_F(ZoomTest, ZoomLeavesTheChartAndItsFileUntouched)
{
    QTemporaryDir dir;
    ChartWindow* c = started("frm32de");
    c->pressSlot(c->model().chartTemplate().idMain, 1, Qt::LeftButton, QPoint());
    const QString path = dir.filePath("zoom.qln");
    prompter.fileNames.push_back(path);
    main.saveAs(*c);
    ASSERT_FALSE(c->document().isModified());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    const int steps = c->document().undoStack().count();
    const ChartFont font = c->model().font();

    QSignalSpy changed(&c->document(), &ChartDocument::changed);
    c->zoom().zoomIn();
    c->zoom().zoomIn();
    c->zoom().zoomOut();
    c->zoom().fitToWindow();
    c->zoom().zoomAt(QPoint(40, 40), 2);
    wheel(&c->surface(), QPoint(30, 30), 120, Qt::ControlModifier);
    c->zoom().actualSize();
    c->zoom().setMode({false, 250});
    flushEvents();
    EXPECT_FALSE(c->document().isModified());
    EXPECT_FALSE(c->isWindowModified());
    EXPECT_EQ(c->document().undoStack().count(), steps);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(c->model().font().size, font.size);
    EXPECT_EQ(c->model().font().face, font.face);

    main.save(*c);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
}

TEST_F(ZoomTest, CtrlWheelKeepsThePointUnderThePointer)
{
    ChartWindow* c = withPlayers("frm64de");
    c->parentWidget()->resize(700, 500);
    flushEvents();
    QScrollArea* scroll = c->scrollArea();
    struct Turn {
        const char* what;
        QPoint at;  // in the viewport
        int angle;
        double to;
    };
    const Turn turns[] = {
        {"one notch in", {300, 200}, 120, 110},  {"two notches in", {100, 300}, 240, 125},
        {"one notch out", {450, 120}, -120, 90}, {"three notches out", {200, 200}, -360, 67},
        {"near the corner", {20, 20}, 120, 110},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.what);
        c->zoom().setMode({false, 100});
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum() / 2);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
        const QPointF before = chartPointAt(c, t.at);
        wheel(&c->surface(), c->surface().mapFromParent(t.at), t.angle, Qt::ControlModifier);
        EXPECT_EQ(c->zoom().percent(), t.to);
        const QPointF after = chartPointAt(c, t.at);
        // Within a pixel of the new zoom.
        EXPECT_LE(std::abs(after.x() - before.x()), 1.0 / c->surface().zoom() + 0.01) << after.x() << " " << before.x();
        EXPECT_LE(std::abs(after.y() - before.y()), 1.0 / c->surface().zoom() + 0.01) << after.y() << " " << before.y();
    }

    // Half notches (fine wheels) add up to one step.
    c->zoom().setMode({false, 100});
    wheel(&c->surface(), QPoint(50, 50), 60, Qt::ControlModifier);
    EXPECT_EQ(c->zoom().percent(), 100);
    wheel(&c->surface(), QPoint(50, 50), 60, Qt::ControlModifier);
    EXPECT_EQ(c->zoom().percent(), 110);

    // Over the tables box the wheel zooms and leaves the box alone.
    QComboBox* tables = c->surface().tablesBox();
    const QString count = tables->currentText();
    wheel(tables, tables->rect().center(), -120, Qt::ControlModifier);
    EXPECT_EQ(c->zoom().percent(), 100);
    EXPECT_EQ(tables->currentText(), count);

    // Without Ctrl the wheel scrolls and the zoom stays.
    c->zoom().setMode({false, 100});
    scroll->verticalScrollBar()->setValue(0);
    wheel(&c->surface(), QPoint(60, 60), -120, Qt::NoModifier);
    EXPECT_EQ(c->zoom().percent(), 100);
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
}

TEST_F(ZoomTest, ARepaintedPartMatchesTheWholePicture)
{
    // Repaints draw only what the exposed part needs; at any zoom that part must come out
    // as it does in a picture of the whole chart.
    ChartWindow* c = started("frm32de");
    ChartSurface& s = c->surface();
    for (double percent : {33.0, 67.0, 150.0, 175.0}) {
        c->zoom().setMode({false, percent});
        const QImage whole = s.grab().toImage();
        for (const QRect& part : {QRect(37, 41, 123, 97), QRect(s.width() / 3, s.height() / 2, 211, 59),
                                  QRect(s.width() - 90, 5, 90, 143)}) {
            SCOPED_TRACE(std::to_string(percent) + "% at " + std::to_string(part.x()) + "," + std::to_string(part.y()));
            const QImage alone = s.grab(part).toImage();
            EXPECT_TRUE(alone == whole.copy(part));
        }
    }
}

TEST_F(ZoomTest, EveryFieldShowsItsValueWholeAtEveryZoom)
{
    ChartWindow* c = started("frm16se");
    ChartSurface& s = c->surface();
    s.tablesBox()->setCurrentText("40");
    c->document().setDetail(Detail::Purse, "$12,345.00");
    c->document().setPayout(1, "$6,172.50");
    const std::pair<const char*, QWidget*> fields[] = {
        {"tables box", s.tablesBox()},
        {"purse", s.detailField(static_cast<int>(Detail::Purse))},
        {"first payout", s.payoutField(1)},
    };
    const QString values[] = {"40", "$12,345.00", "$6,172.50"};
    std::vector<double> zooms;
    for (double z = Zoom::kMinPercent; z < Zoom::kMaxPercent; z = Zoom::stepIn(z))
        zooms.push_back(z);
    zooms.push_back(Zoom::kMaxPercent);
    zooms.push_back(37);  // a fitted zoom between the steps
    for (double zoom : zooms) {
        c->zoom().setMode({false, zoom});
        for (size_t i = 0; i < std::size(fields); ++i) {
            SCOPED_TRACE(std::string(fields[i].first) + " at " + std::to_string(zoom) + " %");
            QWidget* w = fields[i].second;
            TextRecordingDevice device(w->size());
            w->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
            const auto drawn = std::find_if(device.texts().begin(), device.texts().end(),
                                            [](const DrawnText& d) { return !d.shown().isEmpty(); });
            ASSERT_NE(drawn, device.texts().end()) << "the value is drawn";
            EXPECT_EQ(drawn->shown(), values[i]);
            EXPECT_GE(drawn->deviceRect().left(), -0.01);
            EXPECT_LE(drawn->deviceRect().right(), w->width() + 0.01) << "inside its box";
        }
    }
}

TEST_F(ZoomTest, LinesThickenWithTheZoomAsTheTextsGrow)
{
    ChartWindow* c = main.newChartWindow("frm16se");  // no highlights over the lines
    const ChartModel& m = c->model();
    const QColor ink = chartColour(m.colours()[BracketLineColour]);
    const TwipLine* level = nullptr;
    for (const TwipLine& l : m.layout().lines())
        if (l.y1 == l.y2 && (!level || l.x2 - l.x1 > level->x2 - level->x1))
            level = &l;
    ASSERT_NE(level, nullptr);
    for (double zoom : {100.0, 200.0, 400.0}) {
        SCOPED_TRACE(zoom);
        c->zoom().setMode({false, zoom});
        const double scale = zoom / 100;
        const int x = static_cast<int>((twipsToPixels(level->x1) + twipsToPixels(level->x2)) / 2.0 * scale);
        const int y = static_cast<int>(twipsToPixels(level->y1) * scale);
        const int reach = static_cast<int>(scale) + 3;
        const QImage shown = c->surface().grab(QRect(x, y - reach, 1, 2 * reach + 1)).toImage();
        int thickness = 0;
        for (int row = 0; row < shown.height(); ++row)
            thickness += shown.pixelColor(0, row) == ink;
        EXPECT_EQ(thickness, static_cast<int>(scale)) << "one pixel of the chart, at any zoom";
    }
}
