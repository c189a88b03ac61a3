// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/outputcommands.h"
#include "engine/indexing.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "persistence/tournamentfile.h"
#include "render/chartpainter.h"
#include "render/pageplan.h"
#include "render/printlayout.h"
#include "render/textfit.h"
#include "tests/app/guitest.h"
#include "tests/app/recordingprinter.h"
#include "tests/app/scriptedprompter.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

using namespace quillon;

namespace {

// Looks up a chart template in the catalog by name and hands back a reference to it, so each test
// can build a ChartModel from a name such as "frm16se".
const ChartTemplate& tmpl(const std::string& name) { return *TemplateCatalog::byName(name); }

// Page sizes of a PDF in points, in page order, as its page objects state them.
std::vector<QSizeF> pdfPages(const QString& path)
{
    // An unreadable file gives back no sizes, so a caller's count check fails rather than this
    // helper.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 turns each byte into exactly one character, so compressed binary streams in the PDF
    // pass through without decoding errors and the page dictionaries stay searchable as text.
    const QString text = QString::fromLatin1(f.readAll());
    // "/Type /Page" not followed by "s" skips the page tree node; the lazy [^>]*? stops at the
    // first '>' so the MediaBox found belongs to the same dictionary; the four captures are the
    // box's lower-left x, lower-left y, upper-right x and upper-right y.
    static const QRegularExpression page(
        QStringLiteral("/Type /Page\\b(?!s)[^>]*?/MediaBox \\[([\\d.]+) ([\\d.]+) ([\\d.]+) ([\\d.]+)\\]"),
        QRegularExpression::DotMatchesEverythingOption);
    std::vector<QSizeF> out;
    for (auto it = page.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Width is upper-right x minus lower-left x, height likewise in y; an A4 portrait box from
        // 0 0 to about 595 842 gives about 595 x 842 points, so width > height means landscape.
        out.emplace_back(m.captured(3).toDouble() - m.captured(1).toDouble(),
                         m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return out;
}

// Prints the chart through a high-resolution A4 PDF printer that starts in the given orientation,
// and returns the path so the call can feed pdfPages directly.
QString printToPdf(const ChartModel& chart, const QString& path, QPageLayout::Orientation start,
                   PagePlan plan = PagePlan::Readable)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(start);
    // EXPECT rather than ASSERT, so a failed print is reported and the path still comes back for
    // the page check.
    EXPECT_TRUE(printChart(chart, printer, plan));
    return path;
}

// The plan PrintLayout picks when fitting this chart's template onto pages; the fitted tests
// compare against it rather than hard-coding plans.
PagePlan fitted(const ChartModel& chart) { return PrintLayout::fitPlanOf(chart.chartTemplate()); }

// Every text of the chart that a print might show gets a name of its own, so what was
// drawn can be traced to the slot it came from.
void label(ChartModel& chart)
{
    // Only player, games and table arrays get texts; other kinds keep whatever the model gives
    // them, so expected() for those kinds is never built from label's names.
    const ChartTemplate& t = chart.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        const char* prefix = a.kind == SlotArrayKind::Player ? "P"
            : a.kind == SlotArrayKind::Games                 ? "G"
            : a.kind == SlotArrayKind::Table                 ? "T"
                                                             : nullptr;
        if (!prefix)
            continue;
        // Each text carries its array id and slot index, e.g. "P3.7" for slot 7 of player array 3,
        // so no two slots share a text and a drawn string names exactly one slot.
        for (int index : a.indices)
            chart.setText(static_cast<int>(id), index, prefix + std::to_string(id) + "." + std::to_string(index));
    }
}

// The texts currently held by every slot of arrays of one kind, read back from the model; after
// label() these are the unique names it set, and being a set, repeated texts would count once.
std::set<QString> expected(const ChartModel& chart, SlotArrayKind kind)
{
    std::set<QString> out;
    const ChartTemplate& t = chart.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id)
        if (t.arrays[id].kind == kind)
            for (int index : t.arrays[id].indices)
                out.insert(QString::fromStdString(chart.text(static_cast<int>(id), index)));
    return out;
}

}  // namespace

TEST(Print, EveryTemplateFittedPrintsItsPagePlanInItsOrientation)
{
    // AsThePrinter means the fitted print keeps whichever orientation the printer started in
    // instead of turning the paper.
    enum Want { Landscape, Portrait, AsThePrinter };
    struct Case {
        const char* chart;
        int pages;
        Want orientation;
    } cases[] = {
        {"frm16se", 1, Landscape},    {"frm16de", 1, Landscape},    {"frm16ms", 1, Landscape},
        {"frm32se", 1, AsThePrinter}, {"frm32de", 1, AsThePrinter}, {"frm32ms", 1, AsThePrinter},
        {"frm64se", 1, Portrait},     {"frm64de", 2, Landscape},    {"frm128se", 2, Portrait},
        {"frm128de", 4, Landscape},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // Each template is printed twice, from a portrait and from a landscape start, so a chart
        // with a fixed orientation must turn the paper either way.
        for (QPageLayout::Orientation start : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            SCOPED_TRACE(std::string(c.chart) +
                         (start == QPageLayout::Portrait ? " from portrait" : " from landscape"));
            ChartModel chart(tmpl(c.chart));
            // The file name holds the chart and the start orientation, so each run writes its own
            // PDF in the temporary directory.
            const auto pages = pdfPages(printToPdf(
                chart, dir.filePath(QStringLiteral("%1-%2.pdf").arg(c.chart).arg(start)), start, fitted(chart)));
            ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
            // E.g. frm32se started landscape expects every page wider than tall, frm64se expects
            // portrait from either start.
            const bool landscape = c.orientation == Landscape ||
                (c.orientation == AsThePrinter && start == QPageLayout::Landscape);
            for (const QSizeF& page : pages)
                EXPECT_EQ(page.width() > page.height(), landscape) << page.width() << " x " << page.height();
        }
    }
}

