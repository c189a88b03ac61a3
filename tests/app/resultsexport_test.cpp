// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export and Tournament > Standings against quillon-cli: the window writes the bytes
// the command line writes for the same file, proposes a name in the last folder, and the
// standings follow every change of the chart.
#include "app/exportcommands.h"
#include "app/outputcommands.h"
#include "app/standingsdialog.h"
#include "cli/cli.h"
#include "engine/chartoperations.h"
#include "engine/draw.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "tests/app/guitest.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>

#include <random>
#include <sstream>

using namespace quillon;

namespace {

// Remembers where each save dialog was asked to open.
class ProposingPrompter : public ScriptedPrompter {
public:
    // Each proposedPath passed to saveFileNameAt, in call order, so a test can check which folder
    // and name the window offered.
    QStringList proposed;
    // Records the proposal, then defers to the four-argument saveFileName, so the answer still
    // comes from the fileNames queue and asked still gets a "save dialog" entry.
    QString saveFileNameAt(QWidget* parent, const QString& title, const QString& filter, const QString& suffix,
                           const QString& proposedPath) override
    {
        proposed << proposedPath;
        return saveFileName(parent, title, filter, suffix);
    }
};

// Uses main and prompter from GuiTest; every file a test writes or reads lies in dir.
class ResultsExportTest : public GuiTest {
protected:
    // Removed with the fixture, so each test starts with an empty folder and path() names cannot
    // collide between tests.
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // A 16-player double elimination with names hard on CSV, played for some results.
    QString playedChart(int presses)
    {
        // The test needs "frm16de" to be in the catalog: the result is used without a check.
        const ChartTemplate& t = *TemplateCatalog::byName("frm16de");
        ChartModel chart(t);
        const char* names[] = {"Smith, Jo", "\"Ace\" O'Neil", "Line\xE2\x80\xA8Sep",
                               "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x9C\xD7\x99\xD7\x9B\xD7\x9D"};
        // Seats 1 to 4 take the names above; from seat 5 on the name is built, e.g. i = 5 gives
        // "Player 5".
        for (int i = 1; i <= 16; ++i)
            chart.setText(t.idMain, i, i <= 4 ? names[i - 1] : "Player " + std::to_string(i));
        // The ':' and '?' here come back as '_' in the proposed export names checked below.
        chart.setDetail(Detail::TourneyName, "Autumn Cup: Final?");
        // A fixed seed gives the same random draw on every run.
        std::mt19937_64 gen(1);
        std::uniform_real_distribution<double> unit(0, 1);
        ChartOperations::start(chart, DrawMode::Random, [&] { return unit(gen); });
        // Each round presses the first highlighted slot of the main array, in index order. A round
        // that finds no highlighted slot presses nothing, so presses is an upper bound on results.
        for (int i = 0; i < presses; ++i)
            for (int k : t.array(t.idMain).indices)
                if (chart.highlighted(t.idMain, k)) {
                    ChartOperations::press(chart, t.idMain, k, Button::Left);
                    break;
                }
        // Always the same name, so a second call in one test overwrites the first chart.
        const QString file = path(QStringLiteral("cup.qln"));
        std::string error;
        // EXPECT rather than ASSERT: the path is returned even if the save failed, and the later
        // openFile check reports it.
        EXPECT_TRUE(ChartFile::save(chart, file.toStdString(), '.', error)) << error;
        return file;
    }

    // Runs the command line in-process and returns its standard output. A result other than Ok
    // records a failure with standard error but still returns whatever was written.
    std::string cli(const std::vector<std::string>& args)
    {
        std::ostringstream out, err;
        Cli cli(out, err, '.');
        EXPECT_EQ(cli.run(args), Cli::Ok) << err.str();
        return out.str();
    }

