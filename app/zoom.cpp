// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zoom.h"

#include "app/programsettings.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace quillon {
namespace {

// The steps rise from kMinPercent to kMaxPercent. stepIn scans them upward and stepOut downward,
// so both rely on this order and these ends.
constexpr double kSteps[] = {10, 25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

// A fitted zoom lies between steps; a step within 2 % of it would look like no change.
constexpr double kNearby = 1.02;

// Lines of "zoom<TAB>canonical path", the latest save first.
constexpr auto kKey = "View/SavedZoom";

// canonicalFilePath resolves links but is empty for a file that does not exist yet; the absolute
// path stands in then.
QString canonical(const QString& path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QFileInfo(path).absoluteFilePath() : c;
}

}  // namespace

// NaN and infinities give 100 rather than a clamped end.
double Zoom::clamp(double percent)
{
    if (!std::isfinite(percent))
        return 100.0;
    return std::clamp(percent, kMinPercent, kMaxPercent);
}

// For example, stepIn(100) finds 110, the first step above 102. stepIn(108) needs a step above
// 110.16, so it skips 110 and gives 125. stepIn(400) finds none and returns 400.
double Zoom::stepIn(double percent)
{
    for (double s : kSteps)
        if (s > percent * kNearby)
            return s;
    return kMaxPercent;
}

// For example, stepOut(100) gives 90, since 90 × 1.02 = 91.8 < 100. stepOut(10) returns 10.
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

// "fit" matches in any case once surrounding spaces are trimmed. Unreadable text such as "abc"
// gives 100.
ZoomMode Zoom::fromText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("fit"), Qt::CaseInsensitive) == 0)
        return {true, 100.0};
    bool ok = false;
    const double percent = t.toDouble(&ok);
    return {false, ok ? clamp(percent) : 100.0};
}

std::optional<ZoomMode> Zoom::savedMode(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QString file = canonical(path);
    const ProgramSettings s;
    for (const QString& line : s.value(kKey).toStringList()) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // tab > 0 skips lines without a tab and lines with nothing before it. Only an exact path
        // match counts.
        if (tab > 0 && line.mid(tab + 1) == file)
            return fromText(line.left(tab));
    }
    return std::nullopt;
}

void Zoom::rememberSaved(const QString& path, const ZoomMode& mode)
{
    if (path.isEmpty())
        return;
    const QString file = canonical(path);
    ProgramSettings s;
    QStringList lines = s.value(kKey).toStringList();
    // Any older line for this file is removed before the new one is prepended. The list therefore
    // stays latest-first with each file once, trimmed to kFilesRemembered.
    lines.removeIf([&](const QString& line) { return line.mid(line.indexOf(QLatin1Char('\t')) + 1) == file; });
    lines.prepend(toText(mode) + QLatin1Char('\t') + file);
    while (lines.size() > kFilesRemembered)
        lines.removeLast();
    s.setValue(kKey, lines);
}

}  // namespace quillon
