// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolbar's own pictures, for desktops whose icon theme lacks one: the bundled bitmap at
// its size, and the same picture drawn at twice the size for high-resolution screens.
#include <QIcon>
#include <QString>

namespace quillon {

enum class ToolbarPicture { New, Open, Save, Print, Players, Start };

// The bundled bitmap (":/new.bmp" ...) with a drawn 32-pixel version beside it.
QIcon toolbarIcon(ToolbarPicture picture, const QString& bitmap);

}  // namespace quillon
