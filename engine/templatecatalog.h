// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/charttemplate.h"

#include <string_view>
#include <vector>

namespace quillon {

// The ten chart templates, built once from their tables.
class TemplateCatalog {
public:
    static const std::vector<ChartTemplate>& all();
    static const ChartTemplate* byName(std::string_view name);
    static const ChartTemplate* byDisplayName(std::string_view displayName);
    static const ChartTemplate* byNewTournamentNumber(int option);
};

}  // namespace quillon
