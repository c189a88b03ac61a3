// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a file was when it was last read or written: its size, modification time and a hash
// of its bytes. A later look tells whether someone else changed it since.
#include <cstdint>
#include <string>

namespace quillon {

struct FileStamp {
    bool exists = false;
    long long size = 0;
    long long modifiedNs = 0;  // modification time, nanoseconds since the epoch
    std::uint64_t hash = 0;

    // The file at path as it is now, holding bytes (what was just read from or written to it).
    static FileStamp of(const std::string& path, const std::string& bytes);
    // The file at path as it is now, reading it for its hash; not existing when it is gone.
    static FileStamp read(const std::string& path);
    static std::uint64_t hashOf(const std::string& bytes);

    // Whether the file at path differs from this stamp: another size, or other bytes; a
    // touched file whose bytes are the same is unchanged.
    bool changedOnDisk(const std::string& path) const;
};

}  // namespace quillon
