// SPDX-License-Identifier: GPL-3.0-or-later
// Every part of the players' display for each template, a few rounds into a tournament with
// places and payouts set, as OUTDIR/display-<template>-<part>.png at WIDTHxHEIGHT (1920x1080
// unless given). Not a test: run it and look at the pictures.
#include "engine/templatecatalog.h"
#include "render/displaylayout.h"
#include "render/displaypainter.h"
#include "tests/render/samplecharts.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using namespace quillon;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QSize screen(1920, 1080);
    if (argc > 2) {
        const QStringList size = QString::fromLocal8Bit(argv[2]).split(u'x');
        if (size.size() == 2)
            screen = QSize(size[0].toInt(), size[1].toInt());
    }
    QDir().mkpath(out);
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        ChartModel chart(t);
        fillSampleChart(chart, 3);
        chart.setDetail(Detail::TourneyName, "Spring Open 9-Ball");
        // The payouts a director sets before play, so the places page shows too.
        const char* amounts[] = {"400.00", "250.00", "150.00", "100.00"};
        for (int row = 1; row <= 4; ++row)
            chart.setText(t.idPayout, row, amounts[row - 1]);
        const DisplayLayout layout(chart, screen);
        for (size_t k = 0; k < layout.parts().size(); ++k) {
            DisplayFrame frame;
            frame.part = static_cast<int>(k);
            // Few colours are drawn, so a palette keeps the pictures small for the repository.
            const QImage image = DisplayPainter::picture(chart, screen, frame)
                                     .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
            const QString file =
                QStringLiteral("%1/display-%2-%3.png").arg(out, QString::fromStdString(t.name)).arg(k + 1);
            if (!image.save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
