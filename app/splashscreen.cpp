// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/splashscreen.h"

#include "ui/prompter.h"

#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#ifndef QUILLON_VERSION_MAJOR
// Used only when the build defines no QUILLON_VERSION_MAJOR; versionText then shows these three as
// "Version 3.00.0".
#define QUILLON_VERSION_MAJOR 3
#define QUILLON_VERSION_MINOR 0
#define QUILLON_VERSION_PATCH 0
#endif

namespace quillon {

// The splash flags and WindowStaysOnTopHint keep the frameless window above the main window while
// that window comes up behind it.
SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("splashScreen");
    // Strong focus lets the splash take the keyboard, so any key reaches keyPressEvent and
    // dismisses it.
    setFocusPolicy(Qt::StrongFocus);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName("splashFrame");
    m_frame->setFrameShape(QFrame::Box);
    // The object-name selector puts the border and gradient on the frame alone; the QLabel rule
    // makes every text white and see-through over that gradient.
    m_frame->setStyleSheet(
        QStringLiteral("QFrame#splashFrame { border: 2px solid #0f2340;"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2b4f80, stop:1 #14294a); }"
                       "QLabel { color: white; background: transparent; }"));
    outer->addWidget(m_frame);

    auto* layout = new QVBoxLayout(m_frame);
    layout->setContentsMargins(48, 36, 48, 28);
    layout->setSpacing(10);

    auto* product = new QLabel(kProgramTitle, m_frame);
    product->setObjectName("lblProductName");
    QFont big = product->font();
    big.setPointSizeF(big.pointSizeF() * 3);
    big.setBold(true);
    product->setFont(big);
    product->setAlignment(Qt::AlignCenter);

    auto* platform = new QLabel(tr("For Linux"), m_frame);
    platform->setObjectName("lblPlatform");
    QFont mid = platform->font();
    mid.setPointSizeF(mid.pointSizeF() * 1.4);
    platform->setFont(mid);
    platform->setAlignment(Qt::AlignCenter);

    m_version = new QLabel(versionText(QUILLON_VERSION_MAJOR, QUILLON_VERSION_MINOR, QUILLON_VERSION_PATCH), m_frame);
    m_version->setObjectName("lblVersion");
    m_version->setAlignment(Qt::AlignRight);

    layout->addWidget(product);
    layout->addWidget(platform);
    layout->addSpacing(24);
    layout->addWidget(m_version);
    adjustSize();
    // Height comes from the layout's size hint, width is at least 420: a 380×200 hint gives a
    // fixed 420×200.
    setFixedSize(size().expandedTo(QSize(420, 0)));
}

QString SplashScreen::versionText(int major, int minor, int revision)
{
    // Minor is printed after a literal "0": 3, 1, 2 gives "Version 3.01.2".
    return tr("Version %1.0%2.%3").arg(major).arg(minor).arg(revision);
}

void SplashScreen::run(QWidget& mainWindow, std::chrono::milliseconds first, std::chrono::milliseconds second)
{
    // Centred on the primary screen's full geometry: a 1920×1080 screen and a 420×200 splash give
    // (750, 440). With no screen the position is left as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    show();
    // Raised, activated and focused so the first key press goes to the splash and not to another
    // window.
    raise();
    activateWindow();
    setFocus();

    wait(first);
    // Done whether or not the splash was dismissed in the first wait.
    mainWindow.setEnabled(true);
    mainWindow.show();
    // The main window was just shown over us; the splash stays in front for its second wait.
    if (!m_dismissed) {
        raise();
        activateWindow();
    }
    wait(second);
    // Enabled again once the second wait is over, whatever ran during it.
    mainWindow.setEnabled(true);
    // A dismissal has already closed the window.
    if (!m_dismissed)
        close();
}

void SplashScreen::wait(std::chrono::milliseconds ms)
{
    // After a dismissal every later wait returns at once, so run finishes without delay.
    if (m_dismissed)
        return;
    // Waits on the event loop, never on another thread, so the program stays responsive.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A dismissal quits the loop before the timer fires. Loop and timer are locals and end with
    // this call.
    connect(this, &SplashScreen::dismissedNow, &loop, &QEventLoop::quit);
    timer.start(ms);
    // Key and mouse events for the splash are handled inside this loop, which is how dismiss can
    // run while a wait is in progress.
    loop.exec();
}

void SplashScreen::dismiss()
{
    // The guard makes dismissedNow fire only once, however many keys or clicks arrive.
    if (m_dismissed)
        return;
    m_dismissed = true;
    emit dismissedNow();
    close();
}

void SplashScreen::keyPressEvent(QKeyEvent*) { dismiss(); }

void SplashScreen::mousePressEvent(QMouseEvent* event)
{
    // Only the frame itself counts; a click on one of the texts leaves the splash up.
    if (qobject_cast<QLabel*>(childAt(event->position().toPoint())))
        return;
    dismiss();
}

}  // namespace quillon
