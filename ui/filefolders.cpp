// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/filefolders.h"

#include "ui/programsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quillon::FileFolders {
namespace {

// The ProgramSettings key that holds the folder of the last chosen file.
const QString kLastFolderKey = QStringLiteral("Files/LastFolder");

QString& suggestion()
{
    // One name shared by every SuggestedSaveName object; it is empty until one is made.
    static QString name;
    return name;
}

}  // namespace

QString startFolder()
{
    const QString last = ProgramSettings().value(kLastFolderKey).toString();
    // Checked on every call, so a remembered folder that has since been removed or renamed is
    // skipped.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void remember(const QString& chosenPath)
{
    // A cancelled dialog gives an empty path, which leaves the remembered folder as it was.
    if (chosenPath.isEmpty())
        return;
    ProgramSettings().setValue(kLastFolderKey, QFileInfo(chosenPath).absolutePath());
}

QString suggestedName(const QString& title, const QString& caption)
{
    // simplified trims and collapses runs of white space, so "  Spring/Fall   Open " ends as
    // "Spring-Fall Open.qln".
    QString base = title.simplified();
    if (base.isEmpty())
        base = caption.simplified();
    QString out;
    for (const QChar c : base)
        out += (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) ? QChar('-')
                                                                                                         : c;
    // Leading dots are removed before trimming, so ". Cup" ends as "Cup".
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    out = out.trimmed();
    if (out.isEmpty())
        out = QStringLiteral("Untitled");
    // Long enough to recognise, short enough for every file system's limit in bytes.
    while (out.toUtf8().size() > 200)
        out.chop(1);
    // The check ignores case, so "Cup.QLN" keeps its own extension.
    if (!out.endsWith(QLatin1String(".qln"), Qt::CaseInsensitive))
        out += QStringLiteral(".qln");
    return out;
}

// Saves the name it replaces and restores it on destruction, so nested objects unwind in reverse
// order.
SuggestedSaveName::SuggestedSaveName(const QString& name) : m_previous(suggestion()) { suggestion() = name; }

SuggestedSaveName::~SuggestedSaveName() { suggestion() = m_previous; }

QString SuggestedSaveName::current() { return suggestion(); }

}  // namespace quillon::FileFolders
