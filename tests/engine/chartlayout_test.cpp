// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chartlayout.h"
#include "engine/indexing.h"
#include "engine/templatecatalog.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quillon;

namespace {

// One rectangle of the chart with a readable tag. The tag is printed in failure messages, and some
// tests also parse it, either by prefix ("txt", "cell ", "lblRaceNumber", "descriptionBox") or by
// the number between the parentheses.
struct Placed {
    std::string what;
    TwipRect r;
};

// Joins the array's name and the slot index, so array "lblMain" with index 3 gives "lblMain(3)".
// The games-pair check reads the index back from the text after the '('.
std::string key(const ChartTemplate& t, int id, int index)
{
    return t.array(id).name + "(" + std::to_string(index) + ")";
}

// Every rectangle of the chart: slots of every array, single cells, boxes.
std::vector<Placed> everything(const ChartTemplate& t, const ChartLayout& layout)
{
    // Gathers the rectangles in a fixed order: arrays in id order with their indices as stored,
    // then cells by number, then description boxes, then the matches box. The rescale and room
    // tests pair two layouts of one template entry by entry, so both calls must produce this same
    // order.
    std::vector<Placed> out;
    for (size_t id = 0; id < t.arrays.size(); ++id)
        for (int i : t.arrays[id].indices)
            out.push_back({key(t, static_cast<int>(id), i), layout.rect(static_cast<int>(id), i)});
    // Each cell is reached by casting its number, so the test takes ChartCell values to run
    // contiguously from 0 to kChartCellCount − 1.
    for (int c = 0; c < kChartCellCount; ++c)
        out.push_back({"cell " + std::to_string(c), layout.cell(static_cast<ChartCell>(c))});
    for (int i = 0; i < layout.descriptionBoxCount(); ++i)
        out.push_back({"descriptionBox(" + std::to_string(i) + ")", layout.descriptionBox(i)});
    out.push_back({"matchesBox", layout.matchesBox()});
    return out;
}

// Keeps only Player arrays, in the same order as everything(), so two calls on layouts of one
// template line up by position.
std::vector<Placed> playerSlots(const ChartTemplate& t, const ChartLayout& layout)
{
    std::vector<Placed> out;
    for (size_t id = 0; id < t.arrays.size(); ++id)
        if (t.arrays[id].kind == SlotArrayKind::Player)
            for (int i : t.arrays[id].indices)
                out.push_back({key(t, static_cast<int>(id), i), layout.rect(static_cast<int>(id), i)});
    return out;
}

// Runs each test once per catalog template, with the template and its freshly built layout as
// members.
class EveryTemplate : public ::testing::TestWithParam<std::string> {
protected:
    // Declared before layout, so it is initialised first and layout can be built from it. The name
    // always comes from templateNames(), which reads it from the catalog, so the lookup is
    // expected to succeed.
    const ChartTemplate& t = *TemplateCatalog::byName(GetParam());
    // Const, so tests that rescale or regrow copy it first and compare the copy against this
    // original.
    const ChartLayout layout = ChartLayout::forTemplate(t);
};

// Each catalog template's name becomes one test parameter and, through the generator at the end of
// the file, the suffix of the test's name.
std::vector<std::string> templateNames()
{
    std::vector<std::string> names;
    for (const ChartTemplate& t : TemplateCatalog::all())
        names.push_back(t.name);
    return names;
}

}  // namespace

