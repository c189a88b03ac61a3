// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of one 32-player double-elimination chart in its template font, at a font twice
// as large, and in a dark-on-light colour set: font_screenshots OUTDIR
#include "app/chartcolorsdialog.h"
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "engine/draw.h"
#include "render/chartpainter.h"
#include "tests/app/charthelpers.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

using namespace quillon;

namespace {

// Paints the chart surface into an RGB32 image sized by ChartPainter for the model, and ends the
// painter before the image is saved.
void save(ChartWindow& c, const QString& path)
{
    QImage image(ChartPainter::surfaceSize(c.model()), QImage::Format_RGB32);
    QPainter p(&image);
    c.surface().render(&p);
    p.end();
    image.save(path);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? argv[1] : ".");
    MainWindow main;
    main.show();
    ChartWindow* c = main.newChartWindow("frm32de");
    const char* first[] = {"Ann", "Bob", "Cid", "Dan", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jo"};
    const char* last[] = {"Baker", "Cole", "Diaz", "Evans", "Fox"};
    QStringList names;
    // Builds 28 names from the first ten first names and the five last names: for i = 27 it takes
    // first[7] and last[27/10 + 27%3] = last[2], giving "Hal Diaz"; since i/10 is at most 2 and
    // i%3 at most 2, the last-name index stays within 0..4.
    for (int i = 0; i < 28; ++i)
        names << QString("%1 %2").arg(first[i % 10], last[i / 10 + i % 3]);
    setPlayers(*c, names);
    c->model().setDetail(Detail::TourneyName, "Spring Open");
    c->model().setDetail(Detail::Players, "28");
    // The draw source returns 0.0 on every call, so the draw does not change from run to run.
    c->document().start(DrawMode::Entered, [] { return 0.0; });
    // Left-clicks main-column slots 1, 3, 6, 7 and 10 so a few results show in every picture.
    for (int k : {1, 3, 6, 7, 10})
        c->pressSlot(c->model().chartTemplate().idMain, k, Qt::LeftButton, QPoint());
    save(*c, out.filePath("font-template.png"));

    // Copies the chart's current font and doubles only its size, so the other font settings carry
    // over to the second picture.
    ChartFont twice = c->model().font();
    twice.size *= 2;
    c->document().applyFont(twice);
    save(*c, out.filePath("font-double.png"));

    // The doubled font is replaced with a default ChartFont before the print colours are set, so
    // the third picture is about the colour set and not the large font.
    c->document().applyFont(ChartFont{});
    c->document().setColours(ChartPainter::printColours());
    save(*c, out.filePath("colours-light.png"));
    return 0;
}
