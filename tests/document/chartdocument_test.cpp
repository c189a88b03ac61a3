// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/chartdocument.h"
#include "engine/playerroster.h"
#include "engine/templatecatalog.h"
#include "persistence/fileio.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>
#include <gtest/gtest.h>

using namespace quillon;

namespace {

// Wraps a fresh model of the named template in a document that owns it. The template must be in
// the catalog, because its pointer is dereferenced.
std::unique_ptr<ChartDocument> newDocument(const char* templ)
{
    return std::make_unique<ChartDocument>(std::make_unique<ChartModel>(*TemplateCatalog::byName(templ)));
}

// Names p1 to pn, used as a first round of n players.
std::vector<std::string> names(int n)
{
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i)
        out.push_back("p" + std::to_string(i));
    return out;
}

// Reads a whole file for byte-for-byte comparison; a read failure counts as a test failure.
std::string bytesOf(const QString& path)
{
    std::string bytes, why;
    EXPECT_TRUE(fileio::readAll(path.toStdString(), bytes, why)) << why;
    return bytes;
}

// What a test looks at after an operation: the texts the operation may touch.
struct Look {
    std::string templ;
    std::vector<std::string> firstRound;
    std::string players;
    std::vector<std::string> payouts;
    // Compared like the other fields, but cleared before comparing with a reopened file, because
    // this flag is not saved.
    bool seeded = false;
    int tables = 0;
    // The defaulted equality compares all six fields.
    bool operator==(const Look&) const = default;
};

Look lookAt(const ChartModel& m)
{
    const ChartTemplate& t = m.chartTemplate();
    // The initialiser follows the field order. payouts starts empty and then gets one text per
    // place row, rows 1 to placeRows.
    Look l{t.name, PlayerRoster::firstRound(m), m.detail(Detail::Players), {}, m.seeded(), m.tableCount()};
    for (int row = 1; row <= t.placeRows; ++row)
        l.payouts.push_back(m.text(t.idPayout, row));
    return l;
}

}  // namespace

