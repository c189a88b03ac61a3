// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandtable.h"

#include "document/chartdocument.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>
#include <stdexcept>

namespace quillon {

void CommandTable::build(QObject* owner, const std::vector<Command>& rows)
{
    // Kept so that buildMenus, fillToolbar and updateEnabled walk the same rows later.
    m_rows = rows;
    for (const Command& row : m_rows) {
        // A submenu row places a menu, not an action, so it gets no action and no entry in
        // m_actions.
        if (row.submenu)
            continue;
        // An action from make still gets the row's name, and its keys, icon and tip wherever the
        // row gives them, like any other.
        QAction* a = row.make ? row.make() : new QAction(row.text, owner);
        a->setObjectName(QString::fromLatin1(row.id));
        if (!row.keys.isEmpty())
            a->setShortcuts(row.keys);
        if (!row.icon.isNull())
            a->setIcon(row.icon);
        if (!row.tip.isEmpty()) {
            a->setToolTip(row.tip);
            a->setStatusTip(row.tip);
        }
        if (row.checkable)
            a->setCheckable(true);
        // With owner as the context the connection ends when owner is destroyed; triggered's
        // checked flag is passed on to run.
        if (row.run)
            QObject::connect(a, &QAction::triggered, owner, row.run);
        // A second row with the same id throws here, after its action has been made.
        const bool added = m_actions.emplace(a->objectName(), a).second;
        if (!added)
            throw std::logic_error("command listed twice: " + a->objectName().toStdString());
    }
}

void CommandTable::buildMenus(QMenuBar* bar, const std::vector<MenuEntry>& menus)
{
    // All menus are made before any row is placed, so a row may name any menu or submenu whatever
    // its place in the list.
    for (const MenuEntry& entry : menus) {
        auto* m = new QMenu(entry.title, bar);
        m->setObjectName(QString::fromLatin1(entry.id));
        m_menus.emplace(m->objectName(), m);
    }
    for (const Command& row : m_rows) {
        if (!row.menu)
            continue;
        QMenu* into = menu(QString::fromLatin1(row.menu));
        if (row.separatorBefore)
            into->addSeparator();
        if (row.submenu) {
            QMenu* sub = menu(QString::fromLatin1(row.submenu));
            // The two-argument setParent keeps the submenu's window flags, which setParent with a
            // parent alone would reset.
            sub->setParent(into, sub->windowFlags());
            into->addMenu(sub);
        } else {
            into->addAction(action(QString::fromLatin1(row.id)));
        }
    }
    // Only menus meant for the bar are added, in the order given; submenus are reached through
    // their rows.
    for (const MenuEntry& entry : menus)
        if (entry.onMenuBar)
            bar->addMenu(menu(QString::fromLatin1(entry.id)));
}

void CommandTable::fillToolbar(QToolBar* toolbar) const
{
    std::vector<const Command*> buttons;
    for (const Command& row : m_rows)
        if (row.toolbarGroup > 0)
            buttons.push_back(&row);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const Command* a, const Command* b) { return a->toolbarGroup < b->toolbarGroup; });
    // Starting at the lowest group means no separator comes first. Example: groups 1, 1, 3 give
    // two buttons, two separators, then one button.
    int group = buttons.empty() ? 0 : buttons.front()->toolbarGroup;
    for (const Command* row : buttons) {
        for (; group < row->toolbarGroup; ++group)
            toolbar->addSeparator();
        toolbar->addAction(action(QString::fromLatin1(row->id)));
    }
}

void CommandTable::updateEnabled(const ChartDocument* chart) const
{
    for (const Command& row : m_rows) {
        // A null chart disables every ruled command, and && stops before chart is read. A submenu
        // row has no action, so it must keep Always or action() throws.
        bool on = chart != nullptr;
        switch (row.enabledWhen) {
        case EnabledWhen::Always:
            continue;
        case EnabledWhen::Chart:
            break;
        case EnabledWhen::NotStarted:
            on = on && !chart->isStarted();
            break;
        case EnabledWhen::Started:
            on = on && chart->isStarted();
            break;
        case EnabledWhen::TablesFree:
            on = on && chart->canAssignTables();
            break;
        }
        action(QString::fromLatin1(row.id))->setEnabled(on);
    }
}

QAction* CommandTable::action(const QString& id) const
{
    if (QAction* a = find(id))
        return a;
    throw std::out_of_range("no command " + id.toStdString());
}

QAction* CommandTable::find(const QString& id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

QMenu* CommandTable::menu(const QString& id) const
{
    const auto it = m_menus.find(id);
    if (it == m_menus.end())
        throw std::out_of_range("no menu " + id.toStdString());
    return it->second;
}

}  // namespace quillon
