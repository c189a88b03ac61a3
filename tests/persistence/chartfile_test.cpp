// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/indexing.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "persistence/fileio.h"
#include "persistence/tournamentfile.h"
#include "persistence/waitfile.h"
#include "tests/persistence/linklayouts.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

using namespace quillon;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh temporary folder and removes it, with any fault injector, when it ends.
class ChartFileTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        // The process id and the test name keep parallel runs and separate tests out of each
        // other's folders.
        dir = fs::temp_directory_path() /
            ("quillon-test-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run with the same process id and name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // Resets the injector, so a test that fails midway cannot leave faults active for the next
        // test.
        fileio::setFaultInjector({});
        fs::remove_all(dir);
    }
    std::string path(const char* name) const { return (dir / name).string(); }
    static std::string contents(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Binary mode writes the bytes exactly as given, "\r\n" included.
    static void put(const std::string& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
};

}  // namespace

TEST_F(ChartFileTest, SavedChartOpensWithItsFileNameAndIsUnchanged)
{
    ChartModel chart(*TemplateCatalog::byName("frm64de"));
    chart.setSlotText("lblLoser1", 11, "Eleven");
    std::string error;
    ASSERT_TRUE(ChartFile::save(chart, path("a.qln"), '.', error)) << error;
    auto back = ChartFile::open(path("a.qln"), error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->fileName(), path("a.qln"));
    EXPECT_EQ(back->slotText("lblLoser1", 11), "Eleven");
    // The cases show when hasChanged is false: only just after opening or saving. An edit, a
    // removed file, or a chart that was never saved all count as changed.
    EXPECT_FALSE(ChartFile::hasChanged(*back));
    back->setSlotText("lblLoser11", 1, "x");
    EXPECT_TRUE(ChartFile::hasChanged(*back));
    fs::remove(path("a.qln"));
    EXPECT_TRUE(ChartFile::hasChanged(*back)) << "a vanished file counts as changed";
    ChartModel unsaved(*TemplateCatalog::byName("frm16se"));
    EXPECT_TRUE(ChartFile::hasChanged(unsaved));
}

TEST_F(ChartFileTest, SaveThroughLinksWritesTheLastTargetAndKeepsItsMode)
{
    ChartModel chart(*TemplateCatalog::byName("frm16se"));
    const std::string old = TournamentFile::write(chart, '.');
    chart.setSlotText("lblMain", 1, "New name");
    int n = 0;
    for (const linklayouts::Layout& layout : linklayouts::all()) {
        SCOPED_TRACE(layout.what);
        const fs::path here = dir / std::to_string(n++);
        // Each layout builds its chain of links and files holding the old chart; saveTo is the
        // name the save is given.
        linklayouts::build(layout, here, old);
        std::string error;
        EXPECT_TRUE(ChartFile::save(chart, (here / layout.saveTo).string(), '.', error)) << error;
        // expectSaved checks that the new chart reached the layout's final target and that the
        // links around it still stand.
        linklayouts::expectSaved(layout, here, TournamentFile::write(chart, '.'));
        auto back = ChartFile::open((here / layout.saveTo).string(), error);
        ASSERT_NE(back, nullptr) << error;
        // A chart opened through the links counts as unchanged, so the save and the reopen
        // resolved to the same file.
        EXPECT_FALSE(ChartFile::hasChanged(*back));
    }
}

