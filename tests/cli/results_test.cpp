// SPDX-License-Identifier: GPL-3.0-or-later
// quillon-cli results: the CSV tables read back by a plain RFC 4180 reader hold what the JSON
// holds, for finished and unfinished events of every template and for names that are hard
// on both formats.
#include "cli/cli.h"
#include "engine/chartoperations.h"
#include "engine/draw.h"
#include "engine/indexing.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace quillon;
namespace fs = std::filesystem;

namespace {

// A CSV reader as a spreadsheet reads: quoted fields may hold commas, doubled quotes and
// line breaks; rows end in CR LF.
std::vector<std::vector<std::string>> readCsv(const std::string& text)
{
    // Finished rows collect here as each CR LF closes one, while row and field hold the row and
    // field still being read.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    // quoted is true between an opening and a closing quote. wasQuoted remembers that the current
    // field began with a quote, so a final "" field with no CR LF after it still shows up as a
    // leftover at the end, even though its text is empty.
    bool quoted = false, wasQuoted = false;
    // Worked example: a,"b,""c""" followed by CR LF gives one row of two fields, a and b,"c". The
    // comma inside the quotes stays in the field and each doubled quote becomes one.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote character. The index skips the
            // second one so that it is not read as a closing quote.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                // A lone quote closes the field. What follows goes through the unquoted branches,
                // so a comma or CR LF can end it.
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            // A quote may only open a field. One that comes after other characters of an unquoted
            // field is reported, and reading goes on.
            EXPECT_TRUE(field.empty()) << "quote inside an unquoted field";
            quoted = wasQuoted = true;
        } else if (c == ',') {
            // A comma outside quotes ends the field, quoted or not.
            row.push_back(field);
            field.clear();
            wasQuoted = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(field);
            rows.push_back(row);
            row.clear();
            field.clear();
            wasQuoted = false;
            ++i;
        } else {
            // A LF outside quotes would mean a row ended without its CR. It is reported and still
            // kept in the field.
            EXPECT_NE(c, '\n') << "a bare line feed outside quotes";
            field += c;
        }
    }
    // The input must end right after a CR LF, so an open quote, a pending field or a started row
    // here means the last row was never closed. Empty input passes and yields no rows.
    EXPECT_FALSE(quoted) << "unterminated quote";
    EXPECT_TRUE(field.empty() && row.empty() && !wasQuoted) << "last row without CR LF";
    return rows;
}

// Turns a JSON value into the text its CSV cell should hold: null becomes empty, booleans become
// yes or no, and numbers take their toInt form. Anything else goes through toString, which gives
// an empty text for a missing key or a non-string value.
std::string text(const QJsonValue& v)
{
    if (v.isNull())
        return "";
    if (v.isBool())
        return v.toBool() ? "yes" : "no";
    if (v.isDouble())
        return std::to_string(v.toInt());
    return v.toString().toStdString();
}

// Each CSV row, by its header, against the JSON object it stands for.
void expectSameTable(const std::vector<std::vector<std::string>>& csv, const QJsonArray& json,
                     const std::vector<std::pair<std::string, std::function<std::string(const QJsonObject&)>>>& columns)
{
    // An empty parse or a header of the wrong width stops the check, because the cell loop below
    // indexes every column.
    ASSERT_FALSE(csv.empty());
    ASSERT_EQ(csv.front().size(), columns.size());
    for (size_t c = 0; c < columns.size(); ++c)
        EXPECT_EQ(csv.front()[c], columns[c].first);
    // The table must hold exactly one data row per JSON element.
    ASSERT_EQ(csv.size() - 1, static_cast<size_t>(json.size()));
    for (size_t r = 1; r < csv.size(); ++r) {
        // A row with a different field count stops the table check before its cells are indexed.
        ASSERT_EQ(csv[r].size(), columns.size()) << "row " << r;
        // CSV row r stands for JSON element r - 1, because row 0 is the header.
        const QJsonObject o = json[static_cast<int>(r - 1)].toObject();
        for (size_t c = 0; c < columns.size(); ++c)
            EXPECT_EQ(csv[r][c], columns[c].second(o)) << "row " << r << " column " << columns[c].first;
    }
}

