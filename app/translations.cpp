// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace quillon {

QString installedTranslationsDir()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(QUILLON_TRANSLATIONS_FROM_BINDIR));
}

QList<QTranslator*> installTranslations(const QLocale& locale, const QString& ownDir)
{
    QList<QTranslator*> installed;
    const auto install = [&](const QString& name, const QString& dir) {
        // load() walks the locale's UI languages (de-AT, de, ...) and takes the first file.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(locale, name, QStringLiteral("_"), dir) && QCoreApplication::installTranslator(translator))
            installed.append(translator);
        else
            delete translator;
    };
    // Installed last is searched first: the program's own texts win over Qt's.
    install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(QStringLiteral("quillon"), ownDir);
    return installed;
}

}  // namespace quillon
