// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/guitestrun.h"

// Starts a GUI test program through runGuiTests on its default offscreen platform.
int main(int argc, char** argv) { return quillon::runGuiTests(argc, argv); }