TEST(Print, FittedPartsCoverTheLayoutInPlanOrderAndJoinsCutNoText)
{
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        ChartModel chart(t);
        label(chart);
        const PrintLayout layout(chart, fitted(chart));
        // A print layout is named after its template with "Print" appended.
        EXPECT_EQ(layout.name(), t.name + "Print");
        const QSize size = layout.size();
        const std::vector<QRect> parts = layout.parts();
        // Halves top then bottom; quarters upper left, upper right, lower left, lower right.
        const std::map<PagePlan, std::vector<QRect>> plan = {
            {PagePlan::Whole, {QRect(QPoint(0, 0), size)}},
            {PagePlan::Halves,
             {QRect(0, 0, size.width(), size.height() / 2),
              QRect(0, size.height() / 2, size.width(), size.height() / 2)}},
            {PagePlan::Quarters,
             {QRect(0, 0, size.width() / 2, size.height() / 2),
              QRect(size.width() / 2, 0, size.width() / 2, size.height() / 2),
              QRect(0, size.height() / 2, size.width() / 2, size.height() / 2),
              QRect(size.width() / 2, size.height() / 2, size.width() / 2, size.height() / 2)}}};
        // The parts must equal the plan's split in this order; e.g. a 1000 x 700 layout on Halves
        // gives (0,0,1000,350) then (0,350,1000,350).
        EXPECT_EQ(parts, plan.at(layout.pagePlan()));
        // A default QRect is null and |= with a null rect yields the other, so the union starts
        // from the first part.
        QRect covered;
        for (const QRect& p : parts)
            covered |= p;
        // Integer halving of an odd width or height would leave a row or column outside every
        // part, which this equality would catch.
        EXPECT_EQ(covered, QRect(QPoint(0, 0), size)) << "nothing of the layout is lost at the edges";

        // No player slot, table or games label lies across a join.
        const ChartLayout& geometry = layout.model().layout();
        for (size_t id = 0; id < t.arrays.size(); ++id) {
            const SlotArrayKind kind = t.arrays[id].kind;
            if (kind != SlotArrayKind::Player && kind != SlotArrayKind::Table && kind != SlotArrayKind::Games)
                continue;
            for (int index : t.arrays[id].indices) {
                // Slot geometry is in twips; converted to pixels and moved by the chart's origin
                // it is in the same layout coordinates as the parts.
                const QRect r =
                    twipsToPixels(geometry.rect(static_cast<int>(id), index)).translated(layout.chartOrigin());
                // Counts the parts that wholly contain the slot; exactly one means no join runs
                // through it, zero means it straddles a join.
                int holders = 0;
                for (const QRect& p : parts)
                    holders += p.contains(r);
                EXPECT_EQ(holders, 1) << t.arrays[id].name << "(" << index << ") at " << r.x() << "," << r.y();
            }
        }
    }
}

TEST(Print, GamesAndTableLabelsPrintByTheirSwitches)
{
    struct Case {
        // Each case pairs the games switch and table count with which label kinds must appear; 400
        // tables checks a large count still prints every table label.
        bool trackGames;
        int tables;
        bool gamesPrinted;
        bool tablesPrinted;
    } cases[] = {
        {false, 0, false, false}, {true, 0, true, false}, {false, 12, false, true},
        {true, 3, true, true},    {true, 1, true, true},  {true, 400, true, true},
    };
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(t.name + " games " + (c.trackGames ? "on" : "off") + ", tables " + std::to_string(c.tables));
            ChartModel chart(t);
            label(chart);
            chart.setTrackGames(c.trackGames);
            chart.setTableCount(c.tables);
            RecordingPrinter printer;
            ASSERT_TRUE(printChart(chart, printer));
            std::set<QString> drawn;
            // Texts from all pages are pooled, so a slot printed on any page counts, and one
            // repeated on two pages counts once.
            for (const QStringList& page : printer.engine.pages)
                drawn.insert(page.begin(), page.end());
            // Returns how many of a kind's expected texts were drawn and how many there are; with
            // label's unique names a partial print shows up as a count between 0 and the total.
            auto printed = [&](SlotArrayKind kind) {
                const std::set<QString> all = expected(chart, kind);
                int n = 0;
                for (const QString& s : all)
                    n += drawn.count(s) ? 1 : 0;
                return std::pair{n, static_cast<int>(all.size())};
            };
            const auto [games, gamesAll] = printed(SlotArrayKind::Games);
            const auto [tables, tablesAll] = printed(SlotArrayKind::Table);
            const auto [players, playersAll] = printed(SlotArrayKind::Player);
            EXPECT_EQ(games, c.gamesPrinted ? gamesAll : 0);
            EXPECT_EQ(tables, c.tablesPrinted ? tablesAll : 0);
            // Player slots print whatever the games and table switches say.
            EXPECT_EQ(players, playersAll);
        }
    }
}

