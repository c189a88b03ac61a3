// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Remove Player on a player who has already played: the popup and the player list ask the
// same question, withdrawal first.
#include <QString>

class QWidget;

namespace quillon {

enum class RemoveAnswer { Withdraw, Remove, Cancel };

// "NAME has already played. Withdraw NAME instead?" with Withdraw (the default), Remove
// Anyway and Cancel; a box closed without a button is Cancel.
RemoveAnswer askRemovingAPlayerWhoPlayed(QWidget* parent, const QString& name);

}  // namespace quillon
