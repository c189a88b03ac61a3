// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartarea.h"

#include "app/chartwindow.h"
#include "app/chartzoom.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>

namespace quillon {

ChartArea::ChartArea(QWidget* parent) : QMdiArea(parent)
{
    setObjectName("chartArea");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        emit activeChartChanged(sub ? qobject_cast<ChartWindow*>(sub->widget()) : nullptr);
    });
}

ChartArea::~ChartArea()
{
    // Windows that go with the area must not report to it.
    for (QMdiSubWindow* sub : subWindowList())
        sub->disconnect(this);
}

ChartWindow* ChartArea::activeChart() const
{
    QMdiSubWindow* sub = activeSubWindow();
    if (!sub) {
        const auto subs = subWindowList(QMdiArea::ActivationHistoryOrder);
        sub = subs.isEmpty() ? nullptr : subs.last();
    }
    return sub ? qobject_cast<ChartWindow*>(sub->widget()) : nullptr;
}

QList<ChartWindow*> ChartArea::charts() const
{
    QList<ChartWindow*> out;
    for (QMdiSubWindow* sub : subWindowList())
        if (auto* c = qobject_cast<ChartWindow*>(sub->widget()))
            out.push_back(c);
    return out;
}

void ChartArea::addChart(ChartWindow* chart)
{
    QMdiSubWindow* sub = addSubWindow(chart);
    sub->setWindowTitle(chart->windowTitle());
    sub->setAttribute(Qt::WA_DeleteOnClose);
    placeNewWindow(sub);
    // The child window's own menu would make Close's keys ambiguous; the File menu's
    // command closes the same window.
    for (QAction* own : sub->systemMenu()->actions())
        own->setShortcuts({});
    connect(sub, &QObject::destroyed, this, &ChartArea::chartClosed);
    chart->show();
    setActiveSubWindow(sub);
    emit activeChartChanged(chart);
}

void ChartArea::activateChart(const ChartWindow* chart)
{
    for (QMdiSubWindow* sub : subWindowList())
        if (sub->widget() == chart)
            setActiveSubWindow(sub);
}

QStringList ChartArea::captions() const
{
    QStringList out;
    for (QMdiSubWindow* sub : subWindowList())
        out << plainTitle(sub);
    return out;
}

bool ChartArea::closeAll()
{
    for (QMdiSubWindow* sub : subWindowList(QMdiArea::StackingOrder))
        if (!sub->close())
            return false;
    return true;
}

void ChartArea::closeAllAsked()
{
    for (QMdiSubWindow* sub : subWindowList())
        sub->close();
}

void ChartArea::cascade()
{
    cascadeSubWindows();
    // Qt's cascade gives each window its size hint wherever it lands; a window that would
    // run off the area is made to fit, but never smaller than a readable part of its chart.
    const QSize area = viewport()->size();
    for (QMdiSubWindow* sub : subWindowList()) {
        const QSize least = sub->minimumSizeHint().expandedTo(kReadableChart);
        QSize size = sub->size().boundedTo(QSize(area.width() - sub->x(), area.height() - sub->y()));
        sub->resize(size.expandedTo(least));
    }
}

void ChartArea::fillWindowsMenu(QMenu* menu, const QList<QAction*>& commands)
{
    menu->clear();
    menu->addActions(commands);
    menu->addSeparator();
    const auto subs = subWindowList();
    for (int i = 0; i < subs.size(); ++i) {
        QMdiSubWindow* sub = subs[i];
        QAction* a = menu->addAction(windowsMenuLabel(i, plainTitle(sub) + (sub->isWindowModified() ? "*" : "")));
        a->setCheckable(true);
        a->setChecked(sub == activeSubWindow());
        connect(a, &QAction::triggered, this, [this, sub] { setActiveSubWindow(sub); });
    }
}

QString ChartArea::windowsMenuLabel(int index, const QString& caption)
{
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    // The first nine take their number as access key, as the recent files do.
    return index < 9 ? QStringLiteral("&%1 %2").arg(index + 1).arg(text) : text;
}

QString ChartArea::plainTitle(const QWidget* window)
{
    QString title = window->windowTitle();
    return title.replace(QLatin1String("[*]"), QString());
}

void ChartArea::placeNewWindow(QMdiSubWindow* sub)
{
    const QSize area = viewport()->size();
    QSize wanted = sub->sizeHint();
    if (auto* chart = qobject_cast<ChartWindow*>(sub->widget())) {
        // The chart's own size, its scroll area's frame and the child window's frame.
        const int frame = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        wanted = chart->zoom().preferredViewSize() + QSize(2 * frame + 4, title + frame + 4);
    }
    wanted = wanted.boundedTo(area);

    // Below and right of the window opened before, by one title bar; back to the corner
    // when the window would shrink to less than half its size there.
    QPoint pos(0, 0);
    const QList<QMdiSubWindow*> subs = subWindowList(QMdiArea::CreationOrder);
    const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    if (subs.size() > 1) {
        const QMdiSubWindow* before = subs[subs.size() - 2];
        pos = before->pos() + QPoint(step, step);
    }
    QSize size = wanted.boundedTo(QSize(area.width() - pos.x(), area.height() - pos.y()));
    if (size.width() < wanted.width() / 2 || size.height() < wanted.height() / 2) {
        pos = QPoint(0, 0);
        size = wanted;
    }
    sub->setGeometry(QRect(pos, size));
}

}  // namespace quillon
