#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zipfixtures {

using Bytes = std::vector<std::uint8_t>;

struct FixtureEntry {
    std::string name;
    Bytes content;
    bool deflate = true;
};

Bytes bytesOf(const std::string& text);
// An archive built by libzip itself, entries in the given order.
Bytes buildArchive(const std::vector<FixtureEntry>& entries);

// Replaces every occurrence of `from` by `to` (same length); returns how many were replaced.
int patchAll(Bytes& archive, const std::string& from, const std::string& to);
// Sets the declared uncompressed size (or CRC) of every entry in both local and central headers.
void patchDeclaredSize(Bytes& archive, std::uint32_t size);
void patchCrc(Bytes& archive, std::uint32_t crc);
// Offset of the first local header's data.
std::size_t firstDataOffset(const Bytes& archive);
// Offset of the central directory, from the end record of an archive without comment.
std::size_t centralDirectoryOffset(const Bytes& archive);

Bytes readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const Bytes& bytes);

// A fresh directory removed at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace zipfixtures
