/*
 * Keeps a medium's bytes in a file descriptor that one thread fills while another reads. A local
 * file starts out finished with its full size, while a download grows through append until finish,
 * a failed write or abort ends it. The mutex guards the counters and flags, and each change a
 * blocked read may wait for is followed by a notify. The file is written and read at explicit
 * offsets, so the two sides share no file position.
 */
#include "platform/media/ffmpeg/ByteStore.h"

#include "platform/files/File.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::media::ffmpeg {

ByteStore::~ByteStore()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ByteStore::openFile(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // Opening a folder read-only succeeds too, so anything but a regular file is turned away here.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    std::lock_guard guard(m_mutex);
    m_fd = fd;
    m_loaded = info.st_size;
    m_expected = info.st_size;
    m_finished = true;
    return true;
}

bool ByteStore::openDownload()
{
    auto folder = files::File::applicationStorageDirectory();
    std::string pattern = folder.nativePath() + "/.media-XXXXXX";
    // mkostemp writes the chosen name into pattern itself, which is why the unlink below finds the
    // right file.
    int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // Nobody else can open it; the space goes back when the store closes.
    ::unlink(pattern.c_str());
    std::lock_guard guard(m_mutex);
    m_fd = fd;
    return true;
}

bool ByteStore::append(const uint8_t* data, std::size_t size)
{
    std::lock_guard guard(m_mutex);
    if (m_fd < 0 || m_finished || m_aborted)
        return false;
    // Checked before writing, so a refused block leaves the file as it was; the store then counts
    // as failed for good.
    if (m_loaded + static_cast<int64_t>(size) > MAX_STORE_BYTES) {
        m_failed = m_finished = true;
        m_changed.notify_all();
        return false;
    }
    std::size_t done = 0;
    while (done < size) {
        // pwrite may take only part of the block, so the loop goes on from what is done.
        ssize_t n = ::pwrite(m_fd, data + done, size - done, m_loaded + static_cast<int64_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_failed = m_finished = true;
            m_changed.notify_all();
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // Raised only after the whole block is written: a reader never sees a count that covers
    // missing bytes.
    m_loaded += static_cast<int64_t>(size);
    m_changed.notify_all();
    return true;
}

void ByteStore::setExpectedSize(int64_t total)
{
    std::lock_guard guard(m_mutex);
    m_expected = total;
}

void ByteStore::finish(bool complete)
{
    std::lock_guard guard(m_mutex);
    // The first ending stands, so a late success cannot clear an earlier failure.
    if (m_finished)
        return;
    m_finished = true;
    m_failed = !complete;
    if (complete)
        m_expected = m_loaded;
    m_changed.notify_all();
}

void ByteStore::abort()
{
    std::lock_guard guard(m_mutex);
    m_aborted = true;
    m_changed.notify_all();
}

int64_t ByteStore::read(int64_t offset, uint8_t* buffer, std::size_t size)
{
    std::unique_lock lock(m_mutex);
    // Tested again after every wake, since an append may still end short of the offset.
    while (!m_aborted && !m_failed && !m_finished && offset >= m_loaded) {
        m_waiting = true;
        m_changed.wait(lock);
    }
    m_waiting = false;
    if (m_aborted || m_fd < 0)
        return -1;
    // Bytes that arrived before a failure stay readable; only a read past them gets -1, or 0 at
    // the end of a complete medium.
    if (offset >= m_loaded)
        return m_failed ? -1 : 0;
    // With 1000 bytes loaded, a read of 4096 at offset 900 returns 100 rather than waiting for the
    // rest.
    auto count = static_cast<std::size_t>(std::min<int64_t>(static_cast<int64_t>(size), m_loaded - offset));
    int fd = m_fd;
    // The disk read runs without the lock so that append is not held up; bytes below m_loaded are
    // not written again.
    lock.unlock();
    ssize_t n;
    do {
        n = ::pread(fd, buffer, count, offset);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? -1 : n;
}

int64_t ByteStore::size() const
{
    std::lock_guard guard(m_mutex);
    return m_expected;
}

int64_t ByteStore::loaded() const
{
    std::lock_guard guard(m_mutex);
    return m_loaded;
}

bool ByteStore::finished() const
{
    std::lock_guard guard(m_mutex);
    return m_finished;
}

bool ByteStore::failed() const
{
    std::lock_guard guard(m_mutex);
    return m_failed;
}

bool ByteStore::starved() const
{
    std::lock_guard guard(m_mutex);
    return m_waiting;
}

}  // namespace platform::media::ffmpeg
