// SPDX-License-Identifier: GPL-3.0-or-later
// Printed pages read back as the reader of the paper sees them: the words of each page of
// quillon-cli's PDF files, with their boxes, from pdftotext.
#include "engine/tableassignment.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "render/chartpainter.h"
#include "render/pageplan.h"
#include "render/printlayout.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace quillon;

namespace {

// Each word as pdftotext reads it, with its height taken as yMax minus yMin of its box.
struct Word {
    QString text;
    double height = 0;  // points
};

// A page keeps its size from pdftotext's page tag and its words in the order pdftotext lists them.
struct Page {
    QSizeF size;  // points
    std::vector<Word> words;
};

// The pages of a PDF, or none when pdftotext cannot read it.
std::vector<Page> readPdf(const QString& path)
{
    QProcess p;
    // With -bbox and "-" as the output file, pdftotext writes XHTML with one page tag per page and
    // one word tag per word, with the word's box, to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // A run that takes over two minutes or exits with a non-zero code yields no pages, and callers
    // read an empty result as an unreadable file.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // One pattern with two branches: a page tag fills groups 1 and 2 (width, height), and a word
    // tag fills groups 3 to 6 (its box, with the attributes in the order xMin, yMin, xMax, yMax)
    // and group 7 (its text).
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Page> pages;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Group 1 is non-empty only when the page branch matched.
        if (!m.captured(1).isEmpty()) {
            pages.push_back({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
        } else if (!pages.empty()) {
            QString text = m.captured(7);
            // "&apos;" is undone before "&amp;", so a word printed as the text "&apos;", written
            // out as "&amp;apos;", becomes "&apos;" and not "'". Other entities stay escaped.
            text.replace(QLatin1String("&apos;"), QLatin1String("'"))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            // Height in points, for example yMin 100.2 and yMax 107.4 give 7.2.
            pages.back().words.push_back({text, m.captured(6).toDouble() - m.captured(4).toDouble()});
        }
    }
    return pages;
}

// The probe only needs pdftotext to start and exit normally. Its exit code is not looked at.
bool pdftotextAvailable()
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    // A program that cannot be started makes waitForFinished return false, so a missing pdftotext
    // gives false here.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit;
}

// Runs quillon-cli with the arguments and returns its exit code, or -1 when it does not finish
// within five minutes or cannot start. When `errors` is given, it receives the program's standard
// error.
int runCli(const QStringList& args, QString* errors = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(QUILLON_CLI_PROGRAM), args);
    if (!p.waitForFinished(300000))
        return -1;
    if (errors)
        *errors = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
}

// The height pdftotext gives a word of the chart's font printed at `points`.
double referenceHeight(const QString& dir, double points)
{
    // QPdfWriter and QFont need a GUI application object. One is made here only if none exists
    // yet, on the offscreen platform unless QT_QPA_PLATFORM is already set. It is never deleted,
    // so it lasts for the rest of the test process, and its argc and argv are static so they
    // outlive this call.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "cli_tests";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
    const QString path = dir + QStringLiteral("/reference.pdf");
    {
        // The writer and painter end at the closing brace, which finishes the PDF before pdftotext
        // reads it.
        QPdfWriter writer(path);
        QPainter painter(&writer);
        // The face of a default-constructed ChartFont, so the reference is measured in the font
        // the chart prints in.
        QFont font(QString::fromStdString(ChartFont{}.face));
        font.setPointSizeF(points);
        painter.setFont(font);
        painter.drawText(QPointF(100, 1000), QStringLiteral("Reference"));
    }
    const auto pages = readPdf(path);
    // 0 when nothing could be read back; the caller asserts the height is positive.
    return pages.empty() || pages[0].words.empty() ? 0.0 : pages[0].words[0].height;
}

