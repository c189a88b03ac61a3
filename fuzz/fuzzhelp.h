// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: a scratch folder of their own, files in it, and a way to
// stop on a broken promise so libFuzzer keeps the input.
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzhelp {

[[noreturn]] inline void broken(const std::string& what)
{
    std::fprintf(stderr, "broken promise: %s\n", what.c_str());
    std::abort();
}

// One scratch folder for the whole run: $QUILLON_FUZZ_SCRATCH (fuzz/run.sh sets it and clears
// it), else one named after the process in the temporary folder. Never removed on exit: a
// QTemporaryDir destroyed after Qt's own statics frees memory twice.
inline const QString& scratch()
{
    static const QString path = [] {
        QString p = qEnvironmentVariable("QUILLON_FUZZ_SCRATCH");
        if (p.isEmpty())
            p = QDir::tempPath() + QStringLiteral("/quillon-fuzz-") +
                QString::number(QCoreApplication::applicationPid());
        QDir().mkpath(p);
        return QDir(p).absolutePath();
    }();
    return path;
}

inline std::string inScratch(const char* name)
{
    return (scratch() + QLatin1Char('/') + QLatin1String(name)).toStdString();
}

inline void writeFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Arguments as a command line passes them: NUL-separated, so any other byte may be in one.
inline std::vector<std::string> splitArgs(std::string_view bytes)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\0')
            continue;
        out.emplace_back(bytes.substr(start, i - start));
        start = i + 1;
    }
    return out;
}

}  // namespace fuzzhelp