TEST_P(EveryTemplate, EverySlotAndCellHasAPlaceOnTheSurface)
{
    // The drawing surface runs from the origin to the layout's width and height. Every rectangle
    // must be non-empty and lie wholly inside it.
    const TwipRect surface{0, 0, layout.width(), layout.height()};
    for (const Placed& p : everything(t, layout)) {
        SCOPED_TRACE(p.what);
        EXPECT_FALSE(p.r.isEmpty());
        EXPECT_GE(p.r.left, 0);
        EXPECT_GE(p.r.top, 0);
        EXPECT_LE(p.r.right(), surface.right());
        EXPECT_LE(p.r.bottom(), surface.bottom());
    }
    // Each bracket line must have both ends on the surface and must be either vertical (equal x)
    // or horizontal (equal y).
    for (const TwipLine& l : layout.lines()) {
        EXPECT_TRUE(surface.contains(l.x1, l.y1) && surface.contains(l.x2, l.y2))
            << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
        EXPECT_TRUE(l.x1 == l.x2 || l.y1 == l.y2) << "bracket lines are horizontal or vertical";
    }
    // A slot the template lacks has no place either.
    EXPECT_FALSE(layout.hasRect(t.idMain, t.playerCount + 1));
    // Main slots are numbered 1 to playerCount, so 0 and playerCount + 1 lie just outside that
    // range and must report no rectangle.
    EXPECT_FALSE(layout.hasRect(t.idMain, 0));
}

TEST_P(EveryTemplate, PlayerSlotsAreFullSizeAndNeverOverlap)
{
    // Each unordered pair is compared once, because b starts after a.
    const auto slots = playerSlots(t, layout);
    for (size_t a = 0; a < slots.size(); ++a) {
        // Every player slot has this fixed size. The rounding test near the end relies on the same
        // two numbers.
        EXPECT_EQ(slots[a].r.width, 1215) << slots[a].what;
        EXPECT_EQ(slots[a].r.height, 165) << slots[a].what;
        for (size_t b = a + 1; b < slots.size(); ++b)
            EXPECT_FALSE(slots[a].r.intersects(slots[b].r)) << slots[a].what << " and " << slots[b].what;
    }
}

TEST_P(EveryTemplate, LabelsKeepClearOfSlotsAndOfEachOther)
{
    // What a reader sees: names, tables, match numbers and notes, captions, headers, fields.
    // Only the games labels of one pair may share their transparent edges.
    std::vector<Placed> items = everything(t, layout);
    // Boxes are dropped before the pairwise check, so a box may enclose or cross the labels it
    // frames.
    std::erase_if(items,
                  [&](const Placed& p) { return p.what.starts_with("descriptionBox") || p.what == "matchesBox"; });
    // Excuses an overlap only when both games labels belong to the two slots of one pair. Each
    // label index maps through the games array's position table to a gamesSlot entry naming its
    // slot. Slots 1 and 2 give (index + 1) / 2 = 1, and slots 3 and 4 give 2, so labels on slots 2
    // and 3 still count as overlapping.
    auto gamesPair = [&](const Placed& a, const Placed& b) {
        if (!a.what.starts_with("lblRaceNumber") || !b.what.starts_with("lblRaceNumber"))
            return false;
        // std::stoi reads the digits after '(' and stops at ')', so "lblRaceNumber(12)" yields 12.
        const int ia = std::stoi(a.what.substr(a.what.find('(') + 1));
        const int ib = std::stoi(b.what.substr(b.what.find('(') + 1));
        const SlotArray& g = t.array(t.idGamesWon);
        const SlotRef sa = at(t.gamesSlot, at(g.position, ia));
        const SlotRef sb = at(t.gamesSlot, at(g.position, ib));
        return sa.array == sb.array && (sa.index + 1) / 2 == (sb.index + 1) / 2;
    };
    // ADD_FAILURE records a failure and carries on, so a single run lists every overlapping pair.
    for (size_t a = 0; a < items.size(); ++a)
        for (size_t b = a + 1; b < items.size(); ++b)
            if (items[a].r.intersects(items[b].r) && !gamesPair(items[a], items[b]))
                ADD_FAILURE() << items[a].what << " overlaps " << items[b].what;
}

