// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: product, version, copyright, licence, a link to the program's web page
// and the toolkit's own about box.
#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace quillon {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    static QUrl homePage();

    // Hands an address to the default browser; tests swap it so nothing is launched.
    using UrlOpener = std::function<bool(const QUrl&)>;
    static void setUrlOpener(UrlOpener opener);  // an empty one restores the system's

    QLabel* link() const { return m_link; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* aboutQtButton() const { return m_aboutQt; }

private:
    QLabel* m_link = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_aboutQt = nullptr;
};

}  // namespace quillon
