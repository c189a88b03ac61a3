// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shownmessages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace quillon {
namespace {
// Must equal the context named in every QT_TRANSLATE_NOOP below, or the lookups find no
// translation.
constexpr const char* kContext = "quillon::Messages";

// The lower layers' fixed texts, word for word as they report them.
const char* const kFixed[] = {
    QT_TRANSLATE_NOOP("quillon::Messages", "An error occured when trying to change the font"),
    QT_TRANSLATE_NOOP("quillon::Messages",
                      "An error occured when trying to change the font\nError number: 11Division by zero"),
    QT_TRANSLATE_NOOP("quillon::Messages", "The chart has no file yet."),
    QT_TRANSLATE_NOOP("quillon::Messages", "it is a folder"),
    QT_TRANSLATE_NOOP("quillon::Messages", "it is read-only"),
    QT_TRANSLATE_NOOP("quillon::Messages", "the new content did not read back as it was written"),
    QT_TRANSLATE_NOOP("quillon::Messages", "No player was named."),
    QT_TRANSLATE_NOOP("quillon::Messages", "Cannot add empty text into the players list."),
    QT_TRANSLATE_NOOP("quillon::Messages", "A bye is not a player."),
    QT_TRANSLATE_NOOP("quillon::Messages", "This player already exist. Please choose another name."),
    QT_TRANSLATE_NOOP("quillon::Messages", "This tournament is full: every first-round seat holds a player."),
    QT_TRANSLATE_NOOP("quillon::Messages",
                      "No bye is left for a late entry: every bye's opponent has already played on."),
};

// Texts built around a file name, a player's name or a number; what fills the markers is
// itself shown through shownMessage, so a known reason inside reads translated too.
const char* const kPatterns[] = {
    QT_TRANSLATE_NOOP("quillon::Messages", "%1: cannot be read: %2"),
    QT_TRANSLATE_NOOP("quillon::Messages", "%1: cannot be written: %2"),
    QT_TRANSLATE_NOOP("quillon::Messages", "%1: the waiting times cannot be written: %2"),
    QT_TRANSLATE_NOOP("quillon::Messages",
                      "its other hard links could not be brought up to date (%1); this name holds the chart"),
    QT_TRANSLATE_NOOP("quillon::Messages", "%1: line %2: %3"),
    QT_TRANSLATE_NOOP("quillon::Messages", "%1 is not a player of this chart."),
    QT_TRANSLATE_NOOP("quillon::Messages", "%1 has already withdrawn."),
    QT_TRANSLATE_NOOP("quillon::Messages", "A chart can record at most %1 withdrawals."),
    QT_TRANSLATE_NOOP("quillon::Messages", "%1 is entered in the first round."),
    QT_TRANSLATE_NOOP("quillon::Messages", "%1 has a bye in match %2"),
    QT_TRANSLATE_NOOP("quillon::Messages", "%1 plays %2 in match %3"),
    QT_TRANSLATE_NOOP("quillon::Messages", "line %1 holds a control character: %2"),
};

// One pattern's English text, which is also its translation key, with the expression that
// recognises filled-in copies of it.
struct Pattern {
    const char* english;
    QRegularExpression match;
};

// "%1: line %2: %3" becomes \A(.*?): line (.*?): (.*?)\z; the markers stand in order.
const std::vector<Pattern>& patterns()
{
    // Built once on first use and shared by every later call.
    static const std::vector<Pattern> all = [] {
        static const QRegularExpression marker(QStringLiteral("%[1-9]"));
        std::vector<Pattern> out;
        for (const char* english : kPatterns) {
            // Splitting on the markers leaves the literal text between them; for "%1: line %2: %3"
            // that is "", ": line ", ": " and "".
            const QStringList literal = QString::fromUtf8(english).split(marker);
            QStringList escaped;
            for (const QString& part : literal)
                escaped << QRegularExpression::escape(part);
            out.push_back({english,
                           QRegularExpression(QStringLiteral("\\A") + escaped.join(QStringLiteral("(.*?)")) +
                                                  QStringLiteral("\\z"),
                                              QRegularExpression::DotMatchesEverythingOption)});
        }
        return out;
    }();
    return all;
}

}  // namespace

QString shownMessage(const QString& english)
{
    const QByteArray utf8 = english.toUtf8();
    // Fixed texts are tried first and must match byte for byte in UTF-8.
    for (const char* fixed : kFixed)
        if (utf8 == fixed)
            return QCoreApplication::translate(kContext, fixed);
    // Patterns are tried in array order, and the first that matches wins.
    for (const Pattern& p : patterns()) {
        const QRegularExpressionMatch m = p.match.match(english);
        if (!m.hasMatch())
            continue;
        // The translated pattern is filled with the captured values, each passed through
        // shownMessage in turn; each pattern has literal text, so every capture is shorter than
        // the whole and the recursion ends.
        const QString text = QCoreApplication::translate(kContext, p.english);
        // One pass over all markers, so a name holding "%2" is never taken for one.
        switch (m.lastCapturedIndex()) {
        case 1:
            return text.arg(shownMessage(m.captured(1)));
        case 2:
            return text.arg(shownMessage(m.captured(1)), shownMessage(m.captured(2)));
        case 3:
            return text.arg(shownMessage(m.captured(1)), shownMessage(m.captured(2)), shownMessage(m.captured(3)));
        default:
            break;
        }
    }
    // Text matching no fixed text or pattern comes back as given.
    return english;
}

// Reads the std::string as UTF-8 and takes the same path.
QString shownMessage(const std::string& english) { return shownMessage(QString::fromStdString(english)); }

}  // namespace quillon
