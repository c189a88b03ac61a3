// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the player list to a PNG for a person to look at: players_screenshot OUT.png [started]
#include "engine/draw.h"
#include "players/playerlistdialog.h"
#include "engine/templatecatalog.h"

#include <QApplication>
#include <QListWidget>
#include <QPixmap>

using namespace quillon;

int main(int argc, char** argv)
{
    // Setting the offscreen platform before the QApplication exists lets the dialog render with no
    // display attached.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Without an output path the program returns 2 before it builds any chart.
    if (argc < 2)
        return 2;
    ChartModel chart(*TemplateCatalog::byName("frm32de"));
    const char* names[] = {"Anna Kowalski", "Ben Okafor", "Chiara Rossi", "Dmitri Volkov", "Elif Demir",
                           "Finn Larsen", "Grace Nakamura", "Hugo Martin", "Ines Duarte", "Jonas Berg",
                           "Kiri Walker", "Lena Fischer"};
    // Seats 1 to 12 of the main array each get one name.
    for (int i = 0; i < 12; ++i)
        chart.setText(chart.chartTemplate().idMain, i + 1, names[i]);
    chart.setIsSeeded(1);
    // Any second argument, whatever its text, starts the draw; the lambda returns 0.0 each time it
    // is asked.
    if (argc > 2)
        Draw::start(chart, DrawMode::Entered, [] { return 0.0; });
    PlayerListDialog dlg(chart);
    dlg.receivePlayers(PlayerListDialog::firstRoundOf(chart));
    dlg.show();
    QApplication::processEvents();
    auto* list = dlg.findChild<QListWidget*>("playerList");
    list->setFocus();
    list->setCurrentRow(2);
    // Events run again after row 2 is chosen, so the grab shows the focused list with that row
    // selected.
    QApplication::processEvents();
    // Returns 0 when the PNG is written and 1 when saving fails.
    return dlg.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
