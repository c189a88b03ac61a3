// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place the program keeps its settings (recent files, window state, zoom, tables,
// start-up choices), named explicitly so it does not depend on what main() set on the
// application; tests point QSettings' user scope at a scratch folder.
#include <QSettings>

namespace quillon {

class ProgramSettings : public QSettings {
public:
    ProgramSettings() : QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillon", "Quillon") {}
};

}  // namespace quillon
