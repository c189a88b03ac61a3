// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/tournamentfile.h"

#include "engine/indexing.h"
#include "engine/templatecatalog.h"
#include "persistence/quoted.h"
#include "persistence/textcodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quillon {
namespace {

// The first line of the current layout. readTemplate tells the two layouts apart by exact equality
// with this text.
constexpr std::string_view kVersion = "2.0";
constexpr int kMaxTables = 400;
// The largest value that fits in 24 bits, which is 2^24 - 1; readSettings rejects colours above
// it.
constexpr std::int32_t kMaxColour = 16777215;
constexpr float kMaxFontSize = 1000.0f;

// Values never hold line breaks; one that somehow does must not split the file's lines.
std::string oneLine(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

std::string flagText(bool b) { return b ? "True" : "False"; }

// Splits at LF and drops one trailing CR, so CR LF and LF files read alike. "a\r\nb\n" gives "a"
// and "b": a final line break adds no empty line, and empty text gives no lines. The views point
// into text, which must outlive them.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> out;
    // Counted first: an oversized file would otherwise spend its time regrowing the list.
    out.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        const bool last = end == std::string_view::npos;
        if (last)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        out.push_back(line);
        pos = end + 1;
    }
    return out;
}

// Accepts ASCII digits only, with a leading minus when allowSign is set. Plus signs, spaces, an
// empty string and a lone "-" give nullopt. The 12-character cap keeps the value far inside long
// long, so from_chars cannot overflow.
std::optional<long long> wholeNumber(std::string_view s, bool allowSign = false)
{
    if (s.empty() || s.size() > 12)
        return std::nullopt;
    size_t i = 0;
    if (allowSign && s[0] == '-')
        i = 1;
    if (i == s.size())
        return std::nullopt;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9')
            return std::nullopt;
    long long v = 0;
    // The result of from_chars is not checked because every character was already confirmed to be
    // a digit.
    std::from_chars(s.data() + i, s.data() + s.size(), v);
    return i ? -v : v;
}

// Writes one name=index=text line per position of every saved array. The index is the number the
// array stores at that position, not the position itself. Unsaved arrays are skipped, and
// readSlots refuses lines that name them.
void writeSlotLines(const ChartModel& chart, std::vector<std::string>& out)
{
    const ChartTemplate& t = chart.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (!a.saved)
            continue;
        for (size_t pos = 0; pos < a.indices.size(); ++pos) {
            std::string line = a.name;
            line += '=';
            line += std::to_string(a.indices[pos]);
            line += '=';
            line += oneLine(chart.textAt(static_cast<int>(id), static_cast<int>(pos)));
            out.push_back(std::move(line));
        }
    }
}

