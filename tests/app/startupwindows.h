// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the start-up windows were shown, and which are open.
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace quillon {

// Records, in order, which of the start-up windows were shown.
class ShowRecorder : public QObject {
public:
    ShowRecorder() { qApp->installEventFilter(this); }
    ~ShowRecorder() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(watched);
            const QString name = watched->objectName();
            if (w && w->isWindow() && (name == "splashScreen" || name == "mainWindow" || name == "welcomeDialog"))
                shown << name;
        }
        return false;
    }
};

// The visible top-level window of that name and type, or null.
template <class T> T* openWindow(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            if (auto* t = qobject_cast<T*>(w))
                return t;
    return nullptr;
}

}  // namespace quillon
