#include "cli.h"

#include "byetext.h"
#include "chartfile.h"
#include "fileio.h"
#include "templatecatalog.h"
#include "textcodec.h"
#include "tournamentfile.h"

#include <cstdio>
#include <ostream>

namespace quillon {
namespace {

const char* const kUsage =
    "usage: quillon-cli COMMAND ...\n"
    "  new TEMPLATE -o FILE [--players PLAYERSFILE]\n"
    "  show FILE [--json]\n"
    "  check FILE\n"
    "templates: frm16se frm32se frm64se frm128se frm16de frm32de frm64de frm128de frm16ms frm32ms\n";

std::string jsonString(std::string_view s)
{
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

const char* const kDetailKeys[kDetailCount] = {"players", "title", "director", "date", "entryFee", "purse"};
const char* const kDetailCaptions[kDetailCount] = {"Players:", "Title:", "Director:", "Date:", "Entry:", "Purse:"};

std::vector<std::string> highlightedSlots(const ChartModel& chart)
{
    std::vector<std::string> out;
    const ChartTemplate& t = chart.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (a.kind != SlotArrayKind::Player)
            continue;
        for (int index : a.indices)
            if (chart.highlighted(static_cast<int>(id), index))
                out.push_back(a.name + "(" + std::to_string(index) + ")");
    }
    return out;
}

}  // namespace

int Cli::usage(const std::string& message)
{
    if (!message.empty())
        m_err << "quillon-cli: " << message << "\n";
    m_err << kUsage;
    return Usage;
}

int Cli::run(const std::vector<std::string>& args)
{
    if (args.empty())
        return usage("no command given");
    const std::string& cmd = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        m_out << kUsage;
        return Ok;
    }
    if (cmd == "new")
        return cmdNew(rest);
    if (cmd == "show")
        return cmdShow(rest);
    if (cmd == "check")
        return cmdCheck(rest);
    return usage("unknown command \"" + cmd + "\"");
}

int Cli::cmdNew(const std::vector<std::string>& args)
{
    std::string templ, out, playersFile;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "-o" || a == "--players") && i + 1 < args.size()) {
            (a == "-o" ? out : playersFile) = args[++i];
        } else if (!a.empty() && a[0] == '-') {
            return usage("new: unknown option \"" + a + "\"");
        } else if (templ.empty()) {
            templ = a;
        } else {
            return usage("new: unexpected argument \"" + a + "\"");
        }
    }
    if (templ.empty() || out.empty())
        return usage("new: needs a template and -o FILE");
    const ChartTemplate* t = TemplateCatalog::byName(templ);
    if (!t)
        return usage("new: unknown template \"" + templ + "\"");

    ChartModel chart(*t);
    if (!playersFile.empty()) {
        std::string bytes, why;
        if (!fileio::readAll(playersFile, bytes, why)) {
            m_err << "quillon-cli: " << playersFile << ": cannot be read: " << why << "\n";
            return Failed;
        }
        const std::string text = textcodec::decode(bytes);
        std::vector<std::string> names;
        size_t pos = 0;
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(pos, end - pos);
            pos = end + 1;
            const size_t b = line.find_first_not_of(" \t\r");
            if (b == std::string::npos)
                continue;
            line = line.substr(b, line.find_last_not_of(" \t\r") - b + 1);
            names.push_back(ByeText::normalise(line));
        }
        if (static_cast<int>(names.size()) > t->playerCount) {
            m_err << "quillon-cli: " << playersFile << " holds " << names.size() << " names, but " << t->name
                  << " has only " << t->playerCount << " first-round slots\n";
            return Failed;
        }
        int players = 0;
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] != kBye)
                ++players;
            chart.setText(t->idMain, static_cast<int>(i + 1), names[i]);
        }
        chart.setDetail(Detail::Players, std::to_string(players));
    }
    std::string error;
    if (!ChartFile::save(chart, out, m_decimal, error)) {
        m_err << "quillon-cli: " << error << "\n";
        return Failed;
    }
    return Ok;
}

