// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/playersdisplay.h"

#include "app/chartarea.h"
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "app/programsettings.h"
#include "app/tableboardpanel.h"
#include "document/chartdocument.h"
#include "render/displaylayout.h"
#include "render/displaypainter.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace quillon {
namespace {

// Every setting of the display is kept under this settings group, so its keys stay apart from the
// rest of the program's.
constexpr auto kGroup = "Players Display";
// How long a call stands over the chart.
constexpr int kCallMilliseconds = 6000;

// Returns one list per slot array of the template, with the texts only for Player arrays and an
// empty list for every other kind, so an outer index always equals the array's id in the template;
// chartChanged relies on this when it compares two results seat by seat.
std::vector<std::vector<std::string>> playerNames(const ChartModel& chart)
{
    const ChartTemplate& t = chart.chartTemplate();
    std::vector<std::vector<std::string>> names(t.arrays.size());
    for (size_t id = 0; id < t.arrays.size(); ++id)
        if (t.arrays[id].kind == SlotArrayKind::Player)
            for (int pos = 0; pos < t.arrays[id].size(); ++pos)
                names[id].push_back(chart.textAt(static_cast<int>(id), pos));
    return names;
}

}  // namespace

// A stored value outside 3 to 300 is brought into range when read, so a stored 1 gives 3 and a
// stored 1000 gives 300; with nothing stored it gives kDefaultSeconds.
int PlayersDisplaySettings::secondsPerPart()
{
    ProgramSettings s;
    s.beginGroup(kGroup);
    return std::clamp(s.value("Seconds Per Part", kDefaultSeconds).toInt(), 3, 300);
}

void PlayersDisplaySettings::setSecondsPerPart(int seconds)
{
    ProgramSettings s;
    s.beginGroup(kGroup);
    // Clamped on writing as well, so the stored value is always one that secondsPerPart returns
    // unchanged.
    s.setValue("Seconds Per Part", std::clamp(seconds, 3, 300));
}

QString PlayersDisplaySettings::screenName()
{
    ProgramSettings s;
    s.beginGroup(kGroup);
    return s.value("Screen").toString();
}

void PlayersDisplaySettings::setScreenName(const QString& name)
{
    ProgramSettings s;
    s.beginGroup(kGroup);
    s.setValue("Screen", name);
}

bool PlayersDisplaySettings::cycleCharts()
{
    ProgramSettings s;
    s.beginGroup(kGroup);
    return s.value("Cycle Charts", false).toBool();
}

void PlayersDisplaySettings::setCycleCharts(bool on)
{
    ProgramSettings s;
    s.beginGroup(kGroup);
    s.setValue("Cycle Charts", on);
}

