// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's commands as one table: each row names an action and says where it shows
// (menu, toolbar), its keys and icon, and when it is enabled. Actions, menus and the toolbar
// are all built from it, so they cannot disagree.
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QToolBar;

namespace quillon {

class ChartDocument;

// When a command may run, judged on the active chart; Always is left to its owner.
enum class EnabledWhen { Always, Chart, NotStarted, Started, TablesFree };

struct Command {
    const char* id = nullptr;  // the action's object name
    QString text{};
    const char* menu = nullptr;  // object name of the menu it is listed in; none when null
    // A submenu listed at this place instead of an action (its own row in menus()).
    const char* submenu = nullptr;
    bool separatorBefore = false;
    QList<QKeySequence> keys{};
    QIcon icon{};
    QString tip{};
    // Toolbar buttons run in group order; a gap between group numbers is that many separators.
    int toolbarGroup = 0;
    EnabledWhen enabledWhen = EnabledWhen::Always;
    bool checkable = false;
    std::function<void(bool checked)> run{};
    // An action its owner makes (the undo group, a dock); the table only places it.
    std::function<QAction*()> make{};
};

struct MenuEntry {
    const char* id;
    QString title{};
    bool onMenuBar = true;  // false: a submenu placed by a Command row
};

class CommandTable {
public:
    // Makes every row's action, parented to owner.
    void build(QObject* owner, const std::vector<Command>& rows);
    // The menus in bar order, each filled from the rows; the menu bar gets those on it.
    void buildMenus(QMenuBar* bar, const std::vector<MenuEntry>& menus);
    void fillToolbar(QToolBar* toolbar) const;
    // Enables each ruled command from the active chart (null: none).
    void updateEnabled(const ChartDocument* chart) const;

    // Fails loudly: an id that no row has is a programming error.
    QAction* action(const QString& id) const;
    // Null for an unknown id.
    QAction* find(const QString& id) const;
    // A menu made by buildMenus; fails loudly like action().
    QMenu* menu(const QString& id) const;

private:
    std::vector<Command> m_rows;
    std::map<QString, QAction*> m_actions;
    std::map<QString, QMenu*> m_menus;
};

}  // namespace quillon
