#pragma once

#include "platform/zip/ZipMethod.h"

#include <cstdint>
#include <string>

namespace platform::zip {

// One entry of an archive as its central directory declares it.
struct ZipEntry {
    std::string name;  // full name inside the archive, UTF-8, exactly as stored (folders included)
    std::uint64_t size = 0;            // declared uncompressed size
    std::uint64_t compressedSize = 0;  // declared size inside the archive
    std::uint32_t crc = 0;
    ZipMethod method = ZipMethod::STORED;

    bool isDirectory() const { return !name.empty() && name.back() == '/'; }
};

}  // namespace platform::zip