TEST(Print, PaperShowsTheDetailsAndPlacesButNoneOfThePlayControls)
{
    ChartModel chart(tmpl("frm64de"));
    const ChartTemplate& t = chart.chartTemplate();
    chart.setDetail(Detail::TourneyName, "Spring Open");
    chart.setDetail(Detail::Date, "13 April");
    chart.setDetail(Detail::Director, "R. Alvarez");
    chart.setDetail(Detail::Players, "61");
    chart.setDetail(Detail::EntryFee, "20.00");
    // The purse is left empty: its caption must still print, while "$0.00" below must not.
    chart.setDetail(Detail::Purse, "");
    chart.setText(t.idFinish, 1, "Ann Baker");
    chart.setText(t.idPayout, 1, "600.00");
    chart.setText(t.idPayout, 2, "0.00");
    chart.setTableDesc("Court");
    chart.setTableCount(7);
    chart.setTrackGames(true);
    // Starting the tournament, the match count, the table caption and the games switch all set
    // state the print must keep off paper.
    chart.markStarted();
    chart.setMatches(31);
    RecordingPrinter printer;
    ASSERT_TRUE(printChart(chart, printer, fitted(chart)));
    // frm64de fitted prints on two pages, matching the table in the first test, so the footer
    // check below has a last page distinct from the first.
    ASSERT_EQ(printer.engine.pages.size(), 2u);
    QStringList all;
    for (const QStringList& page : printer.engine.pages)
        all += page;
    for (const char* shown : {"Title:", "Spring Open", "Date:", "13 April", "Director:", "R. Alvarez", "Players:", "61",
                              "Entry:", "20.00", "Purse:", "Place", "Player", "$", "Ann Baker", "600.00", "0.00"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(shown))) << shown;
    // The counts of tables and playable matches are numbers like the match numbers, so only
    // their captions are looked for.
    for (const char* hidden :
         {"Tournament Started", "Locations:", "Location Desc:", "Court", "Playable Matches:", "Track Games:", "$0.00"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(hidden))) << hidden;
    // The footer closes the print, on its last page only.
    for (size_t i = 0; i < printer.engine.pages.size(); ++i) {
        // Joining the page's texts lets contains() find a footer string as a substring of any
        // single drawn text.
        const QString page = printer.engine.pages[i].join(QLatin1Char('\n'));
        const bool last = i + 1 == printer.engine.pages.size();
        // Each footer string must appear on the last page and on no earlier one.
        EXPECT_EQ(page.contains(QLatin1String("Quillon")), last) << "page " << i + 1;
        EXPECT_EQ(page.contains(QLatin1String("Version 2.0")), last) << "page " << i + 1;
    }
}

TEST(Print, TheChartItsFileNameAndItsUnsavedStateStayAsTheyWere)
{
    QTemporaryDir dir;
    // One chart is printed just as saved and one with an edit after saving, so the unsaved flag is
    // checked both ways.
    for (bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved chart" : "chart with changes");
        ChartModel chart(tmpl("frm32de"));
        label(chart);
        chart.setTrackGames(false);
        chart.setTableCount(0);
        // Non-default colours and font are set before saving, so any print-time change to them
        // would alter the written snapshot.
        chart.setColours({1, 2, 3, 4, 5, 6, 7, 8, 9});
        chart.setFont(ChartFont{"DejaVu Serif", 11.0f, true, false, false, false});
        std::string error;
        const std::string path = dir.filePath(QStringLiteral("c%1.qln").arg(saved)).toStdString();
        ASSERT_TRUE(ChartFile::save(chart, path, '.', error)) << error;
        chart.setFileName(path);
        if (!saved)
            chart.setDetail(Detail::TourneyName, "changed after saving");
        // The chart serialised to text before printing; comparing it after printing shows the
        // print changed none of its contents.
        const std::string before = TournamentFile::write(chart);
        // The main slot's geometry is kept too, as the print builds its own layout and must not
        // move the chart's.
        const TwipRect geometry = chart.layout().rect(chart.chartTemplate().idMain, 1);
        RecordingPrinter printer;
        ASSERT_TRUE(printChart(chart, printer));
        EXPECT_EQ(TournamentFile::write(chart), before);
        // Printing neither clears nor sets the changed state: only the chart edited after saving
        // still reports changes.
        EXPECT_EQ(ChartFile::hasChanged(chart), !saved);
        EXPECT_EQ(chart.fileName(), path);
        EXPECT_EQ(chart.layout().rect(chart.chartTemplate().idMain, 1), geometry);
    }
}

