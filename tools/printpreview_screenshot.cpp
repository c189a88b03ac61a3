// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture of File > Print Preview over a played 128-player double elimination chart,
// for the guide and for a person to look at: printpreview_screenshot OUT.png. Runs offscreen
// on Qt's PDF printer, so no printer is needed and none is touched.
#include "app/outputcommands.h"
#include "persistence/chartfile.h"

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: printpreview_screenshot OUT.png\n");
        return 2;
    }
    std::string error;
    const auto chart = quillon::ChartFile::open(QUILLON_TEST_DATA "/golden/frm128de.qln", error);
    if (!chart) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    chart->setFileName("spring-open.qln");
    chart->setDetail(quillon::Detail::TourneyName, "Spring Open");
    chart->setDetail(quillon::Detail::Date, "13 April");
    chart->setDetail(quillon::Detail::Director, "R. Alvarez");

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("unused.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    const auto dialog = quillon::makePrintPreview(nullptr, *chart, printer);
    dialog->resize(1200, 900);
    dialog->show();
    // All four pages at once, through the dialog's own button so its toolbar shows the choice.
    for (QAction* a : dialog->findChildren<QAction*>())
        if (a->text() == QLatin1String("Show overview of all pages"))
            a->trigger();
    QApplication::processEvents();
    const bool ok = dialog->grab().save(QString::fromLocal8Bit(argv[1]));
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", argv[1]);
    return ok ? 0 : 1;
}
