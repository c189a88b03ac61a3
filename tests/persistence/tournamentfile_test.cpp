// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/indexing.h"
#include "engine/templatecatalog.h"
#include "persistence/tournamentfile.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quillon;

namespace {

// Appends the terminator after every line, the last one included. CRLF is the default because
// write is expected to produce it.
std::string join(const std::vector<std::string>& lines, const char* eol = "\r\n")
{
    std::string s;
    for (const std::string& l : lines)
        s += l + eol;
    return s;
}

// A chart with every saved field away from its initial value.
ChartModel busyChart(const ChartTemplate& t)
{
    // The names cycle through eight texts: '=' signs, non-Windows-1252 characters, an empty name
    // and both bye spellings. The pos % 3 suffix makes neighbouring slots differ, so a slot
    // written to the wrong index fails the comparison.
    ChartModel c(t);
    const char* names[] = {"A=B", "Zoë", "Łukasz", "日本", "", "bye", "Bye", "x=y=z"};
    // Arrays not marked saved are skipped because a file line naming one is refused, as the
    // "lblDesc" failure case shows.
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (!a.saved)
            continue;
        for (size_t pos = 0; pos < a.indices.size(); ++pos)
            c.setText(static_cast<int>(id), a.indices[pos],
                      std::string(names[(pos + id) % 8]) + std::to_string(pos % 3));
    }
    // Every slot in the loop got a suffix, so this puts back one truly empty saved text to
    // round-trip.
    c.setText(t.idMain, 2, "");
    c.setDetail(Detail::Players, "12");
    c.setDetail(Detail::TourneyName, "Spring Open = Ünïcode");
    c.setDetail(Detail::Director, "Renée");
    c.setDetail(Detail::Date, "2026-12-12");
    // The remaining setters move each header field off its default: a detail left empty, the
    // started flag, Track Games, a table count, nine colours up to 16777215 (the largest one read
    // accepts), and a font with a fractional size and every flag set.
    c.setDetail(Detail::EntryFee, "$20");
    c.setDetail(Detail::Purse, "");
    c.markStarted();
    c.setTrackGames(true);
    c.setTableCount(17);
    c.setColours({1, 2, 3, 4, 5, 6, 7, 8, 16777215});
    ChartFont f;
    f.face = "Liberation Serif";
    f.size = 8.25f;
    f.bold = f.italic = f.strikethrough = f.underline = true;
    c.setFont(f);
    return c;
}

// The template address check means both charts must refer to the same catalog entry. Templates
// that are only equal would not pass.
void expectSameChart(const ChartModel& a, const ChartModel& b)
{
    const ChartTemplate& t = a.chartTemplate();
    ASSERT_EQ(&t, &b.chartTemplate());
    // Texts are compared only at the indices each array lists, so arrays starting at 0 and at 1
    // are both covered.
    for (size_t id = 0; id < t.arrays.size(); ++id)
        for (int i : t.arrays[id].indices)
            ASSERT_EQ(a.text(static_cast<int>(id), i), b.text(static_cast<int>(id), i)) << t.arrays[id].name << i;
    for (int d = 0; d < kDetailCount; ++d)
        EXPECT_EQ(a.detail(static_cast<Detail>(d)), b.detail(static_cast<Detail>(d)));
    EXPECT_EQ(a.started(), b.started());
    EXPECT_EQ(a.trackGames(), b.trackGames());
    EXPECT_EQ(a.tableCount(), b.tableCount());
    EXPECT_EQ(a.colours(), b.colours());
    EXPECT_EQ(a.font(), b.font());
}

