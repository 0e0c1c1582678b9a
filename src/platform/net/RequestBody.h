#pragma once

#include "platform/codecs/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::net {

// A request body made of pieces that are read only while the body goes out: bytes held here and
// byte ranges of files, so that a large file is never held in memory.
class RequestBody {
public:
    struct Segment {
        codecs::Bytes bytes;    // used when path is empty
        std::string path;       // a file's native path
        std::uint64_t offset = 0;
        std::uint64_t length = 0;

        std::uint64_t size() const { return path.empty() ? bytes.size() : length; }
    };
    // Where a byte of the body stands: its piece, and how far into the piece.
    struct Place {
        std::size_t segment = 0;
        std::uint64_t inside = 0;
    };

    void appendBytes(codecs::Bytes bytes);
    void appendText(const std::string& text);
    // `length` bytes of the file from `offset`; the file is opened when the body is sent.
    void appendFileRange(std::string nativePath, std::uint64_t offset, std::uint64_t length);

    const std::vector<Segment>& segments() const { return m_segments; }
    std::uint64_t size() const { return m_size; }
    // The place of byte `position`; false at or past the end.
    bool locate(std::uint64_t position, Place& place) const;

    // Reads the whole body (for small bodies and tests); false when a file range cannot be read whole.
    bool readAll(codecs::Bytes& out) const;

private:
    std::vector<Segment> m_segments;
    std::uint64_t m_size = 0;
};

using RequestBodyPtr = std::shared_ptr<const RequestBody>;

}  // namespace platform::net
