// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chartmodel.h"

#include "engine/indexing.h"

#include <algorithm>

namespace quillon {
namespace {
// Returned by reference from text() and tooltip() when a slot is absent, so it has to live at
// namespace scope and outlive every caller's reference.
const std::string kEmpty;
}

// Keeps only a pointer to the template, so the template must outlive the model and every copy of
// it.
ChartModel::ChartModel(const ChartTemplate& tmpl) : m_tmpl(&tmpl), m_layout(ChartLayout::forTemplate(tmpl))
{
    const size_t n = tmpl.arrays.size();
    m_text.resize(n);
    m_highlight.resize(n);
    m_tooltip.resize(n);
    // Text starts from each array's initial values. Highlights and tooltips get storage only for
    // player arrays, one entry per index; other arrays keep empty vectors, which is why their
    // accessors check isPlayerArray first.
    for (size_t i = 0; i < n; ++i) {
        const SlotArray& a = tmpl.arrays[i];
        m_text[i] = a.initial;
        if (a.kind == SlotArrayKind::Player) {
            m_highlight[i].assign(a.indices.size(), 0);
            m_tooltip[i].assign(a.indices.size(), std::string());
        }
    }
    // One flag per games-won slot, stored in position order and starting hidden.
    m_gamesVisible.assign(tmpl.array(tmpl.idGamesWon).indices.size(), 0);
    // Only the charts that lack a label for some match keep any (the undo history copies them).
    if (std::any_of(tmpl.matches.begin(), tmpl.matches.end(), [](const Match& m) { return m.tableIndex < 0; }))
        m_boardTables.assign(tmpl.matches.size(), 0);
}

int ChartModel::boardTable(int match) const
{
    // Any match outside the vector, including every match when the vector is empty, reads as 0,
    // meaning no table chosen.
    return match >= 0 && static_cast<size_t>(match) < m_boardTables.size() ? at(m_boardTables, match) : 0;
}

void ChartModel::setBoardTable(int match, int table)
{
    // Only matches without a table label of their own (tableIndex < 0) accept a board table; calls
    // for any other match are ignored.
    if (match < 0 || static_cast<size_t>(match) >= m_boardTables.size() || at(m_tmpl->matches, match).tableIndex >= 0)
        return;
    // Negative tables are stored as 0, the unset value.
    at(m_boardTables, match) = std::max(table, 0);
}

bool ChartModel::hasBoardTables() const
{
    // A zero entry counts as unset, so this is true only once some match has been given a table.
    return std::any_of(m_boardTables.begin(), m_boardTables.end(), [](int n) { return n > 0; });
}

const std::string& ChartModel::slotText(std::string_view array, int index) const
{
    return text(m_tmpl->arrayId(array), index);
}

void ChartModel::setSlotText(std::string_view array, int index, std::string value)
{
    setText(m_tmpl->arrayId(array), index, std::move(value));
}

const std::string& ChartModel::text(int arrayId, int index) const
{
    if (!has(arrayId, index))
        return kEmpty;
    const SlotArray& a = m_tmpl->array(arrayId);
    // The index is mapped through the array's position table to its storage slot, after has() has
    // checked it.
    return at(at(m_text, arrayId), at(a.position, index));
}

void ChartModel::setText(int arrayId, int index, std::string value)
{
    if (!has(arrayId, index))
        return;
    const SlotArray& a = m_tmpl->array(arrayId);
    at(at(m_text, arrayId), at(a.position, index)) = std::move(value);
}

bool ChartModel::highlighted(int arrayId, int index) const
{
    if (!has(arrayId, index) || !m_tmpl->isPlayerArray(arrayId))
        return false;
    return at(at(m_highlight, arrayId), at(m_tmpl->array(arrayId).position, index)) != 0;
}

void ChartModel::setHighlight(int arrayId, int index, bool on)
{
    if (!has(arrayId, index) || !m_tmpl->isPlayerArray(arrayId))
        return;
    at(at(m_highlight, arrayId), at(m_tmpl->array(arrayId).position, index)) = on ? 1 : 0;
}

void ChartModel::setHighlight(std::string_view array, int index, bool on)
{
    setHighlight(m_tmpl->arrayId(array), index, on);
}

const std::string& ChartModel::tooltip(int arrayId, int index) const
{
    if (!has(arrayId, index) || !m_tmpl->isPlayerArray(arrayId))
        return kEmpty;
    return at(at(m_tooltip, arrayId), at(m_tmpl->array(arrayId).position, index));
}

void ChartModel::setTooltip(int arrayId, int index, std::string value)
{
    if (!has(arrayId, index) || !m_tmpl->isPlayerArray(arrayId))
        return;
    at(at(m_tooltip, arrayId), at(m_tmpl->array(arrayId).position, index)) = std::move(value);
}

bool ChartModel::gamesVisible(int index) const
{
    const SlotArray& a = m_tmpl->array(m_tmpl->idGamesWon);
    // Checks the games-won array itself rather than has(), since this flag lives outside the
    // per-array storage.
    return a.has(index) && at(m_gamesVisible, at(a.position, index)) != 0;
}

void ChartModel::setGamesVisible(int index, bool visible)
{
    const SlotArray& a = m_tmpl->array(m_tmpl->idGamesWon);
    if (a.has(index))
        at(m_gamesVisible, at(a.position, index)) = visible ? 1 : 0;
}

void ChartModel::setAllGamesVisible(bool visible) { m_gamesVisible.assign(m_gamesVisible.size(), visible ? 1 : 0); }

void ChartModel::setTrackGames(bool on)
{
    m_trackGames = on;
    // Switching tracking on shows every games slot and switching it off hides them all, so flags
    // set one by one are lost.
    setAllGamesVisible(on);
}

bool ChartModel::isWithdrawn(std::string_view name) const
{
    // A linear scan that needs an exact, case-sensitive match.
    for (const std::string& w : m_withdrawn)
        if (w == name)
            return true;
    return false;
}

void ChartModel::markStarted()
{
    m_started = true;
    // Writes into the caption array's status slot; setText does nothing if the template lacks that
    // slot.
    setText(m_tmpl->idCaption, m_tmpl->statusCaption, std::string(kStartedText));
}

}  // namespace quillon
