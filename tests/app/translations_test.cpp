// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTranslator>

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct LanguageCase {
    const char* locale;
    const char* qtFile;  // Qt's translation expected to load; nullptr for none
    bool ownText;  // whether the program's own German fixture applies
};

// Test lists and failures name the locale, not the struct's bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.locale; }

// What a Qt text reads once Qt's own translation file is loaded by hand.
QString qtText(const QString& file, const char* context, const char* source)
{
    QTranslator direct;
    if (!direct.load(file))
        return {};
    const QString text = direct.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

class Translations : public ::testing::TestWithParam<LanguageCase> {
protected:
    void TearDown() override
    {
        for (QTranslator* translator : installed) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QList<QTranslator*> installed;
};

TEST_P(Translations, QtAndOwnTextsFollowTheLocale)
{
    const LanguageCase c = GetParam();
    installed = quillon::installTranslations(QLocale(QString::fromLatin1(c.locale)),
                                             QStringLiteral(QUILLON_TEST_TRANSLATIONS));

    QString pasteWanted = QStringLiteral("&Paste");
    if (c.qtFile) {
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1Char('/') +
            QString::fromLatin1(c.qtFile);
        ASSERT_TRUE(QFileInfo::exists(file)) << qPrintable(file) << ": install qt6-translations-l10n";
        pasteWanted = qtText(file, "QLineEdit", "&Paste");
        // Otherwise the comparison below could not tell loaded from not loaded.
        ASSERT_NE(pasteWanted, QStringLiteral("&Paste"));
    }
    EXPECT_EQ(QLineEdit::tr("&Paste"), pasteWanted);
    EXPECT_EQ(QCoreApplication::translate("TranslationFixture", "Tournament"),
              c.ownText ? QStringLiteral("Turnier") : QStringLiteral("Tournament"));
    EXPECT_EQ(installed.size(), (c.qtFile ? 1 : 0) + (c.ownText ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Locales, Translations,
                         ::testing::Values(LanguageCase{"de_DE", "qtbase_de.qm", true},
                                           // A country of its own falls back to the language's files.
                                           LanguageCase{"de_AT", "qtbase_de.qm", true},
                                           LanguageCase{"es_ES", "qtbase_es.qm", false},
                                           // LANG=C and a language nobody translated stay in English.
                                           LanguageCase{"C", nullptr, false}, LanguageCase{"sw_KE", nullptr, false}),
                         [](const ::testing::TestParamInfo<LanguageCase>& p) { return std::string(p.param.locale); });

TEST(Translations, MissingOwnFolderLeavesQtsOwn)
{
    QList<QTranslator*> installed = quillon::installTranslations(QLocale(QStringLiteral("de_DE")),
                                                                 QStringLiteral("/nonexistent"));
    EXPECT_EQ(installed.size(), 1);
    EXPECT_EQ(QCoreApplication::translate("TranslationFixture", "Tournament"), QStringLiteral("Tournament"));
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace
