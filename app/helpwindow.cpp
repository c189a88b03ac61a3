// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

// Resources of a static library are registered by hand, outside any namespace.
static void initHelpResources() { Q_INIT_RESOURCE(help); }

namespace quillon {
namespace {

// Becomes the default style sheet of every page the browser loads.
const char* const kStyle = "body { font-size: 11pt; }"
                           "h1 { font-size: 18pt; color: #1f3b63; }"
                           "h2 { font-size: 14pt; color: #1f3b63; margin-top: 16px; }"
                           "h3 { font-size: 12pt; color: #1f3b63; }"
                           "code, pre { font-family: monospace; }"
                           "pre { background-color: #f2f2f2; }"
                           "th { background-color: #dfe6ef; text-align: left; }"
                           "td, th { padding: 3px 6px; }"
                           "p.note { background-color: #fff7d6; }";

QString missingPage(const QUrl& name)
{
    // A URL with no file name, such as one ending in a slash, is shown whole; the name is
    // HTML-escaped so it shows as text.
    const QString page = name.fileName().isEmpty() ? name.toString() : name.fileName();
    return QCoreApplication::translate("quillon::HelpWindow",
                                       "<html><body><h1>Page not found</h1>"
                                       "<p>The help page <b>%1</b> is not part of this guide.</p>"
                                       "<p><a href=\"%2\">Back to the contents</a></p></body></html>")
        .arg(page.toHtmlEscaped(), HelpWindow::homeUrl().toString());
}

// A 360 by 60 grey, bordered box naming the missing picture, so a broken image leaves a visible
// note in the page.
QImage missingPicture(const QUrl& name)
{
    QImage image(360, 60, QImage::Format_RGB32);
    image.fill(QColor(0xf2, 0xf2, 0xf2));
    QPainter p(&image);
    p.setPen(Qt::darkGray);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.drawText(image.rect(), Qt::AlignCenter,
               QCoreApplication::translate("quillon::HelpWindow", "Picture not found: %1").arg(name.fileName()));
    return image;
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenExternalLinks(true);  // web addresses go to the default browser
    document()->setDefaultStyleSheet(QString::fromLatin1(kStyle));
    document()->setDocumentMargin(14);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    QVariant found = QTextBrowser::loadResource(type, name);
    // Found counts as missing when it is invalid or is an empty byte array or empty string;
    // pictures then get a placeholder, HTML and Markdown pages the missing-page text, and any
    // other kind is returned as loaded.
    const bool empty = !found.isValid() || (found.typeId() == QMetaType::QByteArray && found.toByteArray().isEmpty()) ||
        (found.typeId() == QMetaType::QString && found.toString().isEmpty());
    if (!empty)
        return found;
    if (type == QTextDocument::ImageResource)
        return missingPicture(name);
    if (type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource)
        return missingPage(name);
    return found;
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    // Registered before the browser loads the qrc: home page at the end of this constructor.
    initHelpResources();
    setObjectName("HelpWindow");

    auto makeButton = [this](const QString& text, const QString& tip, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        return b;
    };
    m_back = makeButton(QCoreApplication::translate("quillon::HelpWindow", "Back"),
                        QCoreApplication::translate("quillon::HelpWindow", "Previous page"), QStyle::SP_ArrowBack);
    m_forward = makeButton(QCoreApplication::translate("quillon::HelpWindow", "Forward"),
                           QCoreApplication::translate("quillon::HelpWindow", "Next page"), QStyle::SP_ArrowForward);
    m_home = makeButton(QCoreApplication::translate("quillon::HelpWindow", "Contents"),
                        QCoreApplication::translate("quillon::HelpWindow", "The first page of the guide"),
                        QStyle::SP_DirHomeIcon);
    m_browser = new HelpBrowser(this);
    m_browser->setObjectName("helpBrowser");

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_home);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_browser);

    // Back and Forward start disabled; the browser's backwardAvailable and forwardAvailable
    // signals enable them once history exists.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_home, &QToolButton::clicked, this, [this] { m_browser->setSource(homeUrl()); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);
    // A reading window closes as other viewers do: Escape, or the Close keys.
    auto* close = new QAction(QCoreApplication::translate("quillon::HelpWindow", "Close"), this);
    close->setObjectName("actionCloseHelp");
    // Escape and Ctrl+W always close, plus each platform Close binding not already in the list, so
    // no key is set twice.
    QList<QKeySequence> closeKeys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::Close))
        if (!closeKeys.contains(k))
            closeKeys << k;
    close->setShortcuts(closeKeys);
    // The keys act only while this window is active, not in the chart windows.
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    resize(820, 640);
    // Loaded after sourceChanged is connected, so updateTitle names the window for the first page
    // too.
    m_browser->setSource(homeUrl());
}

QUrl HelpWindow::homeUrl() { return QUrl(QStringLiteral("qrc:/help/index.html")); }

HelpWindow* HelpWindow::showContents(QWidget* owner)
{
    // Reuses an unnamed HelpWindow among the owner's direct children, sending it back to the
    // contents; with no owner a new window is made each time.
    HelpWindow* w = owner ? owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!w)
        w = new HelpWindow(owner);
    else
        w->m_browser->setSource(homeUrl());
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void HelpWindow::showPage(const QString& page)
{
    const QUrl url(page);
    // A relative page resolves against the home URL, so "scoring.html" opens
    // qrc:/help/scoring.html.
    m_browser->setSource(url.isRelative() ? homeUrl().resolved(url) : url);
}

void HelpWindow::updateTitle()
{
    const QString title = m_browser->documentTitle();
    // A page without a title leaves just the program's help caption.
    setWindowTitle(title.isEmpty() ? QCoreApplication::translate("quillon::HelpWindow", "Quillon Help")
                                   : QCoreApplication::translate("quillon::HelpWindow", "Quillon Help - ") + title);
}

}  // namespace quillon
