// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/namelist.h"

#include "engine/playerroster.h"
#include "persistence/quoted.h"
#include "persistence/textcodec.h"

#include <algorithm>
#include <array>

namespace quillon {
namespace {

bool isControl(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f';
}

bool isText(std::string_view bytes) { return std::none_of(bytes.begin(), bytes.end(), isControl); }

// A quoted CSV field may run over several lines, and a form feed or a tab may stand inside a
// line; a name shows on one line, so each run of them becomes one space.
std::string oneLine(std::string_view field)
{
    std::string out;
    out.reserve(field.size());
    for (char c : field) {
        if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
        else if (out.empty() || out.back() != ' ')
            out += ' ';
    }
    return out;
}

// The words spreadsheets put above a column of names.
bool isHeader(std::string_view field)
{
    std::string lower(field);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lower == "name" || lower == "names" || lower == "player" || lower == "players" || lower == "player name";
}

std::vector<std::string> lines(std::string_view text)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r')
            continue;
        out.emplace_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return out;
}

// The first field of every record. A field may be quoted ("" is one quote inside), and a
// quoted field may hold the delimiter and line breaks.
class FirstFieldReader {
public:
    FirstFieldReader(std::string_view text, char delimiter) : m_text(text), m_delimiter(delimiter) {}

    std::vector<std::string> read()
    {
        for (m_i = 0; m_i < m_text.size(); ++m_i) {
            if (m_quoted)
                quotedChar();
            else
                plainChar();
        }
        m_out.push_back(std::move(m_field));
        return std::move(m_out);
    }

private:
    bool nextIs(char c) const { return m_i + 1 < m_text.size() && m_text[m_i + 1] == c; }

    void quotedChar()
    {
        const char c = m_text[m_i];
        if (c == '"' && !nextIs('"')) {
            m_quoted = false;
            return;
        }
        if (c == '"')
            ++m_i;  // "" stands for one quote
        if (m_first)
            m_field += c;
    }

    void plainChar()
    {
        const char c = m_text[m_i];
        if (c == '"' && m_fieldStart) {
            m_quoted = true;
            m_fieldStart = false;
        } else if (c == m_delimiter) {
            m_first = false;
            m_fieldStart = true;
        } else if (c == '\n' || c == '\r') {
            m_out.push_back(std::move(m_field));
            m_field.clear();
            m_first = m_fieldStart = true;
            if (c == '\r' && nextIs('\n'))
                ++m_i;
        } else {
            if (c != ' ')
                m_fieldStart = false;
            if (m_first)
                m_field += c;
        }
    }

    std::string_view m_text;
    char m_delimiter;
    size_t m_i = 0;
    std::vector<std::string> m_out;
    std::string m_field;
    bool m_first = true;  // still in the record's first field
    bool m_quoted = false;
    bool m_fieldStart = true;  // only blanks so far in this field
};

std::vector<std::string> firstFields(std::string_view text, char delimiter)
{
    return FirstFieldReader(text, delimiter).read();
}

// Tabs, as a spreadsheet copies its columns; else semicolons where the first record has
// some and no commas (spreadsheets in many languages write those); else commas.
char delimiterOf(std::string_view text, std::string_view firstLine)
{
    if (text.find('\t') != std::string_view::npos)
        return '\t';
    bool quoted = false;
    bool comma = false, semicolon = false;
    for (char c : firstLine) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            comma = true;
        else if (!quoted && c == ';')
            semicolon = true;
    }
    return semicolon && !comma ? ';' : ',';
}

}  // namespace

std::string NameList::trimmed(std::string_view name) { return PlayerRoster::trimmed(name); }

bool NameList::isCsvFileName(std::string_view path)
{
    if (path.size() < 4)
        return false;
    std::string ext(path.substr(path.size() - 4));
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return ext == ".csv";
}

std::string NameList::whyNotText(std::string_view bytes)
{
    const auto bad = std::find_if(bytes.begin(), bytes.end(), isControl);
    if (bad == bytes.end())
        return {};
    const size_t at = static_cast<size_t>(bad - bytes.begin());
    // Lines as read() counts them: a line feed, a carriage return or the pair ends one.
    size_t line = 1;
    size_t start = 0;
    for (size_t i = 0; i < at; ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        if (bytes[i] == '\r' && i + 1 < at && bytes[i + 1] == '\n')
            ++i;
        ++line;
        start = i + 1;
    }
    size_t end = bytes.find_first_of("\r\n", at);
    if (end == std::string_view::npos)
        end = bytes.size();
    const std::string text = textcodec::decode(bytes.substr(start, end - start));
    return "line " + std::to_string(line) + " holds a control character: " + quoteForMessage(text);
}

std::optional<std::vector<std::string>> NameList::read(std::string_view bytes, bool csv)
{
    if (!isText(bytes))
        return std::nullopt;
    // A byte order mark says UTF-8 but is no part of the first name.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    const std::string text = textcodec::decode(bytes);

    const std::vector<std::string> all = lines(text);
    const auto firstLine = std::find_if(all.begin(), all.end(),
                                        [](const std::string& l) { return !trimmed(l).empty(); });
    const std::string_view head = firstLine == all.end() ? std::string_view() : std::string_view(*firstLine);
    const char delimiter = delimiterOf(text, head);
    const std::vector<std::string> headFields = firstFields(head, delimiter);
    const bool headed = isHeader(trimmed(headFields.front()));
    if (headed && head.find(delimiter) != std::string_view::npos)
        csv = true;
    if (delimiter == '\t')
        csv = true;

    // A name never holds a tab, so a tab before it is indentation, not an empty column.
    std::string records;
    if (delimiter == '\t')
        for (const std::string& line : all)
            records += line.substr(std::min(line.find_first_not_of(" \t"), line.size())) + '\n';

    std::vector<std::string> names;
    bool skippedHeader = !headed;
    for (const std::string& raw : csv ? firstFields(delimiter == '\t' ? records : text, delimiter) : all) {
        std::string name = trimmed(oneLine(raw));
        if (name.empty())
            continue;
        if (!skippedHeader) {
            skippedHeader = true;
            continue;
        }
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace quillon
