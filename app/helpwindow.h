// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own help window: the user guide compiled into the program, read in a
// text browser with back, forward and contents buttons.
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QToolButton;

namespace quillon {

// Turns a page that cannot be found into a page that says so, instead of a blank view.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner = nullptr);

    // The owner's help window (made on first use) showing the first page, raised.
    static HelpWindow* showContents(QWidget* owner);

    static QUrl homeUrl();
    // A page name relative to the guide ("files.html") or a full address.
    void showPage(const QString& page);
    HelpBrowser* browser() const { return m_browser; }

private:
    void updateTitle();

    HelpBrowser* m_browser = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QToolButton* m_home = nullptr;
};

}  // namespace quillon
