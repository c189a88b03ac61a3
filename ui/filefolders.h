// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the file dialogs start and what Save suggests: the folder the user last chose a
// file in (while it exists), else Documents; a name made from the tournament's name.
#include <QString>

namespace quillon::FileFolders {

// The folder of the last file chosen in a dialog while it exists, else Documents, else home.
QString startFolder();
// Remembers the folder of a chosen file for every later dialog, in this run and the next.
void remember(const QString& chosenPath);

// "Spring Open.qln" from the tournament's name, else from the caption; characters a file
// name cannot hold become "-", and no name starts with a dot.
QString suggestedName(const QString& title, const QString& caption);

// The name the next save dialog proposes while this object lives; the dialog owner sets it
// around a Save or Save As.
class SuggestedSaveName {
public:
    explicit SuggestedSaveName(const QString& name);
    ~SuggestedSaveName();
    SuggestedSaveName(const SuggestedSaveName&) = delete;
    SuggestedSaveName& operator=(const SuggestedSaveName&) = delete;
    static QString current();

private:
    QString m_previous;
};

}  // namespace quillon::FileFolders
