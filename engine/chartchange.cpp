// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chartchange.h"

#include "engine/indexing.h"

#include <map>
#include <utility>

namespace quillon {
namespace {

// Walks the before shape and records one entry for each position whose value differs, keeping both
// values. The after arrays are indexed by before's sizes with no check, so both must have the same
// shape. A position that exists only in after is never seen.
template <typename T>
void diffArrays(const std::vector<std::vector<T>>& before, const std::vector<std::vector<T>>& after,
                std::vector<ChartChange::Entry<T>>& out)
{
    for (size_t a = 0; a < before.size(); ++a)
        for (size_t p = 0; p < before[a].size(); ++p)
            if (before[a][p] != after[a][p])
                out.push_back({static_cast<int>(a), static_cast<int>(p), before[a][p], after[a][p]});
}

// Applies entries in list order: forward writes each entry's after value, otherwise its before
// value. Only the listed positions are touched, and each is reached through at().
template <typename T>
void write(std::vector<std::vector<T>>& store, const std::vector<ChartChange::Entry<T>>& entries, bool forward)
{
    for (const auto& e : entries)
        at(at(store, e.array), e.position) = forward ? e.after : e.before;
}

// Counts a string's heap buffer only when its capacity is above 15, plus one byte for the
// terminator. Shorter strings are taken as held inside the string object itself, which
// sizeof(Entry) already counts. For example, capacity 30 gives 31 and capacity 10 gives 0.
std::size_t textBytes(const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; }

}  // namespace

// Copies every slot array, the games flags and the single fields. The layout is copied only when
// withLayout is set, and diff() then always reports a layout pair.
ChartSnapshot::ChartSnapshot(const ChartModel& chart, bool withLayout)
    : m_text(chart.m_text), m_highlight(chart.m_highlight), m_tooltip(chart.m_tooltip),
      m_gamesVisible(chart.m_gamesVisible), m_fields(fieldsOf(chart))
{
    if (withLayout)
        m_layout = chart.m_layout;
}

// Gathers the single fields into one ChartFields, so that diff() can compare them all with one
// defaulted ==. setFields() is its exact inverse and must list the same members.
ChartFields ChartSnapshot::fieldsOf(const ChartModel& chart)
{
    return ChartFields{.started = chart.m_started,
                       .seeded = chart.m_seeded,
                       .details = chart.m_details,
                       .tableCount = chart.m_tableCount,
                       .tableDesc = chart.m_tableDesc,
                       .trackGames = chart.m_trackGames,
                       .matches = chart.m_matches,
                       .colours = chart.m_colours,
                       .font = chart.m_font,
                       .withdrawn = chart.m_withdrawn,
                       .boardTables = chart.m_boardTables};
}

void ChartSnapshot::setFields(ChartModel& chart, const ChartFields& f)
{
    chart.m_started = f.started;
    chart.m_seeded = f.seeded;
    chart.m_details = f.details;
    chart.m_tableCount = f.tableCount;
    chart.m_tableDesc = f.tableDesc;
    chart.m_trackGames = f.trackGames;
    chart.m_matches = f.matches;
    chart.m_colours = f.colours;
    chart.m_font = f.font;
    chart.m_withdrawn = f.withdrawn;
    chart.m_boardTables = f.boardTables;
}

// Slot arrays give per-position entries. Games flags use array 0, since that list is
// one-dimensional. The fields pair is kept only when some field differs. The layout pair is kept
// whenever the snapshot holds a layout, even if nothing in it moved, so touchesLayout() is true
// for every change snapshotted with layout.
ChartChange ChartSnapshot::diff(const ChartModel& after) const
{
    ChartChange change;
    diffArrays(m_text, after.m_text, change.m_texts);
    diffArrays(m_highlight, after.m_highlight, change.m_highlights);
    diffArrays(m_tooltip, after.m_tooltip, change.m_tooltips);
    for (size_t i = 0; i < m_gamesVisible.size(); ++i)
        if (m_gamesVisible[i] != after.m_gamesVisible[i])
            change.m_gamesVisible.push_back({0, static_cast<int>(i), m_gamesVisible[i], after.m_gamesVisible[i]});
    const ChartFields now = fieldsOf(after);
    if (!(now == m_fields))
        change.m_fields = std::make_unique<std::pair<ChartFields, ChartFields>>(m_fields, now);
    if (m_layout)
        change.m_layout = std::make_unique<std::pair<ChartLayout, ChartLayout>>(*m_layout, after.m_layout);
    return change;
}

bool ChartChange::empty() const
{
    // A change with no entries and no fields or layout pair restores nothing.
    return m_texts.empty() && m_highlights.empty() && m_tooltips.empty() && m_gamesVisible.empty() && !m_fields &&
        !m_layout;
}

// An estimate: the object itself, each entry with the heap buffers of its strings, and char
// entries at their struct size. For fields, both sides' strings and board tables are counted, the
// tables by capacity. The layout pair is counted through ChartLayout::memoryBytes().
std::size_t ChartChange::bytes() const
{
    std::size_t n = sizeof(*this);
    for (const auto& e : m_texts)
        n += sizeof(e) + textBytes(e.before) + textBytes(e.after);
    for (const auto& e : m_tooltips)
        n += sizeof(e) + textBytes(e.before) + textBytes(e.after);
    n += (m_highlights.size() + m_gamesVisible.size()) * sizeof(Entry<char>);
    if (m_fields) {
        n += sizeof(*m_fields);
        for (const ChartFields* f : {&m_fields->first, &m_fields->second}) {
            for (const std::string& d : f->details)
                n += textBytes(d);
            n += textBytes(f->tableDesc) + textBytes(f->matches) + textBytes(f->font.face);
            for (const std::string& w : f->withdrawn)
                n += textBytes(w);
            n += f->boardTables.capacity() * sizeof(int);
        }
    }
    if (m_layout)
        n += m_layout->first.memoryBytes() + m_layout->second.memoryBytes();
    return n;
}

// Writes the after side of everything recorded. The fields are restored whole, so every single
// field returns to its later value.
void ChartChange::redo(ChartModel& chart) const
{
    write(chart.m_text, m_texts, true);
    write(chart.m_highlight, m_highlights, true);
    write(chart.m_tooltip, m_tooltips, true);
    for (const auto& e : m_gamesVisible)
        at(chart.m_gamesVisible, e.position) = e.after;
    if (m_fields)
        ChartSnapshot::setFields(chart, m_fields->second);
    if (m_layout)
        chart.m_layout = m_layout->second;
}

// The mirror of redo, using the before values. Together with absorb it lets one entry stand for a
// run of steps.
void ChartChange::undo(ChartModel& chart) const
{
    write(chart.m_text, m_texts, false);
    write(chart.m_highlight, m_highlights, false);
    write(chart.m_tooltip, m_tooltips, false);
    for (const auto& e : m_gamesVisible)
        at(chart.m_gamesVisible, e.position) = e.before;
    if (m_fields)
        ChartSnapshot::setFields(chart, m_fields->first);
    if (m_layout)
        chart.m_layout = m_layout->first;
}

// Looks up each earlier entry by (array, position). A later entry for a spot already recorded
// replaces only its after value, so the earliest before survives. For example, text "" -> "A"
// followed by "A" -> "B" becomes "" -> "B". Spots new to the later change are appended.
template <typename T> void ChartChange::absorbEntries(std::vector<Entry<T>>& mine, const std::vector<Entry<T>>& later)
{
    std::map<std::pair<int, int>, size_t> at;
    for (size_t i = 0; i < mine.size(); ++i)
        at[{mine[i].array, mine[i].position}] = i;
    for (const auto& e : later) {
        const auto it = at.find({e.array, e.position});
        if (it == at.end())
            mine.push_back(e);
        else
            mine[it->second].after = e.after;
    }
}

// The fields and layout follow the same rule as entries: an existing pair keeps its own first and
// takes the later second. A pair present only in the later change is copied whole.
void ChartChange::absorb(const ChartChange& later)
{
    absorbEntries(m_texts, later.m_texts);
    absorbEntries(m_highlights, later.m_highlights);
    absorbEntries(m_tooltips, later.m_tooltips);
    absorbEntries(m_gamesVisible, later.m_gamesVisible);
    if (later.m_fields) {
        if (m_fields)
            m_fields->second = later.m_fields->second;
        else
            m_fields = std::make_unique<std::pair<ChartFields, ChartFields>>(*later.m_fields);
    }
    if (later.m_layout) {
        if (m_layout)
            m_layout->second = later.m_layout->second;
        else
            m_layout = std::make_unique<std::pair<ChartLayout, ChartLayout>>(*later.m_layout);
    }
}

}  // namespace quillon