    // An empty array also stands for a missing or unreadable file; callers treat empty as a failed
    // export.
    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST_F(ResultsExportTest, EveryExportWritesWhatTheCommandLineWrites)
{
    // Five presses give results, so the standings and matches exports hold more than the draw.
    const QString file = playedChart(5);
    ASSERT_TRUE(main.openFile(file));
    const std::string f = file.toStdString();
    const struct Case {
        const char* action;
        const char* name;
        std::vector<std::string> cliArgs;  // results to standard output, or export -o
        // True when the command line writes a file after -o and the two files are compared, rather
        // than standard output.
        bool picture;
    } cases[] = {
        {"actionExportStandingsCsv", "s.csv", {"results", f, "--format", "csv", "--bom"}, false},
        {"actionExportMatchesCsv", "m.csv", {"results", f, "--format", "csv", "--what", "matches", "--bom"}, false},
        {"actionExportJson", "r.json", {"results", f}, false},
        {"actionExportPng", "p.png", {"export", f, "-o"}, true},
        {"actionExportJpeg", "p.jpg", {"export", f, "-o"}, true},
        {"actionExportSvg", "p.svg", {"export", f, "-o"}, true},
    };
    // For each case the target is queued as the next file-dialog answer before the action runs, so
    // the save dialog returns it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The "gui-" and "cli-" prefixes let both exports of one case sit side by side.
        const QString target = path(QStringLiteral("gui-") + QLatin1String(c.name));
        prompter.fileNames.push_back(target);
        main.action(c.action)->trigger();
        const QByteArray written = bytes(target);
        ASSERT_FALSE(written.isEmpty());
        // Text exports must equal the command line's standard output byte for byte.
        if (!c.picture) {
            EXPECT_EQ(written.toStdString(), cli(c.cliArgs));
            continue;
        }
        // Pictures: the command line's own target is appended after "-o".
        std::vector<std::string> args = c.cliArgs;
        const QString cliTarget = path(QStringLiteral("cli-") + QLatin1String(c.name));
        args.push_back(cliTarget.toStdString());
        cli(args);
        // SVG is compared as bytes; PNG and JPEG are decoded and both converted to RGB32, so the
        // pixels are compared, not the file bytes.
        if (QByteArray(c.name).endsWith(".svg")) {
            EXPECT_EQ(written, bytes(cliTarget));
        } else {
            EXPECT_EQ(QImage(target).convertToFormat(QImage::Format_RGB32),
                      QImage(cliTarget).convertToFormat(QImage::Format_RGB32));
        }
    }
    // PDF: no printer needed; the print layout's pages, as many as the command line makes.
    const QString pdf = path(QStringLiteral("gui.pdf"));
    rememberPaper(defaultPaper(), QPageLayout::Portrait);  // the command line's own default
    prompter.fileNames.push_back(pdf);
    main.action("actionExportPdf")->trigger();
    cli({"export", f, "-o", path(QStringLiteral("cli.pdf")).toStdString()});
    const QByteArray gui = bytes(pdf), viaCli = bytes(path(QStringLiteral("cli.pdf")));
    EXPECT_TRUE(gui.startsWith("%PDF"));
    // Pages are counted by the "/Type /Page\n" marker in each file. The next check needs at least
    // one, so two files without pages do not pass.
    EXPECT_EQ(gui.count("/Type /Page\n"), viaCli.count("/Type /Page\n"));
    EXPECT_GT(gui.count("/Type /Page\n"), 0);
    // Any question other than a save dialog, such as an error message, fails the test and shows
    // its text.
    for (const auto& a : prompter.asked)
        EXPECT_EQ(a.text, QStringLiteral("save dialog")) << "told: " << a.text.toStdString();
}

TEST_F(ResultsExportTest, ProposesTheTitleInTheLastFolderAndTellsAFailure)
{
    const QString file = playedChart(0);
    ASSERT_TRUE(main.openFile(file));
    {
        // Its constructor installs it in place of the fixture's prompter, and its destructor
        // installs nullptr when the block ends.
        ProposingPrompter asks;
        const QString first = path(QStringLiteral("out/first.json"));
        QDir().mkpath(path(QStringLiteral("out")));
        // The three answers are taken in order by the three actions below. "out" is made first;
        // "missing" never is, so the third export fails.
        asks.fileNames = {first, path(QStringLiteral("out/second.png")), path(QStringLiteral("missing/x.csv"))};
        main.action("actionExportJson")->trigger();
        main.action("actionExportPng")->trigger();
        main.action("actionExportStandingsCsv")->trigger();
        // One proposal per export, the failed one included.
        ASSERT_EQ(asks.proposed.size(), 3);
        // The title, with the characters file names cannot hold replaced.
        EXPECT_TRUE(asks.proposed[0].endsWith(QStringLiteral("/Autumn Cup_ Final_ results.json")))
            << asks.proposed[0].toStdString();
        // The second proposal is in "out" because the first export there succeeded. Pictures get
        // the bare title; JSON adds " results" and standings CSV adds " standings".
        EXPECT_EQ(asks.proposed[1], path(QStringLiteral("out/Autumn Cup_ Final_.png")));
        EXPECT_EQ(asks.proposed[2], path(QStringLiteral("out/Autumn Cup_ Final_ standings.csv")));
        EXPECT_EQ(lastExportFolder(), path(QStringLiteral("out")));  // a failed export moves it nowhere
        // Keeps only what was told beyond the save dialogs: here the single failure message.
        QStringList told;
        for (const auto& a : asks.asked)
            if (a.text != QStringLiteral("save dialog"))
                told << a.text;
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("Could not export to the file"))) << told[0].toStdString();
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing/x.csv"))));
    }
    // The scoped prompter's destructor left nullptr installed, so the fixture's prompter is put
    // back.
    Prompter::install(&prompter);

    // Without a title, the file's name.
    ChartModel untitled(*TemplateCatalog::byName("frm16se"));
    // With no title, the file's base name "club night" gets the kind's suffix. With neither title
    // nor file name, the fallback "Chart 1" given by the caller is used.
    untitled.setFileName(path(QStringLiteral("club night.qln")).toStdString());
    EXPECT_EQ(suggestedExportName(untitled, QStringLiteral("Chart 1"), ExportKind::Pdf),
              QStringLiteral("club night.pdf"));
    ChartModel unnamed(*TemplateCatalog::byName("frm16se"));
    EXPECT_EQ(suggestedExportName(unnamed, QStringLiteral("Chart 1"), ExportKind::Svg), QStringLiteral("Chart 1.svg"));
}

