// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A random user of the real main window: each step is something a director does through
// the same actions, clicks and dialogs, chosen by a seeded generator; after each step the
// charts, the files saved and the memory in use are checked.
#include "app/mainwindow.h"
#include "tests/app/randomprompter.h"

#include <QTemporaryDir>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace quillon {

class ChartWindow;

class RandomUser {
public:
    // `seed` decides every step and every answer; files go to `folder`.
    RandomUser(std::uint64_t seed, const QString& folder);
    ~RandomUser();

    // One step and the checks after it; false once a check has failed.
    bool step();
    // Every chart closed without saving; false when a check failed on the way.
    bool closeAll();

    int steps() const { return m_steps; }
    // The steps taken so far, last ones last, for a failure's message.
    std::string recentSteps() const;
    // Resident memory of the process in bytes.
    static std::size_t residentBytes();
    // The most the undo histories of the open charts held together after any step.
    std::size_t peakHistoryBytes() const { return m_peakHistory; }
    MainWindow& window() { return m_main; }

private:
    struct Action {
        const char* name;
        int weight;
        std::function<void()> run;
    };

    void buildActions();
    void note(const std::string& what);
    bool trigger(const char* actionName);
    ChartWindow* active();
    // Runs `inside` on the modal dialog `open` brings up, then makes sure it is gone.
    void withModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inside);

    // The steps.
    void newChart();
    void playerList();
    void playerListInside(QWidget* dialog);
    void start();
    void press();
    void tableLabel();
    void gamesLabel();
    void tableCount();
    void typeInto();
    void trackGames();
    void colours();
    void font();
    void undoRedo();
    void save(bool as);
    void open();
    void close();
    void windows();
    void zoom();
    void tables();
    void payout();
    void output();

    // The checks.
    bool check();
    bool checkChart(ChartWindow& chart);
    bool checkSavedFile(const QString& path);

    std::mt19937_64 m_gen;
    QString m_folder;
    RandomPrompter m_prompter;
    MainWindow m_main;
    std::vector<Action> m_actions;
    int m_totalWeight = 0;
    int m_steps = 0;
    std::deque<std::string> m_log;
    std::set<QString> m_saved;  // files the program wrote as charts
    std::map<QString, std::string> m_seenFiles;  // their bytes when last checked
    std::size_t m_peakHistory = 0;
};

}  // namespace quillon
