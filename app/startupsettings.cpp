// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startupsettings.h"

#include "app/programsettings.h"

namespace quillon {

const QString StartUpSettings::kSplashKey = QStringLiteral("Show Splash");
const QString StartUpSettings::kWelcomeKey = QStringLiteral("Show Welcome");

namespace {

// contains() is checked on its own so that a missing key reaches isOn as absent (on) rather than
// as a stored empty text.
bool read(const QString& key)
{
    ProgramSettings s;
    s.beginGroup(QStringLiteral("StartUp"));
    const bool present = s.contains(key);
    return StartUpSettings::isOn(present ? s.value(key).toString() : QString(), present);
}

void write(const QString& key, bool on)
{
    ProgramSettings s;
    s.beginGroup(QStringLiteral("StartUp"));
    // Stored as text so that isOn reads it back as the number 1 or 0.
    s.setValue(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace

bool StartUpSettings::isOn(const QString& stored, bool present)
{
    if (!present)
        return true;
    bool ok = false;
    const qlonglong n = stored.trimmed().toLongLong(&ok);
    // For example, " 1 " is on, "0" and "2" are off, and "yes" does not parse as a number and so
    // counts as on.
    return !ok || n == 1;
}

bool StartUpSettings::showSplash() { return read(kSplashKey); }
bool StartUpSettings::showWelcome() { return read(kWelcomeKey); }
void StartUpSettings::setShowSplash(bool on) { write(kSplashKey, on); }
void StartUpSettings::setShowWelcome(bool on) { write(kWelcomeKey, on); }

}  // namespace quillon