// Column getter for a top-level key. The lambda keeps only the key pointer, which works because
// every caller passes a string literal, and a literal outlives the lambda.
auto field(const char* key)
{
    return [key](const QJsonObject& o) { return text(o.value(QLatin1String(key))); };
}
auto seatField(int seat, const char* key)
{
    // Column getter for a key inside the seats array, with seat 0 for the player1 columns and seat
    // 1 for player2. A missing seat or key gives an undefined value, which text turns into an
    // empty cell.
    return [seat, key](const QJsonObject& o) {
        return text(o.value("seats").toArray()[seat].toObject().value(QLatin1String(key)));
    };
}

// Names that stress both outputs: commas and quotes for CSV, quotes and a backslash for JSON,
// multi-byte UTF-8 sequences, leading and trailing spaces, a semicolon, and a text that starts
// with an equals sign. The first players of every event get these names in this order.
const std::vector<std::string> kHardNames = {
    "Smith, Jo",
    "\"Ace\" O'Neil",
    "Line\xE2\x80\xA8Sep",
    "Para\xE2\x80\xA9Sep",
    "Next\xC2\x85Line",
    "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x9C\xD7\x99\xD7\x9B\xD7\x9D",  // Hebrew
    "\xD8\xB3\xD8\xA7\xD9\x85\xD9\x8A, \"\xD8\xB9\"",  // Arabic, comma, quotes
    " Lead space",
    "Trail space ",
    "Back\\slash",
    "Semi;colon",
    "=SUM(A1)",
};

// Each test works in its own temporary folder named after the test. The folder is emptied before
// use and removed afterwards.
class ResultsCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
            ("quillon-results-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    int run(std::vector<std::string> args)
    {
        // Both streams are cleared first, so out and err hold only this call's output. A fresh Cli
        // is made per call, with the same '.' argument that event passes to ChartFile::save.
        out.str("");
        err.str("");
        Cli cli(out, err, '.');
        return cli.run(args);
    }

    // A chart of the template with `players` names (the hard ones first), drawn at random and
    // played for `presses` results (all of them when negative), saved as FILE.
    std::string event(const ChartTemplate& t, int players, int presses, std::mt19937_64& gen)
    {
        // Players 1 to min(players, 12) get the hard names in order, and later players get p plus
        // their number. Slots above players keep the template's own text.
        ChartModel c(t);
        for (int i = 1; i <= players; ++i)
            c.setText(t.idMain, i,
                      i <= static_cast<int>(kHardNames.size()) ? at(kHardNames, i - 1) : "p" + std::to_string(i));
        // The event title holds a comma and quotes, so both the JSON title check and the CSV
        // quoting meet it.
        c.setDetail(Detail::TourneyName, "Open, \"Spring\"");
        std::uniform_real_distribution<double> unit(0, 1);
        // The random draw pulls from the shared generator, so every event in one test follows from
        // that test's seed.
        ChartOperations::start(c, DrawMode::Random, [&] { return unit(gen); });
        // Each pass presses one highlighted player slot, which plays one result. The loop stops
        // after presses results or when nothing is highlighted, so a negative count plays the
        // event out and zero saves it just started.
        for (int done = 0; presses < 0 || done < presses; ++done) {
            std::vector<std::pair<int, int>> lit;
            // Gathers every highlighted slot of the player arrays as (array id, index) pairs.
            for (size_t id = 0; id < t.arrays.size(); ++id)
                if (t.isPlayerArray(static_cast<int>(id)))
                    for (int k : t.arrays[id].indices)
                        if (c.highlighted(static_cast<int>(id), k))
                            lit.emplace_back(static_cast<int>(id), k);
            if (lit.empty())
                break;
            // Picks one highlighted slot uniformly from 0 to size - 1. The empty case has already
            // left the loop, so size - 1 cannot wrap.
            const auto [a, k] = lit[std::uniform_int_distribution<size_t>(0, lit.size() - 1)(gen)];
            ChartOperations::press(c, a, k, Button::Left);
        }
        // The file is named after the template, so a second event of the same template in one test
        // replaces the first file.
        const std::string file = (m_dir / (t.name + ".qln")).string();
        std::string error;
        EXPECT_TRUE(ChartFile::save(c, file, '.', error)) << error;
        return file;
    }

    std::ostringstream out, err;
    fs::path m_dir;
};

}  // namespace

