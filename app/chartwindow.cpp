// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartwindow.h"

#include "app/chartfind.h"
#include "app/chartkeyboard.h"
#include "app/chartsurface.h"
#include "app/chartzoom.h"
#include "app/documentquestions.h"
#include "app/filehold.h"
#include "engine/byetext.h"
#include "engine/indexing.h"
#include "engine/presscheck.h"
#include "engine/tableboard.h"
#include "engine/withdrawal.h"
#include "render/boardprint.h"
#include "render/chartpainter.h"
#include "ui/prompter.h"
#include "ui/removequestion.h"
#include "ui/shownmessages.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTimer>

#include <utility>

namespace quillon {
ChartWindow::ChartWindow(std::unique_ptr<ChartDocument> document, QWidget* parent)
    : QWidget(parent), m_document(std::move(document))
{
    // An accepted close deletes the window, and with it the document held in m_document.
    setAttribute(Qt::WA_DeleteOnClose);
    // Clearing the parent leaves the unique_ptr as the document's only owner, so no Qt parent
    // deletes it a second time.
    m_document->setParent(nullptr);  // owned here, gone with the window
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName("chartScroller");
    // The surface keeps the size that syncGeometry gives it, and the scroll area scrolls rather
    // than stretching it.
    m_scroll->setWidgetResizable(false);
    m_surface = new ChartSurface(*m_document);
    m_scroll->setWidget(m_surface);
    // The single-shot, 1 ms timer folds several resizes and geometry changes into one scrollUpdate
    // on the event loop. Starting it here makes the first sync run after the constructor returns.
    m_timer = new QTimer(this);
    m_timer->setObjectName("scrollTimer");
    m_timer->setSingleShot(true);
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &ChartWindow::scrollUpdate);
    m_timer->start();
    applyBackground();
    // The caption carries the modified mark the platform way: "spring*".
    setWindowTitle(FileHold::shownCaption(*m_document) + QStringLiteral("[*]"));
    setWindowModified(m_document->isModified());
    connect(m_document.get(), &ChartDocument::captionChanged, this, [this] {
        const QString title = FileHold::shownCaption(*m_document) + QStringLiteral("[*]");
        setWindowTitle(title);
        // The parent widget, the MDI sub-window when the window is in one, carries its own title,
        // so it is updated too.
        if (parentWidget())
            parentWidget()->setWindowTitle(title);
    });
    connect(m_document.get(), &ChartDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(m_document.get(), &ChartDocument::coloursChanged, this, &ChartWindow::applyBackground);
    // Geometry changes restart the timer instead of syncing at once; qOverload selects start()
    // without an interval.
    connect(m_document.get(), &ChartDocument::geometryChanged, m_timer, qOverload<>(&QTimer::start));
    connect(m_surface, &ChartSurface::slotPressed, this, &ChartWindow::pressSlot);
    connect(m_surface, &ChartSurface::slotCleared, this, &ChartWindow::clearSlot);
    connect(m_surface, &ChartSurface::tableLabelClicked, this, &ChartWindow::clickTableLabel);
    connect(m_surface, &ChartSurface::gamesLabelClicked, this, &ChartWindow::clickGamesLabel);
    // The seat the keys are on stays in view, with a little of its neighbourhood.
    connect(m_surface, &ChartSurface::focusedSeatMoved, this, [this](const QRect& r) {
        // The margins are half the seat plus 24 pixels. For an 80×20 seat that gives 64 and 34
        // around its centre, so the seat shows with 24 pixels of its surroundings.
        m_scroll->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 24, r.height() / 2 + 24);
    });
    // The chart, not its scroll area, takes the keys when the window comes up.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // Focus given to the window passes to the surface.
    setFocusProxy(m_surface);
    resize(900, 650);
    // There is no layout, so the scroll area is sized by hand here and in resizeEvent.
    m_scroll->setGeometry(rect());
    // The zoom and find tools are built last, because they take references to the scroll area and
    // the surface.
    m_zoom = new ChartZoom(*m_document, *m_scroll, *m_surface, this);
    m_find = new ChartFind(*this, *m_document, *m_scroll, *m_surface, *m_zoom);
}