TEST(Print, NoPrinterOrAFailedPrintIsToldInAQuillonBox)
{
    // Records every message the code would show in a box in prompter.asked, instead of opening
    // one.
    ScriptedPrompter prompter;
    ChartModel chart(tmpl("frm16se"));
    QTemporaryDir dir;
    // A plain file named some-file means "some-file/out.pdf" needs a directory where a file
    // already is, so the second printer cannot open its output.
    QFile blocker(dir.filePath(QStringLiteral("some-file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    struct Case {
        const char* what;
        PrinterFactory factory;
        bool printed;
    } cases[] = {
        {"no default printer", [] { return std::unique_ptr<QPrinter>(); }, false},
        {"a printer that cannot start",
         [&] {
             auto p = std::make_unique<QPrinter>();
             p->setOutputFormat(QPrinter::PdfFormat);
             p->setOutputFileName(dir.filePath(QStringLiteral("some-file/out.pdf")));
             return p;
         },
         false},
        {"a working printer",
         [&] {
             auto p = std::make_unique<QPrinter>();
             p->setOutputFormat(QPrinter::PdfFormat);
             p->setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
             return p;
         },
         true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.asked.clear();
        setPrinterFactory(c.factory);
        // printTourney reports whether it printed; a failure must come with exactly one box titled
        // as the application, and success with none.
        EXPECT_EQ(printTourney(nullptr, chart), c.printed);
        if (c.printed) {
            EXPECT_TRUE(prompter.asked.empty());
            // Success is also checked on disk: the working printer's PDF must hold at least one
            // page.
            EXPECT_GE(pdfPages(dir.filePath(QStringLiteral("out.pdf"))).size(), 1u);
        } else {
            ASSERT_EQ(prompter.asked.size(), 1u);
            EXPECT_EQ(prompter.asked[0].title, QStringLiteral("Quillon"));
        }
    }
    // The factory installed for the cases is not tied to this test's scope, so it is set back to
    // empty before leaving.
    setPrinterFactory({});
}

namespace {

// Answers the modal dialog of type T once it is open (from within its event loop). A
// dialog that never opens leaves it unanswered; it gives up after a while, closing whatever
// else is modal, so the test fails instead of hanging.
template <typename T> class WhenOpen {
public:
    // Timer events only run inside an event loop, so the poll fires while the dialog's own exec()
    // loop runs; the object must be made before the action that opens the dialog.
    explicit WhenOpen(std::function<void(T*)> answer)
    {
        // The lambda captures this, and the timer is a member, so the connection dies with the
        // WhenOpen that owns it.
        QObject::connect(&m_poll, &QTimer::timeout, [this, answer = std::move(answer)] {
            // The wanted dialog is recognised by type among whatever is currently modal; answering
            // it ends its exec() and lets the opening call return.
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
                m_poll.stop();
                m_answered = true;
                answer(dialog);
            } else if (++m_tries > 500) {
                m_poll.stop();
                // Closing whatever modal widget is open ends its exec(), so the triggering call
                // returns and answered() reports false instead of the test hanging.
                if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
            }
        });
        m_poll.start(10);
    }
    // True once the answer ran; it stays false if the wanted dialog never became the active modal
    // widget in time.
    bool answered() const { return m_answered; }

private:
    QTimer m_poll;
    int m_tries = 0;
    bool m_answered = false;
};

// The texts of each page the preview shows, read by drawing its pages onto a recording
// printer; the pages are drawn afresh rather than from the picture the view caches.
std::vector<QStringList> previewedPages(QPrintPreviewWidget& preview)
{
    // The preview widget draws its pages in an internal QGraphicsView; without one or its scene
    // there is nothing to read and no pages come back.
    auto* view = preview.findChild<QGraphicsView*>();
    if (!view || !view->scene())
        return {};
    // Items are sorted by their top-left corner, row first then column, so pages come out in
    // reading order however the view arranges them.
    QList<QGraphicsItem*> pages = view->scene()->items();
    std::sort(pages.begin(), pages.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
        const QPointF p = a->sceneBoundingRect().topLeft(), q = b->sceneBoundingRect().topLeft();
        return std::pair(p.y(), p.x()) < std::pair(q.y(), q.x());
    });
    RecordingPrinter recorder;
    QPainter painter(&recorder);
    // A new page is started before every item but the first, so each preview page becomes one
    // recorded page.
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            recorder.newPage();
        // With caching off, render() repaints the item through its paint code, so the texts reach
        // the recorder instead of a cached picture.
        pages[i]->setCacheMode(QGraphicsItem::NoCache);
        // A null target rectangle renders onto the whole paint device, and the source is just this
        // page's rectangle in the scene.
        view->scene()->render(&painter, QRectF(), pages[i]->sceneBoundingRect());
    }
    // The painter is ended before the pages are read, so the last page is complete.
    painter.end();
    return recorder.engine.pages;
}

QAction* previewPrintAction(QPrintPreviewDialog& dialog)
{
    // Ampersands are removed because they only mark the keyboard mnemonic in an action's text; the
    // first action reading "Print" wins, and none gives null.
    for (QAction* a : dialog.findChildren<QAction*>())
        if (a->text().remove(QLatin1Char('&')) == QLatin1String("Print"))
            return a;
    return nullptr;
}

// The scale a page was printed at: its largest text scale, as fitted texts only get smaller.
double pageScale(const std::vector<DrawnText>& page)
{
    // Starts from 0, so an empty page has scale 0.
    double scale = 0;
    for (const DrawnText& t : page)
        scale = std::max(scale, t.scaleX());
    return scale;
}

// The text drawn at the largest horizontal scale, the first of any ties; null for an empty page,
// and the pointer is only valid while the page vector lives.
const DrawnText* largest(const std::vector<DrawnText>& page)
{
    const DrawnText* best = nullptr;
    for (const DrawnText& t : page)
        if (!best || t.scaleX() > best->scaleX())
            best = &t;
    return best;
}

}  // namespace

