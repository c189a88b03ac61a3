// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save-file dialog routine, with filters written as "Description|pattern|..." pairs.
#include <QString>

class QWidget;

namespace quillon::SaveFileDialog {

struct SaveDialog {
    QWidget* owner = nullptr;
    QString fileName;  // initial full path
    QString filter;  // "JPEG Files (*.JPG)|*.JPG|All Files (*.*)|*.*"; the first pair is selected
    QString defaultExt;  // added when the chosen name has no extension
    QString title;  // empty: the system's own
    bool overwritePrompt = true;
};

// True with the chosen full path, or false with an empty path when the user cancels.
bool showSaveDialog(const SaveDialog& dialog, QString& path);

// The pairs in the toolkit's own form, "JPEG Files (*.JPG *.jpg);;All Files (*)": file names
// on Linux are case-sensitive, so a pattern also matches its lower-case spelling, and "*.*"
// becomes "*" so that names without a dot show too.
QString qtFilter(const QString& filter);

}  // namespace quillon::SaveFileDialog
