// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one change did to a chart, as the undo history keeps it: the few slots, marks and
// fields it wrote, each before and after, never the whole chart.
#include "engine/chartmodel.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

// The chart's single fields, compared and restored as one.
struct ChartFields {
    bool started = false;
    bool seeded = false;
    std::array<std::string, kDetailCount> details;
    int tableCount = 0;
    std::string tableDesc;
    bool trackGames = false;
    std::string matches;
    ColourSet colours{};
    ChartFont font;
    std::vector<std::string> withdrawn;
    std::vector<int> boardTables;
    bool operator==(const ChartFields&) const = default;
};

class ChartChange {
public:
    template <typename T> struct Entry {
        int array = 0;
        int position = 0;
        T before{};
        T after{};
    };

    bool empty() const;
    // Heap and object bytes the change keeps, for measuring the history.
    std::size_t bytes() const;
    void undo(ChartModel& chart) const;
    void redo(ChartModel& chart) const;
    // Takes a later change on top of this one, as one step from this one's before to the
    // later one's after.
    void absorb(const ChartChange& later);

    bool touchesColours() const { return m_fields && m_fields->first.colours != m_fields->second.colours; }
    bool touchesLayout() const { return m_layout != nullptr; }

private:
    friend class ChartSnapshot;
    template <typename T> static void absorbEntries(std::vector<Entry<T>>& mine, const std::vector<Entry<T>>& later);

    std::vector<Entry<std::string>> m_texts;
    std::vector<Entry<char>> m_highlights;
    std::vector<Entry<std::string>> m_tooltips;
    std::vector<Entry<char>> m_gamesVisible;  // array unused
    // Held apart, so the many steps that touch only slots stay small.
    std::unique_ptr<std::pair<ChartFields, ChartFields>> m_fields;
    std::unique_ptr<std::pair<ChartLayout, ChartLayout>> m_layout;  // only for a font change
};

// The chart as it stood before a change; diff() gives what the change did.
class ChartSnapshot {
public:
    // The layout is kept only when asked: only a font change moves it.
    explicit ChartSnapshot(const ChartModel& chart, bool withLayout = false);
    ChartChange diff(const ChartModel& after) const;

    static ChartFields fieldsOf(const ChartModel& chart);
    static void setFields(ChartModel& chart, const ChartFields& fields);

private:
    std::vector<std::vector<std::string>> m_text;
    std::vector<std::vector<char>> m_highlight;
    std::vector<std::vector<std::string>> m_tooltip;
    std::vector<char> m_gamesVisible;
    ChartFields m_fields;
    std::optional<ChartLayout> m_layout;
};

}  // namespace quillon
