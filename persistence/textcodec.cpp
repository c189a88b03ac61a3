// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/textcodec.h"

#include <cstdint>

namespace quillon::textcodec {
namespace {

// Code points of bytes 0x80..0x9F. The five bytes Windows-1252 leaves undefined map to the
// C1 control of the same value, so every byte decodes and encodes back to itself.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes c as one to four UTF-8 bytes, with the count chosen by its range. For example, 0xE9 is
// below 0x800, so it takes two bytes: 0xC0 | (0xE9 >> 6) = 0xC3 and 0x80 | (0xE9 & 0x3F) = 0xA9.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at i, 0 when invalid.
size_t sequenceLength(std::string_view s, size_t i, char32_t* cp)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        *cp = b0;
        return 1;
    }
    // The lead byte sets the sequence length, the payload bits it contributes and the smallest
    // value that length may carry. The minimum rejects overlong forms: C0 80 builds c = 0, which
    // is below 0x80, so it returns 0.
    size_t len;
    char32_t c;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, c = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, and this check also keeps the
    // continuation-byte reads below inside s.
    if (i + len > s.size())
        return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects values past the Unicode range and surrogate halves. For example, ED A0 80 builds 0xD
    // << 12 | 0x20 << 6 = 0xD800, which is refused.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    *cp = c;
    return len;
}

// Gives the file byte for a character, or -1 when Windows-1252 has none. ASCII and A0..FF are
// their own byte; 80..9F are found by a linear search of kHigh.
int cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

}  // namespace

size_t codePointAt(std::string_view bytes, size_t i, char32_t* cp)
{
    // An index at or past the end gives 0, the same result as invalid bytes, so callers need only
    // one check.
    return i < bytes.size() ? sequenceLength(bytes, i, cp) : 0;
}

bool isValidUtf8(std::string_view bytes)
{
    char32_t cp;
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = sequenceLength(bytes, i, &cp);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string decode(std::string_view bytes)
{
    // Valid UTF-8 is returned unchanged and is never reinterpreted as Windows-1252.
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    // Every byte from 0x80 up grows to two or three bytes, so some room is reserved beyond the
    // input length.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else
            appendUtf8(out, b < 0xA0 ? kHigh[b - 0x80] : static_cast<char32_t>(b));
    }
    return out;
}

std::string encode(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // Records whether any byte of 0x80 or more was written. Pure ASCII output is identical in both
    // encodings, so it needs no round-trip check.
    bool high = false;
    char32_t cp;
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = sequenceLength(utf8, i, &cp);
        if (n == 0)
            return std::string(utf8);  // not text we made; keep it byte for byte
        const int b = cp1252Byte(cp);
        // One character with no Windows-1252 byte keeps the whole text UTF-8, so the two encodings
        // are never mixed.
        if (b < 0)
            return std::string(utf8);
        high = high || b >= 0x80;
        out += static_cast<char>(b);
        i += n;
    }
    // A Windows-1252 text that happens to be valid UTF-8 ("Ã©") would read back changed.
    if (high && isValidUtf8(out))
        return std::string(utf8);
    return out;
}

}  // namespace quillon::textcodec
