// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The charts last opened or saved, newest first, kept in the settings store so the list
// survives the program.
#include <QString>
#include <QStringList>

namespace quillon {

class RecentFiles {
public:
    static constexpr int kLimit = 8;

    static QStringList list();
    // Puts path first; an entry already there moves up instead of appearing twice.
    static void add(const QString& path);
    static void remove(const QString& path);
    static void clear();
};

}  // namespace quillon
