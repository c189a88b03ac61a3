// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/savefiledialog.h"

#include "ui/prompter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace quillon::SaveFileDialog {

// "JPEG Files (*.JPG)|*.JPG|All Files (*.*)|*.*" gives "JPEG Files (*.JPG *.jpg);;All Files (*)".
QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Reads the parts two at a time; an odd last part with no pattern list after it is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : p.trimmed();
            patterns << pattern;
            if (pattern.toLower() != pattern)
                patterns << pattern.toLower();
        }
        // The toolkit reads the patterns from the description's last parentheses.
        const auto open = description.lastIndexOf(QLatin1Char('('));
        // Only a description whose parentheses start after its first character and close at its
        // end loses them, so the list added below is the only one the toolkit reads.
        if (open > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        out << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return out.join(QStringLiteral(";;"));
}

bool showSaveDialog(const SaveDialog& dialog, QString& path)
{
    Prompter& prompter = Prompter::instance();
    // Starts on the caller's name, and after a refused overwrite on the name the user last chose.
    QString proposed = dialog.fileName;
    for (;;) {
        path = prompter.saveFileNameAt(dialog.owner, dialog.title, qtFilter(dialog.filter), dialog.defaultExt,
                                       proposed);
        if (path.isEmpty())
            return false;
        const QFileInfo chosen(path);
        // Only a file name with no dot at all gets the default extension, so "report" becomes
        // "report.png" while "v1.2 report" is kept as it is.
        if (!dialog.defaultExt.isEmpty() && !chosen.fileName().contains(QLatin1Char('.')))
            path += QLatin1Char('.') + dialog.defaultExt;
        // The existence check runs on the name with its added extension, the same path that is
        // returned.
        if (!dialog.overwritePrompt || !QFileInfo::exists(path))
            return true;
        const QString question = QCoreApplication::translate("quillon::SaveFileDialog",
                                                             "%1 already exists.\nDo you want to replace it?")
                                     .arg(QFileInfo(path).fileName());
        // Only Yes accepts; No, or the box closed without a button, reopens the dialog.
        if (prompter.ask(dialog.owner, QCoreApplication::translate("quillon::SaveFileDialog", "Confirm Save As"),
                         question, Prompter::Buttons::YesNo, Prompter::Icon::Warning) == Prompter::Answer::Yes)
            return true;
        // No: back to the dialog, on the name just chosen.
        proposed = path;
    }
}

}  // namespace quillon::SaveFileDialog
