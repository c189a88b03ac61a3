// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reads and atomic writes. A save writes a temporary file beside the target and
// renames it over the target, so a failed save never damages the file that was there.
#include <functional>
#include <string>

namespace quillon::fileio {

// The largest file read at all; real tournament files stay under 100 KB.
inline constexpr long long kMaxReadBytes = 256LL * 1024 * 1024;

// False with a message naming the reason when the file cannot be read: missing, not a
// regular file, or larger than kMaxReadBytes.
bool readAll(const std::string& path, std::string& bytes, std::string& error);

// Any readable file that is not a folder, a pipe or a terminal included, read to its end;
// false with a message naming the reason, also when more than limit bytes arrive.
bool readStream(const std::string& path, std::string& bytes, std::string& error, long long limit);

// What a replaced file hands on to its successor. Its permissions always go over; a new file
// gets the usual ones.
enum class Keep { Mode, ModeAndTimes };

// Writes bytes to path through a temporary file in the same folder. When path is a symbolic
// link, the file at the end of its chain of links (which need not exist yet) is the one
// written and every link stays; a loop of links is refused. On failure the target and any
// links are untouched, the temporary file removed, and error holds the system's reason.
// A file with other hard links is written over in place once the temporary file is complete
// and read back, so every name keeps the result; should that write fail, the temporary file
// takes this name and the error says so.
bool writeAtomically(const std::string& path, const std::string& bytes, std::string& error, Keep keep = Keep::Mode);

// The steps of a save. Tests make any of them fail as a full disk or a refused rename would.
enum class Step { Create, Write, Sync, Close, Rename, Overwrite };
// Returns an errno value to fail the step with, or 0 to let it run.
using FaultInjector = std::function<int(Step)>;
void setFaultInjector(FaultInjector injector);  // an empty function turns it off

}  // namespace quillon::fileio
