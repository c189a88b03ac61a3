// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's hold on its chart's file: the file's lock, taken when the chart opens and moved
// along when it is saved under another name, and the checks made before any save (the file
// changed by someone else, a file another window or program holds, a read-only file).
#include "document/chartdocument.h"
#include "document/filelock.h"

#include <QObject>

#include <memory>

class QWidget;

namespace quillon {

class FileHold : public QObject {
    Q_OBJECT
public:
    // The hold of a document, made (and the file's lock tried) on first use. A file whose
    // lock another program keeps is held read-only.
    static FileHold& of(ChartDocument& document);

    // Before a file is opened: its lock, or the user's choice when another program holds it
    // (open read-only, take over, or cancel: false).
    static bool mayOpen(const QString& path, QWidget* parent, std::unique_ptr<FileLock>& lock, bool& readOnly);
    // Hands an opened document the lock mayOpen took.
    static void attach(ChartDocument& document, std::unique_ptr<FileLock> lock, bool readOnly);

    // What to do before document is written to path: go on, stop, or write under another
    // name instead; asked through the prompt seam.
    enum class SaveCheck { Write, Cancel, SaveAs };
    static SaveCheck checkSave(ChartDocument& document, const QString& path, QWidget* parent);

    // Both paths name one file: links and "./" lead to the same one.
    static bool sameFile(const QString& a, const QString& b);

    // The caption a window shows: the chart's, marked when the file is held read-only.
    static QString shownCaption(ChartDocument& document);

    bool readOnly() const { return m_readOnly; }
    bool isLocked() const { return m_lock && m_lock->isLocked(); }

private:
    explicit FileHold(ChartDocument& document);
    void follow(const QString& path);
    void setReadOnly(bool readOnly);

    ChartDocument& m_document;
    std::unique_ptr<FileLock> m_lock;
    bool m_readOnly = false;
};

}  // namespace quillon
