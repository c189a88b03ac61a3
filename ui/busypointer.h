// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the busy pointer up for one operation, whatever way it ends.
#include <QApplication>

namespace quillon {

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace quillon
