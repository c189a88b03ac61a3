// SPDX-License-Identifier: GPL-3.0-or-later
// Lists of player names as the player list's paste and import and quillon-cli new --players
// read them. Stops on a name the list would show wrongly (blank, untrimmed, holding a line
// break or a control character), on a refusal without a reason or a reason without a
// refusal, on a player named twice being taken, and when quillon-cli writes first-round
// names other than the list's.
#include "cli/cli.h"
#include "engine/byetext.h"
#include "engine/playerroster.h"
#include "engine/templatecatalog.h"
#include "fuzz/fuzzhelp.h"
#include "persistence/chartfile.h"
#include "persistence/namelist.h"

#include <sstream>

using namespace quillon;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::optional<std::vector<std::string>> names;
    for (bool csv : {false, true}) {
        names = NameList::read(bytes, csv);
        const std::string why = NameList::whyNotText(bytes);
        if (!names != !why.empty())
            fuzzhelp::broken("refusal and its reason disagree: " + why);
        if (!names)
            return 0;
        for (const std::string& name : *names) {
            if (name.empty() || NameList::trimmed(name) != name)
                fuzzhelp::broken("a blank or untrimmed name");
            for (char c : name)
                if (static_cast<unsigned char>(c) < 0x20)
                    fuzzhelp::broken("a name holding a control character");
        }
    }

    static const std::string target = fuzzhelp::inScratch("players.qln");
    std::istringstream in(bytes);
    std::ostringstream out, err;
    Cli cli(out, err);
    cli.setInput(in);
    std::remove(target.c_str());
    const std::vector<std::string> plain = *NameList::read(bytes, false);
    // The smallest chart keeps the run quick; the largest takes up to 128 names.
    const int seats = plain.size() <= 16 ? 16 : 128;
    const int code = cli.run({"new", seats == 16 ? "frm16se" : "frm128de", "-o", target, "--players", "-"});
    if (plain.size() > static_cast<size_t>(seats)) {
        if (code != Cli::Failed)
            fuzzhelp::broken("more names than seats were taken");
        return 0;
    }
    std::vector<std::string> entered;
    for (const std::string& name : plain)
        entered.push_back(PlayerRoster::entered(name));
    // A player named twice is refused, as the player list refuses him.
    if (!PlayerRoster::duplicates(entered).empty()) {
        if (code != Cli::Failed)
            fuzzhelp::broken("a player named twice was taken");
        return 0;
    }
    if (code != Cli::Ok)
        fuzzhelp::broken("a readable list was refused: " + err.str());
    std::string error;
    const auto chart = ChartFile::open(target, error);
    if (!chart)
        fuzzhelp::broken("the new chart does not open: " + error);
    const ChartTemplate& t = chart->chartTemplate();
    for (size_t i = 0; i < plain.size(); ++i)
        if (chart->text(t.idMain, static_cast<int>(i + 1)) != ByeText::normalise(plain[i]))
            fuzzhelp::broken("seat " + std::to_string(i + 1) + " lost its name on the way to the file");
    return 0;
}
