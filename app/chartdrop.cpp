// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartdrop.h"

#include "app/mainwindow.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>

namespace quillon {

ChartDropFilter::ChartDropFilter(MainWindow& main) : QObject(&main), m_main(main) { qApp->installEventFilter(this); }

QStringList ChartDropFilter::chartFiles(const QMimeData* data)
{
    QStringList files;
    if (!data)
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".qln"), Qt::CaseInsensitive))
            files << url.toLocalFile();
    return files;
}

bool ChartDropFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The frame itself handles its own drops; only the widgets inside it are looked after.
    if (!widget || widget == &m_main || widget->window() != &m_main)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList files = chartFiles(drop->mimeData());
    if (files.isEmpty())
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // Opened after the drop has ended: a message about a file must not run inside the
        // drag's own event loop.
        QMetaObject::invokeMethod(
            &m_main,
            [main = QPointer<MainWindow>(&m_main), files] {
                for (const QString& file : files)
                    if (main)
                        main->openFile(file);
            },
            Qt::QueuedConnection);
    }
    return true;
}

}  // namespace quillon
