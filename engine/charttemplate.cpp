// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/charttemplate.h"

#include "engine/indexing.h"

namespace quillon {

int ChartTemplate::arrayId(std::string_view arrayName) const
{
    // Linear search in array order; the first array with that name wins.
    for (size_t i = 0; i < arrays.size(); ++i)
        if (arrays[i].name == arrayName)
            return static_cast<int>(i);
    return -1;
}

bool ChartTemplate::hasSlot(std::string_view arrayName, int index) const
{
    const int id = arrayId(arrayName);
    // The id check comes first, so an unknown name gives false instead of indexing with -1.
    return id >= 0 && at(arrays, id).has(index);
}

const PressRoute* ChartTemplate::routeOf(int id) const
{
    // Null when the array has no press route, which callers such as the bye pass test before use.
    for (const PressRoute& r : routes)
        if (r.array == id)
            return &r;
    return nullptr;
}

int ChartTemplate::matchNumber(int id, int p) const
{
    for (const Match& m : matches)
        if (m.array == id && m.pairIndex == p)
            return m.number;
    // No matching entry reads the same as an unnumbered match.
    return 0;
}

}  // namespace quillon