ChartWindow::~ChartWindow()
{
    // The view tools and the surface go first: they follow the document.
    delete m_find;
    // Find is deleted before zoom because it holds a reference to it. Deleting the scroll area
    // also deletes the surface handed over by setWidget; the document goes afterwards, with the
    // unique_ptr member.
    delete m_zoom;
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
    // Before the event has started, presses and clears do nothing.
    if (!model().started())
        return;
    // Only left presses go through the slip check, which may ask the director first.
    if (button == Qt::LeftButton && !confirmLeftPress(arrayId, index))
        return;
    const ChartTemplate& t = model().chartTemplate();
    // A player's seat past the first round has a popup of its own: the clear the other button
    // always gave, and the withdrawal of the player who holds the seat.
    if (button != Qt::LeftButton && arrayId != t.idMain && model().has(arrayId, index) && t.isPlayerArray(arrayId)) {
        const std::string holder = model().text(arrayId, index);
        // Only a seat whose text counts as a real player for ByeText gets the popup; any other
        // seat falls through to the plain clear.
        if (ByeText::isRealPlayer(holder)) {
            const QStringList items = {tr("&Clear Result"), QStringLiteral("-"), tr("&Withdraw Player…")};
            const int chosen = Prompter::instance().popup(this, items, globalPos);
            // Popup indices count the separator: 0 is Clear Result and 2 is Withdraw Player.
            // Withdraw, or a popup closed without a choice, ends here; only Clear goes on to the
            // press.
            if (chosen == 2)
                withdraw(holder);
            if (chosen != 0)
                return;
        }
    }
    applyPress(arrayId, index, button == Qt::LeftButton ? Button::Left : Button::Other, globalPos);
}

void ChartWindow::clearSlot(int arrayId, int index, const QPoint& globalPos)
{
    if (model().started())
        applyPress(arrayId, index, Button::Other, globalPos);
}

void ChartWindow::applyPress(int arrayId, int index, Button button, const QPoint& globalPos)
{
    const PressResult result = m_document->press(arrayId, index, button);
    // A cancelled popup passes an empty string to choosePlayer.
    if (result.kind == PressResult::PlayerPopup)
        m_document->choosePlayer(result.index, askPlayer(globalPos, result.index).value_or(std::string()));
}

std::optional<std::string> ChartWindow::askPlayer(const QPoint& globalPos, int index)
{
    const QStringList items = {tr("&Change Player Name"), QStringLiteral("-"), tr("&Remove Player"),
                               QStringLiteral("-"), tr("&Withdraw Player…")};
    const int chosen = Prompter::instance().popup(this, items, globalPos);
    // Indices 0, 2 and 4 are Change, Remove and Withdraw, with separators between them. After
    // Withdraw the function returns nothing.
    if (chosen == 4)
        withdraw(model().text(model().chartTemplate().idMain, index));
    if (chosen == 0) {
        const auto name = Prompter::instance().input(this, kProgramTitle, tr("Please enter a name:"), QString());
        // A cancelled or empty name leaves the seat unchanged, because nothing is returned.
        if (name && !name->isEmpty())
            return name->toStdString();
    } else if (chosen == 2) {
        const std::string name = model().text(model().chartTemplate().idMain, index);
        // Removing a player who has played and is not withdrawn asks first. A Withdraw answer
        // withdraws instead of removing; only Remove goes on to the bye.
        if (Withdrawal::hasPlayed(model(), name) && !model().isWithdrawn(name)) {
            const RemoveAnswer answer = askRemovingAPlayerWhoPlayed(this, QString::fromStdString(name));
            if (answer == RemoveAnswer::Withdraw) {
                const WithdrawResult r = m_document->withdraw(name);
                if (r.kind == WithdrawResult::Refused)
                    Prompter::instance().message(this, kProgramTitle, shownMessage(r.message), Prompter::Icon::Warning);
            }
            if (answer != RemoveAnswer::Remove)
                return std::nullopt;
        }
        return std::string("bye");
    }
    return std::nullopt;
}

std::optional<int> ChartWindow::askTable(const QPoint& globalPos)
{
    // Busy tables say what they hold, so a table in use is not given twice by mistake.
    QStringList items = m_document->tableItems();
    const ChartModel& chart = model();
    // Item 0 is never checked for a holder; each later item is passed to holderOf as its popup
    // index.
    for (int table = 1; table < items.size(); ++table) {
        const int holder = TableBoard::holderOf(chart, table);
        if (holder >= 0)
            items[table] += tr("  (busy: %1)").arg(QString::fromStdString(holderText(holder)));
    }
    const int chosen = Prompter::instance().popup(this, items, globalPos);
    if (chosen < 0)
        return std::nullopt;
    // The 0-based popup choice becomes 1-based (0 gives 1), and a negative choice means none was
    // made.
    return chosen + 1;
}

std::string ChartWindow::holderText(int match) const
{
    const ChartModel& chart = model();
    // Pair p holds seats 2p-1 and 2p, so pair 3 names the players in seats 5 and 6.
    const Match& m = at(chart.chartTemplate().matches, match);
    BoardMatch b;
    b.number = m.number;
    b.losers = chart.chartTemplate().array(m.array).losers;
    // A winners' array is named one round above its own round number (round 1 shows as round 2),
    // while a losers' array keeps its own.
    b.round = b.losers ? chart.chartTemplate().array(m.array).round : chart.chartTemplate().array(m.array).round + 1;
    return tr("%1, %2 v %3")
        .arg(QString::fromStdString(BoardPrint::matchName(b)),
             QString::fromStdString(chart.text(m.array, 2 * m.pairIndex - 1)),
             QString::fromStdString(chart.text(m.array, 2 * m.pairIndex)))
        .toStdString();
}

