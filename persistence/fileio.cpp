// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/fileio.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillon::fileio {
namespace {

FaultInjector& injector()
{
    static FaultInjector f;
    return f;
}

// True when the step is made to fail; errno then holds the injected reason.
bool injected(Step step)
{
    if (!injector())
        return false;
    const int e = injector()(step);
    if (e == 0)
        return false;
    errno = e;
    return true;
}

std::string reason() { return std::strerror(errno); }

std::string folderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The kernel's own limit on links followed while resolving one path.
constexpr int kMaxLinks = 40;

// The file a write to path lands in: path itself, or the last name along the chain of links
// that starts there. False with the system's reason on a loop.
bool linkTarget(const std::string& path, std::string& target, std::string& error)
{
    // Followed by hand rather than through realpath: a link whose target is still to be
    // written has to lead to that name, not end the search.
    std::string p = path;
    for (int links = 0;; ++links) {
        struct stat st {};
        // Anything but a link ends the chain; a missing or unreachable file is the write's
        // own concern and fails there with its reason.
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = p;
            return true;
        }
        if (links == kMaxLinks) {
            errno = ELOOP;
            error = reason();
            return false;
        }
        char to[PATH_MAX];
        const ssize_t n = ::readlink(p.c_str(), to, sizeof to);
        if (n <= 0 || n == static_cast<ssize_t>(sizeof to)) {
            if (n >= 0)
                errno = n == 0 ? ENOENT : ENAMETOOLONG;
            error = reason();
            return false;
        }
        const std::string next(to, static_cast<size_t>(n));
        // No lexical clean-up of "..": the kernel takes it from the folder a link really is in.
        const size_t slash = p.find_last_of('/');
        p = next.front() == '/' || slash == std::string::npos ? next : p.substr(0, slash + 1) + next;
    }
}

// Reads an open file to its end and closes it; more than limit bytes is refused with
// `tooLarge`. `bytes` is replaced.
bool readToEnd(int fd, std::string& bytes, long long limit, const std::string& tooLarge, std::string& error)
{
    bytes.clear();
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = reason();
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        if (bytes.size() + static_cast<size_t>(n) > static_cast<size_t>(limit)) {
            error = tooLarge;
            ::close(fd);
            return false;
        }
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

// Writes all of bytes at the start of an open file and cuts it to that length.
bool overwrite(int fd, const std::string& bytes, std::string& error)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = reason();
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        error = reason();
        return false;
    }
    return true;
}

// A file with more than one name: every name must see the new content, which a rename would
// give to this name alone. The complete temporary copy is read back first; only then is the
// file itself written over, and the copy goes once that is on disk. Should that fail half
// way, the copy takes this name after all, so at least this name holds the whole new file.
bool writeInPlace(const std::string& tmp, const std::string& target, const std::string& bytes, const struct stat& old,
                  Keep keep, std::string& error)
{
    std::string back;
    const int check = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
    bool checked = check >= 0;
    if (!checked)
        error = reason();
    checked = checked && readToEnd(check, back, kMaxReadBytes, "it grew while being checked", error);
    if (checked && back != bytes) {
        error = "the new content did not read back as it was written";
        checked = false;
    }
    if (!checked) {
        ::unlink(tmp.c_str());
        return false;
    }
    const int fd = injected(Step::Overwrite) ? -1 : ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    bool ok = fd >= 0;
    if (!ok)
        error = reason();
    ok = ok && overwrite(fd, bytes, error);
    if (ok && keep == Keep::ModeAndTimes) {
        const struct timespec times[2] = {old.st_atim, old.st_mtim};
        ::futimens(fd, times);
    }
    if (ok && ::fsync(fd) != 0) {
        error = reason();
        ok = false;
    }
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        error = reason();
        ok = false;
    }
    if (ok) {
        ::unlink(tmp.c_str());
        return true;
    }
    const std::string why = error;
    if (::rename(tmp.c_str(), target.c_str()) == 0)
        error = "its other hard links could not be brought up to date (" + why + "); this name holds the chart";
    else
        error = why + "; the chart was kept in " + tmp;
    return false;
}