// The 156 lines of a 16-player single-elimination file, with recognisable values.
std::vector<std::string> exampleLines()
{
    // The header in file order: version, board type, template player count, Players detail, name,
    // director, date, entry fee, purse, started, Track Games and table count. "se" with "16"
    // selects frm16se.
    std::vector<std::string> l = {"2.0",        "se",    "16",    "9",    "Winter Cup", "Ann Director",
                                  "2026-01-31", "10.00", "90.00", "True", "1",          "3"};
    // The nine colour lines fill l[12] to l[20]. Six font lines follow in the order bold, italic,
    // face, size, strikethrough, underline, matching the indices the failure cases edit.
    for (int c : {16777215, 0, 255, 65280, 16711680, 12345, 54321, 8421504, 4210752})
        l.push_back(std::to_string(c));
    for (const char* f : {"True", "False", "DejaVu Serif", "9.5", "False", "True"})
        l.push_back(f);
    // Forty-five empty reserved lines take the header to 72 lines, so the slot lines start at
    // index 72.
    l.insert(l.end(), 45, "");
    // The slot lines have the form name=index=text: 4 + 4 + 16 + 15 + 15 + 30 = 84 of them. Added
    // to the 72 before, that gives the 156 lines the layout test expects.
    for (int i = 1; i <= 4; ++i)
        l.push_back("txtPlayerFinish=" + std::to_string(i) + "=" + (i == 1 ? "Champ" : ""));
    for (int i = 1; i <= 4; ++i)
        l.push_back("txtPayout=" + std::to_string(i) + "=" + (i == 1 ? "50.00" : "0.00"));
    // Odd seats get P1, P3 and so on; even seats get the lowercase "bye".
    for (int i = 1; i <= 16; ++i)
        l.push_back("lblMain=" + std::to_string(i) + "=" + (i % 2 ? "P" + std::to_string(i) : "bye"));
    const int sizes[] = {8, 4, 2, 1};
    for (int r = 1; r <= 4; ++r)
        for (int i = 1; i <= sizes[r - 1]; ++i)
            l.push_back("lblWinner" + std::to_string(r) + "=" + std::to_string(i) + "=" + (r == 4 ? "Champ" : ""));
    // lblTables and lblRaceNumber are indexed from 0, the other arrays from 1. "*@*" and "?" are
    // the texts a fresh chart writes for them.
    for (int i = 0; i <= 14; ++i)
        l.push_back("lblTables=" + std::to_string(i) + "=" + (i == 3 ? "Table 2" : "*@*"));
    for (int i = 0; i <= 29; ++i)
        l.push_back("lblRaceNumber=" + std::to_string(i) + "=" + (i == 0 ? "5" : "?"));
    return l;
}

// This layout has no version line, no colour lines and no reserved block; it starts with the board
// type, and its font size uses a comma. The test reading it expects template colours and an
// older-layout flag.
std::vector<std::string> olderLayoutLines()
{
    std::vector<std::string> l = {"de",   "32",    "20",    "Old Open", "Dir",  "1999-05-01", "5",    "100",
                                  "True", "False", "False", "Arial",    "8,25", "False",      "False"};
    l.push_back("lblMain=1=Oldtimer");
    l.push_back("lblLoser9=1=Survivor");
    return l;
}

}  // namespace

// For every catalog template, write then read then write must give identical bytes. hasChanged
// must find no change, and the current layout must never be reported as older.
TEST(TournamentFile, EveryTemplateRoundTripsToIdenticalBytes)
{
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        const ChartModel chart = busyChart(t);
        const std::string bytes = TournamentFile::write(chart);
        LoadResult back = TournamentFile::read(bytes);
        ASSERT_TRUE(back) << back.error.line << ": " << back.error.message;
        EXPECT_FALSE(back.olderLayout);
        expectSameChart(chart, *back.chart);
        EXPECT_EQ(TournamentFile::write(*back.chart), bytes);
        EXPECT_FALSE(TournamentFile::hasChanged(*back.chart, bytes));
    }
}

