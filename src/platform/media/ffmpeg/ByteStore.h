#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

namespace platform::media::ffmpeg {

// The bytes of one medium for its decoder thread: a local file read in place, or a download written by
// the UI thread into a private temporary file in the storage folder (unlinked at once, never held in
// memory). Reads block until the bytes are there, the download ends or the store is aborted.
class ByteStore {
public:
    // Refuses downloads larger than this.
    static constexpr int64_t MAX_STORE_BYTES = int64_t(2) << 30;

    ByteStore() = default;
    ~ByteStore();
    ByteStore(const ByteStore&) = delete;
    ByteStore& operator=(const ByteStore&) = delete;

    // A complete local file; false when it cannot be opened.
    bool openFile(const std::string& path);
    // An empty store for a download; false when the temporary file cannot be made.
    bool openDownload();

    // UI thread: bytes arrived; false when the store refuses them (too large, disk full).
    bool append(const uint8_t* data, std::size_t size);
    void setExpectedSize(int64_t total);
    // The download ended: all bytes are in (`complete`), or it failed.
    void finish(bool complete);
    // Wakes and fails every read, now and later.
    void abort();

    // Decoder thread: reads up to `size` bytes at `offset`, waiting for them. Returns the count read,
    // 0 at the end, -1 once aborted or when the download failed.
    int64_t read(int64_t offset, uint8_t* buffer, std::size_t size);
    // The total size when known, else -1.
    int64_t size() const;
    int64_t loaded() const;
    // The total as loaders report it: 0 while unknown.
    double reportedTotal() const
    {
        auto total = size();
        return total > 0 ? double(total) : 0;
    }
    bool finished() const;
    bool failed() const;
    // True while a read waits for bytes of a download.
    bool starved() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_fd = -1;
    int64_t m_loaded = 0;
    int64_t m_expected = -1;
    bool m_finished = false;
    bool m_failed = false;
    bool m_aborted = false;
    bool m_waiting = false;
};

}  // namespace platform::media::ffmpeg
