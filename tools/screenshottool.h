// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every picture-making tool sets up first: the offscreen platform, settings in a scratch
// folder so the user's own stay untouched, and one argument naming the output folder; and the
// charts several of them show.
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "engine/chartmodel.h"
#include "engine/draw.h"
#include "engine/templatecatalog.h"
#include "tests/app/charthelpers.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace quillon {

namespace detail {
struct OffscreenPlatform {
    OffscreenPlatform()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
    }
};
}  // namespace detail

class ScreenshotTool : detail::OffscreenPlatform {
public:
    // usage: the line printed when the output folder is not given, e.g. "tool OUTDIR".
    ScreenshotTool(int& argc, char** argv, const char* usage) : m_app(argc, argv)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        if (argc != 2) {
            std::fprintf(stderr, "usage: %s\n", usage);
            return;
        }
        m_out = QString::fromLocal8Bit(argv[1]);
        QDir().mkpath(m_out);
    }

    bool ready() const { return !m_out.isEmpty(); }
    const QString& outDir() const { return m_out; }
    // A folder that goes with the tool, for files a picture needs.
    QString scratchDir() const { return m_settings.path(); }

    bool write(const QPixmap& picture, const char* name) const
    {
        const QString path = QDir(m_out).filePath(QString::fromLatin1(name));
        const bool ok = picture.save(path);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
        return ok;
    }

private:
    QTemporaryDir m_settings;
    QApplication m_app;
    QString m_out;
};

// A started chart in a window of its own, "Player 1" ... in entered order, and the first
// `results` matches of the first round decided, every third one for the lower seat.
inline ChartWindow* startedChartWindow(MainWindow& main, const char* templ, int players, int results)
{
    ChartWindow* c = main.newChartWindow(templ);
    QStringList names;
    for (int i = 1; i <= players; ++i)
        names << QString("Player %1").arg(i);
    setPlayers(*c, names);
    c->document().start(DrawMode::Entered, [] { return 0.0; });
    const int idMain = c->model().chartTemplate().idMain;
    for (int k = 1; k <= results; ++k)
        c->pressSlot(idMain, 2 * k - (k % 3 == 0 ? 0 : 1), Qt::LeftButton, QPoint());
    return c;
}

// Closes every chart window without asking, so the next picture starts from an empty window.
inline void closeCharts(MainWindow& main)
{
    for (ChartWindow* c : main.charts()) {
        c->approveNextClose();
        c->parentWidget()->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The Friday Open: thirty-two named players entered on the 32-player double chart, not yet
// started.
inline ChartModel fridayOpen()
{
    const ChartTemplate& t = *TemplateCatalog::byName("frm32de");
    ChartModel chart(t);
    const char* names[] = {"Anna Kowalski", "Ben Okafor",     "Chiara Rossi", "Dmitri Volkov", "Elif Demir",
                           "Finn Larsen",   "Grace Nakamura", "Hugo Martin",  "Ines Duarte",   "Jonas Berg",
                           "Kiri Walker",   "Lena Fischer",   "Mateo Silva",  "Nora Haddad",   "Oskar Lind",
                           "Priya Nair",    "Quinn Murphy",   "Rosa Jimenez", "Sami Virtanen", "Tara Byrne",
                           "Umar Qureshi",  "Vera Novak",     "Wim de Vries", "Xia Chen",      "Yusuf Arslan",
                           "Zoe Taylor",    "Aiko Sato",      "Bruno Costa",  "Cara Walsh",    "Davi Souza",
                           "Emil Berg",     "Fatima Khan"};
    int seat = 0;
    for (const char* name : names)
        chart.setText(t.idMain, ++seat, name);
    chart.setDetail(Detail::TourneyName, "Friday Open");
    chart.setDetail(Detail::Players, "32");
    return chart;
}

}  // namespace quillon
