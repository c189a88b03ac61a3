// SPDX-License-Identifier: GPL-3.0-or-later
// Time to create and show a chart window, from a press to the repainted frame, to open a
// full 128-player double-elimination file into a shown window, and to zoom. Offscreen, one
// core; settings go to a temporary folder.
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/chartzoom.h"
#include "app/mainwindow.h"
#include "engine/chartpasses.h"
#include "engine/draw.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "tests/app/charthelpers.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

using namespace quillon;

namespace {

// Every close prompt answered No, nothing else asked.
class NoPrompter : public Prompter {
public:
    Answer ask(QWidget*, const QString&, const QString&, Buttons, Icon) override { return Answer::No; }
    int choose(QWidget*, const QString&, const QString&, const QStringList&, int, Icon) override { return -1; }
    std::optional<QString> input(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    int popup(QWidget*, const QStringList&, const QPoint&) override { return -1; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<int> pickColour(QWidget*, int) override { return {}; }
    std::optional<ChartFont> pickFont(QWidget*, const ChartFont&) override { return {}; }
};

void closeAll(MainWindow& main)
{
    for (ChartWindow* c : main.charts())
        c->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A shown 1280 x 900 frame with a started frm128de chart of 128 players, in entered order.
ChartWindow* startedFullChart(MainWindow& main)
{
    main.resize(1280, 900);
    main.show();
    ChartWindow* c = main.newChartWindow("frm128de");
    QStringList names;
    for (int i = 1; i <= 128; ++i)
        names << QString("Player %1").arg(i);
    setPlayers(*c, names);
    c->document().start(DrawMode::Entered, [] { return 0.0; });
    return c;
}

void BM_CreateAndShowChart128de(benchmark::State& state)
{
    MainWindow main;
    main.resize(1280, 900);
    main.show();
    for (auto _ : state) {
        ChartWindow* c = main.newChartWindow("frm128de");
        benchmark::DoNotOptimize(c->surface().grab(c->surface().visibleRegion().boundingRect()));
        state.PauseTiming();
        closeAll(main);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAndShowChart128de)->Unit(benchmark::kMillisecond);

void BM_PressToRepaintedFrame128de(benchmark::State& state)
{
    MainWindow main;
    ChartWindow* c = startedFullChart(main);
    const int idMain = c->model().chartTemplate().idMain;
    // What a window of this size shows of the chart: the frame a press repaints.
    const QRect view = c->surface().visibleRegion().boundingRect();
    state.counters["view_px"] = view.width() * view.height();
    int k = 1;
    for (auto _ : state) {
        c->pressSlot(idMain, k, Qt::LeftButton, QPoint());
        benchmark::DoNotOptimize(c->surface().grab(view));
        k = k % 128 + 1;
    }
    closeAll(main);
}
BENCHMARK(BM_PressToRepaintedFrame128de)->Unit(benchmark::kMillisecond);

// One undo and one redo of a result on a full chart, each with the views following and the
// frame repainted; and what the history of a whole tournament holds.
void BM_UndoRedoRepainted128de(benchmark::State& state)
{
    MainWindow main;
    ChartWindow* c = startedFullChart(main);
    // The whole tournament, always the first playable seat, to the champion.
    const ChartModel& model = c->model();
    const ChartTemplate& t = model.chartTemplate();
    for (bool pressed = true; pressed;) {
        pressed = false;
        for (size_t id = 0; id < t.arrays.size() && !pressed; ++id)
            if (t.isPlayerArray(static_cast<int>(id)))
                for (int k : t.arrays[id].indices)
                    if (model.highlighted(static_cast<int>(id), k)) {
                        c->pressSlot(static_cast<int>(id), k, Qt::LeftButton, QPoint());
                        pressed = true;
                        break;
                    }
    }
    state.counters["steps"] = c->document().undoStack().count();
    state.counters["history_kB"] = static_cast<double>(c->document().historyBytes()) / 1024.0;
    const QRect view = c->surface().visibleRegion().boundingRect();
    QUndoStack& stack = c->document().undoStack();
    for (auto _ : state) {
        stack.undo();
        benchmark::DoNotOptimize(c->surface().grab(view));
        stack.redo();
        benchmark::DoNotOptimize(c->surface().grab(view));
    }
    closeAll(main);
}
BENCHMARK(BM_UndoRedoRepainted128de)->Unit(benchmark::kMillisecond);

void BM_ChangeFont128de(benchmark::State& state)
{
    MainWindow main;
    main.resize(1280, 900);
    main.show();
    ChartWindow* c = main.newChartWindow("frm128de");
    ChartFont big;
    big.size = 10.0f;
    bool large = false;
    for (auto _ : state) {
        large = !large;
        c->document().applyFont(large ? big : ChartFont{});
        c->surface().syncGeometry();
        ChartSurface& s = c->surface();
        benchmark::DoNotOptimize(s.grab(s.visibleRegion().boundingRect()));
    }
    closeAll(main);
}
BENCHMARK(BM_ChangeFont128de)->Unit(benchmark::kMillisecond);

void BM_OpenFull128deFile(benchmark::State& state)
{
    MainWindow main;
    main.resize(1280, 900);
    main.show();
    ChartModel chart(*TemplateCatalog::byName("frm128de"));
    for (int i = 1; i <= 128; ++i)
        chart.setText(chart.chartTemplate().idMain, i, "Player " + std::to_string(i));
    chart.markStarted();
    ChartPasses::run(chart);
    const std::string path = QDir::temp().filePath("quillon-bench-128de.qln").toStdString();
    std::string error;
    ChartFile::save(chart, path, '.', error);
    for (auto _ : state) {
        main.openFile(QString::fromStdString(path));
        ChartSurface& s = main.activeChart()->surface();
        benchmark::DoNotOptimize(s.grab(s.visibleRegion().boundingRect()));
        state.PauseTiming();
        closeAll(main);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFull128deFile)->Unit(benchmark::kMillisecond);

// One zoom step (100 % <-> 110 %, around the middle of the view) on a full chart, up to the
// repainted frame of what the window then shows.
void BM_ZoomStepRepainted128de(benchmark::State& state)
{
    MainWindow main;
    ChartWindow* c = startedFullChart(main);
    c->zoom().actualSize();
    ChartSurface& s = c->surface();
    bool in = false;
    for (auto _ : state) {
        in = !in;
        if (in)
            c->zoom().zoomIn();
        else
            c->zoom().zoomOut();
        benchmark::DoNotOptimize(s.grab(s.visibleRegion().boundingRect()));
    }
    state.counters["view_px"] = s.visibleRegion().boundingRect().width() * s.visibleRegion().boundingRect().height();
    closeAll(main);
}
BENCHMARK(BM_ZoomStepRepainted128de)->Unit(benchmark::kMillisecond);

// Fit to Window from the chart's own size and back, each with its repainted frame; the
// fitted frame paints every one of the chart's 1,331 labels.
void BM_FitAndActualSizeRepainted128de(benchmark::State& state)
{
    MainWindow main;
    ChartWindow* c = startedFullChart(main);
    ChartSurface& s = c->surface();
    for (auto _ : state) {
        c->zoom().fitToWindow();
        benchmark::DoNotOptimize(s.grab(s.visibleRegion().boundingRect()));
        c->zoom().actualSize();
        benchmark::DoNotOptimize(s.grab(s.visibleRegion().boundingRect()));
    }
    closeAll(main);
}
BENCHMARK(BM_FitAndActualSizeRepainted128de)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Opening a file adds it to the recent files, and zooming remembers the zoom: neither
    // belongs in the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    NoPrompter prompter;
    Prompter::install(&prompter);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Prompter::install(nullptr);
    return 0;
}