// Every player seat of the chart named "S<serial>-<surname>", one serial per seat, surnames of
// every length; every table label "Tbl<index>".
std::map<std::pair<int, int>, QString> nameEverySeat(ChartModel& chart)
{
    // serial % 5 picks the surname, so the lengths cycle through every seat, from "Ito" to the
    // hyphenated one.
    static const char* const surnames[] = {"Ito", "Baker", "Kowalczyk", "Featherstonehaugh", "Montgomery-Wright"};
    const ChartTemplate& t = chart.chartTemplate();
    std::map<std::pair<int, int>, QString> seats;
    int serial = 0;
    // id is both the position in t.arrays and the array id passed to setText; only player arrays
    // are named.
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        if (t.arrays[id].kind != SlotArrayKind::Player)
            continue;
        for (int index : t.arrays[id].indices) {
            ++serial;
            // The serial is padded to three digits. For example, serial 17 gives 17 % 5 = 2 and so
            // "S017-Kowalczyk".
            const QString name =
                QStringLiteral("S%1-%2").arg(serial, 3, 10, QLatin1Char('0')).arg(QLatin1String(surnames[serial % 5]));
            chart.setText(static_cast<int>(id), index, name.toStdString());
            // Keyed by (array id, slot index), the same pair the match checks below look seats up
            // by.
            seats[{static_cast<int>(id), index}] = name;
        }
    }
    // A negative idTables means the template has no table labels to name.
    if (t.idTables >= 0)
        for (int index : t.array(t.idTables).indices)
            chart.setText(t.idTables, index, "Tbl" + std::to_string(index));
    chart.setTableCount(12);
    return seats;
}

