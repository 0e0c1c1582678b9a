#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/files/File.h"
#include "platform/files/FileMode.h"
#include "platform/files/IOResult.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

// Reads and writes one file at a time.
//
// Synchronous (open): every call works on the file at once and returns its outcome; no events.
// Asynchronous (openAsync): the file is opened at once, outcomes arrive as events on later turns.
// - READ: "open", then the file in parts of ASYNC_READ_PART bytes, each part followed by "progress"
//   (bytes read, file size), then "complete". readBytes takes from the bytes read so far.
// - WRITE, APPEND: writeBytes puts the bytes in the file at once; after close(), "close" is dispatched
//   once every written byte is in the file. A failure (opening, writing, closing) is dispatched as
//   "ioFailure" (an ErrorEvent), once; no "close" follows it.
// A failure event that nobody listens to is reported as uncaught.
class FileStream : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.files::FileStream", core::EventDispatcher)
public:
    using Bytes = std::vector<uint8_t>;
    static constexpr std::size_t ASYNC_READ_PART = 64 * 1024;

    FileStream();
    ~FileStream() override;

    // Opening a stream that is open closes the earlier file first (without a "close" event).
    IOResult<> open(const File& file, FileMode mode);
    void openAsync(const File& file, FileMode mode);
    // Closes the file; an asynchronous stream dispatches "close" on a later turn. Closing a stream that
    // is not open does nothing.
    void close();

    bool isOpen() const;
    bool isAsync() const;
    const File& file() const;

    // Bytes read or written from the start of the file (the place of the next read or write).
    uint64_t position() const;
    // Moves the place of the next read or write of a synchronous stream; an append stream always writes
    // at the end.
    IOResult<> setPosition(uint64_t position);
    // Bytes that readBytes can take now.
    uint64_t bytesAvailable() const;

    // Exactly `length` bytes from the position; fails, taking nothing, when fewer are available.
    IOResult<Bytes> readBytes(std::size_t length);
    IOResult<> writeBytes(const uint8_t* data, std::size_t length);
    IOResult<> writeBytes(const Bytes& bytes) { return writeBytes(bytes.data(), bytes.size()); }
    // The UTF-8 bytes of the text.
    IOResult<> writeUTFBytes(std::string_view text);

private:
    struct Impl;

    void readNextPart();
    // A step of the current file's reading, dropped when the stream closes or opens another file.
    void dispatchLater(std::function<void()> step);
    // A report that is dropped only with the stream.
    void reportLater(std::function<void()> report);
    void failAsync(const std::string& text);

    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform::files
