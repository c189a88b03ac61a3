// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of a started chart whose names, title and payouts are longer than their fields:
// the window at the template font (child fields included), the same chart on paper, and the
// event details and place table at a 24 pt chart font: longnames_screenshots OUTDIR [TEMPLATE]
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "engine/draw.h"
#include "render/chartpainter.h"
#include "render/printlayout.h"
#include "tests/app/charthelpers.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace quillon;

namespace {

// Saves the picture under dir and prints "wrote" or "FAILED" with the path, returning the result
// so main can combine every outcome into its exit code.
bool write(const QImage& picture, const QDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    const bool ok = picture.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

QImage grabSurface(ChartWindow& c)
{
    QImage image(ChartPainter::surfaceSize(c.model()), QImage::Format_RGB32);
    QPainter p(&image);
    c.surface().render(&p);
    return image;
}

QImage paper(const ChartModel& chart)
{
    // The whole layout on one sheet, footer included.
    const PrintLayout layout(chart, PagePlan::Whole);
    QImage image(layout.size(), QImage::Format_RGB32);
    QPainter p(&image);
    layout.paint(p);
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? argv[1] : ".");
    // When no second argument is given, the template is "frm32de".
    const char* tmpl = argc > 2 ? argv[2] : "frm32de";
    MainWindow main;
    main.show();
    ChartWindow* c = main.newChartWindow(tmpl);
    // Three seats are left without a name, so the chart shows empty seats beside the long names.
    const int players = c->model().chartTemplate().playerCount;
    QStringList names;
    const char* first[] = {"Maximilian Alexander", "Anna-Katharina", "Bartholomew", "Christopher-John", "Guadalupe"};
    const char* last[] = {"von Hohenberg-Sattler", "Featherstonehaugh", "Montgomery-Wright", "Castellanos-Ibarra"};
    // For i = 6 this joins first[1] with last[(1 + 6) % 4] = last[3]; every name is then cut to
    // its first 32 characters.
    for (int i = 0; i < players - 3; ++i)
        names << QString("%1 %2").arg(first[i % 5], last[(i / 5 + i) % 4]).left(32);
    setPlayers(*c, names);
    ChartModel& m = c->model();
    const ChartTemplate& t = m.chartTemplate();
    m.setDetail(Detail::TourneyName, "Spring Open 9-Ball Championship 2026");
    m.setDetail(Detail::Date, "Saturday 13 April 2026");
    m.setDetail(Detail::Director, "Roberta Alvarez-Fitzgerald");
    // The Players detail is the count of names actually entered, not the template's seat count.
    m.setDetail(Detail::Players, QString::number(players - 3).toStdString());
    m.setDetail(Detail::EntryFee, "$1,234.56");
    m.setDetail(Detail::Purse, "$123,456.78");
    const char* amounts[] = {"$1,234.56", "$987.65", "$12,345.67", "$543.21"};
    // Every place row gets a finisher and a payout: names wrap with row % names.size() and the
    // four amounts repeat, so the template needs more than three players or names is empty and the
    // modulo divides by zero.
    for (int row = 1; row <= t.placeRows; ++row) {
        m.setText(t.idFinish, row, names[row % names.size()].toStdString());
        m.setText(t.idPayout, row, amounts[(row - 1) % 4]);
    }
    c->document().start(DrawMode::Entered, [] { return 0.0; });
    // Left-clicks main-column slots 1, 3, 5, 7 and 9 so some results are decided before any
    // picture.
    for (int k : {1, 3, 5, 7, 9})
        c->pressSlot(t.idMain, k, Qt::LeftButton, QPoint());

    bool ok = write(grabSurface(*c), out, "long-names-payouts.png");
    // The &= keeps going after a failed save, so every picture is tried and the exit code is 1 if
    // any failed.
    ok &= write(paper(m), out, "long-names-payouts-paper.png");

    ChartFont big = m.font();
    // The 24 pt font is applied only after the first two pictures, so those still show the
    // template font.
    big.size = 24.0f;
    c->document().applyFont(big);
    // The info block alone; the whole chart is huge.
    const ChartLayout& layout = m.layout();
    // The event details box, the place table and the matches box are converted from twips to
    // pixels and united into one rectangle, which is then padded by 20 pixels on each side before
    // cropping.
    const QRect info = twipsToPixels(layout.descriptionBox(EventDetailsBox))
                           .united(twipsToPixels(layout.descriptionBox(PlaceTableBox)))
                           .united(twipsToPixels(layout.matchesBox()));
    ok &= write(grabSurface(*c).copy(info.adjusted(-20, -20, 20, 20)), out, "long-names-payouts-24pt.png");
    return ok ? 0 : 1;
}
