// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lists of player names as directors keep them: a text file with one name a line, a column
// copied from a spreadsheet, or a CSV file whose first column holds the names. The player
// list's paste and import and quillon-cli's --players all read them here, so a list gives
// the same names wherever it goes in.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class NameList {
public:
    // A names file larger than this is no list of names.
    static constexpr long long kMaxBytes = 16LL * 1024 * 1024;

    // The names of a list in order: decoded as the tournament file is (UTF-8 when valid,
    // else Windows-1252), each trimmed, blank ones left out, a first row "Name" or
    // "Player" skipped as a header. A line is one name, commas and all, unless the list
    // is a CSV: when csv is set (the file is called *.csv), when a header row is followed
    // by more columns, or when columns are separated by tabs as a spreadsheet copies them;
    // then each record's first field is the name. Nothing (nullopt) when the bytes are not
    // text: a NUL or another control character besides tab, line feed, carriage return and
    // form feed.
    static std::optional<std::vector<std::string>> read(std::string_view bytes, bool csv);

    // Why read() refuses the bytes, for a message: the first line that holds a control
    // character, numbered from 1 and quoted. Empty when the bytes are text.
    static std::string whyNotText(std::string_view bytes);

    // Whether a file's name says it is a CSV file.
    static bool isCsvFileName(std::string_view path);

    // A name without the blanks around it: spaces, tabs, line ends and the Unicode spaces
    // (a no-break space copied from a web page is no part of a name).
    static std::string trimmed(std::string_view name);
};

}  // namespace quillon