TEST(PrintPreview, ShowsThePagesPrintMakesAndPrintsThemThroughThePrintDialog)
{
    ScriptedPrompter prompter;
    for (const char* name : {"frm16se", "frm32de", "frm64de", "frm128se", "frm128de"}) {
        SCOPED_TRACE(name);
        ChartModel chart(tmpl(name));
        label(chart);
        RecordingPrinter paper;
        // A plain print of the same chart is the reference the preview and its printing must match
        // page for page.
        ASSERT_TRUE(printChart(chart, paper));
        const std::vector<QStringList> printed = paper.engine.pages;

        RecordingPrinter printer;
        // The preview is bound to printer, so anything it put on paper would land in that
        // recorder.
        const auto dialog = makePrintPreview(nullptr, chart, printer);
        dialog->show();
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_TRUE(preview);
        // Forces the preview to lay out its pages now, so the page count and scene are ready to
        // read.
        preview->updatePreview();
        EXPECT_EQ(preview->pageCount(), static_cast<int>(printed.size()));
        EXPECT_EQ(previewedPages(*preview), printed);
        EXPECT_EQ(printer.pageLayout().orientation(), paper.pageLayout().orientation());
        // A recorder that received nothing holds one empty page, which is what this comparison
        // expects.
        EXPECT_EQ(printer.engine.pages, std::vector<QStringList>{QStringList()}) << "the preview put nothing on paper";

        // Print in the preview asks the print dialog first; accepted, the pages go to its printer.
        QAction* print = previewPrintAction(*dialog);
        ASSERT_TRUE(print);
        // Made before trigger(), because triggering Print opens the print dialog modally and only
        // returns once the dialog is answered.
        const WhenOpen<QPrintDialog> printDialog([](QPrintDialog* d) { d->accept(); });
        print->trigger();
        EXPECT_TRUE(printDialog.answered());
        // Accepted, the print dialog sends exactly the reference pages to the preview's printer.
        EXPECT_EQ(printer.engine.pages, printed);
        EXPECT_FALSE(dialog->isVisible()) << "printing closes the preview";
        EXPECT_TRUE(prompter.asked.empty());
    }
}

TEST(PrintPreview, ThePrintDialogCancelledPrintsNothing)
{
    ScriptedPrompter prompter;
    ChartModel chart(tmpl("frm64de"));
    label(chart);
    RecordingPrinter printer;
    const auto dialog = makePrintPreview(nullptr, chart, printer);
    dialog->show();
    // Rejecting the print dialog must leave the recorder with only its empty first page and the
    // preview still open.
    const WhenOpen<QPrintDialog> printDialog([](QPrintDialog* d) { d->reject(); });
    QAction* print = previewPrintAction(*dialog);
    ASSERT_TRUE(print);
    print->trigger();
    EXPECT_TRUE(printDialog.answered());
    EXPECT_EQ(printer.engine.pages, std::vector<QStringList>{QStringList()});
    EXPECT_TRUE(dialog->isVisible()) << "the preview stays for another try";
}

TEST(Print, APageRangePrintsOnlyThosePages)
{
    ChartModel chart(tmpl("frm128de"));
    label(chart);
    RecordingPrinter all;
    ASSERT_TRUE(printChart(chart, all, fitted(chart)));
    ASSERT_EQ(all.engine.pages.size(), 4u);
    // Page numbers from and to are 1-based and the wanted pages 0-based; e.g. 2-3 wants the second
    // and third of the four, indices 1 and 2.
    const struct Case {
        int from, to;
        std::vector<int> pages;  // 0-based, of all four
    } cases[] = {{2, 3, {1, 2}}, {4, 4, {3}}, {1, 2, {0, 1}}, {3, 9, {2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to));
        RecordingPrinter printer;
        // The range is set on the printer itself; printChart must honour it while drawing the same
        // fitted plan.
        printer.setFromTo(c.from, c.to);
        ASSERT_TRUE(printChart(chart, printer, fitted(chart)));
        std::vector<QStringList> want;
        for (int p : c.pages)
            want.push_back(at(all.engine.pages, p));
        EXPECT_EQ(printer.engine.pages, want);
    }
}

// The fixture adds nothing of its own; it reuses GuiTest's setup for the tests below.
class PrintPreviewCommand : public GuiTest {};

