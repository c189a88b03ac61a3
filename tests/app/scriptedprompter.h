// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers every question from a queue and records what was asked. A question with no
// answer queued fails the test instead of blocking.
#include "ui/prompter.h"

#include <QApplication>

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace quillon {

// Runs what is pending, window deletions included.
inline void flushEvents()
{
    // Deletions are sent before and after processing events, because processing can post new
    // deleteLater calls.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each override takes the front of its own queue. An empty queue adds a test failure and returns a
// neutral value (Cancel, -1, nullopt or an empty string), so the test goes on instead of waiting.
class ScriptedPrompter : public Prompter {
public:
    struct Asked {
        QString title;
        QString text;
    };

    // Only one prompter is installed at a time. The destructor installs nullptr, not the one
    // installed before, so a nested instance leaves none installed.
    ScriptedPrompter() { Prompter::install(this); }
    ~ScriptedPrompter() override { Prompter::install(nullptr); }

    // Only questions offering more than Ok take an answer from here.
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> inputs;
    std::deque<int> popups;
    // One queue for both save and open dialogs, consumed in call order.
    std::deque<QString> fileNames;
    std::deque<std::optional<int>> colours;
    std::deque<std::optional<ChartFont>> fonts;
    std::vector<ChartFont> fontPresets;
    // Title and text from ask, choose and input; file dialogs store "save dialog" or "open dialog"
    // as the text. Popups, colours and fonts are not recorded here.
    std::vector<Asked> asked;
    std::vector<QStringList> popupItems;
    std::vector<QPoint> popupPositions;  // global, where each popup was asked to open
    // Questions with buttons of their own: the index to press, and what each one offered.
    struct Choice {
        QStringList buttons;
        int defaultButton = -1;
    };
    std::deque<int> choices;
    std::vector<Choice> offered;
    // Runs after the question is recorded and before an answer is taken, so it can still push to
    // choices.
    std::function<void()> whenChoosing;  // runs as such a question is asked

    Answer ask(QWidget*, const QString& title, const QString& text, Buttons buttons, Icon) override
    {
        asked.push_back({title, text});
        // An Ok-only question is answered without using the queue and never fails.
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return Answer::Cancel;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    int choose(QWidget*, const QString& title, const QString& text, const QStringList& buttons, int defaultButton,
               Icon) override
    {
        asked.push_back({title, text});
        offered.push_back({buttons, defaultButton});
        if (whenChoosing)
            whenChoosing();
        if (choices.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return -1;
        }
        const int c = choices.front();
        choices.pop_front();
        return c;
    }
    std::optional<QString> input(QWidget*, const QString& title, const QString& prompt, const QString&) override
    {
        asked.push_back({title, prompt});
        if (inputs.empty()) {
            ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
            return std::nullopt;
        }
        // A queued nullopt answers as a cancelled input box.
        auto a = inputs.front();
        inputs.pop_front();
        return a;
    }
    int popup(QWidget*, const QStringList& items, const QPoint& globalPos) override
    {
        popupItems.push_back(items);
        popupPositions.push_back(globalPos);
        if (popups.empty()) {
            ADD_FAILURE() << "unexpected popup";
            return -1;
        }
        const int a = popups.front();
        popups.pop_front();
        return a;
    }
    // Only the title is recorded; filter and suffix are ignored.
    QString saveFileName(QWidget*, const QString& title, const QString&, const QString&) override
    {
        asked.push_back({title, "save dialog"});
        return nextFile();
    }
    QString openFileName(QWidget*, const QString& title, const QString&) override
    {
        asked.push_back({title, "open dialog"});
        return nextFile();
    }

    std::optional<int> pickColour(QWidget*, int) override
    {
        if (colours.empty()) {
            ADD_FAILURE() << "unexpected colour picker";
            return std::nullopt;
        }
        auto c = colours.front();
        colours.pop_front();
        return c;
    }
    std::optional<ChartFont> pickFont(QWidget*, const ChartFont& preset) override
    {
        // The preset is recorded even when no answer is queued.
        fontPresets.push_back(preset);
        if (fonts.empty()) {
            ADD_FAILURE() << "unexpected font picker";
            return std::nullopt;
        }
        auto f = fonts.front();
        fonts.pop_front();
        return f;
    }

private:
    QString nextFile()
    {
        if (fileNames.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return QString();
        }
        QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
};

}  // namespace quillon
