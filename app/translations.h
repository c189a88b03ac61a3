// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's language: Qt's own texts (file and print dialogs, standard buttons) from Qt's
// translations, the program's texts from its own .qm files. A language with neither, LANG=C
// included, keeps the English source texts.
#include <QList>
#include <QLocale>
#include <QString>

class QTranslator;

namespace quillon {

// The folder of the program's own quillon_LANG.qm files, found from the program's folder so
// that an installation moved elsewhere still finds them.
QString installedTranslationsDir();

// Loads Qt's and the program's translations for `locale` (the program's from `ownDir`) and
// installs them into the running application, which owns them. Returns those installed.
QList<QTranslator*> installTranslations(const QLocale& locale, const QString& ownDir);

}  // namespace quillon
