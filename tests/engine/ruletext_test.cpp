// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ruletext.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace quillon;
using ruletext::SlotWord;

namespace {

// Builds a SlotWord and parses only its index; vars lists the letters the index may use, so "p"
// makes a table with one variable and "kpj" one with three.
LinearIndex indexOf(const std::string& inside, char bracket, const char* vars)
{
    // Only bracket and inside vary between tests; the array name and the table name "test" stay
    // fixed.
    return ruletext::parseIndex(SlotWord{.array = "lblLoser4", .bracket = bracket, .inside = inside}, vars, "test");
}

}  // namespace

TEST(RuleText, RowsSplitAtTheArrowAndTheBarAndSkipComments)
{
    // Rows read as a pressed word, then '>', then words, with '|' starting a new part; '#'
    // comments out the rest of a line.
    const auto rows = ruletext::parseRows(R"(
# a whole line of comment
lblWinner2 > lblWinner3(p) txtPlayerFinish(1)  | lblLoser4[4,2,8,6]   # drop seats

lblLoser3(even:2..8) > lblLoser4(2p-1)
)",
                                          "test");
    // Four non-blank lines give two rows: the whole-line comment yields none, and neither does the
    // blank line.
    ASSERT_EQ(rows.size(), 2u);

    EXPECT_EQ(rows[0].pressed.array, "lblWinner2");
    // A word without brackets reports bracket 0.
    EXPECT_EQ(rows[0].pressed.bracket, 0);
    // The '|' splits the right side into two parts, holding two words and one word.
    ASSERT_EQ(rows[0].parts.size(), 2u);
    ASSERT_EQ(rows[0].parts[0].size(), 2u);
    EXPECT_EQ(rows[0].parts[0][0].array, "lblWinner3");
    EXPECT_EQ(rows[0].parts[0][0].bracket, '(');
    EXPECT_EQ(rows[0].parts[0][0].inside, "p");
    EXPECT_EQ(rows[0].parts[0][1].array, "txtPlayerFinish");
    EXPECT_EQ(rows[0].parts[0][1].inside, "1");
    ASSERT_EQ(rows[0].parts[1].size(), 1u);
    EXPECT_EQ(rows[0].parts[1][0].bracket, '[');
    // The square-bracket text stays raw here; parseIndex turns the comma list into numbers later.
    EXPECT_EQ(rows[0].parts[1][0].inside, "4,2,8,6");

    EXPECT_EQ(rows[1].pressed.array, "lblLoser3");
    // The inside text is kept verbatim, including the ':' and '..' that only parseIndex reads.
    EXPECT_EQ(rows[1].pressed.inside, "even:2..8");
    ASSERT_EQ(rows[1].parts.size(), 1u);
    EXPECT_EQ(rows[1].parts[0][0].inside, "2p-1");
}

TEST(RuleText, IndicesAreLinearInOneVariable)
{
    // "10-2p" reads as offset 10 plus factor -2 times p, so the slot falls by 2 for each step of
    // p.
    const LinearIndex drop = indexOf("10-2p", '(', "p");
    EXPECT_EQ(drop.variable, 'p');
    EXPECT_EQ(drop.factor, -2);
    EXPECT_EQ(drop.offset, 10);

    // The variable is picked out of the vars string "kpj", not fixed to its first letter.
    const LinearIndex shifted = indexOf("2k+4", '(', "kpj");
    EXPECT_EQ(shifted.variable, 'k');
    EXPECT_EQ(shifted.factor, 2);
    EXPECT_EQ(shifted.offset, 4);

    const LinearIndex half = indexOf("j", '(', "kpj");
    EXPECT_EQ(half.variable, 'j');
    EXPECT_EQ(half.factor, 1);
    EXPECT_EQ(half.offset, 0);

    // A plain number has no variable (0) and factor 0, so it names slot 12 for every value.
    const LinearIndex fixed = indexOf("12", '(', "kpj");
    EXPECT_EQ(fixed.variable, 0);
    EXPECT_EQ(fixed.factor, 0);
    EXPECT_EQ(fixed.offset, 12);
    EXPECT_TRUE(fixed.list.empty());
}

