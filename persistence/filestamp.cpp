// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/filestamp.h"

#include "persistence/fileio.h"

#include <sys/stat.h>

namespace quillon {
namespace {

bool statOf(const std::string& path, FileStamp& stamp)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    stamp.exists = true;
    stamp.size = static_cast<long long>(st.st_size);
    stamp.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return true;
}

}  // namespace

std::uint64_t FileStamp::hashOf(const std::string& bytes)
{
    // FNV-1a: enough to tell two versions of one file apart, no security asked of it.
    std::uint64_t h = 14695981039346656037ULL;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

FileStamp FileStamp::of(const std::string& path, const std::string& bytes)
{
    FileStamp stamp;
    if (statOf(path, stamp))
        stamp.hash = hashOf(bytes);
    return stamp;
}

FileStamp FileStamp::read(const std::string& path)
{
    FileStamp stamp;
    std::string bytes, error;
    if (!statOf(path, stamp) || !fileio::readAll(path, bytes, error))
        return {};
    stamp.hash = hashOf(bytes);
    return stamp;
}

bool FileStamp::changedOnDisk(const std::string& path) const
{
    FileStamp now;
    if (!statOf(path, now))
        return exists;
    if (!exists)
        return true;
    if (now.size != size)
        return true;
    // Read every time: a coarse clock (or a copy that kept the time) can hide a change.
    return read(path).hash != hash;
}

}  // namespace quillon
