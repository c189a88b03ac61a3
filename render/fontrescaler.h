// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a chart laid out for its font: a new font rescales every position and size by the
// ratio of the new to the old character cell.
#include "engine/chartmodel.h"

#include <functional>
#include <optional>
#include <string>

namespace quillon {

inline constexpr const char* kFontChangeError = "An error occured when trying to change the font";

class FontRescaler {
public:
    struct Metrics {
        int height = 0;  // character cell height, pixels
        int averageWidth = 0;  // average character width, pixels
        // A line of sample text, pixels with fractions; 0 when not measured. Texts widen with
        // it, where the average width (whole pixels) lags behind by up to a pixel a letter.
        double textWidth = 0;
        // Ascent and descent with fractions; 0 when not measured. A text field is never lower.
        double lineHeight = 0;
    };
    // How a font is measured; replaceable so tests can give exact metrics.
    using Measure = std::function<std::optional<Metrics>(const ChartFont&)>;
    // What went wrong, as the user is told it; nullopt when all went well.
    using Problem = std::optional<std::string>;

    FontRescaler();
    explicit FontRescaler(Measure measure);

    // Takes the chart's current font as the one its layout fits.
    void init(const ChartModel& chart);
    // Measures the chart's current font as the one to scale from.
    Problem measureCurrent(const ChartModel& chart);
    // Takes the chart's current font as the new one and rescales from the measured one.
    Problem rescale(ChartModel& chart, int leftMargin);
    // Back to the font given at init.
    void restoreFirstFont(ChartModel& chart);
    // A chart as read from its file: the layout fits the template's font, so it is taken as
    // the first font and the layout rescaled to the font the file brought. Every view of an
    // opened chart (window, picture, export) starts from here, so all draw it alike.
    Problem fitOpenedChart(ChartModel& chart);

    // Called after every rescale that succeeded.
    std::function<void()> onRescaled;

    bool initialised() const { return m_initialised; }
    Metrics base() const { return m_base; }

    static std::optional<Metrics> measureWithQt(const ChartFont& font);

    // The place table's names and money are never cut nor drawn small: its columns grow to
    // hold the widest of them in the chart font. True when the layout changed; call it
    // whenever the place rows change.
    static bool giveValuesRoom(ChartModel& chart);

private:
    // Captions of the info block take the room their texts need in the chart font.
    static void giveCaptionsRoom(ChartModel& chart);

    Measure m_measure;
    bool m_initialised = false;
    int m_leftMargin = 0;
    Metrics m_base;
    ChartFont m_snapshot;
    bool m_resetting = false;
};

}  // namespace quillon