TEST_F(ResultsCli, CsvTablesReadBackEqualTheJson)
{
    std::mt19937_64 gen(12);
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        // Two events per template: the full field played to the end, and an unfinished one with
        // playerCount / 2 + 3 players after 7 results. For a 16-player template the second has 11
        // players.
        for (const auto& [players, presses] :
             std::vector<std::pair<int, int>>{{t.playerCount, -1}, {t.playerCount / 2 + 3, 7}}) {
            SCOPED_TRACE(t.name + " " + std::to_string(players) + " players, " + std::to_string(presses) + " presses");
            const std::string file = event(t, players, presses, gen);
            // Without --format the results come out as JSON.
            ASSERT_EQ(run({"results", file}), Cli::Ok) << err.str();
            const std::string json = out.str();
            QJsonParseError parseError;
            const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &parseError).object();
            // A parse error leaves an empty object, so this stops the case before any field is
            // read.
            ASSERT_EQ(parseError.error, QJsonParseError::NoError) << parseError.errorString().toStdString();
            EXPECT_EQ(doc["event"].toObject()["title"].toString().toStdString(), "Open, \"Spring\"");
            EXPECT_EQ(doc["event"].toObject()["template"].toString().toStdString(), t.name);
            const QJsonArray standings = doc["standings"].toArray();
            // Standings hold one entry per entered player, whether or not the event is finished.
            ASSERT_EQ(standings.size(), players);
            // Every hard name comes through unchanged.
            std::set<std::string> names;
            for (const auto& s : standings)
                names.insert(s.toObject()["name"].toString().toStdString());
            // Only the hard names actually entered are looked for, that is the first min(12,
            // players).
            for (size_t i = 0; i < kHardNames.size() && static_cast<int>(i) < players; ++i)
                EXPECT_TRUE(names.count(kHardNames[i])) << kHardNames[i];

            ASSERT_EQ(run({"results", file, "--format", "csv"}), Cli::Ok) << err.str();
            // The standings CSV must have exactly these columns in this order, each the snake_case
            // form of the JSON key it is compared with.
            expectSameTable(readCsv(out.str()), standings,
                            {{"place", field("place")},
                             {"place_low", field("placeLow")},
                             {"place_high", field("placeHigh")},
                             {"placed", field("placed")},
                             {"name", field("name")},
                             {"seat", field("seat")},
                             {"matches_won", field("matchesWon")},
                             {"matches_lost", field("matchesLost")},
                             {"games_won", field("gamesWon")},
                             {"games_lost", field("gamesLost")},
                             {"payout", field("payout")},
                             {"withdrawn", field("withdrawn")}});
            // The matches table flattens the two seats of a match into player1, seat1, games1 and
            // player2, seat2, games2.
            ASSERT_EQ(run({"results", file, "--format", "csv", "--what", "matches"}), Cli::Ok) << err.str();
            expectSameTable(readCsv(out.str()), doc["matches"].toArray(),
                            {{"id", field("id")},
                             {"number", field("number")},
                             {"side", field("side")},
                             {"round", field("round")},
                             {"match", field("match")},
                             {"state", field("state")},
                             {"walkover", field("walkOver")},
                             {"table", field("table")},
                             {"player1", seatField(0, "name")},
                             {"seat1", seatField(0, "seat")},
                             {"games1", seatField(0, "games")},
                             {"player2", seatField(1, "name")},
                             {"seat2", seatField(1, "seat")},
                             {"games2", seatField(1, "games")},
                             {"winner", field("winner")},
                             {"loser", field("loser")}});

            // show --json carries the same matches.
            ASSERT_EQ(run({"show", file, "--json"}), Cli::Ok) << err.str();
            // show prints the whole chart. Its matches array must equal the results one element
            // for element, and each listed key must be present.
            const QJsonObject shown = QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
            EXPECT_EQ(shown["matches"].toArray(), doc["matches"].toArray());
            for (const char* kept : {"template", "displayName", "started", "playableMatches", "highlighted", "details",
                                     "places", "slots", "tables", "freeTables"})
                EXPECT_TRUE(shown.contains(QLatin1String(kept))) << kept;
        }
    }
}