TEST(ChartDocumentTest, EachOperationIsOneStepThatUndoesAndRedoesExactly)
{
    // Each case names an operation, its starting template, the call and checks that must hold both
    // after the call and after redo.
    const struct {
        const char* what;
        const char* templ;
        std::function<void(ChartDocument&)> op;
        std::function<void(const ChartModel&)> check;
    } cases[] = {
        {"first round", "frm16se",
         [](ChartDocument& d) {
             // Slots keep their order, so Bob lands in slot 3. Neither the bye nor the empty text
             // counts as a player.
             d.setFirstRound({"Ann", "bye", "Bob", ""}, true);
         },
         [](const ChartModel& m) {
             EXPECT_EQ(m.slotText("lblMain", 3), "Bob");
             EXPECT_EQ(m.detail(Detail::Players), "2") << "byes and gaps are no players";
             EXPECT_TRUE(m.seeded());
         }},
        {"chart type", "frm16se", [](ChartDocument& d) { d.requestTemplate(*TemplateCatalog::byName("frm64de")); },
         [](const ChartModel& m) {
             EXPECT_EQ(m.chartTemplate().name, "frm64de");
             EXPECT_EQ(m.slotText("lblMain", 5), "p5");
         }},
        {"player list with a chart type", "frm32se",
         [](ChartDocument& d) {
             // One request both changes the chart type and enters 20 names, and it must still be a
             // single undo step.
             PlayerListRequest request;
             request.firstRound = names(20);
             request.chartType = TemplateCatalog::byName("frm64se");
             d.applyPlayerList(request);
         },
         [](const ChartModel& m) {
             EXPECT_EQ(m.chartTemplate().name, "frm64se");
             EXPECT_EQ(m.slotText("lblMain", 20), "p20");
             EXPECT_EQ(m.detail(Detail::Players), "20");
         }},
        {"payouts", "frm16de",
         [](ChartDocument& d) {
             // Three amounts fill place rows 1 to 3 only.
             d.applyPayouts({"$100", "$50", "$20"});
         },
         [](const ChartModel& m) {
             EXPECT_EQ(m.slotText("txtPayout", 1), "$100");
             EXPECT_EQ(m.slotText("txtPayout", 3), "$20");
             EXPECT_EQ(m.slotText("txtPayout", 4), "0.00") << "rows beyond the amounts stay as a new chart has them";
         }},
        {"table count", "frm32de", [](ChartDocument& d) { d.setTableCount(12); },
         [](const ChartModel& m) { EXPECT_EQ(m.tableCount(), 12); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = newDocument(c.templ);
        // A baseline of five unseeded names is set before the step count and the spy, so undo has
        // a non-empty chart to return to.
        doc->setFirstRound(names(5), false);
        const Look before = lookAt(doc->model());
        const int steps = doc->undoStack().count();
        // The spy is made after the baseline, so it counts only the operation's signals.
        QSignalSpy changed(doc.get(), &ChartDocument::changed);
        c.op(*doc);
        EXPECT_GE(changed.count(), 1) << "views hear of it";
        // Exactly one new step, however many model changes the operation makes.
        EXPECT_EQ(doc->undoStack().count(), steps + 1);
        c.check(doc->model());
        const Look after = lookAt(doc->model());
        // Undo must restore every Look field, and redo must restore the state the operation left.
        doc->undoStack().undo();
        EXPECT_EQ(lookAt(doc->model()), before);
        doc->undoStack().redo();
        EXPECT_EQ(lookAt(doc->model()), after);
        c.check(doc->model());
    }
}

TEST(ChartDocumentTest, SwitchSignalsTheNewTemplateBothWays)
{
    auto doc = newDocument("frm16se");
    // templateChanged fires once for the switch and once more for its undo.
    QSignalSpy switched(doc.get(), &ChartDocument::templateChanged);
    doc->requestTemplate(*TemplateCatalog::byName("frm128de"));
    EXPECT_EQ(switched.count(), 1);
    doc->undoStack().undo();
    EXPECT_EQ(switched.count(), 2);
    EXPECT_EQ(doc->model().chartTemplate().name, "frm16se");
    // Once the history holds a template switch it reports a non-zero size.
    EXPECT_GT(doc->historyBytes(), 0u);
}

TEST(ChartDocumentTest, UndoingASwitchKeepsTheFileSavedToSince)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("switched.qln");
    auto doc = newDocument("frm16se");
    // The switched chart is saved and then undone. File name and caption stay, and the chart now
    // differs from the file, so it counts as modified. Redo returns to the saved state and clears
    // the mark.
    doc->requestTemplate(*TemplateCatalog::byName("frm32de"));
    QString error;
    ASSERT_TRUE(doc->saveTo(path, error)) << error.toStdString();
    doc->undoStack().undo();
    EXPECT_EQ(doc->model().chartTemplate().name, "frm16se");
    EXPECT_EQ(doc->fileName(), path);
    EXPECT_EQ(doc->caption(), "switched");
    EXPECT_TRUE(doc->isModified());
    doc->undoStack().redo();
    EXPECT_EQ(doc->fileName(), path);
    EXPECT_FALSE(doc->isModified());
}

TEST(ChartDocumentTest, SaveAndOpenRoundTripAndTheModifiedState)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("spring.qln");
    auto doc = newDocument("frm32de");
    // A document that has never been saved counts as modified.
    EXPECT_TRUE(doc->isModified()) << "never saved";
    doc->setFirstRound(names(20), true);
    doc->setTableCount(7);
    doc->applyPayouts({"$500", "$250"});
    QSignalSpy modified(doc.get(), &ChartDocument::modifiedChanged);
    QString error;
    ASSERT_TRUE(doc->saveTo(path, error)) << error.toStdString();
    EXPECT_FALSE(doc->isModified());
    EXPECT_TRUE(doc->mayCloseWithoutSaving());
    EXPECT_EQ(doc->fileName(), path);
    EXPECT_EQ(doc->caption(), "spring");
    // Saving emits modifiedChanged exactly once, carrying false.
    ASSERT_EQ(modified.count(), 1);
    EXPECT_FALSE(modified.takeFirst().at(0).toBool());

    auto reopened = ChartDocument::open(path, error);
    ASSERT_NE(reopened, nullptr) << error.toStdString();
    Look saved = lookAt(doc->model());
    saved.seeded = false;  // Seed Players is a choice for the draw, never saved
    EXPECT_EQ(lookAt(reopened->model()), saved);
    EXPECT_FALSE(reopened->isModified());

    // A step makes it modified, its undo clean again; saving the same chart gives the same bytes.
    const std::string bytes = bytesOf(path);
    // One step marks the document modified, so closing it without saving is no longer allowed;
    // undoing the step returns to the saved state.
    doc->setTableCount(8);
    EXPECT_TRUE(doc->isModified());
    EXPECT_FALSE(doc->mayCloseWithoutSaving());
    doc->undoStack().undo();
    EXPECT_FALSE(doc->isModified());
    // Saving the same chart again gives the same bytes, so the written form depends only on the
    // chart.
    ASSERT_TRUE(doc->save(error)) << error.toStdString();
    EXPECT_EQ(bytesOf(path), bytes);
}

