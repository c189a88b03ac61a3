// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"
#include "app/translations.h"

#include <QCoreApplication>

namespace {
// Runs as the application object is made, before any window or message exists. Only the
// program does this; the GUI tests, which share the rest, stay in English on any desktop.
void installUserTranslations() { quillon::installTranslations(QLocale::system(), quillon::installedTranslationsDir()); }
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(installUserTranslations)

int main(int argc, char** argv) { return quillon::StartUp::programMain(argc, argv); }
