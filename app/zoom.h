// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How large a chart window shows its chart: a percentage of the chart's own size, or fitted
// to the window. A view setting only: the chart and its file never see it.
#include <QString>

#include <optional>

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

    // The zoom a chart was last saved with in this program, by the file's canonical path
    // (the settings keep the latest few dozen files, never the chart's own file).
    static std::optional<ZoomMode> savedMode(const QString& path);
    static void rememberSaved(const QString& path, const ZoomMode& mode);
    static constexpr int kFilesRemembered = 50;
};

}  // namespace quillon
