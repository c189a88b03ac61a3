// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players' display of a shown main window, its settings back at their defaults before each
// test and the display ended after it.
#include "app/playersdisplay.h"
#include "tests/app/guitest.h"

namespace quillon {

class PlayersDisplayTestBase : public GuiTest {
protected:
    void SetUp() override
    {
        PlayersDisplaySettings::setCycleCharts(false);
        PlayersDisplaySettings::setScreenName(QString());
        main.show();
        display = PlayersDisplay::of(&main);
    }
    void TearDown() override
    {
        display->setRunning(false);
        GuiTest::TearDown();
    }

    PlayersDisplay* display = nullptr;
};

}  // namespace quillon
