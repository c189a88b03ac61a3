// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/prompter.h"

namespace quillon {

// The real dialogs.
class QtPrompter : public Prompter {
public:
    // Maps the Buttons choice to standard buttons, and a box closed without a button to No or
    // Cancel.
    Answer ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon) override;
    int choose(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
               int defaultButton, Icon icon) override;
    std::optional<QString> input(QWidget* parent, const QString& title, const QString& prompt,
                                 const QString& defaultText) override;
    int popup(QWidget* parent, const QStringList& items, const QPoint& globalPos) override;
    // Starts in FileFolders::startFolder with SuggestedSaveName::current selected, and remembers
    // the folder of an accepted file.
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& defaultSuffix) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    // Opens in the proposed path's folder, or in the last-used folder when the path is a bare
    // name.
    QString saveFileNameAt(QWidget* parent, const QString& title, const QString& filter, const QString& defaultSuffix,
                           const QString& proposedPath) override;
    std::optional<int> pickColour(QWidget* parent, int initial) override;
    // Qt's non-native font dialog with its effects group hidden.
    std::optional<ChartFont> pickFont(QWidget* parent, const ChartFont& preset) override;
};

}  // namespace quillon
