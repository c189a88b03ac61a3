// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qtprompter.h"

#include "render/chartpainter.h"
#include "ui/filefolders.h"

#include <QAction>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace quillon {
namespace {

// The prompter a test installed; while it is null, Prompter::instance returns the real dialogs.
// The shown code never deletes it, so the installer keeps it alive until it installs nullptr
// again.
Prompter* g_installed = nullptr;

// None, and any value not listed, gives no icon.
QMessageBox::Icon toQt(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::Information:
        return QMessageBox::Information;
    case Prompter::Icon::Question:
        return QMessageBox::Question;
    case Prompter::Icon::Warning:
        return QMessageBox::Warning;
    case Prompter::Icon::Critical:
        return QMessageBox::Critical;
    case Prompter::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

Prompter& Prompter::instance()
{
    // Built on the first call and kept for the whole run, so it exists even while a test prompter
    // is installed.
    static QtPrompter real;
    return g_installed ? *g_installed : real;
}

void Prompter::install(Prompter* prompter) { g_installed = prompter; }

Prompter::Answer QtPrompter::ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon)
{
    // Created with no buttons; the switch below adds exactly the set asked for.
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, parent);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Only the three-button box names its Escape button, so Escape there means Cancel rather
        // than No.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        // Any other result, such as the box closing without a button, counts as No when Cancel was
        // not offered and as Cancel otherwise.
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

int QtPrompter::choose(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                       int defaultButton, Icon icon)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> added;
    for (const QString& label : buttons)
        added << box.addButton(label, QMessageBox::AcceptRole);
    // An out-of-range default, such as -1, leaves the box's own default choice.
    if (defaultButton >= 0 && defaultButton < added.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(added[defaultButton]));
    box.exec();
    // clickedButton is null when the box closed without a button, and indexOf finds no null in
    // `added`, giving -1.
    return static_cast<int>(added.indexOf(box.clickedButton()));
}

std::optional<QString> QtPrompter::input(QWidget* parent, const QString& title, const QString& prompt,
                                         const QString& defaultText)
{
    bool ok = false;
    // ok is false only when the user cancels, so an accepted empty text still returns an empty
    // string rather than nullopt.
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

int QtPrompter::popup(QWidget* parent, const QStringList& items, const QPoint& globalPos)
{
    QMenu menu(parent);
    for (int i = 0; i < items.size(); ++i) {
        if (items[i] == "-") {
            menu.addSeparator();
            continue;
        }
        // The data holds the index in `items` with separators counted, so for {"Cut", "-",
        // "Paste"} choosing Paste returns 2.
        menu.addAction(items[i])->setData(i);
    }
    QAction* chosen = menu.exec(globalPos);
    // A menu dismissed without a choice gives no action, hence -1.
    return chosen ? chosen->data().toInt() : -1;
}

QString QtPrompter::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& defaultSuffix)
{
    // Opens in the last-used folder, else Documents, else home.
    QFileDialog dialog(parent, title, FileFolders::startFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    const QString suggested = FileFolders::SuggestedSaveName::current();
    // Outside any SuggestedSaveName scope the suggestion is empty and the file field stays blank.
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    // The overwrite question is the program's own, with Yes, No and Cancel.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // Only an accepted choice updates the remembered folder, so the next dialog of any kind starts
    // where this one ended.
    FileFolders::remember(dialog.selectedFiles().first());
    return dialog.selectedFiles().first();
}

QString QtPrompter::saveFileNameAt(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& defaultSuffix, const QString& proposedPath)
{
    // "/data/cups/Spring Open.qln" opens in /data/cups with that name selected; "Spring Open.qln"
    // opens in the remembered folder.
    const QFileInfo proposed(proposedPath);
    // A bare name goes into the folder last used.
    const QString folder = proposedPath.contains(QLatin1Char('/')) ? proposed.absolutePath()
                                                                   : FileFolders::startFolder();
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // Selects only the name part, since the folder is already set.
    dialog.selectFile(proposed.fileName());
    // The caller asks before replacing a file, so the question can be scripted in tests.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    FileFolders::remember(dialog.selectedFiles().first());
    return dialog.selectedFiles().first();
}

QString QtPrompter::openFileName(QWidget* parent, const QString& title, const QString& filter)
{
    QFileDialog dialog(parent, title, FileFolders::startFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile keeps the dialog from accepting a name that does not exist.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    FileFolders::remember(dialog.selectedFiles().first());
    return dialog.selectedFiles().first();
}

}  // namespace quillon

namespace quillon {

std::optional<int> QtPrompter::pickColour(QWidget* parent, int initial)
{
    // The packed value becomes the dialog's start colour; a cancelled dialog returns an invalid
    // colour.
    const QColor c = QColorDialog::getColor(chartColour(initial), parent);
    if (!c.isValid())
        return std::nullopt;
    // Packs the chosen colour back into the chart's integer form.
    return chartColourValue(c);
}

std::optional<ChartFont> QtPrompter::pickFont(QWidget* parent, const ChartFont& preset)
{
    QFont start;
    // An empty face leaves QFont's default family, so the dialog selects no particular face.
    if (!preset.face.empty())
        start.setFamily(QString::fromStdString(preset.face));
    // A size of zero or less starts the dialog at 7 points.
    start.setPointSizeF(preset.size > 0 ? preset.size : 7.0);
    start.setBold(preset.bold);
    start.setItalic(preset.italic);
    start.setUnderline(preset.underline);
    start.setStrikeOut(preset.strikethrough);
    QFontDialog dialog(start, parent);
    // The non-native dialog is needed because only its child widgets can be searched and hidden
    // below.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // No effects group: underline and strikeout are not offered.
    // Found by Qt's own title for it, which follows the user's language.
    const char* const effects = "Effects";
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
        if (box->title().contains(QCoreApplication::translate("QFontDialog", effects)))
            box->hide();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont f = dialog.selectedFont();
    ChartFont out;
    // The face is whatever family the dialog returns, even where the preset had none.
    out.face = f.family().toStdString();
    out.size = static_cast<float>(f.pointSizeF());
    out.bold = f.bold();
    out.italic = f.italic();
    // The effects group is hidden, so strikethrough and underline come from the preset unchanged.
    out.strikethrough = preset.strikethrough;
    out.underline = preset.underline;
    return out;
}

}  // namespace quillon