int Cli::cmdShow(const std::vector<std::string>& args)
{
    std::string path;
    bool json = false;
    for (const std::string& a : args) {
        if (a == "--json")
            json = true;
        else if (!a.empty() && a[0] == '-')
            return usage("show: unknown option \"" + a + "\"");
        else if (path.empty())
            path = a;
        else
            return usage("show: unexpected argument \"" + a + "\"");
    }
    if (path.empty())
        return usage("show: needs a FILE");
    std::string error;
    auto chart = ChartFile::open(path, error);
    if (!chart) {
        m_err << "quillon-cli: " << error << "\n";
        return Failed;
    }
    const ChartTemplate& t = chart->chartTemplate();
    const std::vector<std::string> lit = highlightedSlots(*chart);
    if (json) {
        m_out << "{\"template\":" << jsonString(t.name) << ",\"displayName\":" << jsonString(t.displayName)
              << ",\"started\":" << (chart->started() ? "true" : "false")
              << ",\"playableMatches\":" << chart->matches() << ",\"highlighted\":[";
        for (size_t i = 0; i < lit.size(); ++i)
            m_out << (i ? "," : "") << jsonString(lit[i]);
        m_out << "],\"details\":{";
        for (int d = 0; d < kDetailCount; ++d)
            m_out << (d ? "," : "") << jsonString(kDetailKeys[d]) << ":" << jsonString(chart->detail(static_cast<Detail>(d)));
        m_out << "},\"places\":[";
        for (int row = 1; row <= t.placeRows; ++row)
            m_out << (row > 1 ? "," : "") << "{\"place\":" << jsonString(t.placeLabels[static_cast<size_t>(row - 1)])
                  << ",\"player\":" << jsonString(chart->text(t.idFinish, row))
                  << ",\"payout\":" << jsonString(chart->text(t.idPayout, row)) << "}";
        m_out << "],\"slots\":{";
        bool firstArray = true;
        for (size_t id = 0; id < t.arrays.size(); ++id) {
            const SlotArray& a = t.arrays[id];
            if (a.kind != SlotArrayKind::Player)
                continue;
            m_out << (firstArray ? "" : ",") << jsonString(a.name) << ":[";
            firstArray = false;
            for (size_t pos = 0; pos < a.indices.size(); ++pos)
                m_out << (pos ? "," : "") << jsonString(chart->textAt(static_cast<int>(id), static_cast<int>(pos)));
            m_out << "]";
        }
        m_out << "}}\n";
        return Ok;
    }
    m_out << t.name << " (" << t.displayName << ")\n";
    m_out << "Status: " << chart->statusText() << "\n";
    for (int d = 0; d < kDetailCount; ++d)
        m_out << kDetailCaptions[d] << " " << chart->detail(static_cast<Detail>(d)) << "\n";
    m_out << "Playable Matches: " << chart->matches() << "\n";
    m_out << "Places:\n";
    for (int row = 1; row <= t.placeRows; ++row)
        m_out << "  " << t.placeLabels[static_cast<size_t>(row - 1)] << "\t" << chart->text(t.idFinish, row) << "\t"
              << chart->text(t.idPayout, row) << "\n";
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (a.kind != SlotArrayKind::Player)
            continue;
        m_out << a.name << ":";
        for (size_t pos = 0; pos < a.indices.size(); ++pos) {
            const std::string& s = chart->textAt(static_cast<int>(id), static_cast<int>(pos));
            m_out << " " << a.indices[pos] << "=" << (s.empty() ? "-" : s)
                  << (chart->highlighted(static_cast<int>(id), a.indices[pos]) ? "*" : "");
        }
        m_out << "\n";
    }
    return Ok;
}

int Cli::cmdCheck(const std::vector<std::string>& args)
{
    if (args.size() != 1 || (!args[0].empty() && args[0][0] == '-'))
        return usage("check: needs exactly one FILE");
    std::string error;
    if (!ChartFile::open(args[0], error)) {
        m_err << "quillon-cli: " << error << "\n";
        return Failed;
    }
    return Ok;
}

}  // namespace quillon
