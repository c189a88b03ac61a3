// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scripted prompter with a random user behind it: every question with nothing queued
// is answered at random, as a director clicking whatever comes up would, from a seeded
// generator so a run can be repeated.
#include "engine/indexing.h"
#include "tests/app/scriptedprompter.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <random>
#include <vector>

namespace quillon {

class RandomPrompter : public ScriptedPrompter {
public:
    explicit RandomPrompter(std::mt19937_64& gen) : m_gen(gen) {}

    // Where save dialogs may point: charts, pictures, lists of names to import, and the
    // charts an open dialog may choose (saved ones, a broken one, a missing one).
    QString folder;
    QStringList nameLists;
    QStringList openable;

    int below(int n) { return n <= 1 ? 0 : static_cast<int>(m_gen() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T& pick(const std::vector<T>& from)
    {
        return at(from, below(static_cast<int>(from.size())));
    }

    // A name or a typed answer as a person might give one, odd ones included.
    QString someText()
    {
        static const std::vector<QString> odd = {
            "",
            "  ",
            "bye",
            "BYE",
            " Bye ",
            "Ünïcødé Näme",
            "名前",
            "a,b",
            "\"quoted\"",
            "x=y",
            "name(3)",
            "=",
            "12",
            "-4",
            "0",
            "007",
            "3.5",
            "1e9",
            "99999999999",
            "\tTab",
            "semi;colon",
            "back\\slash",
            "O'Brien",
            "&Ampersand",
            "<b>bold</b>",
            "%1 %2",
            "[*]",
        };
        switch (below(4)) {
        case 0:
            return pick(odd);
        case 1:
            return QString(below(200) + 1, QChar('a' + below(26)));
        default:
            return QStringLiteral("Player %1").arg(below(300));
        }
    }

    Answer ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon) override
    {
        if (buttons != Buttons::Ok && answers.empty()) {
            static constexpr Answer kAnswers[] = {Answer::Yes, Answer::No, Answer::Cancel};
            answers.push_back(at(kAnswers, below(buttons == Buttons::YesNo ? 2 : 3)));
        }
        return ScriptedPrompter::ask(parent, title, text, buttons, icon);
    }
    int choose(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
               int defaultButton, Icon icon) override
    {
        if (choices.empty())
            choices.push_back(below(static_cast<int>(buttons.size()) + 1) - 1);
        return ScriptedPrompter::choose(parent, title, text, buttons, defaultButton, icon);
    }
    std::optional<QString> input(QWidget* parent, const QString& title, const QString& prompt,
                                 const QString& defaultText) override
    {
        if (inputs.empty()) {
            if (chance(15))
                inputs.push_back(std::nullopt);
            else if (prompt.contains("games"))
                inputs.push_back(chance(70) ? QString::number(below(12)) : someText());
            else
                inputs.push_back(someText());
        }
        return ScriptedPrompter::input(parent, title, prompt, defaultText);
    }
    int popup(QWidget* parent, const QStringList& items, const QPoint& at) override
    {
        if (popups.empty()) {
            // A real menu never returns a separator.
            std::vector<int> real = {-1};
            for (int i = 0; i < items.size(); ++i)
                if (items[i] != "-")
                    real.push_back(i);
            popups.push_back(pick(real));
        }
        return ScriptedPrompter::popup(parent, items, at);
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& suffix) override
    {
        if (fileNames.empty())
            fileNames.push_back(savePath(filter.contains("jp", Qt::CaseInsensitive) ? "jpg" : "qln"));
        return ScriptedPrompter::saveFileName(parent, title, filter, suffix);
    }
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override
    {
        if (fileNames.empty()) {
            const QStringList& from = filter.contains("txt") ? nameLists : openable;
            fileNames.push_back(chance(10) || from.isEmpty() ? QString() : from[below(static_cast<int>(from.size()))]);
        }
        return ScriptedPrompter::openFileName(parent, title, filter);
    }
    std::optional<int> pickColour(QWidget* parent, int initial) override
    {
        if (colours.empty())
            colours.push_back(chance(15) ? std::nullopt : std::optional<int>(below(0x1000000)));
        return ScriptedPrompter::pickColour(parent, initial);
    }
    std::optional<ChartFont> pickFont(QWidget* parent, const ChartFont& preset) override
    {
        if (fonts.empty()) {
            static const std::vector<std::string> faces = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono",
                                                           "DejaVu Sans Condensed"};
            static const std::vector<float> sizes = {1.0f, 4.0f,  6.0f,  7.0f,  8.0f, 8.25f,
                                                     9.0f, 10.0f, 12.0f, 16.0f, 24.0f};
            fonts.push_back(chance(15) ? std::nullopt : std::optional<ChartFont>(ChartFont{pick(faces), pick(sizes)}));
        }
        return ScriptedPrompter::pickFont(parent, preset);
    }

    // What was asked is only kept for the step it belongs to.
    void forget()
    {
        asked.clear();
        popupItems.clear();
        offered.clear();
        fontPresets.clear();
    }

private:
    // A few names, so saves overwrite each other's files; now and then a folder that does
    // not exist, a folder in the file's place, or a cancelled dialog.
    QString savePath(const char* extension)
    {
        const int k = below(20);
        if (k == 0)
            return QString();
        if (k == 1)
            return QDir(folder).filePath(QStringLiteral("missing/chart.%1").arg(extension));
        if (k == 2)
            return QDir(folder).filePath(QStringLiteral("a-folder"));
        return QDir(folder).filePath(QStringLiteral("chart%1.%2").arg(k % 6).arg(extension));
    }

    std::mt19937_64& m_gen;
};

}  // namespace quillon
