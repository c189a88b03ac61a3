// SPDX-License-Identifier: GPL-3.0-or-later
// Renders each template, a few rounds into a tournament, to OUTDIR/<template>.png, for a
// person to look at. Not a test: run it and look at the pictures.
#include "engine/templatecatalog.h"
#include "render/chartpainter.h"
#include "tests/render/samplecharts.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace quillon;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    QDir().mkpath(out);
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        ChartModel chart(t);
        fillSampleChart(chart, rounds);
        for (bool paper : {false, true}) {
            QImage image(ChartPainter::surfaceSize(chart), QImage::Format_RGB32);
            QPainter painter(&image);
            PaintOptions options;
            options.editableCells = true;
            if (paper)
                options.colours = ChartPainter::printColours();
            ChartPainter::paint(painter, chart, options);
            painter.end();
            const QString file = out + "/" + QString::fromStdString(t.name) + (paper ? "-print" : "") + ".png";
            if (!image.save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
