// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart counts slots, rows and columns with int; standard containers take size_t.
// at() is the one place that converts, so index arithmetic stays in int everywhere else.
// A temporary container is fine within the expression that made it.
#include <cstddef>
#include <type_traits>

namespace quillon {

template <typename Container> constexpr decltype(auto) at(Container&& container, int index)
{
    return container[static_cast<std::size_t>(index)];
}

// The same, checked: an index outside the container throws std::out_of_range.
template <typename Container> constexpr decltype(auto) checkedAt(Container&& container, int index)
{
    return container.at(static_cast<std::size_t>(index));
}

// A table kept in the order of an enumeration's values.
template <typename Container, typename Enum>
requires std::is_enum_v<Enum>
constexpr decltype(auto) at(Container&& container, Enum index) { return container[static_cast<std::size_t>(index)]; }

}  // namespace quillon