// The seat serial a printed word names ("S017" of "S017-Featherst…"), or empty.
QString seatKey(const QString& word)
{
    // The key is "S" and three digits followed by a hyphen, so a name cut short after the hyphen
    // still gives its serial. A word cut before the hyphen, or any other word, gives an empty
    // string.
    static const QRegularExpression key(QStringLiteral("^(S\\d{3})-"));
    const auto m = key.match(word);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Each test is skipped when pdftotext cannot run, and each gets its own temporary folder for the
// chart and PDF files.
class PrintPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp skips the test body as well.
        if (!pdftotextAvailable())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_TRUE(dir.isValid());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(PrintPages, EveryTemplateOnEveryPaperPrintsNamesReadablyAndNoMatchSplit)
{
    // 7.2 points are whole pixels (120) of the writer's 1200 per inch, so the reference is drawn
    // at exactly its size.
    const double reference = referenceHeight(dir.path(), 7.2);
    // Every later size check divides by this height, so a zero here would make them meaningless.
    ASSERT_GT(reference, 0.0) << "the reference text could not be read back";
    struct Paper {
        const char* name;
        QSizeF portrait;  // points
    } papers[] = {{"A4", QSizeF(595, 842)}, {"Letter", QSizeF(612, 792)}};
    // Each template is named and saved once, then exported four times: two papers, each upright
    // and turned.
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        ChartModel chart(t);
        const auto seats = nameEverySeat(chart);
        const QString file = path(QString::fromStdString(t.name) + QStringLiteral(".qln"));
        std::string error;
        ASSERT_TRUE(ChartFile::save(chart, file.toStdString(), '.', error)) << error;
        for (const Paper& paper : papers) {
            for (const char* orientation : {"portrait", "landscape"}) {
                SCOPED_TRACE(t.name + " on " + paper.name + " " + orientation);
                const QString pdf = path(
                    QStringLiteral("%1-%2-%3.pdf")
                        .arg(QString::fromStdString(t.name), QLatin1String(paper.name), QLatin1String(orientation)));
                QString errors;
                ASSERT_EQ(
                    runCli({QStringLiteral("export"), file, QStringLiteral("-o"), pdf, QStringLiteral("--paper"),
                            QLatin1String(paper.name), QStringLiteral("--orientation"), QLatin1String(orientation)},
                           &errors),
                    0)
                    << errors.toStdString();
                const std::vector<Page> pages = readPdf(pdf);
                ASSERT_FALSE(pages.empty());

                // The paper asked for, each page numbered "Page k of n".
                const bool landscape = QLatin1String(orientation) == QLatin1String("landscape");
                // Landscape swaps the sides, so A4 is expected as 842 by 595 points.
                const QSizeF want = landscape ? paper.portrait.transposed() : paper.portrait;
                // Both maps are filled from the words of every page. A seat serial or table label
                // printed on more than one page collects more than one page index.
                std::map<QString, std::set<size_t>> pagesOf;  // seat serial -> pages it prints on
                std::map<QString, std::set<size_t>> tablePages;
                // Starts above any real height, so the first seat word sets it.
                double smallest = 1e9;
                for (size_t i = 0; i < pages.size(); ++i) {
                    // One point of leeway for pdftotext's rounding of the page size.
                    EXPECT_NEAR(pages[i].size.width(), want.width(), 1.0) << "page " << i + 1;
                    EXPECT_NEAR(pages[i].size.height(), want.height(), 1.0) << "page " << i + 1;
                    QStringList text;
                    for (const Word& w : pages[i].words) {
                        text << w.text;
                        const QString key = seatKey(w.text);
                        if (!key.isEmpty()) {
                            pagesOf[key].insert(i);
                            smallest = std::min(smallest, w.height);
                        } else if (w.text.startsWith(QLatin1String("Tbl"))) {
                            tablePages[w.text].insert(i);
                        }
                    }
                    // The page's words are joined with single spaces, because pdftotext splits
                    // "Page 2 of 3" into four words.
                    EXPECT_TRUE(text.join(QLatin1Char(' '))
                                    .contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())))
                        << "page " << i + 1;
                }
                // Every name at 7 points or more (a hundredth of a point for rounding).
                const double points = smallest / reference * 7.2;
                // The smallest name's size in points is its height scaled by the reference, which
                // is 7.2 points tall. For example, a reference height of 9.0 and a name height of
                // 8.75 give 8.75 / 9.0 × 7.2 = 7.0.
                EXPECT_GE(points, 6.99) << "smallest name " << points << " pt";

                // Every seat prints once, and a match's two players and its table on one page;
                // only a match taller than a page holds runs over two, its table label with
                // its upper player.
                PaperChoice choice;
                // Only the two papers in `papers` reach here, so any name other than A4 means
                // Letter.
                choice.paper = QLatin1String(paper.name) == QLatin1String("A4") ? QPageSize::A4 : QPageSize::Letter;
                choice.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
                // The page plan is worked out again in the test from the same chart and paper. The
                // PDF is expected to have exactly as many pages as this plan.
                const PrintLayout layout(chart);
                const PageSet plan = planPages(layout,
                                               PrintLayout::pdfPage(choice).paintRect(QPageLayout::Point).size());
                ASSERT_EQ(plan.pages.size(), pages.size());
                for (const auto& [seat, name] : seats)
                    EXPECT_EQ(pagesOf[name.left(4)].size(), 1u) << name.toStdString();
                for (const Match& m : t.matches) {
                    // Match pairIndex k holds slots 2k-1 (upper player) and 2k (lower player) of
                    // its array; for example, pairIndex 3 holds slots 5 and 6.
                    const QRect upper = twipsToPixels(layout.model().layout().rect(m.array, 2 * m.pairIndex - 1));
                    const QRect lower = twipsToPixels(layout.model().layout().rect(m.array, 2 * m.pairIndex));
                    // With its labels, about a row above the upper player and one below the
                    // lower, and a row's leeway for where they reach past.
                    const bool tall = (upper | lower).height() + 3 * upper.height() > plan.room.height();
                    // at() throws if a match slot was never named, so every match's slots must be
                    // player seats filled by nameEverySeat.
                    const auto& top = pagesOf[seats.at({m.array, 2 * m.pairIndex - 1}).left(4)];
                    std::set<size_t> on = top;
                    const auto& bottom = pagesOf[seats.at({m.array, 2 * m.pairIndex}).left(4)];
                    on.insert(bottom.begin(), bottom.end());
                    // A negative tableIndex means the match has no table label to check.
                    if (m.tableIndex >= 0) {
                        const auto& table = tablePages[QStringLiteral("Tbl%1").arg(m.tableIndex)];
                        EXPECT_EQ(table.size(), 1u) << "table label " << m.tableIndex;
                        // The label's page set must equal the upper player's, so a tall match that
                        // runs over two pages keeps its label on the upper player's page.
                        EXPECT_EQ(table, top) << "table label " << m.tableIndex << " with the upper player";
                    }
                    // A tall match is only held to the label rule above; its players may print on
                    // two pages.
                    if (!tall) {
                        EXPECT_EQ(on.size(), 1u)
                            << t.array(m.array).name << " match " << m.pairIndex << " on " << on.size() << " pages";
                    }
                }
            }
        }
    }
}

