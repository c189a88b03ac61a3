// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/quoted.h"

#include "persistence/textcodec.h"

#include <cstdio>

namespace quillon {
namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;

// Characters that show nothing, or turn the text around them, so a quote would mislead.
bool invisible(char32_t c)
{
    return (c >= 0x80 && c <= 0x9F) || c == 0xAD || c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
        (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == kByteOrderMark ||
        (c >= 0xFFF9 && c <= 0xFFFB) || c == 0xFFFE || c == 0xFFFF;
}

void appendHex(std::string& out, const char* format, unsigned value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, format, value);
    out += buf;
}

}  // namespace

// Each pass takes one UTF-8 character. A byte that starts no valid sequence counts as one
// character of its own, so the count and the cut at maxChars go by what a reader sees.
std::string quoteForMessage(std::string_view text, size_t maxChars)
{
    std::string out = "\"";
    size_t chars = 0;
    size_t i = 0;
    bool bom = false;
    while (i < text.size()) {
        char32_t c = 0;
        // A length of 0 means no valid character starts at i; the byte is then shown as \x and
        // skipped alone.
        size_t n = textcodec::codePointAt(text, i, &c);
        const bool valid = n > 0;
        if (!valid)
            n = 1;
        // The scan runs past maxChars to count every character, so a byte order mark beyond the
        // quoted part is still named in the notes.
        bom = bom || (valid && c == kByteOrderMark);
        if (chars < maxChars) {
            // For a valid character below 0x20 or equal to 0x7F this first byte is the character
            // itself, so the \x escape shows its value.
            const auto byte = static_cast<unsigned char>(text[i]);
            // Bytes that are no character go first, before the named escapes of tab and newline.
            if (!valid)
                appendHex(out, "\\x%02x", byte);  // NOLINT(bugprone-branch-clone)
            else if (c == '\t')
                out += "\\t";
            else if (c == '\n')
                out += "\\n";
            else if (c == '\r')
                out += "\\r";
            else if (c == '"' || c == '\\')
                (out += '\\') += static_cast<char>(c);
            else if (c < 0x20 || c == 0x7F)
                appendHex(out, "\\x%02x", byte);
            else if (invisible(c))
                appendHex(out, "\\u%04X", static_cast<unsigned>(c));
            else
                out.append(text.substr(i, n));
        }
        ++chars;
        i += n;
    }
    out += '"';
    std::string notes;
    // With maxChars 80, a 100-character text shows 80 and notes "the first 80 of 100 characters".
    // Exactly 80 characters add no note.
    if (chars > maxChars)
        notes = "the first " + std::to_string(maxChars) + " of " + std::to_string(chars) + " characters";
    if (bom)
        notes += std::string(notes.empty() ? "" : "; ") + "it holds a byte order mark (\\uFEFF)";
    if (!notes.empty())
        out += " (" + notes + ")";
    return out;
}

}  // namespace quillon
