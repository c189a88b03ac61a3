// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tablesettings.h"

#include <QSettings>

namespace quillon {
namespace {

constexpr auto kGroup = "Tables";
constexpr auto kKey = "Assign Automatically";

// Named explicitly, as the start-up switches are, so the store does not depend on what
// main() set on the application.
constexpr auto kOrganisation = "Quillon";
constexpr auto kApplication = "Quillon";

}  // namespace

bool TableSettings::assignAutomatically()
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    s.beginGroup(kGroup);
    return s.value(kKey, QStringLiteral("0")).toString() == QStringLiteral("1");
}

void TableSettings::setAssignAutomatically(bool on)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    s.beginGroup(kGroup);
    s.setValue(kKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace quillon
