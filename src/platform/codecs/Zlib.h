#pragma once

#include "platform/codecs/Bytes.h"
#include "platform/core/Result.h"

namespace platform::codecs {

// The zlib format (RFC 1950): a deflate stream with its header and Adler-32 check.
class Zlib {
public:
    static Bytes compress(const Bytes& bytes);
    // Fails on anything but exactly one complete zlib stream.
    static core::Result<Bytes> uncompress(const Bytes& bytes);
};

}  // namespace platform::codecs
