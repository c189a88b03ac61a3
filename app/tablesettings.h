// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether free tables go to the playable matches by themselves after every result: a
// switch of the program, for every chart, kept in the platform's settings store.
namespace quillon {

class TableSettings {
public:
    static bool assignAutomatically();  // off until switched on
    static void setAssignAutomatically(bool on);
};

}  // namespace quillon