// Keep the owner, group and permissions of the file being replaced (null for a new one) where
// the user may (a group the user is in, the user's own file); a new file gets the usual ones.
// The owner first: changing it clears the set-id bits the mode then puts back.
void keepAttributes(int fd, const struct stat* old)
{
    if (old) {
        // Where neither owner nor group can be kept, the file is the user's, as a new one is.
        if (::fchown(fd, old->st_uid, old->st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0) {}
        ::fchmod(fd, old->st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
}

// Writes all of bytes to a new file; false with errno telling why.
bool writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = injected(Step::Write) ? -1 : ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

void setFaultInjector(FaultInjector f) { injector() = std::move(f); }

bool readAll(const std::string& path, std::string& bytes, std::string& error)
{
    // Non-blocking, so a named pipe picked by mistake cannot hang the program on opening.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = reason();
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = reason();
        ::close(fd);
        return false;
    }
    // A device such as /dev/zero never ends and a huge file would only exhaust memory.
    const char* refusal = S_ISDIR(st.st_mode) ? "it is a folder"
        : !S_ISREG(st.st_mode)                ? "it is not a regular file"
        : st.st_size > kMaxReadBytes          ? "it is far too large for a tournament file"
                                              : nullptr;
    if (refusal) {
        ::close(fd);
        error = refusal;
        return false;
    }
    bytes.reserve(static_cast<size_t>(st.st_size));
    // A file that grows while being read is refused the same way.
    return readToEnd(fd, bytes, kMaxReadBytes, "it is far too large for a tournament file", error);
}

bool readStream(const std::string& path, std::string& bytes, std::string& error, long long limit)
{
    // Blocking: the other end of a pipe may still be writing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = reason();
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = "it is a folder";
        return false;
    }
    // A device such as /dev/zero never ends.
    return readToEnd(fd, bytes, limit, "it is larger than " + std::to_string(limit / (1024LL * 1024)) + " MB", error);
}

bool writeAtomically(const std::string& path, const std::string& bytes, std::string& error, Keep keep)
{
    // The rename replaces whatever the name is; renaming onto a link would put a plain file
    // where the link was and leave the file it points at as it was.
    std::string target;
    if (!linkTarget(path, target, error))
        return false;
    // A file the user may not write stays as it is: replacing it through the folder would
    // work around its read-only mode (and hand it to a new owner).
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && S_ISREG(old.st_mode) && ::access(target.c_str(), W_OK) != 0) {
        error = errno == EACCES || errno == EROFS ? std::string("it is read-only") : reason();
        return false;
    }
    std::string tmp = folderOf(target) + "/.quillon-save-XXXXXX";
    const int fd = injected(Step::Create) ? -1 : ::mkstemp(tmp.data());
    if (fd < 0) {
        error = reason();
        return false;
    }
    auto failWith = [&](const std::string& why) {
        error = why;
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    };
    keepAttributes(fd, replacing ? &old : nullptr);
    if (!writeAll(fd, bytes))
        return failWith(reason());
    // After the last write, which sets the modification time, and before the sync that keeps it.
    if (keep == Keep::ModeAndTimes && replacing && S_ISREG(old.st_mode)) {
        const struct timespec times[2] = {old.st_atim, old.st_mtim};
        ::futimens(fd, times);
    }
    if (injected(Step::Sync) || ::fsync(fd) != 0)
        return failWith(reason());
    if (::close(fd) != 0 || injected(Step::Close)) {
        error = reason();
        ::unlink(tmp.c_str());
        return false;
    }
    if (replacing && S_ISREG(old.st_mode) && old.st_nlink > 1)
        return writeInPlace(tmp, target, bytes, old, keep, error);
    if (injected(Step::Rename) || ::rename(tmp.c_str(), target.c_str()) != 0) {
        error = reason();
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace quillon::fileio