// A fresh frm16se chart fixes the layout. Indices 9 to 11 hold started, Track Games and table
// count, colours start at index 12, face and size sit at 23 and 24, and 45 empty reserved lines
// come before the slot arrays in writing order.
TEST(TournamentFile, WritesTheCurrentLayoutWithCrLfInWritingOrder)
{
    ChartModel chart(*TemplateCatalog::byName("frm16se"));
    const std::string bytes = TournamentFile::write(chart);
    const std::vector<std::string> lines = TournamentFile::lines(chart);
    ASSERT_EQ(lines.size(), 156u);
    EXPECT_EQ(bytes, join(lines));
    EXPECT_EQ(lines[0], "2.0");
    EXPECT_EQ(lines[9], "False");
    EXPECT_EQ(lines[10], "0");
    EXPECT_EQ(lines[11], "0");
    EXPECT_EQ(lines[12], "0");
    EXPECT_EQ(lines[13], "14737632");
    EXPECT_EQ(lines[23], "DejaVu Sans");
    EXPECT_EQ(lines[24], "7");
    for (int i = 27; i < 72; ++i)
        EXPECT_EQ(at(lines, i), "");
    EXPECT_EQ(lines[72], "txtPlayerFinish=1=");
    EXPECT_EQ(lines[76], "txtPayout=1=0.00");
    EXPECT_EQ(lines[80], "lblMain=1=");
    EXPECT_EQ(lines[96], "lblWinner1=1=");
    EXPECT_EQ(lines[110], "lblWinner4=1=");
    EXPECT_EQ(lines[111], "lblTables=0=*@*");
    EXPECT_EQ(lines[126], "lblRaceNumber=0=?");
    EXPECT_EQ(lines[155], "lblRaceNumber=29=?");
}

// Reads the example lines back and checks that each header line and a sample of slot lines landed
// in the matching field.
TEST(TournamentFile, ReadsTheExampleFileFieldByField)
{
    LoadResult r = TournamentFile::read(join(exampleLines()));
    ASSERT_TRUE(r) << r.error.message;
    const ChartModel& c = *r.chart;
    EXPECT_EQ(c.chartTemplate().name, "frm16se");
    EXPECT_EQ(c.detail(Detail::Players), "9");
    EXPECT_EQ(c.detail(Detail::TourneyName), "Winter Cup");
    EXPECT_EQ(c.detail(Detail::Director), "Ann Director");
    EXPECT_EQ(c.detail(Detail::Date), "2026-01-31");
    EXPECT_EQ(c.detail(Detail::EntryFee), "10.00");
    EXPECT_EQ(c.detail(Detail::Purse), "90.00");
    EXPECT_TRUE(c.started());
    EXPECT_EQ(c.statusText(), "Tournament Started");
    EXPECT_TRUE(c.trackGames());
    EXPECT_TRUE(c.gamesVisible(29));
    EXPECT_EQ(c.tableCount(), 3);
    EXPECT_EQ(c.colours(), (ColourSet{16777215, 0, 255, 65280, 16711680, 12345, 54321, 8421504, 4210752}));
    EXPECT_TRUE(c.font().bold);
    EXPECT_FALSE(c.font().italic);
    EXPECT_EQ(c.font().face, "DejaVu Serif");
    EXPECT_FLOAT_EQ(c.font().size, 9.5f);
    EXPECT_FALSE(c.font().strikethrough);
    EXPECT_TRUE(c.font().underline);
    EXPECT_EQ(c.slotText("txtPlayerFinish", 1), "Champ");
    EXPECT_EQ(c.slotText("txtPayout", 1), "50.00");
    EXPECT_EQ(c.slotText("lblMain", 1), "P1");
    EXPECT_EQ(c.slotText("lblMain", 16), "bye");
    EXPECT_EQ(c.slotText("lblWinner4", 1), "Champ");
    EXPECT_EQ(c.slotText("lblTables", 3), "Table 2");
    EXPECT_EQ(c.slotText("lblRaceNumber", 0), "5");
    EXPECT_EQ(c.tableDesc(), "Table");  // not stored
    // The example's bytes are exactly what this chart writes, so nothing counts as changed.
    EXPECT_FALSE(TournamentFile::hasChanged(c, join(exampleLines())));
}