TEST_F(PrintPages, FitPagesGivesTheOneTwoOrFourPagePlan)
{
    // Each chart, the page count asked of --fit-pages on A4, and whether those pages come out
    // turned.
    const struct Case {
        const char* chart;
        const char* pages;
        bool landscape;  // the chart's own plan turns the paper for its own count
    } cases[] = {{"frm16se", "1", true}, {"frm32de", "1", false},  {"frm64se", "1", false},
                 {"frm64de", "2", true}, {"frm128se", "2", false}, {"frm128de", "4", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        const QString file = path(QLatin1String(c.chart) + QStringLiteral(".qln"));
        ASSERT_EQ(runCli({QStringLiteral("new"), QLatin1String(c.chart), QStringLiteral("-o"), file}), 0);
        const QString pdf = path(QLatin1String(c.chart) + QStringLiteral(".pdf"));
        ASSERT_EQ(runCli({QStringLiteral("export"), file, QStringLiteral("-o"), pdf, QStringLiteral("--fit-pages"),
                          QLatin1String(c.pages), QStringLiteral("--paper"), QStringLiteral("A4")}),
                  0);
        const auto pages = readPdf(pdf);
        // The PDF has exactly the number of pages asked for.
        ASSERT_EQ(static_cast<int>(pages.size()), QByteArray(c.pages).toInt());
        for (const Page& p : pages)
            EXPECT_EQ(p.size.width() > p.size.height(), c.landscape);
        // The readable print of the larger charts needs more pages than the fitted one.
        const QString readable = path(QLatin1String(c.chart) + QStringLiteral("-readable.pdf"));
        // No --fit-pages or paper, so the chart prints in its readable plan.
        ASSERT_EQ(runCli({QStringLiteral("export"), file, QStringLiteral("-o"), readable}), 0);
        // Only the frm128 charts are required to need more readable pages than fitted ones.
        if (QByteArray(c.chart).startsWith("frm128")) {
            EXPECT_GT(readPdf(readable).size(), pages.size());
        }
    }
    // Counts other than 1, 2 and 4, and a value that is not a number, are refused with exit code 2
    // and the usage message.
    for (const char* wrong : {"3", "0", "many"}) {
        SCOPED_TRACE(wrong);
        QString errors;
        // Uses frm16se.qln, which the first loop made, so these checks must stay after that loop.
        EXPECT_EQ(runCli({QStringLiteral("export"), path(QStringLiteral("frm16se.qln")), QStringLiteral("-o"),
                          path(QStringLiteral("x.pdf")), QStringLiteral("--fit-pages"), QLatin1String(wrong)},
                         &errors),
                  2);
        EXPECT_TRUE(errors.contains(QLatin1String("--fit-pages needs 1, 2 or 4"))) << errors.toStdString();
    }
    const struct Refused {
        QStringList args;
        const char* says;
    } refused[] = {
        {{QStringLiteral("--paper"), QStringLiteral("A5")}, "--paper needs A4, Letter, A3 or Legal"},
        {{QStringLiteral("--orientation"), QStringLiteral("sideways")}, "--orientation needs portrait or landscape"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.says);
        QString errors;
        // Each refused option is added to an otherwise valid export.
        EXPECT_EQ(runCli(QStringList{QStringLiteral("export"), path(QStringLiteral("frm16se.qln")),
                                     QStringLiteral("-o"), path(QStringLiteral("x.pdf"))} +
                             r.args,
                         &errors),
                  2);
        EXPECT_TRUE(errors.contains(QLatin1String(r.says))) << errors.toStdString();
    }
    QString errors;
    // A PNG target given a --paper option is refused with exit code 2.
    EXPECT_EQ(runCli({QStringLiteral("export"), path(QStringLiteral("frm16se.qln")), QStringLiteral("-o"),
                      path(QStringLiteral("x.png")), QStringLiteral("--paper"), QStringLiteral("A4")},
                     &errors),
              2)
        << "paper is for PDF pages";
}

TEST_F(PrintPages, SlipsHoldEveryPlayableMatchsNamesAndTable)
{
    // The numbers are padded to two digits, so one name is never a substring of another in the
    // page text. Without padding, "Player1" would also be found in "Player10".
    QStringList names;
    for (int i = 1; i <= 32; ++i)
        names << QStringLiteral("Player%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString list = path(QStringLiteral("players.txt"));
    {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One name per line, with a newline after the last.
        f.write(names.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    const QString file = path(QStringLiteral("slips.qln"));
    ASSERT_EQ(runCli({QStringLiteral("new"), QStringLiteral("frm32de"), QStringLiteral("-o"), file,
                      QStringLiteral("--players"), list}),
              0);
    // A fixed seed gives the same draw on every run.
    ASSERT_EQ(runCli({QStringLiteral("start"), file, QStringLiteral("--draw"), QStringLiteral("random"),
                      QStringLiteral("--seed"), QStringLiteral("7")}),
              0);
    // Five tables for sixteen matches: some slips with a table, the rest without one yet.
    ASSERT_EQ(runCli({QStringLiteral("tables"), file, QStringLiteral("--count"), QStringLiteral("5"),
                      QStringLiteral("--assign")}),
              0);
    const QString pdf = path(QStringLiteral("slips.pdf"));
    QString errors;
    ASSERT_EQ(runCli({QStringLiteral("slips"), file, QStringLiteral("-o"), pdf}, &errors), 0) << errors.toStdString();

    std::string error;
    // The chart is read back from the file the program wrote, to learn each match's names and
    // table.
    const auto chart = ChartFile::open(file.toStdString(), error);
    ASSERT_TRUE(chart) << error;
    const std::vector<Page> pages = readPdf(pdf);
    ASSERT_FALSE(pages.empty());
    // Each page's words joined with spaces, so both names and "Table n" or "No table yet" can be
    // looked for as substrings.
    std::vector<QString> pageText;
    for (const Page& p : pages) {
        QStringList words;
        for (const Word& w : p.words)
            words << w.text;
        pageText.push_back(words.join(QLatin1Char(' ')));
    }
    int playable = 0, seated = 0;
    for (const Match& m : chart->chartTemplate().matches) {
        // Matches that are not playable have no slip to check and are not counted.
        if (!TableAssignment::isPlayable(*chart, m))
            continue;
        ++playable;
        const QString a = QString::fromStdString(chart->text(m.array, 2 * m.pairIndex - 1));
        const QString b = QString::fromStdString(chart->text(m.array, 2 * m.pairIndex));
        // A table above 0 means the match is seated; otherwise its slip must say "No table yet".
        const int table = TableAssignment::tableOf(*chart, m);
        const QString where = table > 0 ? QStringLiteral("Table %1").arg(table) : QStringLiteral("No table yet");
        seated += table > 0;
        SCOPED_TRACE((a + QStringLiteral(" v ") + b).toStdString());
        // Both names on one slip's page, with the table.
        const auto page = std::find_if(pageText.begin(), pageText.end(),
                                       [&](const QString& text) { return text.contains(a) && text.contains(b); });
        ASSERT_NE(page, pageText.end()) << "both names on one page";
        EXPECT_TRUE(page->contains(where)) << where.toStdString();
    }
    // frm32de with 32 players gives 16 playable first-round matches, and only 5 of them get one of
    // the 5 tables.
    EXPECT_EQ(playable, 16);
    EXPECT_EQ(seated, 5);
}
