#include "platform/files/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

namespace platform::files {

namespace {

RegularFile::Read failed(RegularFile::Failure failure, std::string reason)
{
    RegularFile::Read read;
    read.failure = failure;
    read.reason = std::move(reason);
    return read;
}

RegularFile::Read failedWithErrno(int error)
{
    const bool absent = error == ENOENT || error == ENOTDIR;
    return failed(absent ? RegularFile::Failure::MISSING : RegularFile::Failure::UNREADABLE, std::strerror(error));
}

// Why a file of that mode is not read; empty for a regular file.
std::string notRegular(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return "it is a folder";
    if (S_ISFIFO(mode))
        return "it is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device";
    if (S_ISSOCK(mode))
        return "it is a socket";
    return "it is not a regular file";
}

std::string tooLarge(uint64_t size, uint64_t maxBytes)
{
    return "it holds " + std::to_string(size) + " bytes, more than the limit of " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

RegularFile::Read RegularFile::read(std::string_view nativePath, uint64_t maxBytes)
{
    maxBytes = std::min<uint64_t>(maxBytes, std::numeric_limits<std::size_t>::max() / 2);
    const std::string path(nativePath);
    // Looked at before it is opened: opening a FIFO waits for a writer, and opening a device may act on it.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return failedWithErrno(errno);
    if (auto reason = notRegular(info.st_mode); !reason.empty())
        return failed(Failure::NOT_REGULAR, reason);
    if (static_cast<uint64_t>(info.st_size) > maxBytes)
        return failed(Failure::TOO_LARGE, tooLarge(static_cast<uint64_t>(info.st_size), maxBytes));

    // Without blocking, in case it was replaced by a FIFO since; what was opened is looked at again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return failedWithErrno(errno);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        const int error = errno;
        ::close(fd);
        return failedWithErrno(error);
    }
    if (auto reason = notRegular(opened.st_mode); !reason.empty()) {
        ::close(fd);
        return failed(Failure::NOT_REGULAR, reason);
    }

    Read read;
    read.bytes.reserve(static_cast<std::size_t>(std::min<uint64_t>(static_cast<uint64_t>(opened.st_size), maxBytes)));
    char part[64 * 1024];
    // One byte past the limit tells a file that grew beyond it.
    while (read.bytes.size() <= maxBytes) {
        const auto want = static_cast<std::size_t>(std::min<uint64_t>(sizeof part, maxBytes + 1 - read.bytes.size()));
        const ssize_t got = ::read(fd, part, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return failedWithErrno(error);
        }
        if (got == 0)
            break;
        read.bytes.append(part, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (read.bytes.size() > maxBytes)
        return failed(Failure::TOO_LARGE, "it holds more than the limit of " + std::to_string(maxBytes) + " bytes");
    return read;
}

int RegularFile::writeNew(std::string_view nativePath, std::string_view bytes, bool& created)
{
    const std::string path(nativePath);
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    created = true;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    return ::close(fd) == 0 ? 0 : errno;
}

void RegularFile::syncFolder(std::string_view nativePath)
{
    const std::string path(nativePath);
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace platform::files
