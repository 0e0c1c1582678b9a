#pragma once

#include "platform/core/ClassName.h"
#include "platform/zip/ZipError.h"
#include "platform/zip/ZipMethod.h"
#include "platform/zip/ZipResult.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::zip {

// Builds a zip archive from named entries, in the order they were added.
class ZipWriter {
    PLATFORM_CLASS_NAME("platform.zip::ZipWriter")
public:
    // Adds an entry; refuses an empty or duplicate name and a method other than STORED or DEFLATED.
    ZipError addEntry(std::string name, std::vector<std::uint8_t> bytes, ZipMethod method = ZipMethod::DEFLATED);
    ZipError addEntry(std::string name, const std::string& text, ZipMethod method = ZipMethod::DEFLATED);
    std::size_t entryCount() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }

    // The complete archive; an archive without entries is the bare end record.
    ZipResult<std::vector<std::uint8_t>> toBytes() const;
    // Writes the archive to `path`, replacing the file atomically (temporary file, then rename).
    ZipError writeToFile(const std::string& path) const;

private:
    struct Entry {
        std::string name;
        std::vector<std::uint8_t> bytes;
        ZipMethod method;
    };
    std::vector<Entry> m_entries;
};

}  // namespace platform::zip
