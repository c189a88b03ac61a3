// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine, file and document layers report in English; a window shows their messages in
// the user's language where the text is a known one, and passes any other through unchanged.
#include <QString>

#include <string>

namespace quillon {

QString shownMessage(const QString& english);
QString shownMessage(const std::string& english);

}  // namespace quillon
