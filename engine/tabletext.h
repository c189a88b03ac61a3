#pragma once
// Helpers for the small text tables the templates are written in.
#include <cctype>
#include <string>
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

}  // namespace quillon::tabletext