TEST_F(PrintPreviewCommand, FollowsPrintInTheFileMenuAndShowsTheActiveChart)
{
    auto* file = main.menuBar()->findChild<QMenu*>(QStringLiteral("fileMenu"));
    ASSERT_TRUE(file);
    const QList<QAction*> entries = file->actions();
    QAction* preview = main.action(QStringLiteral("actionPrintPreview"));
    ASSERT_TRUE(preview);
    const qsizetype print = entries.indexOf(main.action(QStringLiteral("actionPrint")));
    ASSERT_GE(print, 0);
    // Print Preview must be the entry right after Print in the File menu.
    EXPECT_EQ(entries.indexOf(preview), print + 1);
    EXPECT_FALSE(preview->isEnabled()) << "no chart open";

    // Two charts are opened; the later one, frm128de, is the active one the preview must show.
    main.newChartWindow(QStringLiteral("frm16se"));
    ChartWindow* chart = main.newChartWindow(QStringLiteral("frm128de"));
    EXPECT_TRUE(preview->isEnabled());
    int made = 0;
    // The destructor resets the printer factory on every way out of the test, including failed
    // ASSERTs.
    struct Restore {
        ~Restore() { setPrinterFactory({}); }
    } restore;
    // Counts printers made, so the test can tell the preview asked for exactly one printer, the
    // same way Print gets its printer.
    setPrinterFactory([&made]() -> std::unique_ptr<QPrinter> {
        ++made;
        return std::make_unique<RecordingPrinter>();
    });
    // Different initial values mean that if the dialog is never answered, pages and readable
    // cannot compare equal by accident.
    int pages = -1, readable = -2, fittedPages = -1;
    QString title, fitText;
    std::vector<QStringList> onPaper;
    const WhenOpen<QPrintPreviewDialog> shown([&](QPrintPreviewDialog* d) {
        title = d->windowTitle();
        auto* widget = d->findChild<QPrintPreviewWidget*>();
        pages = widget->pageCount();
        // The readable page count worked out independently: a default-plan layout split for the
        // preview printer's printable area in points.
        readable = static_cast<int>(
            PrintLayout(chart->model()).parts(d->printer()->pageLayout().paintRect(QPageLayout::Point).size()).size());
        // The fitted plan is one button away, and back.
        if (auto* fit = d->findChild<QAction*>(QStringLiteral("fitToPages"))) {
            fitText = fit->text();
            fit->trigger();
            fittedPages = widget->pageCount();
            fit->trigger();
        }
        // The preview's printer is the recorder the factory made; what it holds shows whether the
        // preview printed anything.
        if (auto* printer = dynamic_cast<RecordingPrinter*>(d->printer()))
            onPaper = printer->engine.pages;
        d->reject();
    });
    preview->trigger();
    EXPECT_TRUE(shown.answered());
    EXPECT_EQ(made, 1) << "the preview is of the printer Print would use";
    // More than four pages at a readable size, where fitted frm128de takes exactly four.
    EXPECT_EQ(pages, readable) << "the active chart, frm128de, at a readable size";
    EXPECT_GT(pages, 4);
    EXPECT_EQ(fitText, QStringLiteral("Fit to 4 pages"));
    EXPECT_EQ(fittedPages, 4) << "frm128de fitted prints on four pages";
    EXPECT_TRUE(title.contains(PrintLayout::documentName(chart->model()))) << title.toStdString();
    EXPECT_EQ(onPaper, std::vector<QStringList>{QStringList()}) << "a preview prints nothing";

    // Without a default printer the pages still show, where Print could only say so.
    setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    // Reset so the check below reads only the page count from this second preview.
    pages = -1;
    const WhenOpen<QPrintPreviewDialog> shownWithoutPrinter([&](QPrintPreviewDialog* d) {
        pages = d->findChild<QPrintPreviewWidget*>()->pageCount();
        d->reject();
    });
    preview->trigger();
    EXPECT_TRUE(shownWithoutPrinter.answered());
    EXPECT_GT(pages, 4);
    // Without a printer the preview opens with no message box.
    EXPECT_TRUE(prompter.asked.empty());
}

TEST(Print, EveryFittedPageKeepsTheLettersShapeAndCentresItsPart)
{
    // The widest and narrowest aspect of "Winner" over every template and orientation, compared
    // once at the end.
    double narrowest = 1e9, widest = 0;
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        for (QPageLayout::Orientation start : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            SCOPED_TRACE(t.name + (start == QPageLayout::Portrait ? " from portrait" : " from landscape"));
            ChartModel chart(t);
            label(chart);
            const PrintLayout layout(chart, fitted(chart));
            // The recorder starts in the given orientation, so fitted charts are checked from both
            // starts.
            RecordingPrinter printer(start);
            ASSERT_TRUE(printChart(chart, printer, fitted(chart)));
            const std::vector<QRect> parts = layout.parts();
            // One recorded list of drawn texts per part, so page i of the print is part i of the
            // layout.
            ASSERT_EQ(printer.engine.drawn.size(), parts.size());
            const QRectF page(0, 0, printer.width(), printer.height());
            int winners = 0;
            for (size_t i = 0; i < parts.size(); ++i) {
                SCOPED_TRACE("page " + std::to_string(i + 1));
                // Fitted texts only shrink, so the largest one carries the page's own scale and
                // placement.
                const DrawnText* unfitted = largest(printer.engine.drawn[i]);
                ASSERT_NE(unfitted, nullptr);
                // The chart is drawn at its origin in the layout.
                const QTransform toPage = QTransform::fromTranslate(-layout.chartOrigin().x(),
                                                                    -layout.chartOrigin().y()) *
                    unfitted->transform;
                EXPECT_NEAR(unfitted->scaleX(), unfitted->scaleY(), 1e-9) << "one factor for both directions";
                // The part as large as the page holds it, and centred.
                const QRectF placed = toPage.mapRect(QRectF(parts[i]));
                // Half a point of slack allows for rounding at the page edges.
                EXPECT_GE(placed.left(), -0.5);
                EXPECT_GE(placed.top(), -0.5);
                EXPECT_LE(placed.right(), page.right() + 0.5);
                EXPECT_LE(placed.bottom(), page.bottom() + 0.5);
                // Equal gaps left and right, and top and bottom, within a point, mean the part is
                // centred.
                EXPECT_NEAR(placed.left(), page.width() - placed.right(), 1.0);
                EXPECT_NEAR(placed.top(), page.height() - placed.bottom(), 1.0);
                // Scaled to fit: the part fills the page in at least one direction, and the other
                // is left with equal margins.
                EXPECT_TRUE(std::abs(placed.width() - page.width()) < 1.0 ||
                            std::abs(placed.height() - page.height()) < 1.0)
                    << placed.width() << " x " << placed.height() << " on " << page.width() << " x " << page.height();
                for (const DrawnText& text : printer.engine.drawn[i]) {
                    EXPECT_NEAR(text.scaleX(), text.scaleY(), 1e-9) << text.text.toStdString();
                    if (text.text != QLatin1String("Winner"))
                        continue;
                    ++winners;
                    // Its shape in the font itself, as a screen shows it.
                    const double own = text.width / (text.ascent + text.descent);
                    EXPECT_NEAR(text.aspect() / own, 1.0, 0.01);
                    narrowest = std::min(narrowest, text.aspect());
                    widest = std::max(widest, text.aspect());
                }
            }
            EXPECT_GE(winners, 1);
        }
    }
    EXPECT_LE(widest / narrowest, 1.1) << "\"Winner\" has one shape on the prints of all ten charts";
}