TEST_P(EveryTemplate, TableLabelStandsAboveTheFirstSlotOfItsMatch)
{
    int labelled = 0;
    // Only matches with a non-negative tableIndex carry a table label. The count of such matches
    // must equal the size of the table array.
    for (const Match& m : t.matches) {
        if (m.tableIndex < 0)
            continue;
        ++labelled;
        // Pair p of an array holds slots 2p − 1 and 2p, so pairIndex 3 puts the label above slot
        // 5.
        const TwipRect first = layout.rect(m.array, 2 * m.pairIndex - 1);
        const TwipRect table = layout.rect(t.idTables, m.tableIndex);
        SCOPED_TRACE(key(t, t.idTables, m.tableIndex));
        EXPECT_EQ(table.top, first.top - 180);
        EXPECT_EQ(table.left, first.left + 300);
        EXPECT_EQ(table.width, 1095);
    }
    EXPECT_EQ(labelled, t.array(t.idTables).size());
    // Only MatchNumber labels are placed beside the table label. The other note kinds are checked
    // in the next test.
    for (const MatchNumberLabel& l : t.matchNumberLabels) {
        if (l.kind != NoteKind::MatchNumber)
            continue;
        const Match& m = at(t.matches, l.match);
        const TwipRect first = layout.rect(m.array, 2 * m.pairIndex - 1);
        const TwipRect number = layout.rect(t.idMatchNumber, l.index);
        // The table label's left edge is first.left + 300. The number's right edge must equal
        // that, so the two touch without a gap; with width 225, the number starts at first.left +
        // 75.
        EXPECT_EQ(number.right(), first.left + 300) << "immediately left of the table label";
        EXPECT_EQ(number.top, first.top - 180);
        EXPECT_EQ(number.width, 225);
    }
}

TEST_P(EveryTemplate, NotesAndGamesLabelsStandBesideTheirSlots)
{
    for (const MatchNumberLabel& l : t.matchNumberLabels) {
        if (l.kind == NoteKind::MatchNumber)
            continue;
        const TwipRect seat = layout.rect(l.seat.array, l.seat.index);
        const TwipRect note = layout.rect(t.idMatchNumber, l.index);
        SCOPED_TRACE(key(t, l.seat.array, l.seat.index));
        // A LoserOf note sits on the seat's top line, starting at the seat's right edge or at most
        // 300 further right. Every other note starts at the seat's left edge and at most 60 below
        // its bottom.
        if (l.kind == NoteKind::LoserOf) {
            EXPECT_EQ(note.top, seat.top) << "on the drop seat's line";
            EXPECT_GE(note.left, seat.right());
            EXPECT_LE(note.left - seat.right(), 300) << "right beside the seat";
        } else {
            EXPECT_EQ(note.left, seat.left);
            EXPECT_GE(note.top, seat.bottom());
            EXPECT_LE(note.top - seat.bottom(), 60) << "right under the seat";
        }
    }
    // gamesSlot and the games array's indices are parallel: entry i of gamesSlot names the slot
    // that the label at indices[i] belongs to.
    const SlotArray& games = t.array(t.idGamesWon);
    for (size_t i = 0; i < t.gamesSlot.size(); ++i) {
        const SlotRef s = t.gamesSlot[i];
        const TwipRect slot = layout.rect(s.array, s.index);
        const TwipRect g = layout.rect(t.idGamesWon, games.indices[i]);
        SCOPED_TRACE(key(t, s.array, s.index));
        EXPECT_EQ(g.width, 225);
        EXPECT_EQ(g.height, 195);
        // sameLine means the label starts at the slot's right edge and overlaps it vertically.
        // besideTheEdge means the label shares the slot's right edge and touches its top or
        // bottom.
        const bool sameLine = g.left == slot.right() && g.top < slot.bottom() && g.bottom() > slot.top;
        const bool besideTheEdge = g.right() == slot.right() && (g.top == slot.bottom() || g.bottom() == slot.top);
        EXPECT_TRUE(sameLine || besideTheEdge);
        // Labels in the main array and in winners' round 1 must use the sameLine placement; other
        // rounds may use either placement.
        if (s.array == t.idMain || s.array == t.idWinner[1]) {
            EXPECT_TRUE(sameLine) << "first round and first winners' round keep games on the line";
        }
    }
}