TEST(ChartDocumentTest, FailuresComeBackAsTextAndLeaveTheChartAsItWas)
{
    QTemporaryDir dir;
    auto doc = newDocument("frm16se");
    QString error;
    // A document with no file name cannot save, and error says why.
    EXPECT_FALSE(doc->save(error)) << "no file yet";
    EXPECT_FALSE(error.isEmpty());

    error.clear();
    const QString nowhere = dir.filePath("missing/folder/spring.qln");
    EXPECT_FALSE(doc->saveTo(nowhere, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(doc->fileName(), "") << "the name is taken only once written";
    // A failed write leaves the modified mark set.
    EXPECT_TRUE(doc->isModified());

    // A plain text file that is not a saved chart makes open return null with an error.
    const QString junk = dir.filePath("junk.qln");
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a tournament\n");
    f.close();
    error.clear();
    EXPECT_EQ(ChartDocument::open(junk, error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

TEST(ChartDocumentTest, SavingWhileColoursArePreviewedWritesTheChosenColours)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("colours.qln");
    auto doc = newDocument("frm16de");
    QString error;
    ASSERT_TRUE(doc->saveTo(path, error));
    const std::string chosen = bytesOf(path);
    const ColourSet committed = doc->model().colours();

    // A copy of the committed colours with one entry changed, so preview and committed differ.
    ColourSet preview = committed;
    preview[BackgroundColour] = 255;
    // A preview changes the model's colours but not the saved state. Saving now writes the
    // committed colours, and the document stays unmodified.
    doc->previewColours(preview);
    EXPECT_EQ(doc->model().colours(), preview) << "the preview shows";
    ASSERT_TRUE(doc->save(error));
    EXPECT_EQ(bytesOf(path), chosen) << "the file keeps the chosen colours";
    EXPECT_FALSE(doc->isModified());

    // Cancel: back to the chosen colours; chart, file and modified mark agree.
    doc->previewColours(committed);
    EXPECT_EQ(doc->model().colours(), committed);
    EXPECT_FALSE(doc->isModified());
    ASSERT_TRUE(doc->save(error));
    EXPECT_EQ(bytesOf(path), chosen);

    // OK after a preview: one step, saved as shown.
    doc->previewColours(preview);
    // setColours gets the previewed set and the committed set and makes one undo step. The file
    // then differs from the committed bytes, and undo restores the committed colours.
    doc->setColours(preview, committed);
    EXPECT_TRUE(doc->isModified());
    ASSERT_TRUE(doc->save(error));
    EXPECT_NE(bytesOf(path), chosen);
    doc->undoStack().undo();
    EXPECT_EQ(doc->model().colours(), committed);
}
