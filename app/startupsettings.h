// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two per-user start-up switches, kept in the platform's settings store.
#include <QString>

namespace quillon {

class StartUpSettings {
public:
    static bool showSplash();
    static bool showWelcome();
    // Written only by the options dialog, always as "1" or "0".
    static void setShowSplash(bool on);
    static void setShowWelcome(bool on);

    // A stored text counts as on when it reads as the whole number 1; an absent key or a
    // text that is no whole number at all is treated as on as well, so a damaged setting
    // never hides the welcome dialog for good.
    static bool isOn(const QString& stored, bool present);

    static const QString kSplashKey;
    static const QString kWelcomeKey;
};

}  // namespace quillon