TEST(TournamentFile, FailuresNameTheirLineAndReturnNoChart)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> edit;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"empty file", [](auto& l) { l.clear(); }, 1, "ends"},
        {"header cut short", [](auto& l) { l.resize(20); }, 21, "ends"},
        {"cut inside the reserved lines", [](auto& l) { l.resize(50); }, 51, "reserved"},
        {"unknown template", [](auto& l) { l[2] = "24"; }, 3, "name no chart template"},
        {"unknown board type", [](auto& l) { l[1] = "xe"; }, 2, "board type \"xe\" is none of se, de and ms"},
        {"board type and count that name no template",
         [](auto& l) {
             // "ms" is a known board type, but the catalog has no 64-player template for it, so
             // the fault is reported on the count line.
             l[1] = "ms";
             l[2] = "64";
         },
         3, "board type \"ms\" and player count \"64\" name no chart template"},
        {"Track Games yes", [](auto& l) { l[10] = "yes"; }, 11, "Track Games"},
        {"Track Games 2", [](auto& l) { l[10] = "2"; }, 11, "Track Games"},
        {"table count 401", [](auto& l) { l[11] = "401"; }, 12, "table count"},
        {"table count -1", [](auto& l) { l[11] = "-1"; }, 12, "table count"},
        {"colour out of range", [](auto& l) { l[14] = "16777216"; }, 15, "colour"},
        {"colour not a number", [](auto& l) { l[20] = "red"; }, 21, "colour"},
        {"bold flag", [](auto& l) { l[21] = "maybe"; }, 22, "bold"},
        {"underline flag", [](auto& l) { l[26] = "1.5"; }, 27, "underline"},
        {"font size", [](auto& l) { l[24] = "big"; }, 25, "font size"},
        {"font size zero", [](auto& l) { l[24] = "0"; }, 25, "font size"},
        {"slot line without =", [](auto& l) { l[80] = "lblMain"; }, 81, "name=index=text"},
        {"slot line with one =", [](auto& l) { l[80] = "lblMain=1"; }, 81, "name=index=text"},
        {"index not a number", [](auto& l) { l[80] = "lblMain=one=P1"; }, 81, "index"},
        {"negative index", [](auto& l) { l[80] = "lblMain=-1=P1"; }, 81, "index"},
        {"unknown array", [](auto& l) { l[80] = "lblLoser1=1=P1"; }, 81, "lblLoser1"},
        {"index the template lacks", [](auto& l) { l[80] = "lblMain=17=P1"; }, 81, "lblMain(17)"},
        {"gap in an index set", [](auto& l) { l.push_back("lblTables=15=*@*"); }, 157, "lblTables(15)"},
        {"array that is never saved", [](auto& l) { l[80] = "lblDesc=0=Hacked"; }, 81, "lblDesc"},
        {"blank line among the slots", [](auto& l) { l.insert(l.begin() + 100, ""); }, 101, "name=index=text"},
    };
    // Each case edits a fresh copy of the example, so edits never accumulate between cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = exampleLines();
        c.edit(lines);
        const LoadResult r = TournamentFile::read(join(lines));
        EXPECT_FALSE(r);
        EXPECT_EQ(r.chart, nullptr);
        EXPECT_EQ(r.error.line, c.line);
        EXPECT_NE(r.error.message.find(c.message), std::string::npos) << r.error.message;
    }
}

