// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/chartfile.h"

#include "engine/chartpasses.h"
#include "engine/tableassignment.h"
#include "persistence/fileio.h"
#include "persistence/tournamentfile.h"
#include "persistence/waitfile.h"

#include <filesystem>

namespace quillon {

std::unique_ptr<ChartModel> ChartFile::open(const std::string& path, std::string& error)
{
    std::string bytes;
    std::string why;
    if (!fileio::readAll(path, bytes, why)) {
        error = path + ": cannot be read: " + why;
        return nullptr;
    }
    LoadResult result = TournamentFile::read(bytes);
    if (!result) {
        error = path + (result.error.line > 0 ? ": line " + std::to_string(result.error.line) : std::string()) + ": " +
            result.error.message;
        return nullptr;
    }
    result.chart->setFileName(path);
    // A started chart shows its playable matches at once; the byes were passed on before it
    // was saved, so only the count is run.
    if (result.chart->started())
        ChartPasses::matchCountPass(*result.chart);
    // The wait record beside it, where one was kept. One that cannot be read costs only the
    // waiting times: the calls fall back to the slot order for the matches waiting now.
    std::string waits;
    if (std::error_code ec; std::filesystem::is_regular_file(WaitFile::pathFor(path), ec) &&
        fileio::readAll(WaitFile::pathFor(path), waits, why)) {
        if (!WaitFile::read(waits, *result.chart))
            result.chart->mutableWaits().kept = true;
        TableAssignment::noteWaits(*result.chart, false);
    }
    return std::move(result.chart);
}

bool ChartFile::save(const ChartModel& chart, const std::string& path, char decimalSeparator, std::string& error)
{
    std::string why;
    if (!fileio::writeAtomically(path, TournamentFile::write(chart, decimalSeparator), why)) {
        error = path + ": cannot be written: " + why;
        return false;
    }
    // Kept up to date once there is one: a table taken back must not come back on reopening.
    std::error_code ec;
    const bool sideFile = chart.waits().kept || chart.hasBoardTables() ||
        std::filesystem::exists(WaitFile::pathFor(path), ec);
    if (sideFile && !fileio::writeAtomically(WaitFile::pathFor(path), WaitFile::write(chart), why)) {
        error = WaitFile::pathFor(path) + ": the waiting times cannot be written: " + why;
        return false;
    }
    return true;
}

bool ChartFile::hasChanged(const ChartModel& chart)
{
    if (chart.fileName().empty())
        return true;
    std::string bytes;
    std::string why;
    if (!fileio::readAll(chart.fileName(), bytes, why))
        return true;  // a vanished file: offer to save rather than lose the chart
    return TournamentFile::hasChanged(chart, bytes);
}

}  // namespace quillon
