// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tabletext.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace quillon;
using tabletext::Index;
using tabletext::SlotWord;

namespace {

// Wraps a bare index text in a SlotWord for array "lblLoser4" and passes it to parseIndex. vars
// lists the letters the table may use, and "test" is the table name that errors carry.
Index indexOf(const std::string& inside, char bracket, const char* vars)
{
    return tabletext::parseIndex(SlotWord{.array = "lblLoser4", .bracket = bracket, .inside = inside}, vars, "test");
}

}  // namespace

// Each case is checked through the parsed structure. "#" ends a line's content, and blank lines
// give no row. The word before ">" is the pressed slot, and "|" splits the words after it into
// parts. A word without brackets has bracket 0 and no inside text.
TEST(TableText, RowsSplitAtTheArrowAndTheBarAndSkipComments)
{
    const auto rows = tabletext::parseRows(R"(
# a whole line of comment
lblWinner2 > lblWinner3(p) txtPlayerFinish(1)  | lblLoser4[4,2,8,6]   # drop seats

lblLoser3(even:2..8) > lblLoser4(2p-1)
)",
                                           "test");
    // Five source lines give two rows, because the whole-line comment and the blank line add
    // nothing.
    ASSERT_EQ(rows.size(), 2u);

    EXPECT_EQ(rows[0].pressed.array, "lblWinner2");
    EXPECT_EQ(rows[0].pressed.bracket, 0);
    ASSERT_EQ(rows[0].parts.size(), 2u);
    ASSERT_EQ(rows[0].parts[0].size(), 2u);
    EXPECT_EQ(rows[0].parts[0][0].array, "lblWinner3");
    EXPECT_EQ(rows[0].parts[0][0].bracket, '(');
    EXPECT_EQ(rows[0].parts[0][0].inside, "p");
    EXPECT_EQ(rows[0].parts[0][1].array, "txtPlayerFinish");
    EXPECT_EQ(rows[0].parts[0][1].inside, "1");
    ASSERT_EQ(rows[0].parts[1].size(), 1u);
    EXPECT_EQ(rows[0].parts[1][0].bracket, '[');
    EXPECT_EQ(rows[0].parts[1][0].inside, "4,2,8,6");

    EXPECT_EQ(rows[1].pressed.array, "lblLoser3");
    EXPECT_EQ(rows[1].pressed.inside, "even:2..8");
    ASSERT_EQ(rows[1].parts.size(), 1u);
    EXPECT_EQ(rows[1].parts[0][0].inside, "2p-1");
}

TEST(TableText, IndicesAreLinearInOneVariable)
{
    // An index reads as a·var + b. For "10-2p" that is a = −2, b = 10 on p, so p = 3 picks slot 4.
    const Index drop = indexOf("10-2p", '(', "p");
    EXPECT_EQ(drop.var, 'p');
    EXPECT_EQ(drop.a, -2);
    EXPECT_EQ(drop.b, 10);

    const Index shifted = indexOf("2k+4", '(', "kpj");
    EXPECT_EQ(shifted.var, 'k');
    EXPECT_EQ(shifted.a, 2);
    EXPECT_EQ(shifted.b, 4);

    const Index half = indexOf("j", '(', "kpj");
    EXPECT_EQ(half.var, 'j');
    EXPECT_EQ(half.a, 1);
    EXPECT_EQ(half.b, 0);

    // A bare number names no variable: var is 0, a is 0, and b holds the number.
    const Index fixed = indexOf("12", '(', "kpj");
    EXPECT_EQ(fixed.var, 0);
    EXPECT_EQ(fixed.a, 0);
    EXPECT_EQ(fixed.b, 12);
    EXPECT_TRUE(fixed.list.empty());
}

TEST(TableText, ListsNameTheirVariableUnlessTheTableKnowsOnlyOne)
{
    // A list with no "name:" prefix is allowed only when vars has one letter, which it then takes.
    const Index implied = indexOf("16,14,12", '[', "p");
    EXPECT_EQ(implied.var, 'p');
    EXPECT_EQ(implied.list, (std::vector<int>{16, 14, 12}));

    const Index named = indexOf("j:2,1,4,3", '[', "kpj");
    EXPECT_EQ(named.var, 'j');
    EXPECT_EQ(named.list, (std::vector<int>{2, 1, 4, 3}));

    // With three variables a bare list cannot say whose values it holds, so parseIndex throws.
    EXPECT_THROW(indexOf("2,1,4,3", '[', "kpj"), std::logic_error);
}

TEST(TableText, MalformedTextIsRefused)
{
    // The rows that fail, in order, lack ">", have two words before ">", leave "(" unclosed, have
    // an empty "()", or close "[" with ")". Then come two variables in one index, a letter outside
    // vars, an empty list entry, a non-numeric entry and an empty text.
    EXPECT_THROW(tabletext::parseRows("lblMain lblWinner1(p)", "test"), std::logic_error);
    EXPECT_THROW(tabletext::parseRows("lblMain lblLoser1 > lblWinner1(p)", "test"), std::logic_error);
    EXPECT_THROW(tabletext::parseRows("lblMain > lblWinner1(p", "test"), std::logic_error);
    EXPECT_THROW(tabletext::parseRows("lblMain > lblWinner1()", "test"), std::logic_error);
    EXPECT_THROW(tabletext::parseRows("lblMain > lblWinner1[4,2)", "test"), std::logic_error);
    EXPECT_THROW(indexOf("2p-k", '(', "kpj"), std::logic_error);
    EXPECT_THROW(indexOf("2q", '(', "kpj"), std::logic_error);
    EXPECT_THROW(indexOf("4,,2", '[', "p"), std::logic_error);
    EXPECT_THROW(indexOf("4,x", '[', "p"), std::logic_error);
    EXPECT_THROW(indexOf("", 0, "p"), std::logic_error);
}

TEST(TableText, ErrorsNameTheTable)
{
    try {
        tabletext::parseRows("lblMain lblWinner1(p)", "frm16de route table");
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        // rfind(prefix, 0) == 0 holds only when the message starts with the table name followed by
        // ": ".
        EXPECT_EQ(std::string(e.what()).rfind("frm16de route table: ", 0), 0u) << e.what();
    }
}