TEST_F(ResultsCli, CompletedSixteenPlayerDoubleEliminationGivesThirtyMatchesAndSixteenPlaces)
{
    // After all 30 matches the standings list tied places as ranges such as 5-6 and 9-12, in
    // standing order.
    std::mt19937_64 gen(3);
    const std::string file = event(*TemplateCatalog::byName("frm16de"), 16, -1, gen);
    ASSERT_EQ(run({"results", file, "--format", "json"}), Cli::Ok) << err.str();
    const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
    int finished = 0;
    // Counts the matches whose state is finished; the event summary must agree with that count.
    for (const auto& m : doc["matches"].toArray())
        finished += m.toObject()["state"].toString() == QLatin1String("finished") ? 1 : 0;
    EXPECT_EQ(finished, 30);
    EXPECT_EQ(doc["event"].toObject()["finishedMatches"].toInt(), 30);
    QStringList places;
    for (const auto& s : doc["standings"].toArray())
        places << s.toObject()["place"].toString();
    EXPECT_EQ(places.join(' ').toStdString(), "1 2 3 4 5-6 5-6 7-8 7-8 9-12 9-12 9-12 9-12 13-16 13-16 13-16 13-16");

    // A 57-player event on the 64-player template gives 57 standings, one per entered player.
    const std::string part = event(*TemplateCatalog::byName("frm64de"), 57, -1, gen);
    ASSERT_EQ(run({"results", part}), Cli::Ok) << err.str();
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object()["standings"].toArray().size(), 57);
}

TEST_F(ResultsCli, ByteOrderMarkOnlyWhenAsked)
{
    std::mt19937_64 gen(4);
    const std::string file = event(*TemplateCatalog::byName("frm16se"), 16, 3, gen);
    ASSERT_EQ(run({"results", file, "--format", "csv", "--bom"}), Cli::Ok);
    const std::string withBom = out.str();
    ASSERT_EQ(run({"results", file, "--format", "csv"}), Cli::Ok);
    // With --bom the output is the same bytes preceded by the three-byte UTF-8 byte order mark.
    EXPECT_EQ(withBom, "\xEF\xBB\xBF" + out.str());
    // rfind from position 0 can only match at the start, so this checks that the output without
    // --bom starts straight at the header.
    EXPECT_EQ(out.str().rfind("place,", 0), 0u);
}

TEST_F(ResultsCli, RefusedArgumentsAndUnreadableFiles)
{
    std::mt19937_64 gen(5);
    // An event saved right after the start, with 8 players and no results, is enough for the
    // argument checks.
    const std::string file = event(*TemplateCatalog::byName("frm16se"), 8, 0, gen);
    // Each case pairs the arguments with the exit code and a piece of text that err must contain.
    const struct {
        std::vector<std::string> args;
        int exit;
        const char* says;
    } cases[] = {
        {{"results"}, Cli::Usage, "needs a FILE"},
        {{"results", file, "--format", "xml"}, Cli::Usage, "unknown format \"xml\""},
        {{"results", file, "--format"}, Cli::Usage, "--format needs a value"},
        {{"results", file, "--format", "csv", "--what", "players"}, Cli::Usage, "unknown table \"players\""},
        {{"results", file, "--what", "matches"}, Cli::Usage, "for --format csv"},
        {{"results", file, "--bom"}, Cli::Usage, "for --format csv"},
        {{"results", file, "--colour"}, Cli::Usage, "unknown option \"--colour\""},
        {{"results", file, file}, Cli::Usage, "unexpected argument"},
        {{"results", (m_dir / "missing.qln").string()}, Cli::Failed, "missing.qln"},
    };
    for (const auto& c : cases) {
        // Labels each case by its third argument, or by its last one when there are two or fewer.
        SCOPED_TRACE(c.args.size() > 2 ? c.args[2] : c.args.back());
        EXPECT_EQ(run(c.args), c.exit);
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        // A refused call writes nothing to out.
        EXPECT_EQ(out.str(), "");
    }
}