bool isBoardType(std::string_view text)
{
    const auto& all = TemplateCatalog::all();
    return std::any_of(all.begin(), all.end(), [text](const ChartTemplate& t) { return t.boardType == text; });
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Editors that save UTF-8 with a byte order mark put it before the version line; it says
// what the bytes are and is no part of the text.
std::string_view withoutBom(std::string_view bytes)
{
    // Only the UTF-8 mark is stripped here; read rejects UTF-16 marks before this runs.
    if (bytes.starts_with(kUtf8Bom))
        bytes.remove_prefix(kUtf8Bom.size());
    return bytes;
}

bool startsUtf16(std::string_view bytes) { return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"); }

// Walks the lines in order with one cursor. Each read step consumes its lines and returns false
// once fail has stored the error in m_result, and run stops at the first false. The lines are
// views, so the text they point into must stay alive while run executes.
class Reader {
public:
    explicit Reader(std::vector<std::string_view> lines) : m_lines(std::move(lines)) {}

    LoadResult run();

private:
    bool next(std::string_view& line, const char* what)
    {
        // The reported line is the 1-based number of the line that is missing.
        if (m_pos >= m_lines.size())
            return fail(static_cast<int>(m_pos) + 1, std::string("the file ends where ") + what + " should be");
        line = m_lines[m_pos++];
        return true;
    }
    bool fail(int line, std::string message)
    {
        m_result.error = {line, std::move(message)};
        return false;
    }
    // m_pos has already moved past the line just read, so it equals that line's 1-based number.
    int lineNo() const { return static_cast<int>(m_pos); }  // of the line just read
    const ChartTemplate* readTemplate(bool& current);
    bool readDetails(ChartModel& chart);
    bool readSettings(ChartModel& chart);
    bool readFont(ChartModel& chart);
    bool readReserved(ChartModel& chart);
    bool readSlots(ChartModel& chart);

    std::vector<std::string_view> m_lines;
    size_t m_pos = 0;
    LoadResult m_result;
};

bool Reader::readFont(ChartModel& chart)
{
    std::string_view text[6];
    static const char* const names[6] = {
        "the font's bold flag", "the font's italic flag",        "the font name",
        "the font size",        "the font's strikethrough flag", "the font's underline flag"};
    // Holds the number of the first font line, so each error can point at first plus that field's
    // offset; the size, for example, is first + 3.
    int first = 0;
    // All six lines are consumed even when the face turns out empty, so the slot lines that follow
    // start in the right place.
    for (int i = 0; i < 6; ++i) {
        if (!next(text[i], names[i]))
            return false;
        if (i == 0)
            first = lineNo();
    }
    // Returns before any flag or size is checked, so those lines are not validated when the face
    // is empty.
    if (text[2].empty())
        return true;  // no face: the chart keeps its template font
    ChartFont font;
    font.face = std::string(text[2]);
    std::optional<bool> flags[4];
    // Positions of the four flags among the six font lines: bold 0, italic 1, strikethrough 4 and
    // underline 5. flags[k] follows this order in the assignments below.
    const int flagLine[4] = {0, 1, 4, 5};
    for (int k = 0; k < 4; ++k) {
        flags[k] = TournamentFile::parseFlag(text[flagLine[k]]);
        if (!flags[k])
            return fail(first + flagLine[k],
                        std::string(names[flagLine[k]]) + " " + quoteForMessage(text[flagLine[k]]) +
                            " is neither True nor False");
    }
    const std::optional<float> size = TournamentFile::parseFontSize(text[3]);
    if (!size)
        return fail(first + 3, "the font size " + quoteForMessage(text[3]) + " is not a usable number");
    font.bold = *flags[0];
    font.italic = *flags[1];
    font.strikethrough = *flags[2];
    font.underline = *flags[3];
    font.size = *size;
    chart.setFont(font);
    return true;
}

// Consumes every remaining line to the end of the file. Any line that does not split as a slot
// line fails the load, and this includes an empty line.
bool Reader::readSlots(ChartModel& chart)
{
    const ChartTemplate& t = chart.chartTemplate();
    while (m_pos < m_lines.size()) {
        const std::string_view line = m_lines[m_pos++];
        std::string problem;
        const auto slot = TournamentFile::splitSlotLine(line, &problem);
        if (!slot)
            return fail(lineNo(), problem);
        const int id = t.arrayId(slot->array);
        // Only saved arrays are accepted, matching writeSlotLines, which writes nothing else.
        if (id < 0 || !t.array(id).saved)
            return fail(lineNo(), "this chart has no slot array " + quoteForMessage(slot->array));
        if (!t.array(id).has(slot->index))
            return fail(lineNo(),
                        "this chart has no slot " +
                            quoteForMessage(std::string(slot->array) + "(" + std::to_string(slot->index) + ")"));
        chart.setText(id, slot->index, std::string(slot->text));
    }
    return true;
}

// The order of the steps follows the file. The template comes first, then the details, the
// settings, the font, the reserved lines and the slots. The settings and reserved steps run only
// for the current layout, because the older layout lacks those lines.
LoadResult Reader::run()
{
    bool current = false;
    const ChartTemplate* tmpl = readTemplate(current);
    // On failure, m_result carries the error and its chart stays null.
    if (!tmpl)
        return std::move(m_result);
    auto chart = std::make_unique<ChartModel>(*tmpl);
    if (!readDetails(*chart))
        return std::move(m_result);
    if (current && !readSettings(*chart))
        return std::move(m_result);
    if (!readFont(*chart))
        return std::move(m_result);
    if (current && !readReserved(*chart))
        return std::move(m_result);
    if (!readSlots(*chart))
        return std::move(m_result);
    // The chart is handed over only after every part has been read.
    m_result.chart = std::move(chart);
    return std::move(m_result);
}

// The version (current layout only), board type and player count; the template they name.
const ChartTemplate* Reader::readTemplate(bool& current)
{
    std::string_view line;
    if (!next(line, "the version or board type"))
        return nullptr;
    // A current-layout file opens with the version line, while an older one opens directly with
    // the board type.
    current = line == kVersion;
    m_result.olderLayout = !current;
    if (!current && !isBoardType(line)) {
        // Not the start of either layout: most likely no tournament file at all.
        fail(1,
             "the first line " + quoteForMessage(line) + " is neither the version " + std::string(kVersion) +
                 " of a tournament file nor the board type (se, de or ms) of an older one");
        return nullptr;
    }
    std::string_view board = line;
    if (current && !next(board, "the board type"))
        return nullptr;
    std::string_view players;
    if (!next(players, "the player count"))
        return nullptr;
    // The template name joins the two lines; player count "16" and board "de" give "frm16de".
    const std::string name = "frm" + std::string(players) + std::string(board);
    const ChartTemplate* tmpl = TemplateCatalog::byName(name);
    if (tmpl)
        return tmpl;
    // Separates an unknown board type from a known board type that has no template for this player
    // count.
    if (!isBoardType(board))
        fail(2, "the board type " + quoteForMessage(board) + " is none of se, de and ms");
    else
        fail(lineNo(),
             "board type " + quoteForMessage(board) + " and player count " + quoteForMessage(players) +
                 " name no chart template");
    return nullptr;
}

bool Reader::readDetails(ChartModel& chart)
{
    static const char* const detailNames[kDetailCount] = {
        "the number of players", "the tournament name", "the director", "the date", "the entry fee", "the purse"};
    std::string_view line;
    // The detail lines are stored exactly as they are, with no checking.
    for (int d = 0; d < kDetailCount; ++d) {
        if (!next(line, detailNames[d]))
            return false;
        chart.setDetail(static_cast<Detail>(d), std::string(line));
    }
    if (!next(line, "the started flag"))
        return false;
    // Only exactly "True" starts the chart; any other text leaves it not started.
    if (line == "True")
        chart.markStarted();
    return true;
}

// Track Games, the table count and the colours, which the older layout lacks.
bool Reader::readSettings(ChartModel& chart)
{
    std::string_view line;
    if (!next(line, "the Track Games switch"))
        return false;
    // Only the exact text "0" or "1" is accepted; "True" or " 1" fail.
    if (line != "0" && line != "1")
        return fail(lineNo(), "the Track Games switch " + quoteForMessage(line) + " is neither 0 nor 1");
    chart.setTrackGames(line == "1");
    if (!next(line, "the table count"))
        return false;
    // No sign is allowed, so a negative count fails along with anything above kMaxTables.
    const auto tables = wholeNumber(line);
    if (!tables || *tables > kMaxTables)
        return fail(lineNo(), "the table count " + quoteForMessage(line) + " is not a whole number from 0 to 400");
    chart.setTableCount(static_cast<int>(*tables));
    ColourSet colours{};
    // Nine colour lines follow, and each must be a whole number from 0 to kMaxColour.
    for (int c = 0; c < 9; ++c) {
        if (!next(line, "a chart colour"))
            return false;
        const auto v = wholeNumber(line);
        if (!v || *v > kMaxColour)
            return fail(lineNo(), "the colour " + quoteForMessage(line) + " is not a whole number from 0 to 16777215");
        at(colours, c) = static_cast<std::int32_t>(*v);
    }
    chart.setColours(colours);
    return true;
}

// The reserved lines of the current layout; one kind holds a withdrawn player's name.
bool Reader::readReserved(ChartModel& chart)
{
    std::vector<std::string> withdrawn;
    std::string_view line;
    // All kReservedLines lines are consumed. Only those starting with kWithdrawnKey are kept, in
    // file order, and the rest are ignored.
    for (int i = 0; i < kReservedLines; ++i) {
        if (!next(line, "a reserved line"))
            return false;
        if (line.starts_with(kWithdrawnKey))
            withdrawn.emplace_back(line.substr(kWithdrawnKey.size()));
    }
    chart.setWithdrawn(std::move(withdrawn));
    return true;
}

}  // namespace

// Prints four decimals, then trims trailing zeros and a bare dot. The separator is replaced only
// when a fraction remains. For example, 8.25 with ',' goes "8.2500" → "8.25" → "8,25", and 12 goes
// "12.0000" → "12".
std::string TournamentFile::formatFontSize(float size, char decimalSeparator)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(size));
    std::string s(buf);
    const size_t dot = s.find('.');
    if (dot != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
        else
            s[dot] = decimalSeparator;
    }
    return s;
}

