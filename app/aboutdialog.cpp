// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/aboutdialog.h"

#include "ui/prompter.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef QUILLON_VERSION
#error "QUILLON_VERSION comes from the project's version in CMake"
#endif
#ifndef QUILLON_HOMEPAGE
// When the build does not define a home page, this one is used; homePage() wraps whichever value
// is in force in a QUrl.
#define QUILLON_HOMEPAGE "https://quillon.app/"
#endif

namespace quillon {
namespace {

// One opener shared by every dialog, kept in a function-local static so it is built on first use;
// setUrlOpener writes it and the link handler reads it at each click, so a swap also reaches
// dialogs already open.
AboutDialog::UrlOpener& opener()
{
    static AboutDialog::UrlOpener f;
    return f;
}

}  // namespace

QUrl AboutDialog::homePage() { return QUrl(QStringLiteral(QUILLON_HOMEPAGE)); }

// Moving an empty function in makes the link handler fall back to QDesktopServices.
void AboutDialog::setUrlOpener(UrlOpener f) { opener() = std::move(f); }

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("aboutDialog");
    setWindowTitle(tr("About"));
    setModal(true);

    auto* product = new QLabel(kProgramTitle, this);
    product->setObjectName("lblTitle");
    QFont f = product->font();
    // Twice the label's default point size, so a 9-point default becomes 18.
    f.setPointSizeF(f.pointSizeF() * 2);
    f.setBold(true);
    product->setFont(f);

    // The package's own version, so a bug report names the build exactly.
    auto* version = new QLabel(tr("Version %1").arg(QStringLiteral(QUILLON_VERSION)), this);
    version->setObjectName("lblVersion");

    auto* copyright = new QLabel(QStringLiteral(QUILLON_COPYRIGHT), this);
    copyright->setObjectName("lblCopyright");

    auto* licence = new QLabel(tr("Free software under the GNU General Public License, version 3 or later"), this);
    licence->setObjectName("lblLicense");
    licence->setWordWrap(true);

    auto* blurb = new QLabel(tr("Elimination tournaments of 16 to 128 players on bracket charts."), this);
    blurb->setObjectName("lblDescription");
    blurb->setWordWrap(true);

    const QUrl url = homePage();
    // The href carries the full URL string and the visible text its display form, so the label
    // shows a readable address while activation receives the exact one.
    m_link = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toString(), url.toDisplayString()), this);
    m_link->setObjectName("lblLink");
    // Rich text with TextBrowserInteraction makes the anchor clickable and reachable by keyboard;
    // without both the label would show the markup or ignore clicks, and linkActivated would not
    // fire.
    m_link->setTextFormat(Qt::RichText);
    m_link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_link->setToolTip(tr("Open the Quillon web page in your browser"));
    m_link->setAccessibleName(tr("Quillon web page"));
    m_link->setAccessibleDescription(url.toDisplayString());
    // The lambda captures nothing and asks opener() on every activation; a set opener gets the URL
    // and its bool result is ignored, otherwise the system's default handler opens it.
    connect(m_link, &QLabel::linkActivated, this, [](const QString& address) {
        const QUrl target(address);
        if (opener())
            opener()(target);
        else
            QDesktopServices::openUrl(target);
    });

    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setObjectName("okButton");
    // Enter accepts through OK; About Qt turns autoDefault off below so that giving it focus does
    // not take Enter away from OK.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_aboutQt = new QPushButton(tr("About &Qt"), this);
    m_aboutQt->setObjectName("aboutQtButton");
    m_aboutQt->setAutoDefault(false);
    connect(m_aboutQt, &QPushButton::clicked, this, [this] { QMessageBox::aboutQt(this); });

    auto* buttons = new QDialogButtonBox(this);
    // Where About Qt stands beside OK is the desktop's convention for a help button.
    buttons->addButton(m_aboutQt, QDialogButtonBox::HelpRole);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);
    layout->addWidget(product);
    layout->addWidget(version);
    layout->addWidget(copyright);
    layout->addWidget(licence);
    layout->addWidget(blurb);
    layout->addWidget(m_link);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    setMinimumWidth(340);
    // The dialog takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace quillon
