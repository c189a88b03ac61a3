// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every question to the user goes through here, so tests can answer from a script and no
// test ever blocks on a real modal dialog.
#include "engine/chartmodel.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace quillon {

// The program's name, as message boxes, the main window and its settings carry it.
inline const QString kProgramTitle = QStringLiteral("Quillon");

class Prompter {
public:
    enum class Answer { Ok, Yes, No, Cancel };
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Icon { None, Information, Question, Warning, Critical };

    virtual ~Prompter() = default;

    virtual Answer ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon) = 0;
    // A question answered by buttons of its own (Restore, Discard): the index of the button
    // pressed, or -1 when the box went away without one. `defaultButton` is the one Enter
    // presses. No button is the escape button: a choice that deletes something is never
    // made by Escape.
    virtual int choose(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                       int defaultButton, Icon icon) = 0;
    // Single-line input; nullopt when cancelled.
    virtual std::optional<QString> input(QWidget* parent, const QString& title, const QString& prompt,
                                         const QString& defaultText) = 0;
    // A popup menu at a global position; the chosen item's index, or -1. Items "-" are separators.
    virtual int popup(QWidget* parent, const QStringList& items, const QPoint& globalPos) = 0;
    // File dialogs; an empty text when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& defaultSuffix) = 0;
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    // A save dialog that opens on a proposed file, folder and name; without its own version
    // a prompter shows the plain one.
    virtual QString saveFileNameAt(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& defaultSuffix, const QString& proposedPath)
    {
        (void)proposedPath;
        return saveFileName(parent, title, filter, defaultSuffix);
    }

    // The colour picker, starting on a colour (red + 256*green + 65536*blue); nullopt when cancelled.
    virtual std::optional<int> pickColour(QWidget* parent, int initial) = 0;
    // The font picker; nullopt when cancelled. An empty face in the preset shows no face.
    virtual std::optional<ChartFont> pickFont(QWidget* parent, const ChartFont& preset) = 0;

    void message(QWidget* parent, const QString& title, const QString& text, Icon icon = Icon::Information)
    {
        ask(parent, title, text, Buttons::Ok, icon);
    }

    // The prompter in use; the real dialogs unless a test installed another.
    static Prompter& instance();
    static void install(Prompter* prompter);  // nullptr restores the real dialogs
};

}  // namespace quillon
