// SPDX-License-Identifier: GPL-3.0-or-later
// What a person reads when a file, a pasted list or a line of input is refused: one short
// line with the offending text quoted, escaped and numbered as an editor numbers it.
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "persistence/namelist.h"
#include "persistence/quoted.h"
#include "persistence/tournamentfile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace quillon;
namespace fs = std::filesystem;

namespace {

// A known-good file to edit: a frm16se chart with one slot filled and a font set, written with CR
// LF after each line, as the cases below rely on.
std::string chartBytes()
{
    ChartModel c(*TemplateCatalog::byName("frm16se"));
    c.setText(c.chartTemplate().idMain, 1, "Anna");
    ChartFont font;
    font.face = "Arial";
    font.size = 9;
    c.setFont(font);
    return TournamentFile::write(c);
}

// The number the line after the last of chartBytes() has.
int lineAfterTheChart()
{
    const std::string bytes = chartBytes();
    int lines = 0;
    // Each CR LF ends one line, and searching from at + 2 steps past the pair just found; three
    // ended lines give 3, so the next line is 4.
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++lines;
    return lines + 1;
}

// Gives piece joined times times over; a count of zero or less gives an empty string.
std::string repeated(const std::string& piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// The file's lines with one replaced (0-based), CR LF after each.
std::string withLine(size_t index, const std::string& text)
{
    std::string bytes = chartBytes();
    size_t start = 0;
    for (size_t i = 0; i < index; ++i)
        start = bytes.find("\r\n", start) + 2;
    const size_t end = bytes.find("\r\n", start);
    // Only the line's text is replaced, so its CR LF stays and the lines after it keep their
    // numbers.
    return bytes.replace(start, end - start, text);
}

// Nothing a terminal or a message box would take as a command or a line break.
bool readable(const std::string& message)
{
    // Bytes from 0x80 up pass, so UTF-8 text is readable; a raw byte order mark is refused because
    // a message must show it escaped.
    for (char c : message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return message.find("\xEF\xBB\xBF") == std::string::npos;
}

}  // namespace

TEST(Quoted, ShowsShortReadableText)
{
    // Each é is two bytes in UTF-8, so 80 of the 100 characters are the first 160 bytes, as the
    // cut case expects.
    const std::string longLine(200 * 1024, 'x');
    std::string e;
    for (int i = 0; i < 100; ++i)
        e += "é";
    const struct {
        const char* what;
        std::string text;
        std::string expected;
    } cases[] = {
        {"plain", "lblMain=1=Anna", "\"lblMain=1=Anna\""},
        {"empty", "", "\"\""},
        {"escape sequence", "Bob\x1b[31mred", "\"Bob\\x1b[31mred\""},
        {"line ends and tabs", "a\tb\r\nc", "\"a\\tb\\r\\nc\""},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "\"a\\x00b\\x7f\""},
        {"bytes that are no UTF-8", "Zo\xEB \xFF", "\"Zo\\xeb \\xff\""},
        {"quote and backslash", "say \"hi\" C:\\x", "\"say \\\"hi\\\" C:\\\\x\""},
        {"direction override", "abc\u202Edef", "\"abc\\u202Edef\""},
        {"zero-width space", "a\u200Bb", "\"a\\u200Bb\""},
        {"characters beyond ASCII stay", "Łukasz 日本", "\"Łukasz 日本\""},
        {"byte order mark named",
         "\xEF\xBB\xBF"
         "2.0",
         "\"\\uFEFF2.0\" (it holds a byte order mark (\\uFEFF))"},
        {"a long line is cut at 80 characters", longLine,
         "\"" + std::string(80, 'x') + "\" (the first 80 of 204800 characters)"},
        {"the cut counts characters, not bytes", e, "\"" + e.substr(0, 160) + "\" (the first 80 of 100 characters)"},
        {"a byte order mark past the cut is still named", std::string(90, 'y') + "\xEF\xBB\xBF",
         "\"" + std::string(80, 'y') + "\" (the first 80 of 91 characters; it holds a byte order mark (\\uFEFF))"},
    };
    // Every quote must match exactly and hold no control byte, however hostile the input.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string q = quoteForMessage(c.text);
        EXPECT_EQ(q, c.expected);
        EXPECT_TRUE(readable(q));
    }
}

