// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/fontrescaler.h"

#include "render/chartpainter.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace quillon {

// The default measures each font with Qt's font metrics; the other constructor lets a caller
// supply the measure.
FontRescaler::FontRescaler() : m_measure(&FontRescaler::measureWithQt) {}

FontRescaler::FontRescaler(Measure measure) : m_measure(std::move(measure)) {}

namespace {

// Names, numbers and captions as a chart holds them.
const QString kSample = QStringLiteral("Maximilian Baker, Location Desc: 5th - 8th $1,234.56 Table 12");

}  // namespace

std::optional<FontRescaler::Metrics> FontRescaler::measureWithQt(const ChartFont& font)
{
    // The font is built with no paint device, so the metrics are the screen's and not a printer's.
    const QFont f = chartFont(font, nullptr);
    const QFontMetrics fm(f);
    const QFontMetricsF exact(f);
    const Metrics m{fm.height(), fm.averageCharWidth(), exact.horizontalAdvance(kSample),
                    exact.ascent() + exact.descent()};
    // A font with no height or average width cannot be scaled from, so it is reported as
    // unmeasurable.
    if (m.height <= 0 || m.averageWidth <= 0)
        return std::nullopt;
    return m;
}

void FontRescaler::giveCaptionsRoom(ChartModel& chart)
{
    const ChartTemplate& t = chart.chartTemplate();
    const QFontMetricsF metrics(chartFont(chart.font(), nullptr));
    // Whole pixels of text and one more before the field, in twips.
    auto room = [&](double pixels) {
        // Zero width gives no room; otherwise, for example, 37.2 pixels become ceil 38 plus 1,
        // that is 39 pixels, in twips.
        return pixels > 0 ? (static_cast<int>(std::ceil(pixels)) + 1) * kTwipsPerPixel : 0;
    };
    double details = 0, places = 0;
    for (const CaptionLabel& d : t.captionLabels) {
        const double w = metrics.horizontalAdvance(QString::fromStdString(chart.text(t.idCaption, d.index)));
        // Captions with which up to 10, except 9, size the details column; caption 11 and the
        // place labels size the places column.
        if (d.role == CaptionRole::Caption && d.which <= 10 && d.which != 9)
            details = std::max(details, w);
        else if ((d.role == CaptionRole::Caption && d.which == 11) || d.role == CaptionRole::PlaceLabel)
            places = std::max(places, w);
    }
    chart.mutableLayout().giveCaptionsRoom(t, {.details = room(details), .places = room(places)});
}

bool FontRescaler::giveValuesRoom(ChartModel& chart)
{
    const ChartTemplate& t = chart.chartTemplate();
    const QFontMetricsF metrics(chartFont(chart.font(), nullptr));
    double finishers = 0, payouts = 0;
    // Rows run from 1 to placeRows, so a chart with no place rows gives both columns no room.
    for (int row = 1; row <= t.placeRows; ++row) {
        finishers = std::max(finishers, metrics.horizontalAdvance(QString::fromStdString(chart.text(t.idFinish, row))));
        payouts = std::max(payouts, metrics.horizontalAdvance(QString::fromStdString(chart.text(t.idPayout, row))));
    }
    // The text, the two pixels a field keeps clear on either side, and one to spare.
    auto room = [](double pixels) {
        // For example, 50.3 pixels become 51 plus 5, that is 56 pixels, in twips.
        return pixels > 0 ? (static_cast<int>(std::ceil(pixels)) + 5) * kTwipsPerPixel : 0;
    };
    return chart.mutableLayout().giveValuesRoom(t, {.finishers = room(finishers), .payouts = room(payouts)});
}

void FontRescaler::init(const ChartModel& chart)
{
    // The flag is set first so that measureCurrent does not call init again; its Problem is
    // dropped, and on failure m_base keeps its earlier value.
    m_initialised = true;
    // Kept for restoreFirstFont.
    m_snapshot = chart.font();
    measureCurrent(chart);
}

FontRescaler::Problem FontRescaler::measureCurrent(const ChartModel& chart)
{
    if (!m_initialised)
        init(chart);
    const auto m = m_measure(chart.font());
    if (!m)
        return kFontChangeError;
    m_base = *m;
    return std::nullopt;
}

FontRescaler::Problem FontRescaler::rescale(ChartModel& chart, int leftMargin)
{
    // Stored so that restoreFirstFont can rescale with the same margin.
    m_leftMargin = leftMargin;
    const auto now = m_measure(chart.font());
    if (!now)
        return kFontChangeError;
    if (m_base.height <= 0 || m_base.averageWidth <= 0) {
        // Nothing to scale from; recover the first font rather than divide by zero.
        if (!m_resetting)
            restoreFirstFont(chart);
        return std::string(kFontChangeError) + "\nError number: 11Division by zero";
    }
    // Both ratios are taken from m_base, which only init and measureCurrent set; with base height
    // 16 and a new height of 20, v is 1.25.
    const double v = static_cast<double>(now->height) / m_base.height;
    const double h = now->textWidth > 0 && m_base.textWidth > 0
        ? now->textWidth / m_base.textWidth
        : static_cast<double>(now->averageWidth) / m_base.averageWidth;
    // The character cell in whole pixels can fall short of the letters at small sizes.
    const int fieldHeight = std::max(now->height, static_cast<int>(std::ceil(now->lineHeight - 1e-6)));
    // An unchanged cell skips the rescale, but the caption and value columns below are still
    // fitted to their texts.
    if (v != 1.0 || h != 1.0)
        chart.mutableLayout().rescale(v, h, fieldHeight * kTwipsPerPixel, leftMargin);
    giveCaptionsRoom(chart);
    giveValuesRoom(chart);
    if (onRescaled)
        onRescaled();
    return std::nullopt;
}

void FontRescaler::restoreFirstFont(ChartModel& chart)
{
    // Back to the first font; a second failure is not chased further.
    m_resetting = true;
    chart.setFont(m_snapshot);
    // This runs with m_resetting true, so a second failure returns its error without another
    // restore.
    rescale(chart, m_leftMargin);
    m_resetting = false;
}

FontRescaler::Problem FontRescaler::fitOpenedChart(ChartModel& chart)
{
    const ChartFont loaded = chart.font();
    // The layout fits the default font, so that font is measured as the base before the loaded
    // font is applied.
    chart.setFont(ChartFont{});
    init(chart);
    Problem problem = rescale(chart, 0);
    // When the file brought the default font, the single rescale from that base stands; otherwise
    // the returned problem is that of the second rescale.
    if (!(loaded == ChartFont{})) {
        chart.setFont(loaded);
        problem = rescale(chart, 0);
    }
    return problem;
}

}  // namespace quillon