TEST(Print, LongNamesAndTitlePrintAtTheLimitAndPayoutsWhole)
{
    const QString title = QStringLiteral("Spring Open 9-Ball Championship 2026");
    const QStringList longNames = {QStringLiteral("Maximilian Alexander von Hohenbe"),
                                   QStringLiteral("Anna-Katharina Featherstonehaugh"),
                                   QStringLiteral("Christopher Montgomery-Wrightson")};
    const QStringList payouts = {QStringLiteral("$1,234.56"), QStringLiteral("$987.65"), QStringLiteral("$12,345.67")};
    // The lengths are asserted because the elision checks below rely on these strings being longer
    // than the slots can hold.
    ASSERT_EQ(title.size(), 36);
    for (const QString& n : longNames)
        ASSERT_EQ(n.size(), 32);
    for (const char* name : {"frm16se", "frm32de", "frm64se", "frm128de"}) {
        SCOPED_TRACE(name);
        ChartModel chart(tmpl(name));
        const ChartTemplate& t = chart.chartTemplate();
        chart.setDetail(Detail::TourneyName, title.toStdString());
        chart.setDetail(Detail::EntryFee, "$1,234.56");
        chart.setDetail(Detail::Purse, "$123,456.78");
        for (int i = 1; i <= t.playerCount; ++i)
            chart.setText(t.idMain, i, longNames[(i - 1) % longNames.size()].toStdString());
        for (int row = 1; row <= t.placeRows; ++row) {
            chart.setText(t.idFinish, row, longNames[(row - 1) % longNames.size()].toStdString());
            chart.setText(t.idPayout, row, payouts[(row - 1) % payouts.size()].toStdString());
        }
        RecordingPrinter printer;
        ASSERT_TRUE(printChart(chart, printer, fitted(chart)));
        std::multiset<QString> whole;
        int elided = 0, titles = 0;
        for (const std::vector<DrawnText>& page : printer.engine.drawn) {
            // Each page's own scale, since fitted pages can be drawn at different sizes.
            const double scale = pageScale(page);
            for (const DrawnText& text : page) {
                whole.insert(text.text);
                // Only texts shown with a trailing ellipsis character were cut; all others printed
                // whole.
                if (!text.shown().endsWith(QChar(0x2026)))
                    continue;
                // A name or the title cut only at the smallest size, and never money.
                EXPECT_NEAR(text.scaleX() / scale, kMinTextScale, 1e-6) << text.text.toStdString();
                // The shown text without its ellipsis is a prefix of the title: that is the title
                // cut, counted apart from cut names.
                if (title.startsWith(text.shown().chopped(1))) {
                    ++titles;
                    continue;
                }
                ++elided;
                EXPECT_TRUE(std::any_of(longNames.begin(), longNames.end(), [&](const QString& n) {
                    return n.startsWith(text.shown().chopped(1));
                })) << text.text.toStdString();
            }
        }
        // The title is on paper exactly once, whole or cut.
        EXPECT_EQ(whole.count(title) + static_cast<size_t>(titles), 1u) << "the title, whole or cut";
        // The entry fee prints once, plus the payout rows 1, 4, 7… that cycle back to it; e.g. 5
        // place rows give rows 1 and 4, so (5+2)/3 = 2 and 3 in all.
        EXPECT_EQ(whole.count(QStringLiteral("$1,234.56")), 1u + static_cast<size_t>((t.placeRows + 2) / 3));
        EXPECT_EQ(whole.count(QStringLiteral("$123,456.78")), 1u);
        for (int row = 1; row <= t.placeRows; ++row) {
            // Every place row's name and payout appear whole at least once, however bracket slots
            // are cut.
            EXPECT_GE(whole.count(longNames[(row - 1) % longNames.size()]), 1u) << "place " << row;
            EXPECT_GE(whole.count(payouts[(row - 1) % payouts.size()]), 1u) << "place " << row;
        }
        EXPECT_GT(elided, 0) << "the bracket's slots are narrower than these names at the smallest size";
    }
}

