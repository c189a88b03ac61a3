// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/fileio.h"

#include <cerrno>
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
    const char* refusal = S_ISDIR(st.st_mode)    ? "it is a folder"
                          : !S_ISREG(st.st_mode) ? "it is not a regular file"
                          : st.st_size > kMaxReadBytes ? "it is far too large for a tournament file"
                                                       : nullptr;
    if (refusal) {
        ::close(fd);
        error = refusal;
        return false;
    }
    bytes.clear();
    bytes.reserve(static_cast<size_t>(st.st_size));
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
        if (bytes.size() + static_cast<size_t>(n) > static_cast<size_t>(kMaxReadBytes)) {
            error = "it is far too large for a tournament file";  // grew while being read
            ::close(fd);
            return false;
        }
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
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
        // A device such as /dev/zero never ends.
        if (bytes.size() + static_cast<size_t>(n) > static_cast<size_t>(limit)) {
            error = "it is larger than " + std::to_string(limit / (1024 * 1024)) + " MB";
            ::close(fd);
            return false;
        }
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool writeAtomically(const std::string& path, const std::string& bytes, std::string& error)
{
    std::string tmp = folderOf(path) + "/.quillon-save-XXXXXX";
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
    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
    else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = injected(Step::Write) ? -1 : ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failWith(reason());
        }
        done += static_cast<size_t>(n);
    }
    if (injected(Step::Sync) || ::fsync(fd) != 0)
        return failWith(reason());
    if (::close(fd) != 0 || injected(Step::Close)) {
        error = reason();
        ::unlink(tmp.c_str());
        return false;
    }
    if (injected(Step::Rename) || ::rename(tmp.c_str(), path.c_str()) != 0) {
        error = reason();
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace quillon::fileio