TEST(TournamentFile, LenientWhereTheFormatIsLenient)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> edit;
        std::function<void(const ChartModel&)> check;
    };
    const Case cases[] = {
        {"started line other than True", [](auto& l) { l[9] = "true"; },
         [](const ChartModel& c) {
             EXPECT_FALSE(c.started());
             EXPECT_EQ(c.statusText(), "Tourney Not Started");
         }},
        {"flags in any case or as numbers",
         [](auto& l) {
             // Font flags parse in any letter case and as numbers: "-1" reads true and "0" reads
             // false.
             l[21] = "FALSE";
             l[22] = "-1";
             l[25] = "tRuE";
             l[26] = "0";
         },
         [](const ChartModel& c) {
             EXPECT_FALSE(c.font().bold);
             EXPECT_TRUE(c.font().italic);
             EXPECT_TRUE(c.font().strikethrough);
             EXPECT_FALSE(c.font().underline);
         }},
        {"font size with a comma", [](auto& l) { l[24] = "8,25"; },
         [](const ChartModel& c) { EXPECT_FLOAT_EQ(c.font().size, 8.25f); }},
        {"empty face keeps the template font even with odd flags",
         [](auto& l) {
             l[23] = "";
             l[21] = "??";
         },
         [](const ChartModel& c) { EXPECT_EQ(c.font(), ChartFont{}); }},
        {"missing slot lines keep initial texts", [](auto& l) { l.resize(100); },
         [](const ChartModel& c) {
             // resize(100) keeps only the first 28 slot lines. lblMain(1), which sits among them,
             // keeps "P1"; lblTables(14), which falls outside, keeps its initial "*@*".
             EXPECT_EQ(c.slotText("lblTables", 14), "*@*");
             EXPECT_EQ(c.slotText("lblMain", 1), "P1");
         }},
        {"a slot named twice takes the later text", [](auto& l) { l.push_back("lblMain=1=Later"); },
         [](const ChartModel& c) { EXPECT_EQ(c.slotText("lblMain", 1), "Later"); }},
        {"= inside a name and an empty text",
         [](auto& l) {
             // Only the first two '=' split the line, so "A=B" is the text, and nothing after the
             // last '=' means an empty text.
             l[80] = "lblMain=1=A=B";
             l[82] = "lblMain=3=";
         },
         [](const ChartModel& c) {
             EXPECT_EQ(c.slotText("lblMain", 1), "A=B");
             EXPECT_EQ(c.slotText("lblMain", 3), "");
         }},
        {"slot lines in another order", [](auto& l) { std::reverse(l.begin() + 72, l.end()); },
         [](const ChartModel& c) {
             // Reversing from index 72 to the end reorders only the slot lines; the header and
             // reserved lines stay in place.
             EXPECT_EQ(c.slotText("lblRaceNumber", 0), "5");
             EXPECT_EQ(c.slotText("lblMain", 15), "P15");
         }},
        {"reserved lines holding text", [](auto& l) { l[30] = "anything at all"; },
         [](const ChartModel& c) { EXPECT_EQ(c.slotText("lblMain", 1), "P1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = exampleLines();
        c.edit(lines);
        const LoadResult r = TournamentFile::read(join(lines));
        ASSERT_TRUE(r) << r.error.line << ": " << r.error.message;
        c.check(*r.chart);
    }
}

TEST(TournamentFile, LfOnlyAndMissingLastLineEndAreRead)
{
    // The LF-only copy must read as well as the CRLF one.
    const std::string lf = join(exampleLines(), "\n");
    ASSERT_TRUE(TournamentFile::read(lf));
    std::string noLastEol = join(exampleLines());
    // Dropping two bytes removes the final CRLF, yet the last slot line still gets its text.
    noLastEol.resize(noLastEol.size() - 2);
    const LoadResult r = TournamentFile::read(noLastEol);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.chart->slotText("lblRaceNumber", 29), "?");
}

TEST(TournamentFile, OlderLayoutOpensWithTemplateColoursAndCountsAsChanged)
{
    const std::string bytes = join(olderLayoutLines());
    // The older layout reads with olderLayout set. hasChanged reports a change against these bytes
    // because the current writer produces different lines, and after saving, the file starts with
    // the version line and matches again.
    const LoadResult r = TournamentFile::read(bytes);
    ASSERT_TRUE(r) << r.error.message;
    EXPECT_TRUE(r.olderLayout);
    const ChartModel& c = *r.chart;
    EXPECT_EQ(c.chartTemplate().name, "frm32de");
    EXPECT_EQ(c.detail(Detail::Players), "20");
    EXPECT_EQ(c.detail(Detail::Purse), "100");
    EXPECT_TRUE(c.started());
    EXPECT_EQ(c.colours(), kNewChartColours);
    EXPECT_EQ(c.highlightColour(), 255);
    EXPECT_FALSE(c.trackGames());
    EXPECT_EQ(c.tableCount(), 0);
    EXPECT_EQ(c.font().face, "Arial");
    EXPECT_FLOAT_EQ(c.font().size, 8.25f);
    EXPECT_EQ(c.slotText("lblLoser9", 1), "Survivor");
    EXPECT_TRUE(TournamentFile::hasChanged(c, bytes));
    // Saving writes the current layout, which then matches.
    const std::string saved = TournamentFile::write(c);
    EXPECT_EQ(saved.substr(0, 5), "2.0\r\n");
    EXPECT_FALSE(TournamentFile::hasChanged(c, saved));
}

TEST(TournamentFile, VersionLineMustMatchExactly)
{
    for (const char* first : {"2.0 ", "2.00", "2.0\t"}) {
        SCOPED_TRACE(first);
        std::vector<std::string> lines = exampleLines();
        lines[0] = first;
        const LoadResult r = TournamentFile::read(join(lines));
        EXPECT_FALSE(r);
        EXPECT_EQ(r.error.line, 1);
        EXPECT_NE(r.error.message.find("neither the version 2.0"), std::string::npos) << r.error.message;
    }
}

TEST(TournamentFile, EncodingKeepsEveryCharacter)
{
    // Text that fits Windows-1252 is written in it. Once one character does not fit (the text set
    // into slot 2), the whole file switches to UTF-8, including slot 1's text.
    ChartModel c(*TemplateCatalog::byName("frm16se"));
    c.setText(c.chartTemplate().idMain, 1, "Zoë €");
    std::string bytes = TournamentFile::write(c);
    EXPECT_NE(bytes.find("lblMain=1=Zo\xEB \x80\r\n"), std::string::npos) << "fits Windows-1252";
    EXPECT_EQ(TournamentFile::read(bytes).chart->slotText("lblMain", 1), "Zoë €");

    c.setText(c.chartTemplate().idMain, 2, "日本");
    bytes = TournamentFile::write(c);
    EXPECT_NE(bytes.find("lblMain=1=Zoë €\r\n"), std::string::npos) << "falls back to UTF-8";
    EXPECT_EQ(TournamentFile::read(bytes).chart->slotText("lblMain", 2), "日本");

    // Windows-1252 text whose bytes would also be valid UTF-8 must not change on reading.
    ChartModel d(*TemplateCatalog::byName("frm16se"));
    d.setText(d.chartTemplate().idMain, 1, "Ã©");
    EXPECT_EQ(TournamentFile::read(TournamentFile::write(d)).chart->slotText("lblMain", 1), "Ã©");
}

TEST(TournamentFile, FontSizeFollowsTheDecimalSeparator)
{
    struct Case {
        float size;
        char sep;
        const char* text;
    };
    for (const Case& c : {Case{8.25f, '.', "8.25"}, Case{8.25f, ',', "8,25"}, Case{12.0f, ',', "12"},
                          Case{7.8f, '.', "7.8"}, Case{10.12345f, '.', "10.1235"}}) {
        EXPECT_EQ(TournamentFile::formatFontSize(c.size, c.sep), c.text);
    }
    ChartModel chart(*TemplateCatalog::byName("frm32ms"));
    ChartFont f;
    f.size = 8.25f;
    chart.setFont(f);
    // write's optional second argument chooses the separator. The two files differ, yet neither
    // counts as changed, so a file saved under either separator matches the chart.
    const std::string comma = TournamentFile::write(chart, ',');
    const std::string point = TournamentFile::write(chart, '.');
    EXPECT_NE(comma, point);
    EXPECT_FALSE(TournamentFile::hasChanged(chart, comma));
    EXPECT_FALSE(TournamentFile::hasChanged(chart, point));
    EXPECT_FLOAT_EQ(TournamentFile::read(comma).chart->font().size, 8.25f);
}

// Each case writes a fresh frm16de chart, applies one change and asks hasChanged. The table
// description, highlights and setMatches are not in the file and count as no change; slot texts,
// details, started, colours, Track Games, table count and each part of the font do count.
TEST(TournamentFile, UnsavedChangesTest)
{
    const ChartTemplate& t = *TemplateCatalog::byName("frm16de");
    struct Case {
        const char* what;
        std::function<void(ChartModel&)> change;
        bool changed;
    };
    const Case cases[] = {
        {"nothing", [](ChartModel&) {}, false},
        {"location description is not stored", [](ChartModel& c) { c.setTableDesc("Court"); }, false},
        {"highlights are not stored", [](ChartModel& c) { c.setHighlight("lblMain", 1, true); }, false},
        {"playable count is not stored", [](ChartModel& c) { c.setMatches(5); }, false},
        {"slot text", [](ChartModel& c) { c.setSlotText("lblLoser7", 1, "X"); }, true},
        {"games label", [](ChartModel& c) { c.setSlotText("lblRaceNumber", 59, "3"); }, true},
        {"event detail", [](ChartModel& c) { c.setDetail(Detail::Purse, "1"); }, true},
        {"started", [](ChartModel& c) { c.markStarted(); }, true},
        {"colour",
         [](ChartModel& c) {
             auto s = c.colours();
             s[8] = 1;
             c.setColours(s);
         },
         true},
        {"Track Games", [](ChartModel& c) { c.setTrackGames(true); }, true},
        {"table count", [](ChartModel& c) { c.setTableCount(4); }, true},
        {"font size alone",
         [](ChartModel& c) {
             auto f = c.font();
             f.size = 9;
             c.setFont(f);
         },
         true},
        {"font face alone",
         [](ChartModel& c) {
             auto f = c.font();
             f.face = "Serif";
             c.setFont(f);
         },
         true},
        {"font flag alone",
         [](ChartModel& c) {
             auto f = c.font();
             f.underline = true;
             c.setFont(f);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartModel chart(t);
        const std::string saved = TournamentFile::write(chart);
        c.change(chart);
        EXPECT_EQ(TournamentFile::hasChanged(chart, saved), c.changed);
    }

    // A file one line short counts as changed. A line after the last expected one is ignored. Two
    // swapped slot lines count as changed even though every value is the same, and an empty file
    // counts as changed.
    ChartModel chart(t);
    std::vector<std::string> lines = TournamentFile::lines(chart);
    EXPECT_TRUE(TournamentFile::hasChanged(chart, join({lines.begin(), lines.end() - 1}))) << "file ends early";
    lines.push_back("lblMain=1=trailing line");
    EXPECT_FALSE(TournamentFile::hasChanged(chart, join(lines))) << "lines after the last expected are not read";
    lines.pop_back();
    std::swap(lines[80], lines[81]);
    EXPECT_TRUE(TournamentFile::hasChanged(chart, join(lines))) << "other order counts as changed";
    EXPECT_TRUE(TournamentFile::hasChanged(chart, "")) << "empty file";
}

namespace {

TEST(TournamentFile, WithdrawalsLiveInTheReservedLines)
{
    // Withdrawals are written as "withdrawn=name" into the first reserved lines after
    // kHeaderLines, in the order given, without changing the line count or any other line. Only
    // the first '=' belongs to the key, so "A=B" survives.
    const ChartTemplate& t = *TemplateCatalog::byName("frm16de");
    ChartModel c(t);
    c.markStarted();
    const std::vector<std::string> before = TournamentFile::lines(c);
    c.setWithdrawn({"Ann Lee", "A=B"});
    const std::vector<std::string> lines = TournamentFile::lines(c);
    ASSERT_EQ(lines.size(), before.size());
    EXPECT_EQ(lines[kHeaderLines], "withdrawn=Ann Lee");
    EXPECT_EQ(lines[kHeaderLines + 1], "withdrawn=A=B");
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i != kHeaderLines && i != kHeaderLines + 1) {
            EXPECT_EQ(lines[i], before[i]) << "line " << i + 1;
        }
    }

    const std::string bytes = join(lines);
    const LoadResult back = TournamentFile::read(bytes);
    ASSERT_TRUE(back) << back.error.message;
    EXPECT_EQ(back.chart->withdrawn(), c.withdrawn());
    EXPECT_FALSE(TournamentFile::hasChanged(c, bytes));

    // The unsaved-changes test sees a withdrawal, and reads past text it does not know there.
    ChartModel other(t);
    other.markStarted();
    // A chart without withdrawals counts as changed against this file.
    EXPECT_TRUE(TournamentFile::hasChanged(other, bytes));
    std::vector<std::string> foreign = before;
    // A reserved line holding unknown text is passed over by both hasChanged and read, and yields
    // no withdrawal.
    foreign[kHeaderLines + 3] = "something else";
    EXPECT_FALSE(TournamentFile::hasChanged(other, join(foreign)));
    const LoadResult plain = TournamentFile::read(join(foreign));
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain.chart->withdrawn().empty());
}

}  // namespace
