// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quillon-cli's messages in the user's language. Each text is marked where it is written,
// QT_TRANSLATE_NOOP("quillon::Cli", "..."), so lupdate finds it; its English is the source.
#include <QCoreApplication>
#include <QString>

#include <string>

namespace quillon {

// The text translated, %1, %2... filled in with `args` in one pass.
template <class... Args> std::string said(const char* text, const Args&... args)
{
    const QString s = QCoreApplication::translate("quillon::Cli", text);
    if constexpr (sizeof...(args) == 0)
        return s.toStdString();
    else
        return s.arg(QString::fromStdString(args)...).toStdString();
}

}  // namespace quillon
