// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zoom.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quillon {
namespace {

constexpr double kSteps[] = {10, 25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

// A fitted zoom lies between steps; a step within 2 % of it would look like no change.
constexpr double kNearby = 1.02;

constexpr auto kOrganisation = "Quillon";
constexpr auto kApplication = "Quillon";
constexpr auto kKey = "View/Zoom";

}  // namespace

double Zoom::clamp(double percent)
{
    if (!std::isfinite(percent))
        return 100.0;
    return std::clamp(percent, kMinPercent, kMaxPercent);
}

double Zoom::stepIn(double percent)
{
    for (double s : kSteps)
        if (s > percent * kNearby)
            return s;
    return kMaxPercent;
}

double Zoom::stepOut(double percent)
{
    for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it)
        if (*it * kNearby < percent)
            return *it;
    return kMinPercent;
}

QString Zoom::toText(const ZoomMode& mode)
{
    return mode.fit ? QStringLiteral("fit") : QString::number(std::lround(clamp(mode.percent)));
}

ZoomMode Zoom::fromText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("fit"), Qt::CaseInsensitive) == 0)
        return {true, 100.0};
    bool ok = false;
    const double percent = t.toDouble(&ok);
    return {false, ok ? clamp(percent) : 100.0};
}

ZoomMode Zoom::lastMode()
{
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    return fromText(s.value(kKey).toString());
}

void Zoom::rememberMode(const ZoomMode& mode)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    s.setValue(kKey, toText(mode));
}

}  // namespace quillon
