// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recentfilesmenu.h"

#include "app/recentfiles.h"
#include "ui/prompter.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace quillon {

RecentFilesMenu::RecentFilesMenu(QWidget* window, QMenu* menu, QAction* clear)
    : QObject(window), m_window(window), m_menu(menu), m_clear(clear)
{
    // Rebuilt on every opening, so files added by other windows show too.
    connect(m_menu, &QMenu::aboutToShow, this, &RecentFilesMenu::rebuild);
    connect(m_clear, &QAction::triggered, this, [this] {
        RecentFiles::clear();
        rebuild();
    });
    rebuild();
}

void RecentFilesMenu::rebuild()
{
    m_menu->clear();
    const QStringList files = RecentFiles::list();
    for (int i = 0; i < files.size(); ++i) {
        QString label = files[i];
        // A literal '&' in a path is doubled so the menu does not take it as a shortcut marker;
        // "&1" to "&8" in front give the entries their number keys.
        label.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* a = m_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(label));
        a->setData(files[i]);
        // The path is captured by value, so the action still opens its own file after the list
        // changes.
        connect(a, &QAction::triggered, this, [this, path = files[i]] { open(path); });
    }
    if (!files.isEmpty())
        m_menu->addSeparator();
    // Clear List is placed after the files again each time, and is disabled when the list is
    // empty.
    m_menu->addAction(m_clear);
    m_clear->setEnabled(!files.isEmpty());
}

void RecentFilesMenu::remember(const QString& path)
{
    RecentFiles::add(path);
    rebuild();
}

void RecentFilesMenu::open(const QString& path)
{
    // A missing file is taken off the list and the menu rebuilt before the message shows, and
    // chosen is not emitted.
    if (!QFileInfo::exists(path)) {
        RecentFiles::remove(path);
        rebuild();
        Prompter::instance().message(
            m_window, kProgramTitle,
            tr("%1 no longer exists. It has been removed from the list of recent files.").arg(path),
            Prompter::Icon::Warning);
        return;
    }
    emit chosen(path);
}

}  // namespace quillon
