#pragma once

#include <string>
#include <utility>

namespace platform::zip {

// The outcome of an archive operation: NONE, or what went wrong with a readable text.
class ZipError {
public:
    enum class Code {
        NONE,
        NOT_A_ZIP,        // the bytes are no zip archive
        TRUNCATED,        // the archive begins as a zip but its end is missing
        CORRUPT,          // headers, sizes or compressed data are inconsistent
        CRC_MISMATCH,     // an entry's content does not match its checksum
        UNSUPPORTED,      // compression method or encryption this reader does not handle
        LIMIT_EXCEEDED,   // entry count or uncompressed size above the reader's limits
        NO_SUCH_ENTRY,    // no entry of that name or index
        CLOSED,           // the reader holds no archive
        INVALID_NAME,     // an entry name that is empty, duplicated or unsafe as a path
        UNREADABLE_FILE,  // the local file cannot be read
        WRITE_FAILED,     // the target file cannot be written
    };

    ZipError() = default;
    ZipError(Code code, std::string text) : m_code(code), m_text(std::move(text)) {}

    bool ok() const { return m_code == Code::NONE; }
    bool failed() const { return m_code != Code::NONE; }
    Code code() const { return m_code; }
    const std::string& text() const { return m_text; }

private:
    Code m_code = Code::NONE;
    std::string m_text;
};

}  // namespace platform::zip