TEST_F(ChartFileTest, FailedSaveKeepsTheEarlierFileAndTheLinksAndSaysWhy)
{
    ChartModel chart(*TemplateCatalog::byName("frm16se"));
    const std::string old = TournamentFile::write(chart, '.');
    chart.setSlotText("lblMain", 1, "New name");
    // Create refused as in a read-only folder, which root could write to all the same.
    const struct {
        // Each fault makes one step of the file write fail with the given errno.
        fileio::Step step;
        int error;
    } faults[] = {
        {fileio::Step::Create, EACCES}, {fileio::Step::Write, ENOSPC},  {fileio::Step::Sync, EIO},
        {fileio::Step::Close, ENOSPC},  {fileio::Step::Rename, EACCES},
    };
    int n = 0;
    for (const linklayouts::Layout& layout : linklayouts::all()) {
        SCOPED_TRACE(layout.what);
        const fs::path here = dir / std::to_string(n++);
        linklayouts::build(layout, here, old);
        const std::string given = (here / layout.saveTo).string();
        for (const auto& fault : faults) {
            // A file with more than one name is written over, never renamed onto; the
            // overwrite failing is a test of its own.
            if (layout.hardLink && fault.step == fileio::Step::Rename)
                continue;
            SCOPED_TRACE(static_cast<int>(fault.step));
            // The injector returns the errno for the chosen step and 0, meaning success, for every
            // other step.
            fileio::setFaultInjector([&](fileio::Step s) { return s == fault.step ? fault.error : 0; });
            std::string error;
            EXPECT_FALSE(ChartFile::save(chart, given, '.', error));
            // The error is always the given name, not the resolved target, followed by the
            // system's text for the errno.
            EXPECT_EQ(error, given + ": cannot be written: " + std::strerror(fault.error));
            // After any failed step, the old contents and the whole link layout are left as they
            // were.
            linklayouts::expectUntouched(layout, here, old);
        }
        fileio::setFaultInjector({});
    }
}

// The file itself cannot be written over: this name gets the whole new chart (the other
// name keeps the old one) and the error says so; a damaged half-written file is never left.
TEST_F(ChartFileTest, AHardLinkedFileThatCannotBeWrittenOverStillGetsTheChartUnderItsName)
{
    ChartModel chart(*TemplateCatalog::byName("frm16se"));
    const std::string old = TournamentFile::write(chart, '.');
    chart.setSlotText("lblMain", 1, "New name");
    put(path("t.qln"), old);
    fs::create_hard_link(path("t.qln"), path("other.qln"));
    // Only the in-place overwrite fails; creating, writing and renaming a separate file still
    // work.
    fileio::setFaultInjector([](fileio::Step s) { return s == fileio::Step::Overwrite ? EIO : 0; });
    std::string error;
    EXPECT_FALSE(ChartFile::save(chart, path("t.qln"), '.', error));
    EXPECT_NE(error.find("other hard links could not be brought up to date"), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(EIO)), std::string::npos) << error;
    // The given name holds the new chart, while its old hard link keeps the earlier bytes.
    EXPECT_EQ(contents(path("t.qln")), TournamentFile::write(chart, '.'));
    EXPECT_EQ(contents(path("other.qln")), old);
    // No leftover temporary file: rfind with position 0 tests whether a name starts with
    // ".quillon-save-".
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().rfind(".quillon-save-", 0), std::string::npos) << e.path();
}

TEST_F(ChartFileTest, ALoopOfLinksIsRefusedAndLeftAlone)
{
    // A link to itself, plus two links that point at each other.
    fs::create_symlink("self.qln", dir / "self.qln");
    fs::create_symlink("b.qln", dir / "a.qln");
    fs::create_symlink("a.qln", dir / "b.qln");
    ChartModel chart(*TemplateCatalog::byName("frm16se"));
    for (const char* name : {"self.qln", "a.qln"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(ChartFile::save(chart, path(name), '.', error));
        EXPECT_EQ(error, path(name) + ": cannot be written: " + std::strerror(ELOOP));
    }
    // All three links still point where they did.
    EXPECT_EQ(fs::read_symlink(dir / "self.qln"), "self.qln");
    EXPECT_EQ(fs::read_symlink(dir / "a.qln"), "b.qln");
    EXPECT_EQ(fs::read_symlink(dir / "b.qln"), "a.qln");
    // Exactly the three links: no temporary file is left beside them.
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 3u) << "nothing written beside the links";
}