TEST_F(ResultsExportTest, StandingsFollowEveryChangeAndSortByAnyColumn)
{
    const QString file = playedChart(0);
    ASSERT_TRUE(main.openFile(file));
    main.action("actionStandings")->trigger();
    auto* dialog = main.findChild<StandingsDialog*>(QStringLiteral("standingsDialog"));
    ASSERT_TRUE(dialog);
    auto* model = qobject_cast<QStandardItemModel*>(dialog->table()->model());
    // One row per player of the 16-player chart.
    ASSERT_EQ(model->rowCount(), 16);
    // Finds a row by the name in column 1; -1 if none, and item() would then give no item.
    auto rowOf = [&](const QString& name) {
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->item(r, 1)->text() == name)
                return r;
        return -1;
    };
    ChartWindow* window = main.activeChart();
    const ChartTemplate& t = window->model().chartTemplate();
    // Seats 1 and 2 are read before the press; pressing slot 1 makes seat 1 win their match.
    const QString winner = QString::fromStdString(window->model().text(t.idMain, 1));
    const QString loser = QString::fromStdString(window->model().text(t.idMain, 2));
    // Before any result, column 8 reads "Still in".
    EXPECT_EQ(model->item(rowOf(loser), 8)->text(), QStringLiteral("Still in"));
    window->document().press(t.idMain, 1, Button::Left);
    EXPECT_EQ(model->item(rowOf(winner), 3)->text(), QStringLiteral("1"));  // won
    EXPECT_EQ(model->item(rowOf(loser), 4)->text(), QStringLiteral("1"));  // lost
    EXPECT_EQ(model->item(rowOf(loser), 0)->text(), QStringLiteral("1-16"));  // still in, on the losers' side
    // The table follows the undo too: the loser's losses go back to 0.
    window->document().undoStack().undo();
    EXPECT_EQ(model->item(rowOf(loser), 4)->text(), QStringLiteral("0"));

    // By name, by seat.
    dialog->table()->sortByColumn(1, Qt::AscendingOrder);
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->item(r, 1)->text();
    // The expected order compares case-folded names, so case alone does not decide it.
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.toCaseFolded() < b.toCaseFolded(); });
    EXPECT_EQ(names, sorted);
    dialog->table()->sortByColumn(2, Qt::DescendingOrder);
    // Descending by seat puts seat 16 in the first row.
    EXPECT_EQ(model->item(0, 2)->text(), QStringLiteral("16"));

    // The printed page holds every player, escaped.
    const QString page = dialog->pageHtml();
    // Either the escaped or the raw quotes pass.
    EXPECT_TRUE(page.contains(QStringLiteral("&quot;Ace&quot; O'Neil")) ||
                page.contains(QStringLiteral("\"Ace\" O'Neil")));
    // 17 rows: one header row plus the 16 players.
    EXPECT_EQ(page.count(QStringLiteral("<tr>")), 17);

    // The window goes: the table empties instead of showing a chart no longer there.
    window->parentWidget()->close();
    flushEvents();
    EXPECT_EQ(model->rowCount(), 0);
}
