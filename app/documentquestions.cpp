// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/documentquestions.h"

#include "app/filehold.h"
#include "document/chartdocument.h"
#include "ui/busypointer.h"
#include "ui/prompter.h"
#include "ui/shownmessages.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quillon {

// Both save() and saveAs() end here; a SaveAs answer goes back to saveAs, which asks for another
// path and returns through write again.
bool DocumentQuestions::write(QWidget* parent, ChartDocument& document, const QString& path)
{
    // A newer file, another holder's file or a read-only one is never replaced unasked.
    switch (FileHold::checkSave(document, path, parent)) {
    case FileHold::SaveCheck::Cancel:
        return false;
    case FileHold::SaveCheck::SaveAs:
        return saveAs(parent, document);
    case FileHold::SaveCheck::Write:
        break;
    }
    QString error;
    if (document.saveTo(path, error))
        return true;
    // The document only reports the error text; the user hears of it here, and the caller gets
    // false.
    Prompter::instance().message(parent, kProgramTitle, shownMessage(error), Prompter::Icon::Critical);
    return false;
}

bool DocumentQuestions::save(QWidget* parent, ChartDocument& document)
{
    BusyPointer busy;
    // A chart never saved has no file name, so Save behaves as Save As.
    if (document.fileName().isEmpty())
        return saveAs(parent, document);
    return write(parent, document, document.fileName());
}

bool DocumentQuestions::saveAs(QWidget* parent, ChartDocument& document)
{
    BusyPointer busy;
    for (;;) {
        const QString path = Prompter::instance().saveFileName(parent, kProgramTitle, QStringLiteral("*.qln"), "qln");
        // An empty path means the file dialog was cancelled.
        if (path.isEmpty())
            return false;
        if (QFileInfo::exists(path)) {
            const auto answer = Prompter::instance().ask(
                parent, kProgramTitle,
                QCoreApplication::translate("quillon::DocumentQuestions",
                                            "This file exists. Do you want to overwrite it?"),
                Prompter::Buttons::YesNoCancel, Prompter::Icon::Question);
            // No asks for another name; Cancel or any other answer gives up without writing.
            if (answer == Prompter::Answer::No)
                continue;
            if (answer != Prompter::Answer::Yes)
                return false;
        }
        return write(parent, document, path);
    }
}

bool DocumentQuestions::mayClose(QWidget* parent, ChartDocument& document)
{
    // Asks only when the document does not allow closing without saving.
    if (document.mayCloseWithoutSaving())
        return true;
    const auto answer = Prompter::instance().ask(
        parent, kProgramTitle,
        QCoreApplication::translate("quillon::DocumentQuestions", "Would you like to save your changes to %1?")
            .arg(document.caption()),
        Prompter::Buttons::YesNoCancel, Prompter::Icon::Question);
    if (answer == Prompter::Answer::Cancel)
        return false;
    if (answer == Prompter::Answer::Yes) {
        // Checks isModified after save instead of its return value; a No answer skips this and
        // closes without saving.
        save(parent, document);
        if (document.isModified())
            return false;  // not saved (cancelled or failed): keep the chart
    }
    return true;
}

}  // namespace quillon