TEST_F(ChartFileTest, SaveIntoAMissingFolderFails)
{
    ChartModel chart(*TemplateCatalog::byName("frm16se"));
    std::string error;
    EXPECT_FALSE(ChartFile::save(chart, path("nowhere/x.qln"), '.', error));
    // The error names the path that could not be written.
    EXPECT_NE(error.find("nowhere/x.qln"), std::string::npos);
}

TEST_F(ChartFileTest, BadFilesGiveAClearErrorAndNoChart)
{
    // A fixed seed makes the random file the same on every run.
    std::mt19937 rng(7);
    std::string random(4096, '\0');
    for (char& c : random)
        c = static_cast<char>(rng());
    ChartModel chart(*TemplateCatalog::byName("frm16se"));
    std::string good;
    {
        std::string error;
        ASSERT_TRUE(ChartFile::save(chart, path("good.qln"), '.', error));
        good = contents(path("good.qln"));
    }
    std::string withNul = good;
    // Inserts a NUL byte inside the value of the first "lblMain=1=" line; 10 is that prefix's
    // length. Such a file must still open.
    withNul.insert(withNul.find("lblMain=1=") + 10, std::string("A\0B", 3));
    // One line with a 1 MiB value must also open.
    std::string longLine = good + "lblMain=2=" + std::string(1 << 20, 'x') + "\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        bool opens;
        const char* message;
    };
    const Case cases[] = {
        {"random bytes", random, false, "line"},
        {"empty", "", false, "line 1"},
        {"NUL inside a name", withNul, true, ""},
        {"a 1 MB name", longLine, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(path("bad.qln"), c.bytes);
        std::string error;
        auto opened = ChartFile::open(path("bad.qln"), error);
        EXPECT_EQ(opened != nullptr, c.opens) << error;
        if (!c.opens) {
            EXPECT_NE(error.find(path("bad.qln")), std::string::npos) << error;
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
        }
    }
    std::string error;
    EXPECT_EQ(ChartFile::open(path("missing.qln"), error), nullptr);
    // A missing file gives the system's text; a folder gives an error that says "folder".
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_EQ(ChartFile::open(dir.string(), error), nullptr);
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

TEST_F(ChartFileTest, WhatIsNoFileAtAllIsRefusedWithoutReading)
{
    // Reading these would block forever, never end, or fill the memory.
    ASSERT_EQ(::mkfifo(path("pipe.qln").c_str(), 0600), 0);
    // A small valid start, then grown past kMaxReadBytes, so the size alone must cause the
    // refusal.
    put(path("huge.qln"), "2.0\r\n");
    fs::resize_file(path("huge.qln"), fileio::kMaxReadBytes + 1);  // sparse: costs no disk
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {path("pipe.qln"), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {path("huge.qln"), "too large"},
    };
    // Each error names the path and the reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(ChartFile::open(c.path, error), nullptr);
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(ChartFileTest, FiftyMegabytesOfSlotLinesOpenAsTheChart)
{
    // Every slot line of the largest chart, over and over; the last round of lines wins.
    ChartModel chart(*TemplateCatalog::byName("frm128de"));
    const std::string header = TournamentFile::write(chart);
    // The slot lines run from the first "txtPlayerFinish=1=" line to the end of the written chart.
    std::string slots = header.substr(header.find("txtPlayerFinish=1="));
    std::string bytes = header;
    // Keeps appending rounds of slot lines until the file reaches 50 MiB; each round repeats every
    // slot line, so later values replace earlier ones.
    for (int pass = 0; bytes.size() < 50u * 1024 * 1024; ++pass) {
        bytes += "lblMain=1=Pass " + std::to_string(pass) + "\r\n";
        bytes += slots;
        bytes += "lblLoser13=1=Pass " + std::to_string(pass) + "\r\n";
    }
    // Added after all the rounds, so it is the last value and must appear in the opened chart.
    bytes += "lblWinner8=1=Champion\r\n";
    put(path("big.qln"), bytes);
    std::string error;
    auto opened = ChartFile::open(path("big.qln"), error);
    ASSERT_NE(opened, nullptr) << error;
    chart.setSlotText("lblWinner8", 1, "Champion");
    // The last pass number depends on the loop, so only the "Pass " start is checked. The slot is
    // then cleared so the whole chart can be compared with the written original.
    EXPECT_EQ(opened->slotText("lblLoser13", 1).rfind("Pass ", 0), 0u);
    opened->setSlotText("lblLoser13", 1, "");
    EXPECT_EQ(TournamentFile::write(*opened), TournamentFile::write(chart));
}

namespace {

// The wait record goes beside the chart file, never into it, and comes back on opening.
TEST_F(ChartFileTest, WaitRecordTravelsBesideTheChart)
{
    const ChartTemplate& t = *TemplateCatalog::byName("frm16de");
    ChartModel chart(t);
    const std::string plain = path("plain.qln");
    const std::string kept = path("kept.qln");
    std::string error;
    ASSERT_TRUE(ChartFile::save(chart, plain, '.', error)) << error;
    // A chart with no record must not create the side file.
    EXPECT_FALSE(fs::exists(WaitFile::pathFor(plain))) << "a chart without a record leaves no file";

    WaitRecord& w = chart.mutableWaits();
    w.kept = true;
    w.clock = 9;
    // One entry per template match; only two entries are filled.
    w.matches.resize(t.matches.size());
    w.matches[3] = {2, 1700000000, 5, 1700000300};
    w.matches[20] = {9, 1700000900, -1, 0};
    ASSERT_TRUE(ChartFile::save(chart, kept, '.', error)) << error;
    // The record changes nothing in the chart file's bytes.
    EXPECT_EQ(contents(kept), contents(plain)) << "the chart file is the same with or without a record";
    std::unique_ptr<ChartModel> back = ChartFile::open(kept, error);
    ASSERT_TRUE(back) << error;
    // Not started, so nothing is playable and opening clears what the file claims.
    EXPECT_TRUE(back->waits().kept);
    EXPECT_EQ(back->waits().clock, 9);

    ChartModel reread(t);
    // Writing the record and reading it back gives an equal record.
    ASSERT_TRUE(WaitFile::read(WaitFile::write(chart), reread));
    EXPECT_EQ(reread.waits(), chart.waits());

    const struct Bad {
        const char* what;
        std::string text;
    } bad[] = {
        {"another header", "Wait record\ntemplate frm16de\nclock 1\n"},
        {"another template", "Quillon wait record 1\ntemplate frm32de\nclock 1\n"},
        {"a match past the template", "Quillon wait record 1\ntemplate frm16de\nclock 4\nmatch 999 1 0 -1 0\n"},
        {"a wait later than the clock", "Quillon wait record 1\ntemplate frm16de\nclock 4\nmatch 1 5 0 -1 0\n"},
        {"a cut line", "Quillon wait record 1\ntemplate frm16de\nclock 4\nmatch 1 2\n"},
        {"an unknown line", "Quillon wait record 1\ntemplate frm16de\nclock 4\nhello\n"},
        {"a table for a match with a label", "Quillon wait record 1\ntemplate frm16de\nclock 4\ntable 3 2\n"},
    };
    // Every bad text is refused, and the model's record stays not kept.
    for (const Bad& b : bad) {
        ChartModel c(t);
        EXPECT_FALSE(WaitFile::read(b.text, c)) << b.what;
        EXPECT_FALSE(c.waits().kept) << b.what;
    }
    // A broken record beside a chart opens the chart all the same.
    std::ofstream(WaitFile::pathFor(plain)) << "garbage";
    back = ChartFile::open(plain, error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(back->waits().kept);
    // The side file is garbage, yet the chart opens, with kept true and the clock at 0.
    EXPECT_EQ(back->waits().clock, 0);
}

// A table given to a match the chart prints no label for (the losers' final of frm64de) is kept
// in the same side file; the chart file does not change, and records written before still read.
TEST_F(ChartFileTest, TablesOfMatchesWithoutALabelTravelBesideTheChart)
{
    const ChartTemplate& t = *TemplateCatalog::byName("frm64de");
    // Keeps the last match with a negative tableIndex.
    int unlabelled = -1;
    for (size_t i = 0; i < t.matches.size(); ++i)
        if (t.matches[i].tableIndex < 0)
            unlabelled = static_cast<int>(i);
    ASSERT_GE(unlabelled, 0);
    const std::string header = "Quillon wait record 1\ntemplate frm64de\n";
    const std::string plain = path("plain.qln");
    const std::string given = path("given.qln");
    std::string error;
    ChartModel chart(t);
    ASSERT_TRUE(ChartFile::save(chart, plain, '.', error)) << error;
    ASSERT_FALSE(fs::exists(WaitFile::pathFor(plain)));

    // Without a wait record the file holds the table alone, so the calls keep the slot order.
    chart.setBoardTable(unlabelled, 3);
    ASSERT_TRUE(ChartFile::save(chart, given, '.', error)) << error;
    EXPECT_EQ(contents(given), contents(plain));
    // With no wait record, the side file holds only the header and one "table <match> 3" line.
    EXPECT_EQ(contents(WaitFile::pathFor(given)), header + "table " + std::to_string(unlabelled) + " 3\n");
    std::unique_ptr<ChartModel> back = ChartFile::open(given, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->boardTable(unlabelled), 3);
    EXPECT_FALSE(back->waits().kept);

    // Taken back, the file says so rather than giving the table again on the next opening.
    back->setBoardTable(unlabelled, 0);
    ASSERT_TRUE(ChartFile::save(*back, given, '.', error)) << error;
    back = ChartFile::open(given, error);
    ASSERT_TRUE(back) << error;
    // Saving a cleared table removes it from the side file, so reopening gives 0.
    EXPECT_EQ(back->boardTable(unlabelled), 0);

    // With a wait record: both come back.
    chart.mutableWaits().kept = true;
    chart.mutableWaits().clock = 6;
    chart.mutableWaits().matches.resize(t.matches.size());
    at(chart.mutableWaits().matches, unlabelled) = {4, 1700000000, 5, 1700000100};
    ChartModel reread(t);
    ASSERT_TRUE(WaitFile::read(WaitFile::write(chart), reread));
    EXPECT_EQ(reread.waits(), chart.waits());
    // The table comes back together with the wait record.
    EXPECT_EQ(reread.boardTable(unlabelled), 3);

    // The cases show which records are accepted. Records from before tables were kept still read.
    // A table line may stand alone, without a clock. Table 0, a match past the template, a missing
    // number, and a match line without a clock are refused. A refused record leaves the table at
    // 2.
    const struct Case {
        const char* what;
        std::string text;
        bool reads;
        bool kept;
        int table;
    } cases[] = {
        {"a record written before tables were kept", header + "clock 5\nmatch 3 2 1700000000 4 1700000100\n", true,
         true, 0},
        {"a table and a record", header + "clock 5\ntable " + std::to_string(unlabelled) + " 7\n", true, true, 7},
        {"a table alone", header + "table " + std::to_string(unlabelled) + " 7\n", true, false, 7},
        {"table 0", header + "table " + std::to_string(unlabelled) + " 0\n", false, false, 2},
        {"a table past the template", header + "table 999 1\n", false, false, 2},
        {"a table without its number", header + "table " + std::to_string(unlabelled) + "\n", false, false, 2},
        {"a wait without a clock", header + "match 3 0 1700000000 -1 0\n", false, false, 2},
    };
    for (const Case& c : cases) {
        ChartModel m(t);
        m.setBoardTable(unlabelled, 2);  // what a refused file must leave alone
        EXPECT_EQ(WaitFile::read(c.text, m), c.reads) << c.what;
        EXPECT_EQ(m.waits().kept, c.kept) << c.what;
        EXPECT_EQ(m.boardTable(unlabelled), c.table) << c.what;
    }
}

}  // namespace