TEST(Print, ThePaperChosenInThePreviewIsRememberedForPrintAndPreview)
{
    ScriptedPrompter prompter;
    ChartModel chart(tmpl("frm32de"));
    label(chart);
    QTemporaryDir dir;
    // Resets the factory and the remembered paper to the default in portrait, whatever way the
    // test ends.
    struct Restore {
        ~Restore()
        {
            setPrinterFactory({});
            rememberPaper(defaultPaper(), QPageLayout::Portrait);
        }
    } restore;
    const struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        bool fitted;  // closed on the fitted plan: its turn of the paper is not remembered
        QPageSize::PageSizeId remembered;
        QPageLayout::Orientation rememberedOrientation;
    } cases[] = {
        {QPageSize::Letter, QPageLayout::Landscape, false, QPageSize::Letter, QPageLayout::Landscape},
        {QPageSize::A3, QPageLayout::Portrait, false, QPageSize::A3, QPageLayout::Portrait},
        {QPageSize::Legal, QPageLayout::Landscape, true, QPageSize::A3, QPageLayout::Portrait},
        // A paper not offered by name keeps the last one; the orientation follows.
        {QPageSize::B5, QPageLayout::Landscape, false, QPageSize::A3, QPageLayout::Landscape},
    };
    for (const Case& c : cases) {
        // The cases run in order and depend on each other: the fitted Legal case and the B5 case
        // both keep A3 from the case before.
        SCOPED_TRACE(QPageSize::name(c.paper).toStdString() + (c.fitted ? " fitted" : ""));
        // The paper as the preview's page setup and orientation buttons leave it.
        RecordingPrinter printer;
        const auto dialog = makePrintPreview(nullptr, chart, printer);
        // A fitted preview is closed on the fitted plan, so its paper turn is not remembered.
        if (c.fitted)
            dialog->findChild<QAction*>(QStringLiteral("fitToPages"))->trigger();
        // The page layout is set on the printer directly, as the preview's page setup and
        // orientation buttons would leave it.
        printer.setPageLayout(
            QPageLayout(QPageSize(c.paper), c.orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        dialog->show();
        // Showing and closing the preview is when the paper choice is taken from its printer and
        // remembered.
        dialog->reject();
        const PaperChoice remembered = rememberedPaper();
        EXPECT_EQ(remembered.paper, c.remembered);
        EXPECT_EQ(remembered.orientation, c.rememberedOrientation);

        // Print takes it: its pages are of that paper and orientation.
        const QString out = dir.filePath(QStringLiteral("print.pdf"));
        // The factory sets no paper, so the pages' size and orientation can only come from what
        // was remembered.
        setPrinterFactory([&] {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(out);
            return p;
        });
        ASSERT_TRUE(printTourney(nullptr, chart));
        // The remembered paper in points, turned for landscape; e.g. Letter at 612 x 792 becomes
        // 792 x 612.
        QSizeF want = QPageSize(c.remembered).size(QPageSize::Point);
        if (c.rememberedOrientation == QPageLayout::Landscape)
            want.transpose();
        const auto pages = pdfPages(out);
        ASSERT_FALSE(pages.empty());
        for (const QSizeF& page : pages) {
            EXPECT_NEAR(page.width(), want.width(), 1.0);
            EXPECT_NEAR(page.height(), want.height(), 1.0);
        }
    }
}

TEST(Print, ReadablePagesSayWhereEachLineRunsOnAndBack)
{
    // Each note at an edge names a page that points back.
    const QSizeF a4 = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter)
                          .paintRect(QPageLayout::Point)
                          .size();
    // A join note ends with an arrow and "p. N", the page number it points to.
    static const QRegularExpression note(QStringLiteral("(→|←) p\\. (\\d+)$"));
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        ChartModel chart(t);
        label(chart);
        // A default-plan layout is planned onto the A4 area; every template must give at least one
        // page.
        const PageSet set = planPages(PrintLayout(chart), a4);
        ASSERT_FALSE(set.pages.empty());
        // Keys are 1-based page numbers, matching the numbers the notes print.
        std::map<int, std::set<int>> onward;  // page -> the pages its notes name
        for (size_t i = 0; i < set.pages.size(); ++i)
            for (const PageJoin& j : set.pages[i].joins) {
                const auto m = note.match(j.text);
                ASSERT_TRUE(m.hasMatch()) << j.text.toStdString();
                const bool forward = m.captured(1) == QStringLiteral("→");
                // A forward arrow only on a right or bottom edge, a back arrow on the others.
                EXPECT_EQ(forward, j.edge == Qt::RightEdge || j.edge == Qt::BottomEdge) << j.text.toStdString();
                onward[static_cast<int>(i) + 1].insert(m.captured(2).toInt());
            }
        // Each page a note names must name the first page back in one of its own notes.
        for (const auto& [page, others] : onward)
            for (int other : others)
                EXPECT_TRUE(onward[other].count(page)) << "page " << page << " names " << other << ", not back";
        // A page that shares its side with others is joined to one of them.
        std::map<QString, int> perSide;
        for (const PlannedPage& p : set.pages)
            perSide[p.side] += p.headings.empty() ? 0 : 1;
        for (size_t i = 0; i < set.pages.size(); ++i) {
            // Where a side has more than one page with headings, each of them must have at least
            // one join note.
            if (!set.pages[i].headings.empty() && perSide[set.pages[i].side] > 1) {
                EXPECT_FALSE(set.pages[i].joins.empty()) << "page " << i + 1 << " joins no other";
            }
        }
    }
}
