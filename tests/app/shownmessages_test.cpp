// SPDX-License-Identifier: GPL-3.0-or-later
// Messages of the engine, file and document layers as a window shows them: known texts in the
// user's language, what they carry (file names, players, numbers) kept, anything else as it is.
#include "app/translations.h"
#include "document/chartdocument.h"
#include "engine/chartoperations.h"
#include "engine/templatecatalog.h"
#include "engine/withdrawal.h"
#include "render/fontrescaler.h"
#include "ui/shownmessages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUndoStack>

#include <functional>
#include <gtest/gtest.h>

namespace quillon {
namespace {

class ShownMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        installed = installTranslations(QLocale(QStringLiteral("de_DE")), QStringLiteral(QUILLON_BUILD_TRANSLATIONS));
    }
    void TearDown() override
    {
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    QList<QTranslator*> installed;
};

TEST_F(ShownMessages, KnownTextsReadInTheLanguageAndOthersPassThrough)
{
    const struct {
        QString english;
        QString shown;
    } cases[] = {
        {QString::fromLatin1(kFontChangeError), QStringLiteral("Beim Ändern der Schrift ist ein Fehler aufgetreten")},
        {QStringLiteral("/tmp/a.qln: cannot be read: it is a folder"),
         QStringLiteral("/tmp/a.qln: nicht lesbar: es ist ein Ordner")},
        // The C library's reason is not ours to translate.
        {QStringLiteral("/tmp/a.qln: cannot be written: No space left on device"),
         QStringLiteral("/tmp/a.qln: nicht schreibbar: No space left on device")},
        {QStringLiteral("/tmp/a.qln: line 7: the colour \"x\" is not a whole number from 0 to 16777215"),
         QStringLiteral("/tmp/a.qln: Zeile 7: the colour \"x\" is not a whole number from 0 to 16777215")},
        // A name holding a marker stays the name.
        {QStringLiteral("Ann %2 has already withdrawn."), QStringLiteral("Ann %2 hat sich bereits zurückgezogen.")},
        {QStringLiteral("Bo plays Cy in match 12"), QStringLiteral("Bo spielt gegen Cy in Spiel 12")},
        {QStringLiteral("Something nobody wrote down"), QStringLiteral("Something nobody wrote down")},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english.toStdString());
        EXPECT_EQ(shownMessage(c.english), c.shown);
    }
}

// The English as the lower layers really word it, so a reworded message is noticed here.
TEST_F(ShownMessages, RealReportsAreKnown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    EXPECT_EQ(ChartDocument::open(dir.path(), error), nullptr);
    EXPECT_EQ(shownMessage(error), dir.path() + QStringLiteral(": nicht lesbar: es ist ein Ordner"));

    ChartModel chart(*TemplateCatalog::byName("frm16se"));
    const WithdrawResult r = Withdrawal::withdraw(chart, "Nobody");
    EXPECT_EQ(shownMessage(r.message), QStringLiteral("Nobody ist kein Spieler dieses Turnierbaums."));
}

// The Edit menu names the step to undo in the user's language, and in English without a translation.
TEST_F(ShownMessages, UndoStepsReadInTheLanguage)
{
    auto chart = std::make_unique<ChartModel>(*TemplateCatalog::byName("frm16se"));
    for (int i = 1; i <= 16; ++i)
        chart->setText(chart->chartTemplate().idMain, i, "P" + std::to_string(i));
    ChartOperations::start(*chart, DrawMode::Entered, [] { return 0.0; });
    ChartDocument document(std::move(chart));
    const int main = document.model().chartTemplate().idMain;

    const struct {
        std::function<void()> step;
        QString german;
        QString english;
    } cases[] = {
        {[&] { document.press(main, 1, Button::Left); }, QStringLiteral("Ergebnis: P1 gewinnt Spiel 1"),
         QStringLiteral("Result: P1 wins match 1")},
        {[&] { document.setDetail(Detail::EntryFee, "20"); }, QStringLiteral("Startgeld bearbeiten"),
         QStringLiteral("Edit Entry Fee")},
        {[&] { document.setTableCount(9); }, QStringLiteral("Anzahl Tische: 9"), QStringLiteral("Table Count: 9")},
    };
    for (const auto& c : cases) {
        c.step();
        EXPECT_EQ(document.undoStack().undoText(), c.german);
        // The step's name is made when it is done: undone and done again under no translator, it stays.
        for (QTranslator* t : installed)
            QCoreApplication::removeTranslator(t);
        document.undoStack().undo();
        c.step();
        EXPECT_EQ(document.undoStack().undoText(), c.english);
        for (QTranslator* t : installed)
            QCoreApplication::installTranslator(t);
    }
}

}  // namespace
}  // namespace quillon
