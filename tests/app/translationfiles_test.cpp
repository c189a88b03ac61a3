// SPDX-License-Identifier: GPL-3.0-or-later
// The translation sources themselves: every entry translated, and what the program fills in
// or parses kept as the English has it.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// One entry of a .ts file. context is the text of the last <name> element read before it.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

// Returns an empty list when the file cannot be opened, which the test then reports as a file
// without entries.
QList<Message> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> out;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        // Any <name> element changes the context used for every message after it.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message m;
            m.context = context;
            // readNextStartElement returns false on reaching the message's end tag, which ends
            // this inner loop.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // An entry whose translation is typed "unfinished" counts as untranslated even
                    // when it has text.
                    m.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                    m.translation = xml.readElementText();
                } else {
                    // Other children are skipped whole, so their text is never taken for source or
                    // translation.
                    xml.skipCurrentElement();
                }
            }
            out << m;
        }
    }
    return out;
}

QSet<QString> placeholders(const QString& text)
{
    // Only %1 to %9 are matched, so "%10" is taken as "%1". A set ignores order and repeats: "%1
    // von %1" gives {%1} against the source's {%1, %2} and is reported.
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QSet<QString> out;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text))
        out.insert(m.captured());
    return out;
}

// Why a translation would misbehave where the English works, or empty when it is sound.
QString problemOf(const Message& m)
{
    // Checks run in order and only the first failing one is reported.
    if (m.unfinished || m.translation.isEmpty())
        return QStringLiteral("not translated");
    if (placeholders(m.source) != placeholders(m.translation))
        return QStringLiteral("other %-markers than the source");
    // File-dialog filters are split at '|' and ";;" into description and patterns.
    if (m.source.count(QLatin1Char('|')) != m.translation.count(QLatin1Char('|')) ||
        m.source.count(QLatin1String(";;")) != m.translation.count(QLatin1String(";;")))
        return QStringLiteral("the filter's parts differ from the source's");
    // Only a line break at the very start or end is compared; breaks inside the text may differ.
    if (m.source.endsWith(QLatin1Char('\n')) != m.translation.endsWith(QLatin1Char('\n')) ||
        m.source.startsWith(QLatin1Char('\n')) != m.translation.startsWith(QLatin1Char('\n')))
        return QStringLiteral("line breaks at its ends differ from the source's");
    // Only the presence of an access key is compared, so the translation may underline a different
    // letter.
    if (m.source.contains(QLatin1Char('&')) != m.translation.contains(QLatin1Char('&')))
        return QStringLiteral("access key present in only one of source and translation");
    return {};
}

TEST(TranslationFiles, EveryEntryIsTranslatedAndKeepsWhatTheProgramFillsIn)
{
    // Every quillon_*.ts file in the source translations folder is checked, and finding no file at
    // all fails the test.
    const QStringList files =
        QDir(QStringLiteral(QUILLON_SOURCE_TRANSLATIONS)).entryList({QStringLiteral("quillon_*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const QList<Message> messages = messagesOf(QStringLiteral(QUILLON_SOURCE_TRANSLATIONS "/") + name);
        EXPECT_FALSE(messages.isEmpty()) << name.toStdString();
        QStringList problems;
        for (const Message& m : messages)
            if (const QString why = problemOf(m); !why.isEmpty())
                problems << QStringLiteral("%1 \"%2\": %3").arg(m.context, m.source, why);
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n"
                                        << problems.join(QLatin1Char('\n')).toStdString();
    }
}

// The check itself, on entries with the faults it is there to find.
TEST(TranslationFiles, FaultyEntriesAreFound)
{
    // Each case pairs an entry with whether it should pass. For example, "Runde" drops %1, the
    // filter keeps one '|' of three, and "Schl&ießen" passes because only the presence of '&' is
    // compared.
    const struct Case {
        Message message;
        bool sound;
    } cases[] = {
        {{"c", "Round %1", "Runde %1", false}, true},
        {{"c", "Round %1", "Runde", false}, false},
        {{"c", "%1 of %2 tables busy", "%1 von %1 Tischen belegt", false}, false},
        {{"c", "Table", "", false}, false},
        {{"c", "Table", "Tisch", true}, false},
        {{"c", "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*", "CSV-Dateien (*.csv)|*.csv", false}, false},
        {{"c", "Lists (*.txt);;All files (*)", "Listen (*.txt) Alle Dateien (*)", false}, false},
        {{"c", "Restore opens them:\n", "Wiederherstellen öffnet sie:", false}, false},
        {{"c", "&Close", "Schließen", false}, false},
        {{"c", "&Close", "Schl&ießen", false}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(problemOf(c.message).isEmpty(), c.sound) << c.message.translation.toStdString();
}

}  // namespace
