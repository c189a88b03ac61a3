// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart types as the user reads them. Files and quillon-cli keep the English display
// names; windows show them in the user's language.
#include "engine/charttemplate.h"

#include <QString>

namespace quillon {

// The template's display name in the user's language; English where no translation is loaded.
QString chartTypeName(const ChartTemplate& chartTemplate);

}  // namespace quillon
