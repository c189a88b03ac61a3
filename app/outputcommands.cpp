// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/outputcommands.h"

#include "app/programsettings.h"
#include "render/printlayout.h"
#include "render/tournamentimage.h"
#include "ui/prompter.h"
#include "ui/savefiledialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QToolBar>

namespace quillon {
namespace {

PrinterFactory& factory()
{
    // Empty unless setPrinterFactory installed one. When set, printTourney and printPreview call
    // it in place of their own printer choice.
    static PrinterFactory f;
    return f;
}

std::unique_ptr<QPrinter> systemPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // No default printer gives nullptr, which printTourney reports to the user.
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// The warning names the printer, or says "the printer" when it has no name.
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

namespace {
const char* const kPaperKey = "Print/Paper";
const char* const kOrientationKey = "Print/Orientation";
}  // namespace

PaperChoice rememberedPaper()
{
    const ProgramSettings settings;
    PaperChoice choice;
    // A missing or unknown saved name falls back to defaultPaper(). Only the exact text landscape
    // gives landscape; anything else gives portrait.
    choice.paper = paperNamed(settings.value(kPaperKey).toString()).value_or(defaultPaper());
    choice.orientation = settings.value(kOrientationKey).toString() == QLatin1String("landscape")
        ? QPageLayout::Landscape
        : QPageLayout::Portrait;
    return choice;
}

void rememberPaper(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
{
    ProgramSettings settings;
    // Only the papers offered by name; another one leaves the last of them.
    if (paperNamed(paperName(paper)))
        settings.setValue(kPaperKey, paperName(paper));
    settings.setValue(kOrientationKey,
                      orientation == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
}

bool printChart(const ChartModel& chart, QPrinter& printer, PagePlan plan)
{
    const PrintLayout layout(chart, plan);
    printer.setDocName(PrintLayout::documentName(chart));
    // Success needs both the layout's own result and a printer that has not been left in its Error
    // state.
    return layout.print(printer) && printer.printerState() != QPrinter::Error;
}

bool printTourney(QWidget* parent, const ChartModel& chart)
{
    // A factory, when set, supplies the printer; otherwise the system default is used, with no
    // print dialog.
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
    // The paper and orientation last remembered from the preview are applied before printing.
    const PaperChoice paper = rememberedPaper();
    printer->setPageSize(QPageSize(paper.paper));
    printer->setPageOrientation(paper.orientation);
    if (!printChart(chart, *printer)) {
        tellNotPrinted(parent, *printer);
        return false;
    }
    return true;
}

std::unique_ptr<QPrintPreviewDialog> makePrintPreview(QWidget* parent, const ChartModel& chart, QPrinter& printer)
{
    // The dialog keeps the printer's address, and the lambdas below hold references to printer and
    // chart, so both must outlive the returned dialog.
    auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    dialog->setObjectName(QStringLiteral("printPreviewDialog"));
    dialog->setWindowTitle(QCoreApplication::translate("quillon::OutputCommands", "Print Preview - %1")
                               .arg(PrintLayout::documentName(chart)));
    QPrintPreviewDialog* owner = dialog.get();
    // Readable pages unless the fitted plan is asked for.
    const PagePlan fitted = PrintLayout::fitPlanOf(chart.chartTemplate());
    auto* fit = new QAction(
        QCoreApplication::translate("quillon::OutputCommands", "Fit to %1 pages").arg(fittedPageCount(fitted)), owner);
    // Singular wording when the fitted plan takes one page.
    if (fittedPageCount(fitted) == 1)
        fit->setText(QCoreApplication::translate("quillon::OutputCommands", "Fit to 1 page"));
    fit->setObjectName(QStringLiteral("fitToPages"));
    fit->setCheckable(true);
    fit->setToolTip(
        QCoreApplication::translate("quillon::OutputCommands",
                                    "The whole chart on %1, as large as the paper holds it; off: names at a "
                                    "readable size over as many pages as that takes")
            .arg(
                fittedPageCount(fitted) == 1
                    ? QCoreApplication::translate("quillon::OutputCommands", "one page")
                    : QCoreApplication::translate("quillon::OutputCommands", "%1 pages").arg(fittedPageCount(fitted))));
    // The action appears only when the preview dialog has a tool bar to hold it.
    if (auto* bar = owner->findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addAction(fit);
    }
    // The fitted plan may turn the paper; back on readable pages it is turned back.
    QObject::connect(fit, &QAction::toggled, owner,
                     [owner, &printer, before = printer.pageLayout().orientation()](bool on) mutable {
                         // Turning fit on records the current orientation, and turning it off puts
                         // that orientation back. The preview is then redrawn with the new plan.
                         if (on)
                             before = printer.pageLayout().orientation();
                         else
                             printer.setPageOrientation(before);
                         if (auto* preview = owner->findChild<QPrintPreviewWidget*>())
                             preview->updatePreview();
                     });
    // The same call Print makes, so the preview cannot show other pages than the paper gets.
    QObject::connect(owner, &QPrintPreviewDialog::paintRequested, owner,
                     [&chart, owner, fit, fitted](QPrinter* target) {
                         // Readable pages are used unless fit is checked. A failure gets the same
                         // warning as printing.
                         if (!printChart(chart, *target, fit->isChecked() ? fitted : PagePlan::Readable))
                             tellNotPrinted(owner, *target);
                     });
    QObject::connect(owner, &QDialog::finished, owner, [fit, &printer] {
        // Only paper and orientation set while fit is off are remembered, so a paper turned by the
        // fitted plan is not saved.
        if (!fit->isChecked())
            rememberPaper(printer.pageLayout().pageSize().id(), printer.pageLayout().orientation());
    });
    return dialog;
}

void printPreview(QWidget* parent, const ChartModel& chart)
{
    // Unlike printTourney, a missing default printer does not stop the preview.
    std::unique_ptr<QPrinter> printer = factory() ? factory()() : nullptr;
    // Qt's own choice: the default printer, or its PDF printer where there is none.
    if (!printer)
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const PaperChoice paper = rememberedPaper();
    printer->setPageSize(QPageSize(paper.paper));
    printer->setPageOrientation(paper.orientation);
    const auto dialog = makePrintPreview(parent, chart, *printer);
    // Runs modally, so printer and chart stay alive for as long as the dialog refers to them.
    dialog->exec();
}

QString defaultImagePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // An unset or missing Pictures folder falls back to the home directory.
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
    // Suggests QLN.jpg in that folder, with JPG as the default extension.
    dialog.fileName = defaultImagePath();
    dialog.filter = QCoreApplication::translate("quillon::OutputCommands",
                                                "JPEG Files (*.JPG)|*.JPG|All Files (*.*)|*.*");
    dialog.defaultExt = QStringLiteral("JPG");
    QString path;
    // Cancelling the dialog returns false without a message; only a failed write shows a warning.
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
