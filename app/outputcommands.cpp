// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/outputcommands.h"

#include "render/printlayout.h"
#include "render/tournamentimage.h"
#include "ui/prompter.h"
#include "ui/savefiledialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace quillon {
namespace {

PrinterFactory& factory()
{
    static PrinterFactory f;
    return f;
}

std::unique_ptr<QPrinter> systemPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

void tellNotPrinted(QWidget* parent, const QPrinter& printer)
{
    Prompter::instance().message(
        parent, kProgramTitle,
        QCoreApplication::translate("quillon::OutputCommands", "The chart could not be printed on %1.")
            .arg(printer.printerName().isEmpty() ? QCoreApplication::translate("quillon::OutputCommands", "the printer")
                                                 : printer.printerName()),
        Prompter::Icon::Warning);
}

}  // namespace

void setPrinterFactory(PrinterFactory f) { factory() = std::move(f); }

bool printChart(const ChartModel& chart, QPrinter& printer)
{
    const PrintLayout layout(chart);
    printer.setDocName(PrintLayout::documentName(chart));
    return layout.print(printer) && printer.printerState() != QPrinter::Error;
}

bool printTourney(QWidget* parent, const ChartModel& chart)
{
    const std::unique_ptr<QPrinter> printer = factory() ? factory()() : systemPrinter();
    if (!printer) {
        Prompter::instance().message(
            parent, kProgramTitle,
            QCoreApplication::translate("quillon::OutputCommands",
                                        "There is no printer to print on. Set up a default printer "
                                        "in the system's printer settings and try again."),
            Prompter::Icon::Warning);
        return false;
    }
    if (!printChart(chart, *printer)) {
        tellNotPrinted(parent, *printer);
        return false;
    }
    return true;
}

std::unique_ptr<QPrintPreviewDialog> makePrintPreview(QWidget* parent, const ChartModel& chart, QPrinter& printer)
{
    auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    dialog->setObjectName(QStringLiteral("printPreviewDialog"));
    dialog->setWindowTitle(QCoreApplication::translate("quillon::OutputCommands", "Print Preview - %1")
                               .arg(PrintLayout::documentName(chart)));
    // The same call Print makes, so the preview cannot show other pages than the paper gets.
    QPrintPreviewDialog* owner = dialog.get();
    QObject::connect(owner, &QPrintPreviewDialog::paintRequested, owner, [&chart, owner](QPrinter* target) {
        if (!printChart(chart, *target))
            tellNotPrinted(owner, *target);
    });
    return dialog;
}

void printPreview(QWidget* parent, const ChartModel& chart)
{
    std::unique_ptr<QPrinter> printer = factory() ? factory()() : nullptr;
    // Qt's own choice: the default printer, or its PDF printer where there is none.
    if (!printer)
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const auto dialog = makePrintPreview(parent, chart, *printer);
    dialog->exec();
}

QString defaultImagePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("QLN.jpg"));
}

bool createTournamentImage(QWidget* owner, const ChartModel& chart)
{
    // Taken first: the picture shows the chart as it was when the command was chosen.
    const QImage picture = surfacePicture(chart);

    SaveFileDialog::SaveDialog dialog;
    dialog.owner = owner;
    dialog.fileName = defaultImagePath();
    dialog.filter = QCoreApplication::translate("quillon::OutputCommands",
                                                "JPEG Files (*.JPG)|*.JPG|All Files (*.*)|*.*");
    dialog.defaultExt = QStringLiteral("JPG");
    QString path;
    if (!SaveFileDialog::showSaveDialog(dialog, path))
        return false;

    if (!writeTournamentImage(picture, path)) {
        Prompter::instance().message(
            owner, kProgramTitle,
            QCoreApplication::translate("quillon::OutputCommands", "Failed to save the picture to the file: '%1'")
                .arg(path),
            Prompter::Icon::Warning);
        return false;
    }
    return true;
}

}  // namespace quillon