TEST(RuleText, ListsNameTheirVariableUnlessTheTableKnowsOnlyOne)
{
    // With a single variable in the table, a bare list is taken to use it.
    const LinearIndex implied = indexOf("16,14,12", '[', "p");
    EXPECT_EQ(implied.variable, 'p');
    EXPECT_EQ(implied.list, (std::vector<int>{16, 14, 12}));

    const LinearIndex named = indexOf("j:2,1,4,3", '[', "kpj");
    EXPECT_EQ(named.variable, 'j');
    EXPECT_EQ(named.list, (std::vector<int>{2, 1, 4, 3}));

    // With three variables a bare list names none of them and is refused.
    EXPECT_THROW(indexOf("2,1,4,3", '[', "kpj"), std::logic_error);
}

TEST(RuleText, IndicesGiveTheSlotForAValueOfTheirVariable)
{
    struct Case {
        const char* inside;
        char bracket;
        int value;
        int slot;
    };
    // Traced: "10-2p" at 3 gives 10-6=4, "2p-1" at 1 gives 1, "12" gives 12 at any value, and
    // "j:2,1,4,3" looks up the value's 1-based place, so value 1 gives 2 and value 4 gives 3.
    for (const Case& c : {Case{"10-2p", '(', 3, 4}, Case{"2p-1", '(', 1, 1}, Case{"12", '(', 7, 12},
                          Case{"j:2,1,4,3", '[', 1, 2}, Case{"j:2,1,4,3", '[', 4, 3}}) {
        SCOPED_TRACE(c.inside);
        const LinearIndex index = indexOf(c.inside, c.bracket, "kpj");
        EXPECT_TRUE(index.covers(c.value));
        EXPECT_EQ(index.at(c.value), c.slot);
    }
    const LinearIndex list = indexOf("j:2,1,4,3", '[', "kpj");
    // A four-entry list covers the values 1 to 4 only; at() outside them throws out_of_range, not
    // the logic_error of a parse.
    EXPECT_FALSE(list.covers(0));
    EXPECT_FALSE(list.covers(5));
    EXPECT_THROW((void)list.at(5), std::out_of_range);
}

TEST(RuleText, MalformedTextIsRefused)
{
    // The row has no '>'.
    EXPECT_THROW(ruletext::parseRows("lblMain lblWinner1(p)", "test"), std::logic_error);
    // Two words stand before the arrow.
    EXPECT_THROW(ruletext::parseRows("lblMain lblLoser1 > lblWinner1(p)", "test"), std::logic_error);
    // The bracket is never closed.
    EXPECT_THROW(ruletext::parseRows("lblMain > lblWinner1(p", "test"), std::logic_error);
    // The brackets are empty.
    EXPECT_THROW(ruletext::parseRows("lblMain > lblWinner1()", "test"), std::logic_error);
    // '[' is closed with ')'.
    EXPECT_THROW(ruletext::parseRows("lblMain > lblWinner1[4,2)", "test"), std::logic_error);
    // The index mixes two variables.
    EXPECT_THROW(indexOf("2p-k", '(', "kpj"), std::logic_error);
    // q is not among the table's variables.
    EXPECT_THROW(indexOf("2q", '(', "kpj"), std::logic_error);
    // An empty entry in the list is refused.
    EXPECT_THROW(indexOf("4,,2", '[', "p"), std::logic_error);
    // A list entry that is not a number is refused.
    EXPECT_THROW(indexOf("4,x", '[', "p"), std::logic_error);
    // An empty index without brackets is refused.
    EXPECT_THROW(indexOf("", 0, "p"), std::logic_error);
}

TEST(RuleText, ErrorsNameTheTable)
{
    try {
        ruletext::parseRows("lblMain lblWinner1(p)", "frm16de route table");
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        // rfind(prefix, 0) equals 0 only when the message starts with the table name followed by
        // ": ".
        EXPECT_EQ(std::string(e.what()).rfind("frm16de route table: ", 0), 0u) << e.what();
    }
}
