// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartwindow.h"

#include "app/chartsurface.h"
#include "render/chartpainter.h"
#include "ui/prompter.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace quillon {
ChartWindow::ChartWindow(std::unique_ptr<ChartDocument> document, QWidget* parent)
    : QWidget(parent), m_document(std::move(document))
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_document->setParent(nullptr);  // owned here, gone with the window
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName("chartScroller");
    m_scroll->setWidgetResizable(false);
    m_surface = new ChartSurface(*m_document);
    m_scroll->setWidget(m_surface);
    m_timer = new QTimer(this);
    m_timer->setObjectName("scrollTimer");
    m_timer->setSingleShot(true);
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &ChartWindow::scrollUpdate);
    m_timer->start();
    applyBackground();
    // The caption carries the modified mark the platform way: "spring*".
    setWindowTitle(m_document->caption() + QStringLiteral("[*]"));
    setWindowModified(m_document->isModified());
    connect(m_document.get(), &ChartDocument::captionChanged, this, [this](const QString& caption) {
        setWindowTitle(caption + QStringLiteral("[*]"));
        if (parentWidget())
            parentWidget()->setWindowTitle(caption + QStringLiteral("[*]"));
    });
    connect(m_document.get(), &ChartDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(m_document.get(), &ChartDocument::coloursChanged, this, &ChartWindow::applyBackground);
    connect(m_document.get(), &ChartDocument::geometryChanged, m_timer, qOverload<>(&QTimer::start));
    connect(m_surface, &ChartSurface::slotPressed, this, &ChartWindow::pressSlot);
    connect(m_surface, &ChartSurface::tableLabelClicked, this, &ChartWindow::clickTableLabel);
    connect(m_surface, &ChartSurface::gamesLabelClicked, this, &ChartWindow::clickGamesLabel);
    resize(900, 650);
}

ChartWindow::~ChartWindow()
{
    // The surface goes first: it follows the document.
    delete m_scroll;
    m_scroll = nullptr;
}

void ChartWindow::applyBackground()
{
    QPalette pal = m_scroll->palette();
    pal.setColor(QPalette::Window, chartColour(model().colours()[BackgroundColour]));
    m_scroll->setPalette(pal);
    m_scroll->setBackgroundRole(QPalette::Window);
}

void ChartWindow::pressSlot(int arrayId, int index, Qt::MouseButton button, const QPoint& globalPos)
{
    if (!model().started())
        return;
    const PressResult result =
        m_document->press(arrayId, index, button == Qt::LeftButton ? Button::Left : Button::Other);
    if (result.kind == PressResult::PlayerPopup)
        m_document->choosePlayer(result.index, askPlayer(globalPos).value_or(std::string()));
}

std::optional<std::string> ChartWindow::askPlayer(const QPoint& globalPos)
{
    const QStringList items = {QStringLiteral("&Change Player Name"), QStringLiteral("-"),
                               QStringLiteral("&Remove Player")};
    const int chosen = Prompter::instance().popup(this, items, globalPos);
    if (chosen == 0) {
        const auto name = Prompter::instance().input(this, kProgramTitle, QStringLiteral("Please enter a name:"), QString());
        if (name && !name->isEmpty())
            return name->toStdString();
    } else if (chosen == 2) {
        return std::string("bye");
    }
    return std::nullopt;
}

std::optional<int> ChartWindow::askTable(const QPoint& globalPos)
{
    const int chosen = Prompter::instance().popup(this, m_document->tableItems(), globalPos);
    if (chosen < 0)
        return std::nullopt;
    return chosen + 1;
}

void ChartWindow::clickTableLabel(int index, const QPoint& globalPos)
{
    if (const std::optional<int> item = askTable(globalPos))
        m_document->chooseTable(index, *item);
}

void ChartWindow::clickGamesLabel(int index)
{
    if (!model().gamesVisible(index))
        return;
    const auto answer = Prompter::instance().input(this, kProgramTitle, "Enter number of games won", QString());
    m_document->setGamesWon(index, answer.value_or(QString()).toStdString());
}

void ChartWindow::bringToFront()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->mdiArea()->setActiveSubWindow(sub);
}

bool ChartWindow::mayClose()
{
    // Some kinds of chart bring their window to the front before they ask.
    if (model().chartTemplate().frontBeforeClosePrompt && m_document->isModified())
        bringToFront();
    return m_document->mayClose(this);
}

void ChartWindow::closeEvent(QCloseEvent* event)
{
    // An approval holds for this one close only.
    const bool approved = std::exchange(m_closeApproved, false);
    if (approved || mayClose())
        event->accept();
    else
        event->ignore();
}

void ChartWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_scroll->setGeometry(rect());
    m_timer->start();
}

void ChartWindow::scrollUpdate()
{
    m_surface->syncGeometry();
    // Position the view once at the template's reference edge; later resizes keep where
    // the director has scrolled to.
    if (!m_positioned) {
        m_positioned = true;
        m_scroll->horizontalScrollBar()->setValue(m_surface->scrollTargetPixels(m_scroll->viewport()->width()));
    }
}

}  // namespace quillon
