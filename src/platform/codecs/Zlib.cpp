#include "platform/codecs/Zlib.h"

#include "platform/core/Error.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace platform::codecs {

namespace {

constexpr std::size_t CHUNK = 64 * 1024;
constexpr std::size_t MAX_STEP = UINT_MAX;  // zlib counts in uInt
constexpr std::size_t FIRST_GUESS_LIMIT = 16 * 1024 * 1024;

// Feeds `stream` its next slice of input when it has used up the previous one.
void feed(z_stream& stream, const Bytes& input, std::size_t& consumed)
{
    if (stream.avail_in == 0 && consumed < input.size()) {
        const std::size_t step = std::min(input.size() - consumed, MAX_STEP);
        stream.next_in = const_cast<Bytef*>(input.data() + consumed);
        stream.avail_in = static_cast<uInt>(step);
        consumed += step;
    }
}

}  // namespace

Bytes Zlib::compress(const Bytes& bytes)
{
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK)
        throw platform::Error("zlib: cannot start compression");

    Bytes out;
    std::size_t consumed = 0;
    int status = Z_OK;
    do {
        feed(stream, bytes, consumed);
        const int flush = consumed == bytes.size() ? Z_FINISH : Z_NO_FLUSH;
        const std::size_t before = out.size();
        out.resize(before + CHUNK);
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(CHUNK);
        status = deflate(&stream, flush);
        out.resize(before + CHUNK - stream.avail_out);
    } while (status == Z_OK || status == Z_BUF_ERROR);
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw platform::Error("zlib: compression failed");
    return out;
}

core::Result<Bytes> Zlib::uncompress(const Bytes& bytes)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return core::Result<Bytes>::failure("zlib: cannot start decompression");

    // Room for a few times the input at first, doubled whenever inflate fills it, so that inflate runs in
    // few long steps.
    Bytes out(std::clamp(bytes.size() * 4, CHUNK, FIRST_GUESS_LIMIT));
    std::size_t produced = 0;
    std::size_t consumed = 0;
    int status = Z_OK;
    for (;;) {
        feed(stream, bytes, consumed);
        if (produced == out.size())
            out.resize(out.size() * 2);
        const std::size_t room = std::min(out.size() - produced, MAX_STEP);
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        produced += room - stream.avail_out;
        if (status == Z_STREAM_END)
            break;
        if (status == Z_OK)
            continue;
        // No progress: either the input ran out, or there was no room (which cannot last, we just made room).
        if (status == Z_BUF_ERROR && stream.avail_in == 0 && consumed == bytes.size()) {
            inflateEnd(&stream);
            return core::Result<Bytes>::failure("zlib: the data ends before the end of the stream");
        }
        if (status == Z_BUF_ERROR)
            continue;
        const std::string reason = stream.msg ? stream.msg : "unknown error";
        inflateEnd(&stream);
        if (status == Z_MEM_ERROR)
            return core::Result<Bytes>::failure("zlib: out of memory");
        if (status == Z_NEED_DICT)
            return core::Result<Bytes>::failure("zlib: the stream needs a preset dictionary");
        return core::Result<Bytes>::failure("zlib: invalid data (" + reason + ")");
    }
    const bool trailing = stream.avail_in > 0 || consumed < bytes.size();
    inflateEnd(&stream);
    out.resize(produced);
    if (trailing)
        return core::Result<Bytes>::failure("zlib: extra bytes after the end of the stream");
    return core::Result<Bytes>::success(std::move(out));
}

}  // namespace platform::codecs
