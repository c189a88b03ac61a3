// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The .qln tournament file: writer of the current layout, reader of the current and the
// older layout, and the unsaved-changes comparison. Pure functions over bytes; opening and
// writing files is the caller's.
#include "engine/chartmodel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

inline constexpr int kHeaderLines = 27;
inline constexpr int kReservedLines = 45;
inline constexpr int kOldHeaderLines = 15;
// A reserved line that names a withdrawn player: this key, then the name.
inline constexpr std::string_view kWithdrawnKey = "withdrawn=";

struct LoadError {
    int line = 0;  // 1-based; 0 when the problem is not on one line
    std::string message;
};

struct LoadResult {
    std::unique_ptr<ChartModel> chart;  // null on failure: nothing half-read is returned
    LoadError error;
    bool olderLayout = false;
    explicit operator bool() const { return chart != nullptr; }
};

class TournamentFile {
public:
    // The lines of the current layout as UTF-8 text, without line ends.
    static std::vector<std::string> lines(const ChartModel& chart, char decimalSeparator = '.');
    // The file's bytes: CR LF after every line, encoded for the file.
    static std::string write(const ChartModel& chart, char decimalSeparator = '.');
    // Reads either layout. A started chart is returned with its started flag set; the caller
    // runs the match count pass.
    static LoadResult read(std::string_view bytes);
    // True when writing the chart now would change what the file holds (fonts compared as
    // values, so "8,25" and "8.25" are the same size).
    static bool hasChanged(const ChartModel& chart, std::string_view fileBytes);

    static std::string formatFontSize(float size, char decimalSeparator);
    static std::optional<float> parseFontSize(std::string_view text);
    static std::optional<bool> parseFlag(std::string_view text);
    // One slot line split into its parts; nullopt without two "=" or with a bad index.
    struct SlotLine {
        std::string_view array;
        int index = 0;
        std::string_view text;
    };
    static std::optional<SlotLine> splitSlotLine(std::string_view line, std::string* problem = nullptr);
};

}  // namespace quillon