TEST_P(EveryTemplate, EveryPairIsJoinedToTheSlotItsWinnerTakes)
{
    // A join line on the pair's outer side from one slot's line to the other's, and a
    // connector on the winner slot's line from the join to the slot's near edge.
    auto hasLine = [&](TwipLine want) {
        for (const TwipLine& l : layout.lines())
            if (l == want || l == TwipLine{want.x2, want.y2, want.x1, want.y1})
                return true;
        return false;
    };
    int joined = 0;
    for (const PressRoute& route : t.routes) {
        const SlotArray& from = t.array(route.array);
        for (const Seat& seat : route.winner) {
            const SlotArray& to = t.array(seat.array);
            // Only winner seats that are player slots exactly one round later, on the same
            // winners' or losers' side, are checked. All other seats are skipped.
            if (to.kind != SlotArrayKind::Player || to.losers != from.losers || to.round != from.round + 1)
                continue;
            for (int p = 1; p <= from.size() / 2; ++p) {
                const TwipRect a = layout.rect(route.array, 2 * p - 1);
                const TwipRect b = layout.rect(route.array, 2 * p);
                // seat.rule maps pair number p to the index of the slot its winner takes.
                const TwipRect w = layout.rect(seat.array, seat.rule.at(p));
                SCOPED_TRACE(key(t, route.array, 2 * p) + " -> " + key(t, seat.array, seat.rule.at(p)));
                // The winner's bottom edge must lie strictly between the pair's two bottom edges.
                // This is where the connector meets the join.
                EXPECT_GT(w.bottom(), a.bottom());
                EXPECT_LT(w.bottom(), b.bottom()) << "the winner's slot stands between the pair";
                // The direction comes from the winner's left edge: if it is greater than slot a's
                // left edge, the join goes on the pair's right side; otherwise it goes on the left
                // side.
                const bool rightwards = w.left > a.left;
                bool found = false;
                for (const TwipLine& l : layout.lines()) {
                    // A join is a vertical line spanning exactly from a's bottom to b's bottom.
                    // Its x must lie in the gap between the pair and the winner's column, on the
                    // winner's side.
                    const bool join = l.x1 == l.x2 && std::min(l.y1, l.y2) == a.bottom() &&
                        std::max(l.y1, l.y2) == b.bottom() &&
                        (rightwards ? l.x1 >= a.right() && l.x1 <= w.left : l.x1 <= a.left && l.x1 >= w.right());
                    // Rightwards, the connector runs along w's bottom from the join to w's left
                    // edge. Leftwards, the wanted line collapses to a single point, so the loop
                    // below checks that case instead.
                    if (join && hasLine({l.x1, w.bottom(), rightwards ? w.left : l.x1, w.bottom()}))
                        found = true;
                    // Leftwards, the connector along w's bottom has its right end at the join. Its
                    // left end lies between w's right edge and 225 past it, which is the width the
                    // games labels were checked to have.
                    if (join && !rightwards) {
                        // Leftwards the connector runs to the winner's line end, past its games label.
                        for (const TwipLine& c : layout.lines())
                            if (c.y1 == w.bottom() && c.y2 == w.bottom() && std::max(c.x1, c.x2) == l.x1 &&
                                std::min(c.x1, c.x2) >= w.right() && std::min(c.x1, c.x2) <= w.right() + 225)
                                found = true;
                    }
                }
                EXPECT_TRUE(found);
                ++joined;
            }
        }
    }
    // At least playerCount − 1 pairs must have been checked, so a filter that skips too many
    // routes fails instead of passing with nothing checked.
    EXPECT_GE(joined, t.playerCount - 1);
}

