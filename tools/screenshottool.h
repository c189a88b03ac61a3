// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every picture-making tool sets up first: the offscreen platform, settings in a scratch
// folder so the user's own stay untouched, and one argument naming the output folder.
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

}  // namespace quillon