TEST(RefusedFileMessages, QuoteLittleEscapeAllAndNumberFromTheVersionLine)
{
    const std::string longLine(200 * 1024, 'Q');
    // Lengths are given because the headers hold NULs; the PNG header has CR LF after its fourth
    // byte, so its first line is just the byte 0x89 and "PNG".
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
    const std::string elf = std::string("\x7f"
                                        "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0>\0\x01\0\0\0",
                                        24) +
        "\n";
    const struct {
        const char* what;
        std::string bytes;
        int line;
        std::string contains;
    } cases[] = {
        {"a 200 KB first line", longLine + "\r\n" + chartBytes(), 1,
         "the first line \"" + std::string(80, 'Q') + "\" (the first 80 of 204800 characters) is neither"},
        // Not UTF-8, so read as Windows-1252, where 0x89 is a per mille sign.
        {"a picture", png, 1, "the first line \"‰PNG\" is neither"},
        {"a program", elf, 1, "the first line \"\\x7fELF\\x02\\x01\\x01\\x00"},
        {"UTF-16 with its byte order mark",
         std::string("\xFF\xFE"
                     "2\0.\0"
                     "0\0\r\0\n\0",
                     12),
         1, "the file starts with a UTF-16 byte order mark"},
        {"UTF-16 big-endian",
         std::string("\xFE\xFF\0"
                     "2\0.\0"
                     "0",
                     8),
         1, "UTF-16 byte order mark"},
        {"a byte order mark inside",
         withLine(2,
                  "\xEF\xBB\xBF"
                  "16"),
         3, "player count \"\\uFEFF16\" (it holds a byte order mark (\\uFEFF)) name no chart template"},
        {"an escape sequence in a flag", withLine(21, "\x1b]0;owned\x07"), 22,
         "the font's bold flag \"\\x1b]0;owned\\x07\" is neither True nor False"},
        {"a version with a trailing blank", withLine(0, "2.0 "), 1, "the first line \"2.0 \" is neither the version"},
        {"a long slot line", chartBytes() + "lblMain" + std::string(100000, '=') + "\r\n", lineAfterTheChart(),
         "the slot index \"\" is not a whole number"},
        {"a slot line without its parts", chartBytes() + std::string(5000, 'z') + "\r\n", lineAfterTheChart(),
         "the line \"" + std::string(80, 'z') + "\" (the first 80 of 5000 characters) is no slot line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadResult r = TournamentFile::read(c.bytes);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error.line, c.line) << r.error.message;
        EXPECT_NE(r.error.message.find(c.contains), std::string::npos) << r.error.message;
        EXPECT_TRUE(readable(r.error.message)) << r.error.message;
        EXPECT_LT(r.error.message.size(), 400u);
    }
}

TEST(RefusedFileMessages, AUtf8ByteOrderMarkBeforeTheVersionIsAccepted)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string plain = chartBytes();
    // The chart must be the one chartBytes wrote, read as if the mark were not there.
    const LoadResult r = TournamentFile::read(bom + plain);
    ASSERT_TRUE(r) << r.error.line << ": " << r.error.message;
    EXPECT_EQ(r.chart->slotText("lblMain", 1), "Anna");
    EXPECT_EQ(r.chart->chartTemplate().name, "frm16se");
    // The mark says how the text is written; it is no change to ask about on closing.
    EXPECT_FALSE(TournamentFile::hasChanged(*r.chart, bom + plain));
    // Only at the very start: a second one is text of the version line.
    EXPECT_FALSE(TournamentFile::read(bom + bom + plain));
}

TEST(RefusedFileMessages, OpeningNamesTheFileAndTheLine)
{
    const fs::path file = fs::path(testing::TempDir()) / "quillon-escapes.qln";
    // Each escape byte is shown as the four characters of \x1b, so the 80 quoted characters become
    // 80 copies of that text in the message.
    std::ofstream(file, std::ios::binary) << std::string(300, '\x1b') << "\r\n";
    std::string error;
    EXPECT_EQ(ChartFile::open(file.string(), error), nullptr);
    EXPECT_EQ(error,
              file.string() + ": line 1: the first line \"" + repeated("\\x1b", 80) +
                  "\" (the first 80 of 300 characters) is neither the version 2.0 of a tournament file "
                  "nor the board type (se, de or ms) of an older one");
    fs::remove(file);
}

TEST(NameListMessages, TheFirstLineWithAControlCharacterIsQuoted)
{
    const struct {
        const char* what;
        std::string bytes;
        // An empty expectation means the bytes are accepted as a list; the form feed in the first
        // case counts as text.
        std::string expected;  // empty: text
    } cases[] = {
        {"text", "Anna\nBob\r\nCarla\rDan\f", ""},
        {"an escape on the third line", "Anna\r\nBob\r\nEve\x1b[2J\r\n",
         "line 3 holds a control character: \"Eve\\x1b[2J\""},
        {"carriage returns alone end lines too", "A\rB\rC\x07", "line 3 holds a control character: \"C\\x07\""},
        {"a NUL in Windows-1252 text", std::string("Zo\xEB\0", 4), "line 1 holds a control character: \"Zoë\\x00\""},
        {"a long binary line", std::string(1000, '\x01'),
         "line 1 holds a control character: \"" + repeated("\\x01", 80) + "\" (the first 80 of 1000 characters)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The two calls must agree: read gives a list exactly when whyNotText has nothing to say.
        EXPECT_EQ(NameList::whyNotText(c.bytes), c.expected);
        EXPECT_EQ(NameList::read(c.bytes, false).has_value(), c.expected.empty());
    }
}