TEST_P(EveryTemplate, HitTestFindsEachSlotAndCellAtItsCentre)
{
    using Hit = ChartLayout::Hit;
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArrayKind kind = t.arrays[id].kind;
        // Arrays of kind Desc are left out of this check.
        if (kind == SlotArrayKind::Desc)
            continue;
        for (int i : t.arrays[id].indices) {
            const TwipRect r = layout.rect(static_cast<int>(id), i);
            // The centre comes from integer halving. For a 1215 × 165 slot at left 30, the x is 30
            // + 607 = 637 and the y is top + 82.
            const Hit hit = layout.hitTest(r.left + r.width / 2, r.top + r.height / 2);
            EXPECT_EQ(hit, (Hit{Hit::Slot, static_cast<int>(id), i})) << key(t, static_cast<int>(id), i);
        }
    }
    for (int c = 0; c < kChartCellCount; ++c) {
        const TwipRect r = layout.cell(static_cast<ChartCell>(c));
        const Hit hit = layout.hitTest(r.left + r.width / 2, r.top + r.height / 2);
        // For cells only the hit type and the cell are compared.
        EXPECT_EQ(hit.type, Hit::Cell);
        EXPECT_EQ(hit.cell, static_cast<ChartCell>(c));
    }
    // Points left of the surface, right of it, and the near-corner point (1, 1) must all hit
    // nothing.
    EXPECT_EQ(layout.hitTest(-10, 5).type, Hit::None);
    EXPECT_EQ(layout.hitTest(layout.width() + 10, 5).type, Hit::None);
    EXPECT_EQ(layout.hitTest(1, 1).type, Hit::None) << "the corner is background";
}

TEST_P(EveryTemplate, RescaleByOneChangesNothing)
{
    ChartLayout copy = layout;
    // With factors of 1, the current text-field height and margin 0, every value maps to itself; a
    // left of 0 stays 0 under any factor. So nothing may move.
    copy.rescale(1.0, 1.0, layout.textFieldHeight(), 0);
    const auto before = everything(t, layout);
    const auto after = everything(t, copy);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(before[i].r, after[i].r) << before[i].what;
    EXPECT_EQ(copy.lines(), layout.lines());
    EXPECT_EQ(copy.width(), layout.width());
    EXPECT_EQ(copy.height(), layout.height());
}

TEST_P(EveryTemplate, RescaleByTwoDoublesEverythingButTheMarginAndTextHeights)
{
    // rescale keeps in place any control whose left edge equals the margin passed to it. Using
    // main slot 1's left edge as the margin exercises that rule.
    const int margin = layout.rect(t.idMain, 1).left;  // some controls stand exactly there
    ChartLayout big = layout;
    big.rescale(2.0, 2.0, 400, margin);
    const auto before = everything(t, layout);
    const auto after = everything(t, big);
    int atMargin = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        const TwipRect& b = before[i].r;
        const TwipRect& a = after[i].r;
        SCOPED_TRACE(before[i].what);
        // Text fields, meaning "txt" arrays and cells of kind TextField, take exactly the passed
        // height of 400 instead of doubling their own.
        bool textField = before[i].what.starts_with("txt");
        // substr(5) skips the "cell " prefix to read the cell number back.
        if (before[i].what.starts_with("cell "))
            textField = ChartLayout::cellKind(static_cast<ChartCell>(std::stoi(before[i].what.substr(5)))) ==
                ControlKind::TextField;
        EXPECT_EQ(a.height, textField ? 400 : 2 * b.height);
        EXPECT_EQ(a.width, 2 * b.width);
        EXPECT_EQ(a.top, 2 * b.top);
        // With a margin of 30, a left edge of 30 stays 30, while a left edge of 1000 becomes 2000.
        EXPECT_EQ(a.left, b.left == margin ? margin : 2 * b.left);
        atMargin += b.left == margin;
    }
    // Requires at least one rectangle at the margin, so the keep-in-place rule is actually tested.
    EXPECT_GT(atMargin, 0);
    ASSERT_EQ(big.lines().size(), layout.lines().size());
    for (size_t i = 0; i < layout.lines().size(); ++i) {
        const TwipLine& b = layout.lines()[i];
        // Line ends double in both coordinates, whether or not they lie at the margin.
        EXPECT_EQ(big.lines()[i], (TwipLine{2 * b.x1, 2 * b.y1, 2 * b.x2, 2 * b.y2}));
    }
    EXPECT_EQ(big.width(), 2 * layout.width());
    EXPECT_EQ(big.height(), 2 * layout.height());
    EXPECT_EQ(big.textFieldHeight(), 400);
    // The hit test follows the new geometry.
    ChartLayout twice = layout;
    // With margin 0, main slot 5's corner doubles. A point 5 twips inside the new corner must hit
    // the slot; the same offset from the old corner must not.
    twice.rescale(2.0, 2.0, 400, 0);
    const TwipRect r = layout.rect(t.idMain, 5);
    EXPECT_EQ(twice.hitTest(2 * r.left + 5, 2 * r.top + 5), (ChartLayout::Hit{ChartLayout::Hit::Slot, t.idMain, 5}));
    EXPECT_NE(twice.hitTest(r.left + 5, r.top + 5), (ChartLayout::Hit{ChartLayout::Hit::Slot, t.idMain, 5}));
}

