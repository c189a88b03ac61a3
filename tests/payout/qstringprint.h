// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Failed comparisons of QString print the text instead of its bytes.
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
