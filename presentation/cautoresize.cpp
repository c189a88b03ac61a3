/*
 * Measures the chart font's height and average character width, keeps one measurement as the base,
 * and rescales the layout by the ratio of a later measurement to it. Init records the font to fall
 * back to; SetForm compares the current font with the base, and ReSetForm restores the recorded
 * font when no usable base exists.
 */
#include "cautoresize.h"

#include "chartpainter.h"

#include <QFontMetrics>

namespace quillon {

cAutoResize::cAutoResize() : m_measure(&cAutoResize::measureWithQt) {}

cAutoResize::cAutoResize(Measure measure) : m_measure(std::move(measure)) {}

std::optional<cAutoResize::Metrics> cAutoResize::measureWithQt(const ChartFont& font)
{
    // A null device makes chartFont size the font for 96 DPI, so the metrics are in the chart's
    // own pixels.
    const QFontMetrics fm(chartFont(font, nullptr));
    const Metrics m{fm.height(), fm.averageCharWidth()};
    if (m.height <= 0 || m.averageWidth <= 0)
        return std::nullopt;
    return m;
}

std::string cAutoResize::Init(const ChartModel& chart)
{
    m_initialised = true;
    m_snapshot = chart.font();
    GetOldFontInfo(chart);
    return "OK";
}

std::string cAutoResize::GetOldFontInfo(const ChartModel& chart)
{
    if (!m_initialised) {
        const std::string status = Init(chart);
        if (status != "OK")
            return status;
    }
    const auto m = m_measure(chart.font());
    if (!m)
        return kFontChangeError;
    m_base = *m;
    return "OK";
}

std::string cAutoResize::SetForm(ChartModel& chart, int leftMargin)
{
    m_leftMargin = leftMargin;
    const auto now = m_measure(chart.font());
    if (!now)
        return kFontChangeError;
    if (m_base.height <= 0 || m_base.averageWidth <= 0) {
        // Nothing to scale from; recover the first font rather than divide by zero.
        if (!m_resetting)
            ReSetForm(chart);
        return std::string(kFontChangeError) + "\nError number: 11Division by zero";
    }
    // With a base height of 16 and a current height of 20, v is 1.25, and the height goes on in
    // twips as 20 × 15 = 300.
    const double v = static_cast<double>(now->height) / m_base.height;
    const double h = static_cast<double>(now->averageWidth) / m_base.averageWidth;
    if (v != 1.0 || h != 1.0)
        chart.mutableLayout().rescale(v, h, now->height * kTwipsPerPixel, leftMargin);
    if (FontChanged)
        FontChanged();
    return "OK";
}

void cAutoResize::ReSetForm(ChartModel& chart)
{
    // Back to the first font; a second failure is not chased further.
    m_resetting = true;
    chart.setFont(m_snapshot);
    // Because m_resetting is set, this inner SetForm returns the error instead of calling
    // ReSetForm again.
    SetForm(chart, m_leftMargin);
    m_resetting = false;
}

}  // namespace quillon
