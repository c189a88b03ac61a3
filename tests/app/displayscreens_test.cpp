// SPDX-License-Identifier: GPL-3.0-or-later
// The players' display with two screens: Qt's offscreen platform given a desk screen and a
// hall screen by its configuration file, as a venue's laptop with a television attached.
#include "document/chartdocument.h"
#include "render/displaylayout.h"
#include "tests/app/guitestrun.h"
#include "tests/app/playersdisplaytest.h"

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillon;

namespace {

class DisplayScreensTest : public PlayersDisplayTestBase {
protected:
    static QScreen* screenNamed(const QString& name)
    {
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == name)
                return s;
        return nullptr;
    }
};

TEST_F(DisplayScreensTest, OpensOnTheOtherScreenOrTheOneChosenAndRemembersIt)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    QScreen* desk = screenNamed("Desk");
    QScreen* hall = screenNamed("Hall");
    ASSERT_TRUE(desk && hall);
    ASSERT_EQ(main.screen(), desk);
    ChartWindow* c = main.newChartWindow("frm64de");

    // Nothing chosen yet: the screen the director is not working on.
    display->setRunning(true);
    EXPECT_EQ(display->screen(), hall);
    EXPECT_EQ(display->geometry(), hall->geometry());
    // Laid out for the hall's screen.
    EXPECT_EQ(display->size(), hall->size());
    EXPECT_EQ(display->partCount(), static_cast<int>(DisplayLayout(c->model(), hall->size()).parts().size()));
    display->setRunning(false);

    // Chosen in the menu: over the main window, and so again at the next start.
    PlayersDisplaySettings::setScreenName("Desk");
    display->setRunning(true);
    EXPECT_EQ(display->screen(), desk);
    EXPECT_EQ(display->geometry(), desk->geometry());
    display->setRunning(false);
    EXPECT_EQ(PlayersDisplaySettings::screenName(), "Desk");
    EXPECT_EQ(display->targetScreen(), desk);

    // A remembered screen that is gone: the other screen again.
    PlayersDisplaySettings::setScreenName("Projector");
    EXPECT_EQ(display->targetScreen(), hall);
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    QFile config(dir.filePath("screens.json"));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(R"({"screens": [
        {"name": "Desk", "x": 0, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "Hall", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    config.close();
    return runGuiTests(argc, argv, "offscreen:configfile=" + config.fileName().toLocal8Bit());
}
