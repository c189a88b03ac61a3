// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/resultsexport.h"

#include "engine/chartoperations.h"
#include "engine/indexing.h"

#include <cstdio>
#include <sstream>

namespace quillon {
namespace {

// An empty string becomes JSON null rather than "", so a reader can tell that no text was given.
std::string orNull(const std::string& s) { return s.empty() ? "null" : ResultsExport::jsonString(s); }
std::string orNull(const std::optional<int>& v) { return v ? std::to_string(*v) : "null"; }
// Zero counts as absent here. A match numbered 0 or a seat number of 0 from firstRoundSeat exports
// as null.
std::string number(int v) { return v ? std::to_string(v) : "null"; }

const std::string& seatName(const MatchResult& m, int seat)
{
    // Static, so the returned reference outlives the call. A negative seat, meaning no winner or
    // no loser, gives this empty name, which becomes null in JSON and an empty field in CSV.
    static const std::string none;
    return seat < 0 ? none : at(m.seats, seat).name;
}

int firstRoundSeat(const Results& r, const MatchSeat& seat)
{
    // A negative player means the seat holds nobody. It gives 0, which number() writes as null and
    // matchFields as an empty field.
    return seat.player >= 0 ? at(r.standings, seat.player).seat : 0;
}

std::string standingJson(const Standing& s)
{
    std::ostringstream o;
    // Games are null, not 0, when gamesNoted is false, which keeps "not tracked" apart from "none
    // won".
    o << "{\"place\":" << ResultsExport::jsonString(s.placeText()) << ",\"placeLow\":" << s.placeLow
      << ",\"placeHigh\":" << s.placeHigh << ",\"placed\":" << (s.placed ? "true" : "false")
      << ",\"name\":" << ResultsExport::jsonString(s.name) << ",\"seat\":" << s.seat
      << ",\"matchesWon\":" << s.matchesWon << ",\"matchesLost\":" << s.matchesLost
      << ",\"gamesWon\":" << (s.gamesNoted ? std::to_string(s.gamesWon) : "null")
      << ",\"gamesLost\":" << (s.gamesNoted ? std::to_string(s.gamesLost) : "null")
      << ",\"payout\":" << orNull(s.payout) << ",\"withdrawn\":" << (s.withdrawn ? "true" : "false") << "}";
    return o.str();
}

std::string matchJson(const Results& r, const MatchResult& m)
{
    std::ostringstream o;
    // A walkover of None writes null. Any other reason writes its name as a string.
    o << "{\"id\":" << ResultsExport::jsonString(m.id) << ",\"number\":" << number(m.number) << ",\"side\":\""
      << ResultsModel::sideName(m.side) << "\",\"round\":" << m.round << ",\"match\":" << m.inRound << ",\"state\":\""
      << ResultsModel::stateName(m.state) << "\",\"walkOver\":"
      << (m.walkOver == WalkOverReason::None ? std::string("null")
                                             : "\"" + std::string(ResultsModel::walkOverName(m.walkOver)) + "\"")
      << ",\"table\":" << orNull(m.table) << ",\"seats\":[";
    // A match always has exactly two seats, written in seat order.
    for (size_t k = 0; k < 2; ++k) {
        const MatchSeat& s = m.seats[k];
        o << (k ? "," : "") << "{\"name\":" << orNull(s.name) << ",\"seat\":" << number(firstRoundSeat(r, s))
          << ",\"games\":" << orNull(s.games) << "}";
    }
    o << "],\"winner\":" << orNull(seatName(m, m.winner)) << ",\"loser\":" << orNull(seatName(m, m.loser())) << "}";
    return o.str();
}

}  // namespace

std::string ResultsExport::jsonString(const std::string& s)
{
    std::string out = "\"";
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast to unsigned char keeps bytes 0x80 and up from reading as negative. Those
            // multibyte UTF-8 bytes then pass through unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                out += buf;
            } else if (s.compare(i, 3, "\xE2\x80\xA8") == 0 || s.compare(i, 3, "\xE2\x80\xA9") == 0) {
                // The third byte picks the separator. Adding 2 to i, plus the loop's own ++i,
                // steps over all three bytes.
                out += s[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
                i += 2;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string ResultsExport::csvField(const std::string& s)
{
    // A field is quoted when it holds a comma, a quote or a line break, or has a leading or
    // trailing space that a reader might trim. For example, a "b becomes "a ""b" with its inner
    // quote doubled.
    const bool quote = s.find_first_of(",\"\r\n") != std::string::npos ||
        (!s.empty() && (s.front() == ' ' || s.back() == ' '));
    if (!quote)
        return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string ResultsExport::matchesJson(const Results& results)
{
    std::string out = "[";
    for (size_t i = 0; i < results.matches.size(); ++i)
        out += (i ? "," : "") + matchJson(results, results.matches[i]);
    return out + "]";
}

std::string ResultsExport::json(const ChartModel& chart, const Results& results)
{
    const ChartTemplate& t = chart.chartTemplate();
    std::ostringstream o;
    o << "{\"event\":{\"title\":" << jsonString(chart.detail(Detail::TourneyName))
      << ",\"date\":" << jsonString(chart.detail(Detail::Date))
      << ",\"director\":" << jsonString(chart.detail(Detail::Director))
      << ",\"entryFee\":" << jsonString(chart.detail(Detail::EntryFee))
      << ",\"purse\":" << jsonString(chart.detail(Detail::Purse)) << ",\"template\":" << jsonString(t.name)
      << ",\"displayName\":" << jsonString(t.displayName) << ",\"players\":" << results.players
      << ",\"tables\":" << ChartOperations::tableCount(chart)
      << ",\"tableDescription\":" << jsonString(chart.tableDesc())
      << ",\"trackGames\":" << (chart.trackGames() ? "true" : "false")
      << ",\"started\":" << (chart.started() ? "true" : "false");
    // Finished and walkover matches are counted apart from each other. Matches in any other state
    // count in neither.
    int finished = 0, walkOvers = 0;
    for (const MatchResult& m : results.matches) {
        finished += m.state == MatchState::Finished ? 1 : 0;
        walkOvers += m.state == MatchState::WalkOver ? 1 : 0;
    }
    o << ",\"finishedMatches\":" << finished << ",\"walkOvers\":" << walkOvers << "},\"standings\":[";
    for (size_t i = 0; i < results.standings.size(); ++i)
        o << (i ? "," : "") << standingJson(results.standings[i]);
    // The document ends with a newline, so the file ends with a complete line.
    o << "],\"matches\":" << matchesJson(results) << "}\n";
    return o.str();
}

namespace {

void csvRow(std::string& out, const std::vector<std::string>& fields)
{
    for (size_t i = 0; i < fields.size(); ++i)
        out += (i ? "," : "") + ResultsExport::csvField(fields[i]);
    // Every row ends in CR LF, as CSV files are usually written.
    out += "\r\n";
}

std::vector<std::string> standingFields(const Standing& s)
{
    return {s.placeText(),
            std::to_string(s.placeLow),
            std::to_string(s.placeHigh),
            s.placed ? "yes" : "no",
            s.name,
            std::to_string(s.seat),
            std::to_string(s.matchesWon),
            std::to_string(s.matchesLost),
            s.gamesNoted ? std::to_string(s.gamesWon) : "",
            s.gamesNoted ? std::to_string(s.gamesLost) : "",
            s.payout,
            s.withdrawn ? "yes" : "no"};
}

std::vector<std::string> matchFields(const Results& results, const MatchResult& m)
{
    // An absent games count becomes an empty field, where the JSON export writes null.
    auto num = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string(); };
    auto seatNumber = [&](const MatchSeat& seat) {
        const int s = firstRoundSeat(results, seat);
        return s ? std::to_string(s) : std::string();
    };
    return {m.id,
            m.number ? std::to_string(m.number) : "",
            ResultsModel::sideName(m.side),
            std::to_string(m.round),
            std::to_string(m.inRound),
            ResultsModel::stateName(m.state),
            ResultsModel::walkOverName(m.walkOver),
            m.table,
            m.seats[0].name,
            seatNumber(m.seats[0]),
            num(m.seats[0].games),
            m.seats[1].name,
            seatNumber(m.seats[1]),
            num(m.seats[1].games),
            seatName(m, m.winner),
            seatName(m, m.loser())};
}

}  // namespace

std::string ResultsExport::csv(const Results& results, ResultsTable table, bool bom)
{
    // The optional byte order mark lets spreadsheet programs recognise the file as UTF-8.
    std::string out = bom ? "\xEF\xBB\xBF" : "";
    // Only Standings selects the standings table. Any other table value produces the matches
    // table.
    if (table == ResultsTable::Standings) {
        csvRow(out,
               {"place", "place_low", "place_high", "placed", "name", "seat", "matches_won", "matches_lost",
                "games_won", "games_lost", "payout", "withdrawn"});
        for (const Standing& s : results.standings)
            csvRow(out, standingFields(s));
        return out;
    }
    csvRow(out,
           {"id", "number", "side", "round", "match", "state", "walkover", "table", "player1", "seat1", "games1",
            "player2", "seat2", "games2", "winner", "loser"});
    for (const MatchResult& m : results.matches)
        csvRow(out, matchFields(results, m));
    return out;
}

}  // namespace quillon
