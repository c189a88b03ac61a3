// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exportcommands.h"

#include "app/outputcommands.h"
#include "app/programsettings.h"
#include "cli/svgpicture.h"
#include "engine/results.h"
#include "persistence/fileio.h"
#include "persistence/resultsexport.h"
#include "render/printlayout.h"
#include "render/tournamentimage.h"
#include "ui/prompter.h"
#include "ui/savefiledialog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QStandardPaths>

namespace quillon {
namespace {

// Settings key under which rememberExportFolder stores and lastExportFolder reads the export
// folder.
const char* const kFolderKey = "Export/LastFolder";

// Moves the writer's std::string reason into the caller's QString, so every export kind reports
// failure the same way.
bool writeBytes(const QString& path, const std::string& bytes, QString& error)
{
    std::string why;
    if (fileio::writeAtomically(path.toStdString(), bytes, why))
        return true;
    error = QString::fromStdString(why);
    return false;
}

// The pages Print puts on paper, on the paper it last used.
bool writePdf(const ChartModel& chart, const QString& path, QString& error)
{
    const QByteArray pdf = PrintLayout::pdf(chart, rememberedPaper());
    // An empty result is taken as failure, and nothing is written then.
    if (pdf.isEmpty()) {
        error = QCoreApplication::translate("quillon::ExportCommands", "the pages could not be made");
        return false;
    }
    return writeBytes(path, pdf.toStdString(), error);
}

}  // namespace

QString exportExtension(ExportKind kind)
{
    // JPEG is saved as .jpg, though its filter also accepts .jpeg.
    switch (kind) {
    case ExportKind::StandingsCsv:
    case ExportKind::MatchesCsv:
        return QStringLiteral("csv");
    case ExportKind::ResultsJson:
        return QStringLiteral("json");
    case ExportKind::Png:
        return QStringLiteral("png");
    case ExportKind::Jpeg:
        return QStringLiteral("jpg");
    case ExportKind::Svg:
        return QStringLiteral("svg");
    case ExportKind::Pdf:
        return QStringLiteral("pdf");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

namespace {

QString filterOf(ExportKind kind)
{
    // Each filter alternates a description and its patterns, separated by '|', with All Files
    // last.
    switch (kind) {
    case ExportKind::StandingsCsv:
    case ExportKind::MatchesCsv:
        return QCoreApplication::translate("quillon::ExportCommands", "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");
    case ExportKind::ResultsJson:
        return QCoreApplication::translate("quillon::ExportCommands", "JSON Files (*.json)|*.json|All Files (*.*)|*.*");
    case ExportKind::Png:
        return QCoreApplication::translate("quillon::ExportCommands", "PNG Pictures (*.png)|*.png|All Files (*.*)|*.*");
    case ExportKind::Jpeg:
        return QCoreApplication::translate("quillon::ExportCommands",
                                           "JPEG Pictures (*.jpg)|*.jpg;*.jpeg|All Files (*.*)|*.*");
    case ExportKind::Svg:
        return QCoreApplication::translate("quillon::ExportCommands", "SVG Pictures (*.svg)|*.svg|All Files (*.*)|*.*");
    case ExportKind::Pdf:
        return QCoreApplication::translate("quillon::ExportCommands", "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*");
    }
    return {};
}

}  // namespace

// Writes one kind to path; on false, error holds a reason that can follow "Could not export to the
// file '%1': ".
bool writeExport(const ChartModel& chart, ExportKind kind, const QString& path, QString& error)
{
    switch (kind) {
    case ExportKind::StandingsCsv:
    case ExportKind::MatchesCsv:
        // Spreadsheets read UTF-8 only with the mark, so the window always writes it.
        return writeBytes(
            path,
            ResultsExport::csv(ResultsModel::compute(chart),
                               kind == ExportKind::MatchesCsv ? ResultsTable::Matches : ResultsTable::Standings, true),
            error);
    case ExportKind::ResultsJson:
        // The results are computed from the chart at each export, as the CSV kinds do.
        return writeBytes(path, ResultsExport::json(chart, ResultsModel::compute(chart)), error);
    case ExportKind::Svg: {
        std::string why;
        // The SVG picture is drawn at a factor of 1.0.
        if (writeSvgPicture(chart, 1.0, path.toStdString(), why))
            return true;
        error = QString::fromStdString(why);
        return false;
    }
    case ExportKind::Pdf:
        return writePdf(chart, path, error);
    case ExportKind::Png:
    case ExportKind::Jpeg: {
        // A null picture is taken as too large to hold in memory; PNG and JPEG then go to separate
        // writers.
        const QImage picture = surfacePicture(chart);
        if (picture.isNull()) {
            error = QCoreApplication::translate("quillon::ExportCommands", "the picture does not fit in memory");
            return false;
        }
        return kind == ExportKind::Png ? writePngImage(picture, path, &error)
                                       : writeTournamentImage(picture, path, &error);
    }
    }
    return false;
}

QString suggestedExportName(const ChartModel& chart, const QString& caption, ExportKind kind)
{
    // Name sources in order: the tourney name, the file's base name, the window caption, then
    // "Tournament"; completeBaseName keeps inner dots, so "a.b.qln" gives "a.b".
    QString base = QString::fromStdString(chart.detail(Detail::TourneyName)).simplified();
    if (base.isEmpty() && !chart.fileName().empty())
        base = QFileInfo(QString::fromStdString(chart.fileName())).completeBaseName();
    if (base.isEmpty())
        base = caption.simplified();
    // Characters that no file system (or only some) takes in a name.
    static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
    // Example: "Spring: Open/Cup" becomes "Spring_ Open_Cup", and for StandingsCsv the whole name
    // is "Spring_ Open_Cup standings.csv".
    for (QChar& c : base)
        if (kRefused.contains(c) || c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char('_');
    // Leading dots are removed so the name is not hidden on Unix-like systems; a name made only of
    // dots falls through to "Tournament".
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    if (base.isEmpty())
        base = QCoreApplication::translate("quillon::ExportCommands", "Tournament");
    // Only the data exports get a suffix naming their table; pictures and PDF keep the bare name.
    if (kind == ExportKind::StandingsCsv)
        base += QCoreApplication::translate("quillon::ExportCommands", " standings");
    else if (kind == ExportKind::MatchesCsv)
        base += QCoreApplication::translate("quillon::ExportCommands", " matches");
    else if (kind == ExportKind::ResultsJson)
        base += QCoreApplication::translate("quillon::ExportCommands", " results");
    return base + QLatin1Char('.') + exportExtension(kind);
}

QString lastExportFolder()
{
    // A remembered folder is used only while it is still a directory; otherwise Documents, or home
    // when Documents is missing.
    const QString saved = ProgramSettings().value(kFolderKey).toString();
    if (!saved.isEmpty() && QFileInfo(saved).isDir())
        return saved;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberExportFolder(const QString& filePath)
{
    // Stores the file's folder, not the file, so the next export starts beside it.
    ProgramSettings().setValue(kFolderKey, QFileInfo(filePath).absolutePath());
}

bool exportChart(QWidget* owner, const ChartModel& chart, const QString& caption, ExportKind kind)
{
    SaveFileDialog::SaveDialog dialog;
    dialog.owner = owner;
    dialog.title = QCoreApplication::translate("quillon::ExportCommands", "Export");
    // The dialog opens in the last folder with the suggested name filled in.
    dialog.fileName = QDir(lastExportFolder()).filePath(suggestedExportName(chart, caption, kind));
    dialog.filter = filterOf(kind);
    dialog.defaultExt = exportExtension(kind);
    QString path;
    // Cancelling, or an empty path, returns false with no message.
    if (!SaveFileDialog::showSaveDialog(dialog, path) || path.isEmpty())
        return false;
    QString error;
    // A failed write warns with the path and the reason, and leaves the remembered folder as it
    // was.
    if (!writeExport(chart, kind, path, error)) {
        Prompter::instance().message(
            owner, kProgramTitle,
            QCoreApplication::translate("quillon::ExportCommands", "Could not export to the file '%1': %2")
                .arg(path, error),
            Prompter::Icon::Warning);
        return false;
    }
    rememberExportFolder(path);
    return true;
}

}  // namespace quillon
