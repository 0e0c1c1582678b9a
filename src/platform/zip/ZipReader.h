#pragma once

#include "platform/core/ClassName.h"
#include "platform/zip/ZipEntry.h"
#include "platform/zip/ZipError.h"
#include "platform/zip/ZipLimits.h"
#include "platform/zip/ZipResult.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::zip {

// A zip archive held in memory: its entries in archive order, their contents on demand, and the
// archive's own bytes, which can be written back to a file unchanged. Bytes may come from a local
// file or from any other source (a finished download hands its body to openBytes).
class ZipReader {
    PLATFORM_CLASS_NAME("platform.zip::ZipReader")
public:
    static constexpr std::size_t NO_ENTRY = static_cast<std::size_t>(-1);

    explicit ZipReader(ZipLimits limits = {});
    ~ZipReader();
    ZipReader(ZipReader&&) noexcept;
    ZipReader& operator=(ZipReader&&) noexcept;
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Opens the archive in `bytes`, closing any archive held before. On failure the reader is closed.
    ZipError openBytes(std::vector<std::uint8_t> bytes);
    // Reads the whole file, then opens it as openBytes does.
    ZipError openFile(const std::string& path);
    // Releases the archive and its bytes.
    void close();

    bool isOpen() const;
    const ZipLimits& limits() const;

    // Entries in archive order; empty when closed.
    const std::vector<ZipEntry>& entries() const;
    std::size_t entryCount() const;
    // Index of the first entry whose name is exactly `name` (case-sensitive), or NO_ENTRY.
    std::size_t indexOf(const std::string& name) const;

    // An entry's uncompressed content, checked against its declared size and checksum.
    ZipResult<std::vector<std::uint8_t>> entryBytes(std::size_t index) const;
    ZipResult<std::vector<std::uint8_t>> entryBytes(const std::string& name) const;
    // The content decoded as UTF-8: a leading byte-order mark is dropped, malformed sequences
    // become U+FFFD.
    ZipResult<std::string> entryText(std::size_t index) const;
    ZipResult<std::string> entryText(const std::string& name) const;

    // The archive exactly as it was opened; empty when closed.
    const std::vector<std::uint8_t>& archiveBytes() const;
    // Writes the archive's bytes to `path`, replacing the file atomically.
    ZipError writeArchiveTo(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform::zip
