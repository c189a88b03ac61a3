// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures for the guide into a folder: one chart in four of the colour dialog's
// presets, the dialog warning of a text hard to read, and Find with a player's seats
// outlined. Runs offscreen; touches no real settings.
#include "app/chartcolorsdialog.h"
#include "app/chartfind.h"
#include "app/chartzoom.h"
#include "app/colourpresets.h"
#include "render/chartpainter.h"
#include "tools/screenshottool.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPainter>

int main(int argc, char** argv)
{
    quillon::ScreenshotTool tool(argc, argv, "appearance_screenshots OUTDIR");
    if (!tool.ready())
        return 2;
    bool ok = true;
    using namespace quillon;

    MainWindow main;
    main.resize(1200, 800);
    main.show();

    // The first rounds of one chart in four presets, two by two.
    ChartWindow* chart = startedChartWindow(main, "frm16se", 14, 5);
    const QRect part(0, 0, 470, 260);
    const int caption = 24;
    QImage sheet(2 * part.width() + 12, 2 * (part.height() + caption) + 12, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter p(&sheet);
        int n = 0;
        for (const ColourPreset& preset : ColourPresets::all()) {
            if (preset.name == "Classic")
                continue;
            QImage one(ChartPainter::surfaceSize(chart->model()), QImage::Format_RGB32);
            {
                QPainter q(&one);
                PaintOptions options;
                options.colours = preset.colours;
                options.editableCells = true;
                ChartPainter::paint(q, chart->model(), options);
            }
            const QPoint at((n % 2) * (part.width() + 12), (n / 2) * (part.height() + caption + 12));
            p.setPen(Qt::black);
            p.drawText(QRect(at, QSize(part.width(), caption)), Qt::AlignLeft | Qt::AlignVCenter, preset.name);
            p.drawImage(at + QPoint(0, caption), one.copy(part));
            p.setPen(QColor(128, 128, 128));
            p.drawRect(QRect(at + QPoint(0, caption), part.size()).adjusted(0, 0, -1, -1));
            ++n;
        }
    }
    ok &= tool.write(QPixmap::fromImage(sheet), "colour-presets.png");

    // The dialog over Classic: its names on the red highlight fall short.
    main.showColours();
    if (auto* dialog = main.findChild<ChartColorsDialog*>("chartColorsDialog")) {
        dialog->show();
        QApplication::processEvents();
        ok &= tool.write(dialog->grab(), "colour-dialog.png");
        dialog->cancel();
    }
    closeCharts(main);

    // Find on a large chart: every seat of one player framed, the first in view.
    ChartWindow* big = startedChartWindow(main, "frm128de", 128, 40);
    const int idMain = big->model().chartTemplate().idMain;
    const int winner1 = big->model().chartTemplate().arrayId("lblWinner1");
    big->pressSlot(idMain, 77, Qt::LeftButton, QPoint());
    big->pressSlot(idMain, 79, Qt::LeftButton, QPoint());
    big->pressSlot(winner1, 39, Qt::LeftButton, QPoint());
    big->parentWidget()->showMaximized();
    big->zoom().fitToWindow();
    QApplication::processEvents();
    big->find().search("Player 77");
    QApplication::processEvents();
    ok &= tool.write(main.grab(), "find-player.png");
    closeCharts(main);
    return ok ? 0 : 1;
}
