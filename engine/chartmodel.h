// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole state of one chart: its slot store and its flags, fields, colours and font.
#include "engine/chartlayout.h"
#include "engine/charttemplate.h"
#include "engine/indexing.h"
#include "engine/waitrecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The six event details, in the order the tournament file stores them.
enum class Detail { Players, TourneyName, Director, Date, EntryFee, Purse };
inline constexpr int kDetailCount = 6;

// Nine colours, each red + 256*green + 65536*blue, in the fixed order of the colour dialog.
using ColourSet = std::array<std::int32_t, 9>;
enum ColourRole {
    BackgroundColour,
    BracketLineColour,
    ParticipantFontColour,
    DescriptionBoxColour,
    PlayableMatchesBoxColour,
    LocationFontColour,
    MatchNumberFontColour,
    DescriptionTextColour,
    LosingGamesTextColour,
};
inline constexpr ColourSet kNewChartColours = {0, 14737632, 16777215, 16711680, 255, 16776960, 65280, 16777215, 65535};

struct ChartFont {
    std::string face = "DejaVu Sans";
    float size = 7.0f;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;
    bool operator==(const ChartFont&) const = default;
};

inline constexpr std::string_view kNotStartedText = "Tourney Not Started";
inline constexpr std::string_view kStartedText = "Tournament Started";

class ChartModel {
public:
    explicit ChartModel(const ChartTemplate& tmpl);

    const ChartTemplate& chartTemplate() const { return *m_tmpl; }
    const std::string& boardType() const { return m_tmpl->boardType; }
    int playerCount() const { return m_tmpl->playerCount; }

    // Slot store by name. Keys the template lacks read as empty and ignore writes.
    bool hasSlot(std::string_view array, int index) const { return m_tmpl->hasSlot(array, index); }
    const std::string& slotText(std::string_view array, int index) const;
    void setSlotText(std::string_view array, int index, std::string text);

    // Slot store by array id (fast path for the engine).
    bool has(int arrayId, int index) const { return arrayId >= 0 && m_tmpl->array(arrayId).has(index); }
    const std::string& text(int arrayId, int index) const;
    void setText(int arrayId, int index, std::string text);
    const std::string& textAt(int arrayId, int position) const { return at(at(m_text, arrayId), position); }

    bool highlighted(int arrayId, int index) const;
    void setHighlight(int arrayId, int index, bool on);
    void setHighlight(std::string_view array, int index, bool on);
    const std::string& tooltip(int arrayId, int index) const;
    void setTooltip(int arrayId, int index, std::string text);
    int highlightColour() const { return m_colours[PlayableMatchesBoxColour]; }
    // Positional access for the passes that walk every player slot after each press.
    bool highlightedAt(int arrayId, int position) const { return at(at(m_highlight, arrayId), position) != 0; }
    void setHighlightAt(int arrayId, int position, bool on) { at(at(m_highlight, arrayId), position) = on ? 1 : 0; }
    const std::string& tooltipAt(int arrayId, int position) const { return at(at(m_tooltip, arrayId), position); }
    void setTooltipAt(int arrayId, int position, const std::string& text)
    {
        at(at(m_tooltip, arrayId), position) = text;
    }

    bool gamesVisible(int index) const;
    void setGamesVisible(int index, bool visible);
    void setAllGamesVisible(bool visible);

    // Flags and single cells.
    bool started() const { return m_started; }
    void markStarted();  // flag and status label; the recount is the caller's
    // The draw follows the order of entry (Seed Players).
    bool seeded() const { return m_seeded; }
    void setSeeded(bool on) { m_seeded = on; }
    const std::string& fileName() const { return m_fileName; }
    void setFileName(std::string v) { m_fileName = std::move(v); }

    const std::string& detail(Detail d) const { return at(m_details, d); }
    void setDetail(Detail d, std::string v) { at(m_details, d) = std::move(v); }
    // Pool tables for the Tables popup, 0 to 400 (cmbTables).
    int tableCount() const { return m_tableCount; }
    void setTableCount(int count) { m_tableCount = count; }
    const std::string& tableDesc() const { return m_tableDesc; }  // txtTableDesc
    void setTableDesc(std::string v) { m_tableDesc = std::move(v); }
    bool trackGames() const { return m_trackGames; }
    void setTrackGames(bool on);  // also shows or hides every games label
    const std::string& matches() const { return m_matches; }  // lblMatches
    void setMatches(int count) { m_matches = std::to_string(count); }
    // Free tables go to the playable matches after every recount. A program setting the
    // window hands down, never saved with the chart.
    // Players who withdrew after the start, in the order they withdrew; they forfeit every
    // match still to come (engine/withdrawal.*).
    const std::vector<std::string>& withdrawn() const { return m_withdrawn; }
    bool isWithdrawn(std::string_view name) const;
    void setWithdrawn(std::vector<std::string> names) { m_withdrawn = std::move(names); }
    bool assignsTablesAutomatically() const { return m_assignTables; }
    void setAssignsTablesAutomatically(bool on) { m_assignTables = on; }

    // The table board's record of waiting; see WaitRecord.
    const WaitRecord& waits() const { return m_waits; }
    WaitRecord& mutableWaits() { return m_waits; }
    // The table given to a match the chart prints no table label for (by position in
    // ChartTemplate::matches), 0 for none. Such matches keep their table with the wait record,
    // beside the chart; writes to a match with a label are ignored.
    int boardTable(int match) const;
    void setBoardTable(int match, int table);
    bool hasBoardTables() const;

    const ColourSet& colours() const { return m_colours; }
    void setColours(const ColourSet& c) { m_colours = c; }
    const ChartFont& font() const { return m_font; }
    void setFont(const ChartFont& f) { m_font = f; }

    const std::string& statusText() const { return text(m_tmpl->idCaption, m_tmpl->statusCaption); }

    // This chart's own geometry; font rescaling changes it.
    const ChartLayout& layout() const { return m_layout; }
    ChartLayout& mutableLayout() { return m_layout; }

private:
    // The undo history reads and restores the whole state field by field.
    friend class ChartSnapshot;
    friend class ChartChange;

    const ChartTemplate* m_tmpl;
    std::vector<std::vector<std::string>> m_text;  // [array][position]
    std::vector<std::vector<char>> m_highlight;  // player arrays only
    std::vector<std::vector<std::string>> m_tooltip;
    std::vector<char> m_gamesVisible;
    bool m_started = false;
    bool m_seeded = false;
    std::string m_fileName;
    std::array<std::string, kDetailCount> m_details;
    int m_tableCount = 0;
    std::string m_tableDesc = "Table";
    bool m_trackGames = false;
    std::string m_matches = "0";
    bool m_assignTables = false;
    std::vector<std::string> m_withdrawn;
    ColourSet m_colours = kNewChartColours;
    ChartFont m_font;
    ChartLayout m_layout;
    WaitRecord m_waits;
    std::vector<int> m_boardTables;  // [match]
};

}  // namespace quillon
