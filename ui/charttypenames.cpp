// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/charttypenames.h"

#include <QCoreApplication>

#include <string_view>

namespace quillon {
namespace {
// The English names of the templates, marked here so the translation files list them.
const char* const kNames[] = {
    QT_TRANSLATE_NOOP("quillon::ChartTypes", "16 Player Single Elimination"),
    QT_TRANSLATE_NOOP("quillon::ChartTypes", "16 Player Double Elimination"),
    QT_TRANSLATE_NOOP("quillon::ChartTypes", "16 Player Modified Single Elim"),
    QT_TRANSLATE_NOOP("quillon::ChartTypes", "32 Player Single Elimination"),
    QT_TRANSLATE_NOOP("quillon::ChartTypes", "32 Player Double Elimination"),
    QT_TRANSLATE_NOOP("quillon::ChartTypes", "32 Player Modified Single Elim"),
    QT_TRANSLATE_NOOP("quillon::ChartTypes", "64 Player Single Elimination"),
    QT_TRANSLATE_NOOP("quillon::ChartTypes", "64 Player Double Elimination"),
    QT_TRANSLATE_NOOP("quillon::ChartTypes", "128 Player Single Elimination"),
    QT_TRANSLATE_NOOP("quillon::ChartTypes", "128 Player Double Elimination"),
};
}  // namespace

// Compares the template's display name with each known English name and, on a match, returns its
// translation from the same "quillon::ChartTypes" context the array marks, so that context must
// stay identical in both places.
QString chartTypeName(const ChartTemplate& chartTemplate)
{
    // A linear search that compares exactly and is case-sensitive, so a name differing only in
    // spacing or case falls through to the last line.
    for (const char* name : kNames)
        if (chartTemplate.displayName == std::string_view(name))
            return QCoreApplication::translate("quillon::ChartTypes", name);
    // A display name not in the list is shown as it is, untranslated.
    return QString::fromStdString(chartTemplate.displayName);
}

}  // namespace quillon
