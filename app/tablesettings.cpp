// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tablesettings.h"

#include "app/programsettings.h"

namespace quillon {
namespace {

constexpr auto kGroup = "Tables";
constexpr auto kKey = "Assign Automatically";

}  // namespace

bool TableSettings::assignAutomatically()
{
    ProgramSettings s;
    s.beginGroup(kGroup);
    // Only the exact text "1" is on. A missing key falls back to "0", and any other text, such as
    // " 1" or "true", is off, which is stricter than StartUpSettings::isOn.
    return s.value(kKey, QStringLiteral("0")).toString() == QStringLiteral("1");
}

void TableSettings::setAssignAutomatically(bool on)
{
    ProgramSettings s;
    s.beginGroup(kGroup);
    s.setValue(kKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace quillon
