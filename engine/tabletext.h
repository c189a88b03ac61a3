#pragma once
// Helpers for the small text tables the templates are written in.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::tabletext {

// The whitespace-separated words of one line.
inline std::vector<std::string> words(const std::string& s)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        size_t j = i;
        while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j])))
            ++j;
        if (j > i)
            out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// A linear index expression such as 2p-1, 10-2k or 4: a sum of [+-][digits][variable] terms
// in at most one variable out of `vars`, added into var, a (its factor) and b. False when the
// text is not such an expression.
inline bool parseLinear(const std::string& text, std::string_view vars, char& var, int& a, int& b)
{
    if (text.empty())
        return false;
    size_t i = 0;
    while (i < text.size()) {
        int sign = 1;
        if (text[i] == '+' || text[i] == '-') {
            sign = text[i] == '-' ? -1 : 1;
            ++i;
        }
        int value = 1;
        bool digits = false;
        if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            value = 0;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                value = value * 10 + (text[i++] - '0');
            digits = true;
        }
        if (i < text.size() && vars.find(text[i]) != std::string_view::npos) {
            if (var && var != text[i])
                return false;
            var = text[i++];
            a += sign * value;
        } else if (digits) {
            b += sign * value;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace quillon::tabletext
