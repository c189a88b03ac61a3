// SPDX-License-Identifier: GPL-3.0-or-later
// Time to export a full 128-player double-elimination chart: its picture as a JPEG file, and
// its four printed pages as a PDF file through the printer. Offscreen, one core.
#include "app/outputcommands.h"
#include "engine/templatecatalog.h"
#include "render/printlayout.h"
#include "render/tournamentimage.h"

#include <QDir>
#include <QGuiApplication>
#include <QPrinter>

#include <benchmark/benchmark.h>

using namespace quillon;

namespace {

// Names from 20 to 32 letters: wider than their slots, so each is drawn smaller and the
// longest cut, as the fitting rule does at its most.
std::string longName(int i)
{
    static const char* const kNames[] = {"Maximilian Alexander von Hohenbe", "Anna-Katharina Featherstonehaugh",
                                         "Christopher Montgomery-Wright", "Guadalupe Castellanos",
                                         "Bartholomew Sattler"};
    return kNames[i % 5];
}

// Every slot filled, games tracked and tables in use: the most a chart ever draws.
ChartModel fullChart(bool longTexts = false)
{
    ChartModel chart(*TemplateCatalog::byName("frm128de"));
    const ChartTemplate& t = chart.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        for (int i : a.indices) {
            if (a.kind == SlotArrayKind::Player)
                chart.setText(static_cast<int>(id), i,
                              longTexts ? longName(i * 37 + static_cast<int>(id))
                                        : "Player " + std::to_string((i * 37 + static_cast<int>(id)) % 128 + 1));
            else if (a.kind == SlotArrayKind::Games)
                chart.setText(static_cast<int>(id), i, std::to_string(i % 8));
            else if (a.kind == SlotArrayKind::Table)
                chart.setText(static_cast<int>(id), i, "Table " + std::to_string(i % 24 + 1));
            else if (a.kind == SlotArrayKind::PlaceName)
                chart.setText(static_cast<int>(id), i, longTexts ? longName(i) : "Player " + std::to_string(i));
            else if (a.kind == SlotArrayKind::PlaceMoney)
                chart.setText(static_cast<int>(id), i, longTexts ? "$1,234.56" : std::to_string(1000 / i) + ".00");
        }
    }
    chart.setDetail(Detail::TourneyName, "Spring Open 9-Ball");
    chart.setDetail(Detail::Date, "13 April");
    chart.setDetail(Detail::Director, "R. Alvarez");
    chart.setDetail(Detail::Players, "128");
    chart.setTrackGames(true);
    chart.setTableCount(24);
    chart.markStarted();
    return chart;
}

void BM_ExportJpeg128de(benchmark::State& state)
{
    const ChartModel chart = fullChart();
    const QString path = QDir::temp().filePath(QStringLiteral("quillon-bench-128de.jpg"));
    for (auto _ : state)
        benchmark::DoNotOptimize(writeTournamentImage(surfacePicture(chart), path));
    QFile::remove(path);
}
BENCHMARK(BM_ExportJpeg128de)->Unit(benchmark::kMillisecond);

// The drawing alone, to tell it from the encoding and the file.
void BM_SurfacePicture128de(benchmark::State& state)
{
    const ChartModel chart = fullChart();
    for (auto _ : state)
        benchmark::DoNotOptimize(surfacePicture(chart));
}
BENCHMARK(BM_SurfacePicture128de)->Unit(benchmark::kMillisecond);

// The same with every name, place and payout too long for its field.
void BM_SurfacePictureLongNames128de(benchmark::State& state)
{
    const ChartModel chart = fullChart(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(surfacePicture(chart));
}
BENCHMARK(BM_SurfacePictureLongNames128de)->Unit(benchmark::kMillisecond);

void BM_ExportPdf128de(benchmark::State& state)
{
    const ChartModel chart = fullChart();
    const QString path = QDir::temp().filePath(QStringLiteral("quillon-bench-128de.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        benchmark::DoNotOptimize(printChart(chart, printer));
    }
    QFile::remove(path);
}
BENCHMARK(BM_ExportPdf128de)->Unit(benchmark::kMillisecond);

void BM_ExportPdfFitted128de(benchmark::State& state)
{
    const ChartModel chart = fullChart();
    const QString path = QDir::temp().filePath(QStringLiteral("quillon-bench-128de-fitted.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        benchmark::DoNotOptimize(printChart(chart, printer, PrintLayout::fitPlanOf(chart.chartTemplate())));
    }
    QFile::remove(path);
}
BENCHMARK(BM_ExportPdfFitted128de)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
