// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window with a scripted prompter; every chart is closed unsaved at the end.
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "tests/app/charthelpers.h"
#include "tests/app/scriptedprompter.h"

#include <gtest/gtest.h>

namespace quillon {

class GuiTest : public ::testing::Test {
protected:
    ScriptedPrompter prompter;
    MainWindow main;

    void TearDown() override
    {
        for (ChartWindow* c : main.charts()) {
            prompter.answers.push_back(Prompter::Answer::No);
            c->parentWidget()->close();
        }
        prompter.answers.clear();
        flushEvents();
    }
};

}  // namespace quillon
