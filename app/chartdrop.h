// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chart files dropped anywhere in the main window open as charts, also over a text field,
// which would otherwise type the file's address into itself. Every other drop reaches the
// widget under it as usual.
#include <QObject>
#include <QStringList>

class QMimeData;

namespace quillon {

class MainWindow;

class ChartDropFilter : public QObject {
    Q_OBJECT
public:
    // Watches the application's events for the widgets inside `main`.
    explicit ChartDropFilter(MainWindow& main);
    // The .qln files among dropped URLs.
    static QStringList chartFiles(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& m_main;
};

}  // namespace quillon
