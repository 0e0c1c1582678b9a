#include "platform/net/RequestBody.h"

#include <fstream>

namespace platform::net {

void RequestBody::appendBytes(codecs::Bytes bytes)
{
    m_size += bytes.size();
    Segment segment;
    segment.bytes = std::move(bytes);
    m_segments.push_back(std::move(segment));
}

void RequestBody::appendText(const std::string& text)
{
    appendBytes(codecs::Bytes(text.begin(), text.end()));
}

void RequestBody::appendFileRange(std::string nativePath, std::uint64_t offset, std::uint64_t length)
{
    Segment segment;
    segment.path = std::move(nativePath);
    segment.offset = offset;
    segment.length = length;
    m_size += length;
    m_segments.push_back(std::move(segment));
}

bool RequestBody::locate(std::uint64_t position, Place& place) const
{
    std::uint64_t start = 0;
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        const std::uint64_t length = m_segments[i].size();
        if (position < start + length) {
            place = {i, position - start};
            return true;
        }
        start += length;
    }
    return false;
}

bool RequestBody::readAll(codecs::Bytes& out) const
{
    out.clear();
    out.reserve(static_cast<std::size_t>(m_size));
    for (const auto& segment : m_segments) {
        if (segment.path.empty()) {
            out.insert(out.end(), segment.bytes.begin(), segment.bytes.end());
            continue;
        }
        std::ifstream in(segment.path, std::ios::binary);
        if (!in)
            return false;
        in.seekg(static_cast<std::streamoff>(segment.offset));
        std::size_t start = out.size();
        out.resize(start + static_cast<std::size_t>(segment.length));
        in.read(reinterpret_cast<char*>(out.data() + start), static_cast<std::streamsize>(segment.length));
        if (static_cast<std::uint64_t>(in.gcount()) != segment.length)
            return false;
    }
    return true;
}

}  // namespace platform::net
