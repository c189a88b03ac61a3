// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the player list to a PNG for a person to look at: players_screenshot OUT.png [started]
// Without "started" the list shows a CSV file of twelve players just imported.
#include "engine/draw.h"
#include "engine/templatecatalog.h"
#include "players/playerlistdialog.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

using namespace quillon;

namespace {

// Answers the import's file dialog with one file; nothing else is asked.
class ImportPrompter : public Prompter {
public:
    // Installs itself as the Prompter when built and uninstalls when destroyed, so it must stay
    // alive for the whole import click.
    explicit ImportPrompter(QString file) : m_file(std::move(file)) { Prompter::install(this); }
    ~ImportPrompter() override { Prompter::install(nullptr); }

    // Every other question gets a neutral answer: Ok, -1, or nothing.
    Answer ask(QWidget*, const QString&, const QString&, Buttons, Icon) override { return Answer::Ok; }
    int choose(QWidget*, const QString&, const QString&, const QStringList&, int, Icon) override { return -1; }
    std::optional<QString> input(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    int popup(QWidget*, const QStringList&, const QPoint&) override { return -1; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    // The import's open-file question is answered with the CSV path given at construction.
    QString openFileName(QWidget*, const QString&, const QString&) override { return m_file; }
    std::optional<int> pickColour(QWidget*, int) override { return {}; }
    std::optional<ChartFont> pickFont(QWidget*, const ChartFont&) override { return {}; }

private:
    QString m_file;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    // Any second argument counts as "started"; its text is never checked.
    const bool started = argc > 2;
    ChartModel chart(*TemplateCatalog::byName("frm32de"));
    const char* names[] = {"Anna Kowalski", "Ben Okafor",  "Chiara Rossi",   "Dmitri Volkov",
                           "Elif Demir",    "Finn Larsen", "Grace Nakamura", "Hugo Martin",
                           "Ines Duarte",   "Jonas Berg",  "Kiri Walker",    "Lena Fischer"};
    // The chart is marked seeded in both branches, before any names are entered.
    chart.setSeeded(true);
    if (started) {
        // Places the twelve names in main slots 1 to 12 and then runs the draw with a source that
        // always returns 0.0.
        for (int i = 0; i < 12; ++i)
            chart.setText(chart.chartTemplate().idMain, i + 1, names[i]);
        Draw::start(chart, DrawMode::Entered, [] { return 0.0; });
    }
    // The dialog is built from the chart as it is at this point, so in the started case it sees
    // the drawn chart.
    PlayerListDialog dlg(PlayerListSetup::of(chart));
    dlg.show();
    // Lets the shown dialog process its pending events before the list is focused or the import
    // runs.
    QApplication::processEvents();
    if (started) {
        auto* list = dlg.findChild<QListWidget*>("playerList");
        list->setFocus();
        // Focusing the list first makes the selection of row 2, the third player, draw as the
        // active one.
        list->setCurrentRow(2);
    } else {
        // A spreadsheet's export: a header, a club column, one name in quotes.
        QTemporaryDir dir;
        const QString path = dir.filePath("entries.csv");
        QFile csv(path);
        if (!csv.open(QIODevice::WriteOnly))
            return 1;
        csv.write("Name,Club\r\n");
        for (const char* name : names)
            csv.write(QByteArray("\"") + name + "\",Riverside\r\n");
        csv.close();
        ImportPrompter prompter(path);
        dlg.findChild<QPushButton*>("cmdImport")->click();
    }
    // Processes events once more so the dialog shows its latest state before it is grabbed.
    QApplication::processEvents();
    return dlg.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
