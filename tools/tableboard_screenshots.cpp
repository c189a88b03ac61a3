// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures of the table board into a folder, for the guide and the README: the Table
// Board dock beside a 32-player double elimination chart on eight tables, the first page of
// its match slips and its call sheet (printed to PDF and turned into PNG with pdftoppm).
// tableboard_screenshots OUTDIR; runs offscreen and touches no real settings.
#include "app/mainwindow.h"
#include "app/tableboardpanel.h"
#include "document/chartdocument.h"
#include "engine/chartoperations.h"
#include "engine/tableassignment.h"
#include "persistence/chartfile.h"
#include "render/boardprint.h"
#include "tools/screenshottool.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>

#include <cstdio>

namespace {

using namespace quillon;

ChartModel playedChart()
{
    ChartModel chart = fridayOpen();
    const ChartTemplate& t = chart.chartTemplate();
    chart.setDetail(Detail::Date, "2026-04-17");
    // The waits are noted from the start, as the window does, so the calling order is the real one.
    chart.mutableWaits().kept = true;
    ChartOperations::start(chart, DrawMode::Entered, [] { return 0.0; });
    chart.setTableCount(8);
    ChartOperations::assignFreeTables(chart);
    // Ten results, each followed by the next free table, as the evening goes.
    for (int k = 1; k <= 10; ++k) {
        ChartOperations::press(chart, t.idMain, k % 3 ? 2 * k - 1 : 2 * k, Button::Left);
        ChartOperations::assignFreeTables(chart);
    }
    // The waits were noted by the wall clock; an evening of four minutes a result keeps the
    // picture the same from run to run. The last tables handed out are noted first, or the
    // window would note them at the hour it opens.
    TableAssignment::noteWaits(chart, false);
    const std::int64_t seven = QDateTime(QDate(2026, 4, 17), QTime(19, 0)).toSecsSinceEpoch();
    for (MatchWait& w : chart.mutableWaits().matches) {
        if (w.playableTick >= 0)
            w.playableTime = seven + 240 * w.playableTick;
        if (w.tableTick >= 0)
            w.tableTime = seven + 240 * w.tableTick;
    }
    return chart;
}

// The first page of a PDF as a PNG beside it, at a size that reads on a screen.
bool pageToPng(const QString& pdf, const QString& png)
{
    QProcess p;
    const QString prefix = png.chopped(4);
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
             prefix});
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    std::printf("%s %s\n", ok ? "wrote" : "FAILED (is pdftoppm installed?)", qPrintable(png));
    return ok;
}

template <typename Print>
bool printed(const ScreenshotTool& tool, const ChartModel& chart, Print print, const char* name)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString pdf = QDir(tool.scratchDir()).filePath(QString::fromLatin1(name) + ".pdf");
    printer.setOutputFileName(pdf);
    if (!print(chart, printer)) {
        std::printf("FAILED %s\n", name);
        return false;
    }
    return pageToPng(pdf, QDir(tool.outDir()).filePath(QString::fromLatin1(name) + ".png"));
}

}  // namespace

int main(int argc, char** argv)
{
    ScreenshotTool tool(argc, argv, "tableboard_screenshots OUTDIR");
    if (!tool.ready())
        return 2;
    const ChartModel chart = playedChart();
    bool ok = printed(tool, chart, &BoardPrint::printSlips, "match-slips");
    ok &= printed(tool, chart, &BoardPrint::printCallSheet, "call-sheet");

    // The window opens the chart from a file, as a director would.
    const QString file = QDir(tool.scratchDir()).filePath(QStringLiteral("friday-open.qln"));
    std::string error;
    if (!ChartFile::save(chart, file.toStdString(), '.', error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    MainWindow main;
    main.resize(1280, 720);
    main.show();
    if (!main.openFile(file))
        return 1;
    auto* board = main.findChild<TableBoardPanel*>(QStringLiteral("tableBoard"));
    if (!board)
        return 1;
    board->show();
    QApplication::processEvents();
    ok &= tool.write(main.grab(), "table-board.png");
    return ok ? 0 : 1;
}
