// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace quillon {

inline constexpr std::string_view kBye = "bye";

// "bye" is compared exactly everywhere; only the player popup and the player list turn the
// five other spellings they know into it (bYE and ByE are names).
class ByeText {
public:
    static bool isOtherSpelling(std::string_view s)
    {
        return s == "BYE" || s == "BYe" || s == "bYe" || s == "byE" || s == "Bye";
    }
    static std::string normalise(std::string s) { return isOtherSpelling(s) ? std::string(kBye) : s; }
    static bool isRealPlayer(std::string_view s) { return !s.empty() && s != kBye; }
};

}  // namespace quillon