TEST_P(EveryTemplate, CaptionColumnsGrowIntoTheFieldsBesideThem)
{
    // Returns the caption array index of the caption with this role and number, or −1 when the
    // template has none.
    auto descOf = [&](CaptionRole role, int which) {
        for (const CaptionLabel& d : t.captionLabels)
            if (d.role == role && d.which == which)
                return d.index;
        return -1;
    };
    const int titleCaption = descOf(CaptionRole::Caption, 1);
    const int placeCaption = descOf(CaptionRole::Caption, 11);
    const int playerCaption = descOf(CaptionRole::Caption, 12);
    const int captionW = layout.rect(t.idCaption, titleCaption).width;
    const int placeW = layout.rect(t.idCaption, placeCaption).width;
    const int titleW = layout.cell(ChartCell::TourneyName).width;
    const int finishW = layout.rect(t.idFinish, 1).width;
    // The growth of each column is only the excess of the asked width over its current width, so
    // asking the same or less gives 0, and captionW + 45 gives 45. The last case shows the growth
    // is capped at half the title cell's width and half the finish column's width.
    struct Case {
        const char* what;
        ChartLayout::CaptionRoom room;
        int detailsGrowth;
        int placesGrowth;
    } cases[] = {
        {"nothing asked", {}, 0, 0},
        {"as wide as they are", {captionW, placeW}, 0, 0},
        {"narrower than they are", {captionW / 2, placeW / 2}, 0, 0},
        {"wider event captions", {captionW + 300, 0}, 300, 0},
        {"a wider place column", {0, placeW + 120}, 0, 120},
        {"both", {captionW + 45, placeW + 15}, 45, 15},
        {"more than the fields can give", {captionW + 100000, placeW + 100000}, titleW / 2, finishW / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so growth never carries over from one case to the next.
        ChartLayout grown = layout;
        grown.giveCaptionsRoom(t, c.room);
        for (const CaptionLabel& d : t.captionLabels) {
            const TwipRect before = layout.rect(t.idCaption, d.index);
            const TwipRect after = grown.rect(t.idCaption, d.index);
            int growth = 0, shift = 0;
            // Captions numbered 1–10, except 9, widen by the details growth. The place caption and
            // place labels widen by the places growth. The player caption moves right and narrows
            // by that same amount, so its right edge stays put.
            if (d.role == CaptionRole::Caption && d.which <= 10 && d.which != 9)
                growth = c.detailsGrowth;
            else if (d.index == placeCaption || d.role == CaptionRole::PlaceLabel)
                growth = c.placesGrowth;
            else if (d.index == playerCaption)
                shift = c.placesGrowth;
            EXPECT_EQ(after, (TwipRect{before.left + shift, before.top, before.width + growth - shift, before.height}))
                << grown.rect(t.idCaption, d.index).width << " " << d.which;
        }
        for (int cell = 0; cell < kChartCellCount; ++cell) {
            const ChartCell cc = static_cast<ChartCell>(cell);
            const TwipRect before = layout.cell(cc);
            const TwipRect after = grown.cell(cc);
            // Every cell except Matches moves right by the details growth. Text-field cells also
            // narrow by that amount, keeping their right edge; other cells move whole.
            const int shift = cc == ChartCell::Matches ? 0 : c.detailsGrowth;
            const bool narrows = ChartLayout::cellKind(cc) == ControlKind::TextField;
            EXPECT_EQ(after,
                      (TwipRect{before.left + shift, before.top, before.width - (narrows ? shift : 0), before.height}))
                << "cell " << cell;
            // The hit test follows.
            const ChartLayout::Hit hit = grown.hitTest(after.left + after.width / 2, after.top + after.height / 2);
            EXPECT_EQ(hit.type, ChartLayout::Hit::Cell);
            EXPECT_EQ(hit.cell, cc);
        }
        // Finish rows move right and narrow by the places growth, so their right edge stays; the
        // payout column does not move at all.
        for (int row = 1; row <= t.placeRows; ++row) {
            const TwipRect before = layout.rect(t.idFinish, row);
            EXPECT_EQ(
                grown.rect(t.idFinish, row),
                (TwipRect{before.left + c.placesGrowth, before.top, before.width - c.placesGrowth, before.height}));
            EXPECT_EQ(grown.rect(t.idPayout, row), layout.rect(t.idPayout, row)) << "money stays";
        }
        for (int i = 0; i < layout.descriptionBoxCount(); ++i)
            EXPECT_EQ(grown.descriptionBox(i), layout.descriptionBox(i)) << "boxes stay";
        // The bracket and the surface width are untouched by caption growth.
        EXPECT_EQ(grown.rect(t.idMain, 1), layout.rect(t.idMain, 1));
        EXPECT_EQ(grown.width(), layout.width());
    }
}

TEST_P(EveryTemplate, ThePlaceTableWidensForItsValuesAndNarrowsBackWithoutMovingTheBracket)
{
    // One layout is reused across all cases. Because "both, shorter again" expects 200 and 100
    // right after 600 and 300, each call must size from the original widths instead of adding to
    // the last result.
    ChartLayout grown = layout;
    const TwipRect finish = layout.rect(t.idFinish, 1);
    const TwipRect payout = layout.rect(t.idPayout, 1);
    const TwipRect table = layout.descriptionBox(PlaceTableBox);
    struct Case {
        const char* what;
        ChartLayout::ValueRoom room;
        int finishers, payouts;  // how much each column grows
    } cases[] = {
        {"values that fit", {finish.width - 100, payout.width}, 0, 0},
        {"a long name", {finish.width + 1500, 0}, 1500, 0},
        {"a large amount", {0, payout.width + 900}, 0, 900},
        {"both", {finish.width + 600, payout.width + 300}, 600, 300},
        {"both, shorter again", {finish.width + 200, payout.width + 100}, 200, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grown.giveValuesRoom(t, c.room);
        for (int row = 1; row <= t.placeRows; ++row) {
            EXPECT_EQ(grown.rect(t.idFinish, row).width, finish.width + c.finishers);
            // The payout column moves right by exactly the finish column's growth, so the two
            // columns stay side by side.
            EXPECT_EQ(grown.rect(t.idPayout, row).left, payout.left + c.finishers);
            EXPECT_EQ(grown.rect(t.idPayout, row).width, payout.width + c.payouts);
        }
        // The surrounding box widens by both growths together.
        EXPECT_EQ(grown.descriptionBox(PlaceTableBox).width, table.width + c.finishers + c.payouts);
        EXPECT_GE(grown.width(), grown.descriptionBox(PlaceTableBox).right()) << "the surface holds the table";
        // The surface width is pinned only when nothing grew. Otherwise it need only reach the
        // box's right edge.
        if (c.finishers + c.payouts == 0) {
            EXPECT_EQ(grown.width(), layout.width());
        }
        const std::vector<Placed> slots = playerSlots(t, layout), moved = playerSlots(t, grown);
        for (size_t i = 0; i < slots.size(); ++i)
            EXPECT_EQ(moved[i].r, slots[i].r) << slots[i].what;
        EXPECT_EQ(grown.lines(), layout.lines());
    }
    // An empty room restores every rectangle and the surface width to the original layout.
    grown.giveValuesRoom(t, {});
    const std::vector<Placed> before = everything(t, layout), after = everything(t, grown);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].r, before[i].r) << before[i].what << " back where it was";
    EXPECT_EQ(grown.width(), layout.width());
}