// Looks only at direct children of the main window, so each main window has at most one display,
// which it owns as its Qt parent.
PlayersDisplay* PlayersDisplay::of(MainWindow* window)
{
    if (auto* existing = window->findChild<PlayersDisplay*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new PlayersDisplay(window);
}

// Qt::Window makes it a top-level window despite having the main window as parent, and the blank
// cursor keeps the pointer out of sight on the hall's screen.
PlayersDisplay::PlayersDisplay(MainWindow* window)
    : QWidget(window, Qt::Window | Qt::FramelessWindowHint), m_window(window)
{
    setObjectName("playersDisplay");
    setWindowTitle(tr("Players' Display"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
    connect(&m_partTimer, &QTimer::timeout, this, &PlayersDisplay::advance);
    // Each call shows for kCallMilliseconds and then disappears; a new call restarts the timer, so
    // it gets its full six seconds.
    m_callTimer.setSingleShot(true);
    connect(&m_callTimer, &QTimer::timeout, this, [this] {
        m_call.reset();
        update();
    });
    // A newly activated chart is followed only in "active chart" mode; with a chosen chart or
    // cycling, activating another chart leaves the display as it is.
    connect(window->chartArea(), &QMdiArea::subWindowActivated, this, [this] {
        if (!m_chosen && !PlayersDisplaySettings::cycleCharts())
            follow(activeChart());
    });
    if (auto* board = window->findChild<TableBoardPanel*>())
        connect(board, &TableBoardPanel::called, this, &PlayersDisplay::showCall);
}

PlayersDisplay::~PlayersDisplay() = default;

QList<ChartDocument*> PlayersDisplay::openCharts() const
{
    QList<ChartDocument*> out;
    for (ChartWindow* c : m_window->charts())
        out << &c->document();
    return out;
}

ChartDocument* PlayersDisplay::activeChart() const
{
    ChartWindow* c = m_window->activeChart();
    return c ? &c->document() : nullptr;
}

// A screen whose name was saved wins; otherwise the first screen that is not the main window's;
// otherwise the main window's own or the primary one. With screens A and B, nothing saved and the
// main window on A, this gives B.
QScreen* PlayersDisplay::targetScreen() const
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QString wanted = PlayersDisplaySettings::screenName();
    for (QScreen* s : screens)
        if (!wanted.isEmpty() && s->name() == wanted)
            return s;
    // Another screen than the director's, where there is one.
    QScreen* own = m_window->screen();
    for (QScreen* s : screens)
        if (s != own)
            return s;
    return own ? own : QGuiApplication::primaryScreen();
}

void PlayersDisplay::setRunning(bool on)
{
    // Returns when nothing changes, so a second start cannot restart the part timer or emit
    // runningChanged twice.
    if (on == running())
        return;
    if (!on) {
        m_partTimer.stop();
        hide();
        m_window->activateWindow();  // back to work where the display covered the window
        emit runningChanged(false);
        return;
    }
    // Followed before the screen is set up, so the first frame already shows the right chart.
    follow(m_chosen ? m_chosen.data() : activeChart());
    QScreen* screen = targetScreen();
    setScreen(screen);
    setGeometry(screen->geometry());
    showFullScreen();
    raise();
    activateWindow();
    // Seconds are turned into milliseconds: the default 10 gives a 10000 ms part timer.
    m_partTimer.start(PlayersDisplaySettings::secondsPerPart() * 1000);
    emit runningChanged(true);
}

void PlayersDisplay::setChosen(ChartDocument* document)
{
    m_chosen = document;
    follow(document ? document : activeChart());
}

int PlayersDisplay::partCount() const
{
    if (!m_document)
        return 0;
    return static_cast<int>(layout().parts().size());
}

// A non-null document that is already shown returns at once, so its signals are never connected
// twice; null always resets, which leaves the "No chart is open" frame.
void PlayersDisplay::follow(ChartDocument* document)
{
    if (document == m_document && document)
        return;
    // The connections to the previous chart are dropped so its changes can no longer redraw this
    // one.
    for (const auto& c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_document = document;
    m_layout.reset();
    m_part = 0;
    m_key.clear();
    m_names.clear();
    if (document) {
        for (auto signal : {&ChartDocument::changed, &ChartDocument::geometryChanged, &ChartDocument::templateChanged,
                            &ChartDocument::coloursChanged})
            m_connections << connect(document, signal, this, &PlayersDisplay::chartChanged);
        m_names = playerNames(document->model());
        // Runs only after m_document and the cleared layout are set, because currentKey builds the
        // new chart's layout.
        remember();
    }
    update();
}

QString PlayersDisplay::currentKey() const
{
    if (!m_document)
        return {};
    const auto& parts = layout().parts();
    if (parts.empty())
        return {};
    // The modulo keeps an index past the last part inside the list.
    return parts[static_cast<size_t>(m_part) % parts.size()].key;
}

void PlayersDisplay::remember() { m_key = currentKey(); }

ChartDocument* PlayersDisplay::shown() const { return m_document; }

// Mutable cache: rebuilt only when it has been reset or the widget's size differs from the size it
// was built for.
const DisplayLayout& PlayersDisplay::layout() const
{
    // Made again after every change of the chart or the size, so a frame costs no layout.
    if (!m_layout || m_layoutSize != size())
        m_layout = std::make_unique<DisplayLayout>(m_document->model(), size());
    m_layoutSize = size();
    return *m_layout;
}

// The old layout is dropped and a new one built, then the part in view is found again by its key
// in the new parts.
void PlayersDisplay::chartChanged()
{
    if (!m_document)
        return;
    const ChartModel& chart = m_document->model();
    m_layout.reset();  // the chart it was made for may even be another object now
    const DisplayLayout& layout = this->layout();
    const auto names = playerNames(chart);
    // The part in view stays where it was; a change shown only in another part brings that one.
    int keep = layout.indexOf(m_key);
    int changedPart = -1;
    bool changedHere = false;
    // Seats are compared only when the number of arrays is the same; within an array only the
    // positions both lists have are compared.
    if (names.size() == m_names.size()) {
        for (size_t id = 0; id < names.size(); ++id)
            for (size_t pos = 0; pos < names[id].size() && pos < m_names[id].size(); ++pos)
                if (names[id][pos] != m_names[id][pos]) {
                    // The changed position is turned into its slot index in the array, and partOf
                    // gives the part holding it, or a negative value when no part does.
                    const int index = chart.chartTemplate().arrays[id].indices[pos];
                    const int at = layout.partOf(static_cast<int>(id), index);
                    if (at >= 0 && at == keep)
                        changedHere = true;
                    else if (at >= 0 && changedPart < 0)
                        changedPart = at;
                }
    }
    m_names = names;
    // A part whose key no longer exists falls back to the first part.
    if (keep < 0)
        keep = 0;
    // The display jumps to the first other part with a changed name only when nothing changed in
    // the part in view. Restarting the timer gives that part a full interval before the next
    // advance.
    if (changedPart >= 0 && !changedHere) {
        keep = changedPart;
        if (m_partTimer.isActive())
            m_partTimer.start();  // a full turn to read what changed
    }
    m_part = keep;
    // The key is taken from the part actually chosen, so the next change finds this part again.
    m_key = layout.parts().empty() ? QString() : layout.parts()[static_cast<size_t>(keep) % layout.parts().size()].key;
    update();
}

void PlayersDisplay::advance()
{
    // A time changed in the options while the display runs holds from the next part on.
    if (m_partTimer.isActive())
        m_partTimer.setInterval(PlayersDisplaySettings::secondsPerPart() * 1000);
    // Steps one part on; after the last part it wraps to part 0.
    const int count = partCount();
    if (m_part + 1 < count) {
        ++m_part;
    } else {
        m_part = 0;
        // When cycling, with no chosen chart, the next open chart follows on a wrap. indexOf gives
        // -1 when the shown chart is no longer open, so (-1 + 1) % n picks the first chart; with
        // three charts and the third shown, (2 + 1) % 3 picks the first again.
        if (!m_chosen && PlayersDisplaySettings::cycleCharts()) {
            const QList<ChartDocument*> charts = openCharts();
            if (!charts.isEmpty()) {
                const int at = static_cast<int>(charts.indexOf(m_document.data()));
                follow(charts[(at + 1) % charts.size()]);
            }
        }
    }
    remember();
    update();
}

void PlayersDisplay::showCall(const TableCall& call)
{
    m_call = call;
    m_callTimer.start(kCallMilliseconds);
    update();
}

void PlayersDisplay::fillMenu(QMenu* menu)
{
    // The menu is rebuilt from scratch each time, so it lists the charts and screens that exist
    // now.
    menu->clear();
    // Exclusive action group: of the Active Chart, Each Open Chart in Turn and the individual
    // charts, only one is checked at a time.
    auto* charts = new QActionGroup(menu);
    auto add = [&](const QString& text, bool checked, auto slot) {
        QAction* a = menu->addAction(text);
        a->setCheckable(true);
        a->setChecked(checked);
        charts->addAction(a);
        connect(a, &QAction::triggered, this, slot);
    };
    const bool cycle = PlayersDisplaySettings::cycleCharts();
    // Choosing either mode clears the chosen chart, so the display goes back to the active chart;
    // the cycle setting decides whether advance moves between charts.
    add(tr("The &Active Chart"), !m_chosen && !cycle, [this] {
        PlayersDisplaySettings::setCycleCharts(false);
        setChosen(nullptr);
    });
    add(tr("Each Open Chart in &Turn"), !m_chosen && cycle, [this] {
        PlayersDisplaySettings::setCycleCharts(true);
        setChosen(nullptr);
    });
    for (ChartDocument* d : openCharts())
        add(d->caption(), m_chosen == d, [this, d] { setChosen(d); });
    menu->addSeparator();
    auto* screens = new QActionGroup(menu);
    QScreen* target = targetScreen();
    for (QScreen* s : QGuiApplication::screens()) {
        QAction* a = menu->addAction(
            tr("Screen %1 (%2 x %3)").arg(s->name()).arg(s->geometry().width()).arg(s->geometry().height()));
        a->setCheckable(true);
        a->setChecked(s == target);
        screens->addAction(a);
        // The choice is saved by screen name; while the display runs it moves to that screen at
        // once, otherwise it opens there on the next start.
        connect(a, &QAction::triggered, this, [this, s] {
            PlayersDisplaySettings::setScreenName(s->name());
            if (running()) {
                setScreen(s);
                setGeometry(s->geometry());
                showFullScreen();
            }
        });
    }
}

void PlayersDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_document) {
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        // With no chart, the message uses twice the display's smallest name size for this window
        // size.
        font.setPixelSize(static_cast<int>(displayNameFloor(size()) * 2));
        painter.setFont(font);
        painter.drawText(rect(), Qt::AlignCenter, tr("No chart is open"));
        return;
    }
    const ChartModel& chart = m_document->model();
    // Each frame carries the part index, the tournament name and any call in view; DisplayPainter
    // draws from these with the cached layout.
    DisplayFrame frame;
    frame.part = m_part;
    frame.title = QString::fromStdString(chart.detail(Detail::TourneyName));
    frame.call = m_call;
    DisplayPainter::paint(painter, chart, layout(), size(), frame);
}

void PlayersDisplay::keyPressEvent(QKeyEvent* event)
{
    // Only the keys that end it, as a slide show's: nothing typed here reaches a chart.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F5)
        setRunning(false);
    // Every key is accepted, so none reaches the main window or a chart behind the display.
    event->accept();
}

// Mouse presses, double clicks and the wheel are accepted and ignored, so they cannot reach a
// chart either.
void PlayersDisplay::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PlayersDisplay::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void PlayersDisplay::wheelEvent(QWheelEvent* event) { event->accept(); }

// A close that does not go through setRunning still stops the part timer and reports that the
// display has stopped.
void PlayersDisplay::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    m_partTimer.stop();
    emit runningChanged(false);
}

void PlayersDisplay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Another size has other parts: keep the one in view where it still exists.
    if (m_document) {
        // Parts depend on the size, so the cache is dropped and the part in view is found again by
        // its key, or part 0 is used when it no longer exists.
        m_layout.reset();
        const int at = layout().indexOf(m_key);
        m_part = at >= 0 ? at : 0;
    }
}

}  // namespace quillon
