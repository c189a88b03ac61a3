// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from a file, a pasted list or a command line as a message shows it. Whatever the
// input holds, the quote is one short line a person can read: a message box is not filled
// with a 200 KB line, and a terminal never receives an escape sequence from a file.
#include <cstddef>
#include <string>
#include <string_view>

namespace quillon {

// Characters of the input a quote shows at most.
inline constexpr size_t kQuotedChars = 80;

// The text in double quotes: at most kQuotedChars of its characters, then how many there
// are in all. Control characters and bytes that are no UTF-8 are written as \x1b, \t, \n,
// \r; invisible characters that would hide or reorder the text (byte order mark, zero-width
// and direction marks, line and paragraph separators) as \uFEFF; a quote or a backslash in
// the text as \" and \\. A byte order mark is named as such after the quote.
std::string quoteForMessage(std::string_view text, size_t maxChars = kQuotedChars);

}  // namespace quillon