// The template name becomes the test-name suffix, so each name must be unique and valid as a
// googletest name.
INSTANTIATE_TEST_SUITE_P(ChartLayout, EveryTemplate, ::testing::ValuesIn(templateNames()),
                         [](const auto& param) { return param.param; });

TEST(ChartLayout, RescaleRoundsToWholeTwips)
{
    // A fixed template and factors whose products are not whole numbers, so rounding is actually
    // exercised.
    const ChartTemplate& t = *TemplateCatalog::byName("frm16se");
    ChartLayout layout = ChartLayout::forTemplate(t);
    const TwipRect before = layout.rect(t.idMain, 2);
    // The first factor scales vertical values and the second horizontal ones: top and height by
    // 1.1, width by 0.9.
    layout.rescale(1.1, 0.9, 170, 0);
    const TwipRect after = layout.rect(t.idMain, 2);
    EXPECT_EQ(after.top, static_cast<int>(std::lround(before.top * 1.1)));
    // 165 × 1.1 ≈ 181.5 rounds to 182, and 1215 × 0.9 ≈ 1093.5 rounds to 1094. Truncating would
    // give 181 and 1093.
    EXPECT_EQ(after.height, static_cast<int>(std::lround(165 * 1.1)));
    EXPECT_EQ(after.width, static_cast<int>(std::lround(1215 * 0.9)));
}

