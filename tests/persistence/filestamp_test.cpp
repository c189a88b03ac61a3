// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a file changed since it was last read or written here: a new time alone is not a
// change, different bytes always are, even of the same size.
#include "persistence/filestamp.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillon;
namespace fs = std::filesystem;

namespace {

void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

void setModified(const std::string& path, long seconds)
{
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(FileStamp, TellsAChangedFileFromATouchedOne)
{
    const fs::path dir = fs::temp_directory_path() / ("quillon-stamp-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string file = (dir / "t.qln").string();
    const struct Case {
        const char* what;
        std::function<void()> meanwhile;
        bool changed;
    } cases[] = {
        {"nothing", [] {}, false},
        {"only a new time", [&] { setModified(file, 1000000000); }, false},
        {"the same bytes written again", [&] { write(file, "lblMain=Anna\n"); }, false},
        {"other bytes of the same size, same time",
         [&] {
             write(file, "lblMain=Ella\n");
             setModified(file, 1500000000);
         },
         true},
        {"more bytes", [&] { write(file, "lblMain=Anna\nlblMain=Ben\n"); }, true},
        {"deleted", [&] { fs::remove(file); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(file, "lblMain=Anna\n");
        setModified(file, 1500000000);
        const FileStamp stamp = FileStamp::of(file, "lblMain=Anna\n");
        ASSERT_TRUE(stamp.exists);
        EXPECT_EQ(stamp.hash, FileStamp::read(file).hash);
        c.meanwhile();
        EXPECT_EQ(stamp.changedOnDisk(file), c.changed);
    }
    // A file that was not there is changed once it appears.
    write(file, "lblMain=Anna\n");
    EXPECT_TRUE(FileStamp::read((dir / "none.qln").string()).changedOnDisk(file));
    fs::remove_all(dir);
}

}  // namespace
