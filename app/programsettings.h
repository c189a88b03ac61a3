// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store lives with the shared dialogs, which remember folders in it too.
#include "ui/programsettings.h"