std::optional<float> TournamentFile::parseFontSize(std::string_view text)
{
    // Either separator is taken, so a file from a machine with other regional settings opens.
    if (text.empty() || text.size() > 32)
        return std::nullopt;
    std::string s(text);
    int separators = 0;
    int digits = 0;
    // Allows only digits and at most one ',' or '.'. The separator is normalised to '.', so signs,
    // exponents and spaces are rejected.
    for (char& c : s) {
        if (c == ',' || c == '.') {
            c = '.';
            ++separators;
        } else if (c >= '0' && c <= '9') {
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (separators > 1 || digits == 0)
        return std::nullopt;
    float v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must parse, and the value must be above 0 and no more than kMaxFontSize.
    if (ec != std::errc() || ptr != s.data() + s.size() || !(v > 0.0f) || v > kMaxFontSize)
        return std::nullopt;
    // A size too small to write as anything but "0" would give a file that no longer opens.
    if (formatFontSize(v, '.') == "0")
        return std::nullopt;
    return v;
}

// Accepts true and false in any letter case, or a whole number with an optional minus sign, where
// any non-zero value is true. "-1" is true, "0" is false, and anything else gives nullopt.
std::optional<bool> TournamentFile::parseFlag(std::string_view text)
{
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return out;
    };
    const std::string l = lower(text);
    if (l == "true")
        return true;
    if (l == "false")
        return false;
    if (const auto n = wholeNumber(text, true))
        return *n != 0;
    return std::nullopt;
}

// Splits at the first two '=' signs, so the text may hold more of them: "abc=3=x=y" gives array
// "abc", index 3 and text "x=y". The array name may be empty, and the index must be from 0 to
// 1000000. The parts are views into line.
std::optional<TournamentFile::SlotLine> TournamentFile::splitSlotLine(std::string_view line, std::string* problem)
{
    const size_t first = line.find('=');
    const size_t second = first == std::string_view::npos ? first : line.find('=', first + 1);
    if (second == std::string_view::npos) {
        if (problem)
            *problem = "the line " + quoteForMessage(line) + " is no slot line of the form name=index=text";
        return std::nullopt;
    }
    SlotLine out;
    out.array = line.substr(0, first);
    const std::string_view index = line.substr(first + 1, second - first - 1);
    const auto n = wholeNumber(index);
    if (!n || *n > 1000000) {
        if (problem)
            *problem = "the slot index " + quoteForMessage(index) + " is not a whole number";
        return std::nullopt;
    }
    out.index = static_cast<int>(*n);
    out.text = line.substr(second + 1);
    return out;
}

std::vector<std::string> TournamentFile::lines(const ChartModel& chart, char decimalSeparator)
{
    std::vector<std::string> out;
    const ChartTemplate& t = chart.chartTemplate();
    // Room for the fixed lines plus a guess at the slot lines.
    out.reserve(static_cast<size_t>(kHeaderLines + kReservedLines) + 1400);
    // The header order here fixes the positions that readTemplate, readDetails, readSettings and
    // readFont expect. hasChanged also depends on the font starting at index 21.
    out.emplace_back(kVersion);
    out.push_back(t.boardType);
    out.push_back(std::to_string(t.playerCount));
    for (int d = 0; d < kDetailCount; ++d)
        out.push_back(oneLine(chart.detail(static_cast<Detail>(d))));
    out.push_back(flagText(chart.started()));
    out.emplace_back(chart.trackGames() ? "1" : "0");
    out.push_back(std::to_string(chart.tableCount()));
    for (std::int32_t c : chart.colours())
        out.push_back(std::to_string(c));
    const ChartFont& f = chart.font();
    out.push_back(flagText(f.bold));
    out.push_back(flagText(f.italic));
    out.push_back(oneLine(f.face));
    out.push_back(formatFontSize(f.size, decimalSeparator));
    out.push_back(flagText(f.strikethrough));
    out.push_back(flagText(f.underline));
    // Withdrawn players take the first reserved lines, one each; other readers skip them.
    for (const std::string& name : chart.withdrawn())
        if (out.size() < static_cast<size_t>(kHeaderLines + kReservedLines))
            out.push_back(std::string(kWithdrawnKey) + oneLine(name));
    // Pads the reserved block with empty lines, so the slot lines always start at kHeaderLines +
    // kReservedLines.
    out.resize(static_cast<size_t>(kHeaderLines + kReservedLines));
    writeSlotLines(chart, out);
    return out;
}

// Every line, the last included, ends in CR LF. encode then chooses Windows-1252 or UTF-8 for the
// whole text.
std::string TournamentFile::write(const ChartModel& chart, char decimalSeparator)
{
    std::string text;
    for (const std::string& line : lines(chart, decimalSeparator)) {
        text += line;
        text += "\r\n";
    }
    return textcodec::encode(text);
}

LoadResult TournamentFile::read(std::string_view bytes)
{
    // UTF-16 is rejected before the BOM check, since its bytes would otherwise be taken as
    // Windows-1252.
    if (startsUtf16(bytes)) {
        LoadResult result;
        result.error = {1,
                        "the file starts with a UTF-16 byte order mark: it is UTF-16 text, and a tournament "
                        "file is UTF-8 or Windows-1252 text"};
        return result;
    }
    bytes = withoutBom(bytes);
    // UTF-8 is read in place; only Windows-1252 needs a converted copy.
    if (textcodec::isValidUtf8(bytes))
        return Reader(splitLines(bytes)).run();
    // text stays alive until run returns, because the line views point into it.
    const std::string text = textcodec::decode(bytes);
    return Reader(splitLines(text)).run();
}

// Rebuilds the lines with '.' as the separator and compares them with the file. Lines before the
// font must match exactly, the font is compared as values, only the withdrawal lines of the
// reserved block count, and the slot lines must match exactly. Lines past the expected end are not
// compared.
bool TournamentFile::hasChanged(const ChartModel& chart, std::string_view fileBytes)
{
    const std::string text = textcodec::decode(withoutBom(fileBytes));
    const std::vector<std::string_view> stored = splitLines(text);
    // An older-layout file never matches: its seventh line after the details is a font flag
    // where the current layout has more header lines.
    if (stored.empty() || stored[0] != kVersion)
        return true;
    const std::vector<std::string> expected = lines(chart);
    if (stored.size() < expected.size())
        return true;
    // The font lines are 21 bold, 22 italic, 23 face, 24 size, 25 strikethrough and 26 underline.
    constexpr size_t fontFirst = 21;  // 0-based: line 22
    for (size_t i = 0; i < fontFirst; ++i)
        if (stored[i] != expected[i])
            return true;
    // Fonts compare as values: a file from another regional setting writes "8,25".
    const ChartFont& f = chart.font();
    const auto bold = parseFlag(stored[21]);
    const auto italic = parseFlag(stored[22]);
    const auto size = parseFontSize(stored[24]);
    const auto strike = parseFlag(stored[25]);
    const auto underline = parseFlag(stored[26]);
    if (!bold || !italic || !size || !strike || !underline)
        return true;
    // The face as written, so a name holding a line break compares as the file has it.
    if (*bold != f.bold || *italic != f.italic || stored[23] != expected[23] || *strike != f.strikethrough ||
        *underline != f.underline)
        return true;
    // Both sizes pass through the same formatting, so two floats that print alike count as equal.
    if (formatFontSize(*size, '.') != formatFontSize(f.size, '.'))
        return true;
    // Of the reserved lines only the withdrawals count; anything else there is not ours.
    std::vector<std::string_view> storedWithdrawn;
    // lines() writes the withdrawals first in the reserved block, so the stored ones are compared
    // in order against those lines.
    for (size_t i = kHeaderLines; i < static_cast<size_t>(kHeaderLines + kReservedLines); ++i)
        if (stored[i].starts_with(kWithdrawnKey))
            storedWithdrawn.push_back(stored[i]);
    if (storedWithdrawn.size() != chart.withdrawn().size())
        return true;
    for (size_t i = 0; i < storedWithdrawn.size(); ++i)
        if (storedWithdrawn[i] != expected[kHeaderLines + i])
            return true;
    // The slot lines must match their expected text exactly.
    for (size_t i = static_cast<size_t>(kHeaderLines + kReservedLines); i < expected.size(); ++i)
        if (stored[i] != expected[i])
            return true;
    return false;
}

}  // namespace quillon
