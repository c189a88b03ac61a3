// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/textcodec.h"

#include <gtest/gtest.h>

using namespace quillon;

TEST(TextCodec, DecodesUtf8AsIsAndAnythingElseAsWindows1252)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"Zo\xC3\xAB", "Zoë"},  // valid UTF-8
        {"Zo\xEB", "Zoë"},  // Windows-1252
        {"\x80 \x9F \xFF", "€ Ÿ ÿ"},
        {"\x81\x8D", "\xC2\x81\xC2\x8D"},  // undefined bytes keep their value
        {"\xC3", "Ã"},  // a cut UTF-8 sequence is not UTF-8
        {"\xED\xA0\x80", "í\xC2\xA0€"},  // encoded surrogate: not UTF-8
        {"\xC0\xAF", "À¯"},  // overlong form: not UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textcodec::decode(c.bytes), c.text) << c.text;
        // Whatever was read is written back so that it reads the same again.
        EXPECT_EQ(textcodec::decode(textcodec::encode(c.text)), c.text) << c.text;
    }
}

TEST(TextCodec, EncodesWindows1252OnlyWhenEverythingFits)
{
    EXPECT_EQ(textcodec::encode("Zoë"), "Zo\xEB");
    EXPECT_EQ(textcodec::encode("€5"),
              "\x80"
              "5");
    EXPECT_EQ(textcodec::encode("Zoë Łukasz"), "Zoë Łukasz");  // Ł does not fit: UTF-8 throughout
    EXPECT_EQ(textcodec::encode("日本"), "日本");
    EXPECT_EQ(textcodec::encode("Ã©"), "Ã©");  // its 1252 bytes would read back as é
}
