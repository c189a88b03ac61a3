// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How large a chart window shows its chart: a percentage of the chart's own size, or fitted
// to the window. A view setting only: the chart and its file never see it.
#include <QString>

namespace quillon {

struct ZoomMode {
    bool fit = false;
    double percent = 100.0;  // meaningless while fit is set

    bool operator==(const ZoomMode&) const = default;
};

class Zoom {
public:
    static constexpr double kMinPercent = 10.0;
    static constexpr double kMaxPercent = 400.0;

    static double clamp(double percent);
    // The next step of the zoom ladder above or below a percentage, within the range; the
    // ends return themselves.
    static double stepIn(double percent);
    static double stepOut(double percent);

    // "fit" or a whole percentage; anything unreadable is 100 %.
    static QString toText(const ZoomMode& mode);
    static ZoomMode fromText(const QString& text);

    // The mode the director chose last, in which new chart windows open. A wheel turns
    // through several steps at once, so the store is written a moment after the last one
    // (and when the program quits); flush() writes at once.
    static ZoomMode lastMode();
    static void rememberMode(const ZoomMode& mode);
    static void flush();
};

}  // namespace quillon
