// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/namelist.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace quillon;
using Names = std::vector<std::string>;

// Each case hands raw bytes and the csvFile flag to NameList::read and expects exactly these names
// in this order. Together the cases pin down blank-line skipping, trimming, every line end, header
// detection on the first row only, column picking and decoding of both encodings.
TEST(NameList, ReadsListsAsDirectorsKeepThem)
{
    // csvFile is read's second argument. The two "Smith, John" cases differ only in this flag,
    // which shows that it alone decides whether commas split a line in a list without a header. A
    // header with more columns, or tabs, makes a CSV on its own.
    const struct Case {
        const char* what;
        std::string bytes;
        bool csvFile;
        Names names;
    } cases[] = {
        {"one name a line, blank lines skipped", "Anna\n\nBen\n   \nCy", false, {"Anna", "Ben", "Cy"}},
        {"trimmed, inner spaces kept", "  Anna Lee \t\n\tBen  \n", false, {"Anna Lee", "Ben"}},
        {"every kind of line end", "a\r\nb\rc\nd", false, {"a", "b", "c", "d"}},
        {"no-break and wide spaces are blanks too",
         "\xC2\xA0"
         "Anna\xE3\x80\x80\n",
         false,
         {"Anna"}},
        {"a byte order mark is no part of the first name", "\xEF\xBB\xBFName\nAnna\n", false, {"Anna"}},
        {"a lone header is skipped", "Player\nAnna\nBen\n", false, {"Anna", "Ben"}},
        {"only the first row can be a header", "Anna\nName\n", false, {"Anna", "Name"}},
        {"headers in any case", "PLAYER NAME\nAnna\n", false, {"Anna"}},
        {"a plain list keeps commas in a name", "Smith, John\nLee, Ann\n", false, {"Smith, John", "Lee, Ann"}},
        {"a CSV file gives its first column", "Smith, John\nLee, Ann\n", true, {"Smith", "Lee"}},
        {"a header with more columns makes a CSV", "Name,Club\nAnna,North\nBen,South\n", false, {"Anna", "Ben"}},
        {"quoted fields, doubled quotes, line breaks inside quotes",
         "Name,Club\n\"Smith, John\",North\n\"Anna \"\"Ace\"\" Lee\",\"South\nside\"\n  \"Ben\" ,x\n",
         true,
         {"Smith, John", "Anna \"Ace\" Lee", "Ben"}},
        {"semicolons where the first row has no commas", "Name;Club\nSmith, J.;North\n", true, {"Smith, J."}},
        {"tab-separated columns, as a spreadsheet copies them", "Anna\tNorth\nBen\tSouth\n", false, {"Anna", "Ben"}},
        {"an empty first field is a blank line", "Name,Club\n,North\nAnna,South\n", true, {"Anna"}},
        {"Windows-1252 names",
         "Name\r\nJos\xE9 Ib\xE1\xF1"
         "ez\r\n\"Fran\xE7ois\",x\r\n",
         true,
         {"José Ibáñez", "François"}},
        {"UTF-8 names", "Zo\xC3\xAB M\xC3\xBCller\n", false, {"Zoë Müller"}},
        {"bye spellings are names here; the list's rules turn them into byes", "BYE\nBye\n", false, {"BYE", "Bye"}},
        {"nothing", "", false, {}},
        {"form feeds are blanks", "Anna\f\n", false, {"Anna"}},
        {"a name over two lines of a quoted field stays on one",
         "Name,Club\n\"Ann\r\nLee\",North\n",
         true,
         {"Ann Lee"}},
        {"a form feed or a tab inside a name is a space", "Ann\fLee\nBo\f\f\fKim\n", false, {"Ann Lee", "Bo Kim"}},
    };
    // read returns a value that tests as a bool and dereferences to the names. ASSERT ends this
    // case if the list was refused, since every input here is text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto names = NameList::read(c.bytes, c.csvFile);
        ASSERT_TRUE(names);
        EXPECT_EQ(*names, c.names);
    }
}

// Every byte string here holds a byte below 0x20 that is neither a line end nor a blank. Each must
// be refused with either csv setting, so refusal happens before any column handling.
TEST(NameList, RefusesWhatIsNotText)
{
    // The explicit lengths keep the embedded NUL bytes inside the strings; without them the
    // strings would end at the first NUL.
    for (const std::string& bytes : {std::string("Anna\0Ben", 8), std::string("\x01\x02\x03"),
                                     std::string("\xFF\xFE"
                                                 "A\0n\0n\0a\0",
                                                 10),
                                     std::string("Anna\x1B[1m")}) {
        EXPECT_FALSE(NameList::read(bytes, false));
        EXPECT_FALSE(NameList::read(bytes, true));
    }
}

// Only the last extension counts, in any letter case: ".csv" on its own is a CSV name, while
// "list.csv.txt" and paths with no extension are not.
TEST(NameList, CsvFileNamesAndTrimming)
{
    const std::pair<const char*, bool> files[] = {
        {"players.csv", true}, {"/x/Players.CSV", true}, {"list.csv.txt", false},
        {"csv", false},        {".csv", true},           {"/dev/fd/63", false},
    };
    for (auto [path, csv] : files)
        EXPECT_EQ(NameList::isCsvFileName(path), csv) << path;

    // trimmed drops leading and trailing blanks, multi-byte ones included, and keeps inner runs of
    // spaces. An all-blank string becomes empty, and accented letters pass through unchanged.
    const std::pair<const char*, const char*> names[] = {
        {"  p1 ", "p1"}, {"   ", ""}, {"a  b", "a  b"}, {"\t\xC2\xA0x\xE2\x80\xAF", "x"}, {"\xC3\xA9", "é"},
    };
    for (auto [raw, trimmed] : names)
        EXPECT_EQ(NameList::trimmed(raw), trimmed) << raw;
}

// Lists the fuzzer once got a wrong name out of: every name must be one trimmed line, and a
// list is refused exactly when a reason can be given.
TEST(NameList, FuzzFindsGiveOneLineNamesOrAReason)
{
    namespace fs = std::filesystem;
    // QUILLON_TEST_DATA is a compile definition for the test data root. The ASSERT turns a missing
    // corpus directory into a failure instead of a loop that checks nothing.
    const fs::path dir = fs::path(QUILLON_TEST_DATA) / "fuzz" / "players_fuzz";
    ASSERT_TRUE(fs::exists(dir));
    for (const auto& entry : fs::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        // Opened in binary mode so read sees every byte as stored, including CR and NUL.
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        for (bool csv : {false, true}) {
            const auto names = NameList::read(bytes, csv);
            // For both csv settings, refusal by read must coincide exactly with a non-empty reason
            // from whyNotText.
            EXPECT_EQ(!names, !NameList::whyNotText(bytes).empty());
            if (!names)
                continue;
            // Every accepted name is non-empty, already trimmed and free of bytes below 0x20. This
            // covers line ends, tabs and form feeds that could otherwise survive inside quoted CSV
            // fields.
            for (const std::string& name : *names) {
                EXPECT_FALSE(name.empty());
                EXPECT_EQ(NameList::trimmed(name), name);
                EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char c) {
                    return static_cast<unsigned char>(c) < 0x20;
                })) << name;
            }
        }
    }
}