TEST(ChartLayout, ScrollReferenceFollowsTheBoardType)
{
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        ChartLayout layout = ChartLayout::forTemplate(t);
        // For "se" boards the reference is half of main slot 1's left edge, so 30 gives 15. Other
        // boards use the left edge of the event details box.
        const double expected = t.boardType == "se" ? layout.rect(t.idMain, 1).left / 2.0
                                                    : layout.descriptionBox(EventDetailsBox).left;
        EXPECT_DOUBLE_EQ(layout.scrollReference(), expected);
        EXPECT_GT(layout.scrollReference(), 0.0);
        // Margin −1: the first test keeps every left edge at 0 or more, so no control matches it
        // and every value simply doubles.
        layout.rescale(2.0, 2.0, 360, -1);
        EXPECT_DOUBLE_EQ(layout.scrollReference(), 2 * expected) << "read from the current geometry";
    }
}

TEST(ChartLayout, SingleEliminationStartsAtTheLeftEdgeAndDoubleInTheMiddle)
{
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        const ChartLayout layout = ChartLayout::forTemplate(t);
        const int mainLeft = layout.rect(t.idMain, 1).left;
        // Slot 1 of the last winners' round must stand right of the first round.
        const int champion = layout.rect(at(t.idWinner, t.winnerRounds), 1).left;
        EXPECT_GT(champion, mainLeft);
        // Event details at the top right, right of lblMain.
        const TwipRect details = layout.descriptionBox(EventDetailsBox);
        EXPECT_GT(details.left, mainLeft);
        // The details box must start within the top quarter of the surface.
        EXPECT_LT(details.top, layout.height() / 4);
        if (t.boardType == "se") {
            EXPECT_EQ(mainLeft, 30);
            continue;
        }
        // In double elimination the losers' rounds run leftward from the main round: each one
        // starts left of the one before, and the last one reaches left edge 30.
        const int lastLosers = layout.rect(at(t.idLoser, t.loserRounds), 1).left;
        EXPECT_EQ(lastLosers, 30) << "the last losers' round at the left edge";
        int previous = mainLeft;
        for (int r = 1; r <= t.loserRounds; ++r) {
            const int left = layout.rect(at(t.idLoser, r), 1).left;
            EXPECT_LT(left, previous) << "lblLoser" << r << " left of the round before";
            previous = left;
        }
    }
}