void ChartWindow::clickTableLabel(int index, const QPoint& globalPos)
{
    const std::optional<int> item = askTable(globalPos);
    if (!item)
        return;
    const ChartModel& chart = model();
    // Subtracting one returns to the popup's 0-based item, which is what holderOf took in
    // askTable.
    const int holder = TableBoard::holderOf(chart, *item - 1);
    const auto& matches = chart.chartTemplate().matches;
    // The question is asked only when the table is held by a match under a different label;
    // re-choosing this label's own table proceeds silently.
    if (holder >= 0 && at(matches, holder).tableIndex != index) {
        const QString table = m_document->tableItems().value(*item - 1);
        const QString text = tr("%1 is in use by %2. Give it to this match as well?")
                                 .arg(table, QString::fromStdString(holderText(holder)));
        if (Prompter::instance().ask(this, kProgramTitle, text, Prompter::Buttons::YesNo, Prompter::Icon::Question) !=
            Prompter::Answer::Yes)
            return;
    }
    m_document->chooseTable(index, *item);
}

void ChartWindow::clickGamesLabel(int index)
{
    // A hidden games label ignores the click.
    if (!model().gamesVisible(index))
        return;
    const auto answer = Prompter::instance().input(this, kProgramTitle, ChartKeyboard::gamesPrompt(model(), index),
                                                   QString());
    // A cancelled prompt stores an empty string.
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
    if (model().chartTemplate().raiseBeforeCloseQuestion && m_document->isModified())
        bringToFront();
    return DocumentQuestions::mayClose(this, *m_document);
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
    m_zoom->refit();
    // Restarting the timer lets the surface's geometry follow on the next pass of the event loop.
    m_timer->start();
}

void ChartWindow::scrollUpdate()
{
    // The surface is synced before the refit, because the refit depends on the surface's new size.
    m_surface->syncGeometry();
    // A new font changes the chart's size, and with it the zoom that fits.
    m_zoom->refit();
    // Position the view once; later resizes keep where the director has scrolled to.
    if (!m_positioned) {
        m_positioned = true;
        m_zoom->openingView();
    }
}

QSize ChartWindow::sizeHint() const
{
    // The frame is counted on both sides. A preferred 1200×500 with a 1-pixel frame becomes
    // 1202×502, is capped to 900×502, and is kept at least 240×160.
    const int frame = 2 * m_scroll->frameWidth();
    return (m_zoom->preferredViewSize() + QSize(frame, frame)).boundedTo(QSize(900, 650)).expandedTo(minimumSizeHint());
}

QSize ChartWindow::minimumSizeHint() const { return QSize(240, 160); }

void ChartWindow::askWithdrawal()
{
    const auto name = Prompter::instance().input(this, kProgramTitle, tr("Name of the player who withdraws:"),
                                                 QString());
    if (name && !name->isEmpty())
        withdraw(name->toStdString());
}

void ChartWindow::withdraw(const std::string& name)
{
    const QString who = QString::fromStdString(name);
    // The question's wording depends on whether the event has started.
    const QString question = model().started()
        ? tr("Withdraw %1? %1 forfeits every match still to come; results already recorded stay.").arg(who)
        : tr("Withdraw %1? The tournament has not started, so %1 is taken off the player list.").arg(who);
    // No (index 1) is the default, and only Yes (index 0) goes on to withdraw.
    if (Prompter::instance().choose(this, kProgramTitle, question, {tr("&Yes"), tr("&No")}, 1,
                                    Prompter::Icon::Question) != 0)
        return;
    const WithdrawResult r = m_document->withdraw(name);
    // A refused withdrawal shows the engine's message as a warning.
    if (r.kind == WithdrawResult::Refused)
        Prompter::instance().message(this, kProgramTitle, shownMessage(r.message), Prompter::Icon::Warning);
}

bool ChartWindow::confirmLeftPress(int arrayId, int index)
{
    const PressConcern c = PressCheck::leftPress(model(), arrayId, index);
    const QString player = QString::fromStdString(c.player);
    QString question;
    // Only these two concerns ask the director; any other kind lets the press through without a
    // question.
    if (c.kind == PressConcern::NoOpponent)
        question = tr("%1 has no opponent yet. Move %1 on anyway?").arg(player);
    else if (c.kind == PressConcern::WinnerPlayedOn)
        question = tr("%1 won this match and has already played on. Change the result so that %2 wins? "
                      "The later rounds stay as they are.")
                       .arg(QString::fromStdString(c.winner), player);
    else
        return true;
    // Yes is index 0; No is index 1 and the default, so Escape or Enter alone does not move a
    // player on.
    return Prompter::instance().choose(this, kProgramTitle, question, {tr("&Yes"), tr("&No")}, 1,
                                       Prompter::Icon::Question) == 0;
}

}  // namespace quillon
