// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tournament files are 8-bit text: Windows-1252 when every character fits, so older
// installations can still read them, otherwise UTF-8. Inside the program all text is UTF-8.
#include <string>
#include <string_view>

namespace quillon::textcodec {

bool isValidUtf8(std::string_view bytes);

// The character whose UTF-8 sequence starts at byte i: its length in bytes, or 0 when the
// bytes there are no valid UTF-8 (an overlong form, a surrogate, a cut-off sequence).
size_t codePointAt(std::string_view bytes, size_t i, char32_t* cp);

// Bytes of a file -> UTF-8: taken as UTF-8 when valid, else as Windows-1252.
std::string decode(std::string_view bytes);

// UTF-8 -> bytes of a file. Windows-1252 is chosen only when every character fits and the
// result cannot be mistaken for UTF-8 on reading; otherwise the text stays UTF-8.
std::string encode(std::string_view utf8);

}  // namespace quillon::textcodec
