// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where everything of one chart stands, in twips (1440 per inch). Each chart keeps its own
// copy, since a font change rescales it.
#include "engine/charttemplate.h"

#include <cstdint>
#include <vector>

namespace quillon {

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
    bool intersects(const TwipRect& o) const
    {
        return left < o.right() && o.left < right() && top < o.bottom() && o.top < bottom();
    }
    bool operator==(const TwipRect&) const = default;
};

struct TwipLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const TwipLine&) const = default;
};

// Font rescaling treats each kind of control differently.
enum class ControlKind { Label, TextField, ComboBox, CheckBox, Shape, Line, Picture };

// The single cells of a chart (not slot arrays).
enum class ChartCell { TourneyName, Date, Director, Players, EntryFee, Purse, Tables, TableDesc, TrackGames, Matches };
inline constexpr int kChartCellCount = 10;

// Description boxes with a fixed role; column-header boxes follow from this index.
enum DescriptionBox {
    StatusBox = 0,
    EventDetailsBox = 1,
    PlaceTableBox = 2,
    PlayableMatchesBox = 3,
    FirstHeaderBox = 4
};

class ChartLayout {
public:
    static ChartLayout forTemplate(const ChartTemplate& tmpl);

    // Slots of every array of the template, by array id and index.
    bool hasRect(int arrayId, int index) const;
    TwipRect rect(int arrayId, int index) const;  // empty when the template lacks the slot
    ControlKind arrayKind(int arrayId) const;

    TwipRect cell(ChartCell c) const;
    static ControlKind cellKind(ChartCell c);

    const std::vector<TwipLine>& lines() const { return m_lines; }  // Line1(i)
    int descriptionBoxCount() const { return static_cast<int>(m_descriptionBoxes.size()); }
    TwipRect descriptionBox(int i) const;
    TwipRect matchesBox() const;  // around the playable-matches count
    int width() const { return m_width; }  // the surface, whose top left is the origin
    int height() const { return m_height; }
    int textFieldHeight() const { return m_textFieldHeight; }

    struct Hit {
        enum Type { None, Slot, Cell } type = None;
        int arrayId = -1;
        int index = 0;
        ChartCell cell = ChartCell::TourneyName;
        bool operator==(const Hit&) const = default;
    };
    // The slot or cell under a point; player slots win over labels that overlap them.
    Hit hitTest(int x, int y) const;

    // The value the chart window hands to its scroller after a resize or font change.
    double scrollReference() const;
    // Bytes a copy of the layout holds, for measuring what the undo history keeps.
    std::size_t memoryBytes() const;

    // Font rescaling: every position and size by kind of control, rounded to whole twips;
    // left edges equal to the margin stay, text fields take the new character height.
    void rescale(double vRatio, double hRatio, int newTextHeightTwips, int leftMargin);

    // Widths, in twips, that the widest texts of the info block's caption columns take.
    struct CaptionRoom {
        int details = 0;  // the captions beside the event details and settings
        int places = 0;  // the place table's first column: "Place" and the place labels
    };
    // Caption columns narrower than asked grow, taking the room from the fields to their
    // right, which keep their right edges and at least half their width; nothing else moves.
    void giveCaptionsRoom(const ChartTemplate& t, CaptionRoom room);

    // Widths, in twips, that the widest texts of the place table's value columns take.
    struct ValueRoom {
        int finishers = 0;  // who finished in each place
        int payouts = 0;  // the money each place takes
    };
    // Value columns narrower than asked grow: the place table widens to the right, and what
    // stands right of it beside it moves along; the surface widens when the table would pass
    // its edge. Room no longer asked for is given back, down to the columns' own widths.
    // True when anything moved.
    bool giveValuesRoom(const ChartTemplate& t, ValueRoom room);

private:
    enum class Owner : std::uint8_t { Slot, Cell, DescriptionBox, MatchCountBox };
    struct Element {
        TwipRect r;
        ControlKind kind = ControlKind::Label;
        Owner owner = Owner::Slot;
        int arrayId = -1;  // Slot
        int index = 0;  // slot index, cell number or DescriptionBox index
    };

    int add(const Element& e);
    void setSlot(int arrayId, int index, TwipRect r);
    void buildGrid();

    std::vector<Element> m_elements;
    std::vector<std::vector<int>> m_slotElement;  // [arrayId][index] -> element, -1 absent
    std::vector<ControlKind> m_arrayKind;
    std::vector<std::uint8_t> m_arrayRank;  // hit-test preference, lower wins
    std::vector<int> m_cellElement;  // by ChartCell
    std::vector<int> m_descriptionBoxes;  // description box i -> element
    int m_matchCountBox = -1;
    std::vector<TwipLine> m_lines;
    int m_width = 0;
    int m_height = 0;
    int m_textFieldHeight = 0;
    bool m_singleElimination = false;
    int m_idMain = -1;
    ValueRoom m_valueRoom;  // what the place table's value columns took beyond their own width
    int m_widthForValues = 0;  // what the surface grew by for them

    // Hit-test buckets over the surface.
    int m_gridCell = 600;
    int m_gridCols = 0;
    int m_gridRows = 0;
    std::vector<std::vector<int>> m_grid;

    friend class ChartLayoutBuilder;
};

}  // namespace quillon
