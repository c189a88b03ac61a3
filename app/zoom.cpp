// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zoom.h"

#include "app/programsettings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace quillon {
namespace {

constexpr double kSteps[] = {10, 25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

// A fitted zoom lies between steps; a step within 2 % of it would look like no change.
constexpr double kNearby = 1.02;

constexpr auto kKey = "View/Zoom";
constexpr int kWriteDelayMs = 500;

// Chosen but not yet written.
std::optional<ZoomMode>& pending()
{
    static std::optional<ZoomMode> mode;
    return mode;
}

QTimer* writeTimer()
{
    static QPointer<QTimer> timer;
    if (!timer && QCoreApplication::instance()) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(kWriteDelayMs);
        QObject::connect(timer, &QTimer::timeout, [] { Zoom::flush(); });
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { Zoom::flush(); });
    }
    return timer;
}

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
    if (pending())
        return *pending();
    const ProgramSettings s;
    return fromText(s.value(kKey).toString());
}

void Zoom::rememberMode(const ZoomMode& mode)
{
    pending() = fromText(toText(mode));  // as it will read back
    if (QTimer* timer = writeTimer())
        timer->start();
    else
        flush();
}

void Zoom::flush()
{
    if (!pending())
        return;
    ProgramSettings s;
    s.setValue(kKey, toText(*pending()));
    pending().reset();
}

}  // namespace quillon
