// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window: product name, platform and version on a plain frame, on top of
// everything for a moment while the main window comes up behind it.
#include <QWidget>

#include <chrono>

class QLabel;
class QFrame;

namespace quillon {

class SplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);

    // "Version " major ".0" minor "." revision: 3.0.0 reads "Version 3.00.0".
    static QString versionText(int major, int minor, int revision);

    // Shows the splash, waits `first`, makes `mainWindow` visible and enabled, waits
    // `second`, then closes. Both waits run the event loop, so the main window paints and
    // works meanwhile. A key press or a click on the frame ends everything at once; the
    // main window is still made visible and enabled.
    void run(QWidget& mainWindow, std::chrono::milliseconds first, std::chrono::milliseconds second);

    QLabel* lblVersion() const { return m_version; }
    bool dismissed() const { return m_dismissed; }

signals:
    void dismissedNow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void wait(std::chrono::milliseconds ms);
    void dismiss();

    QFrame* m_frame = nullptr;
    QLabel* m_version = nullptr;
    bool m_dismissed = false;
};

}  // namespace quillon
