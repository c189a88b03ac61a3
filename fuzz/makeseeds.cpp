// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzzer's starting files into a folder: each template saved part-way through a
// tournament, the same charts in the older layout, and a few files with unusual but valid
// content.
#include "engine/advancement.h"
#include "engine/draw.h"
#include "engine/templatecatalog.h"
#include "persistence/textcodec.h"
#include "persistence/tournamentfile.h"

#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

using namespace quillon;

namespace {

void put(const std::string& dir, const std::string& name, const std::string& bytes)
{
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
}

// Presses one seat of a playable match, limit times at most.
void play(ChartModel& c, std::mt19937& gen, int limit)
{
    const ChartTemplate& t = c.chartTemplate();
    for (int n = 0; n < limit; ++n) {
        std::vector<std::pair<int, int>> lit;
        for (size_t id = 0; id < t.arrays.size(); ++id)
            if (t.isPlayerArray(static_cast<int>(id)))
                for (int k : t.arrays[id].indices)
                    if (c.highlighted(static_cast<int>(id), k))
                        lit.emplace_back(static_cast<int>(id), k);
        if (lit.empty())
            return;
        const auto [a, i] = lit[gen() % lit.size()];
        Advancement::press(c, a, i, Button::Left);
    }
}

// The older layout: no version line, no Track Games, table count, colours or reserved lines.
std::string olderLayout(const ChartModel& c)
{
    const std::vector<std::string> lines = TournamentFile::lines(c);
    std::string text;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (i == 10 || i == 11 || (i >= 12 && i <= 20) || (i >= 27 && i < 72))
            continue;
        text += lines[i] + "\r\n";
    }
    return textcodec::encode(text);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: makeseeds FOLDER\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::mt19937 gen(11);
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        ChartModel c(t);
        for (int i = 1; i <= t.playerCount - 3; ++i)
            c.setText(t.idMain, i, "Player " + std::to_string(i));
        c.setDetail(Detail::TourneyName, "Spring Open");
        c.setDetail(Detail::EntryFee, "25.00");
        c.setTrackGames(true);
        c.setTableCount(8);
        put(dir, t.name + "-new.qln", TournamentFile::write(c));
        std::uniform_real_distribution<double> unit(0, 1);
        Draw::start(c, DrawMode::Random, [&] { return unit(gen); });
        play(c, gen, t.playerCount / 2);
        ChartFont font;
        font.face = "DejaVu Serif";
        font.size = 8.25f;
        font.italic = true;
        c.setFont(font);
        put(dir, t.name + "-played.qln", TournamentFile::write(c, ','));
        put(dir, t.name + "-older.qln", olderLayout(c));
    }
    ChartModel odd(*TemplateCatalog::byName("frm16de"));
    odd.setText(odd.chartTemplate().idMain, 3, "A=B");
    odd.setText(odd.chartTemplate().idMain, 4, "Zoë Ærø");  // Windows-1252 on disk
    odd.setText(odd.chartTemplate().idMain, 5, "");
    put(dir, "frm16de-cp1252.qln", TournamentFile::write(odd));
    odd.setText(odd.chartTemplate().idMain, 6, "Łukasz 李");  // forces UTF-8
    const std::string utf8 = TournamentFile::write(odd);
    put(dir, "frm16de-utf8.qln", utf8);
    std::string lf;
    for (char ch : utf8)
        if (ch != '\r')
            lf += ch;
    put(dir, "frm16de-lf.qln", lf);
    return 0;
}
