#include "ZipFixtures.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zipfixtures {

namespace {

std::uint16_t get16(const Bytes& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t get32(const Bytes& b, std::size_t at)
{
    return static_cast<std::uint32_t>(get16(b, at)) | (static_cast<std::uint32_t>(get16(b, at + 2)) << 16);
}

// Calls `visit(offsetOfField)` for the field at `localOffset` of each local header and at `centralOffset`
// of each central header, walking the central directory from the end record.
template <class Visit>
void forEachHeaderField(Bytes& b, std::size_t localOffset, std::size_t centralOffset, Visit visit)
{
    std::size_t end = b.size() - 22;
    while (!(b[end] == 'P' && b[end + 1] == 'K' && b[end + 2] == 5 && b[end + 3] == 6))
        --end;
    const std::size_t count = get16(b, end + 10);
    std::size_t at = get32(b, end + 16);
    for (std::size_t i = 0; i < count; ++i) {
        visit(get32(b, at + 42) + localOffset);
        visit(at + centralOffset);
        at += 46 + get16(b, at + 28) + get16(b, at + 30) + get16(b, at + 32);
    }
}

}  // namespace

Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

Bytes buildArchive(const std::vector<FixtureEntry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("libzip cannot open a buffer");
    zip_source_keep(target);
    for (const auto& entry : entries) {
        zip_source_t* content = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        zip_int64_t index = zip_file_add(archive, entry.name.c_str(), content, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            throw std::runtime_error("libzip cannot add " + entry.name);
        zip_set_file_compression(archive, index, entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) < 0)
        throw std::runtime_error("libzip cannot close");
    zip_source_open(target);
    Bytes out;
    std::uint8_t chunk[4096];
    zip_int64_t n;
    while ((n = zip_source_read(target, chunk, sizeof chunk)) > 0)
        out.insert(out.end(), chunk, chunk + n);
    zip_source_close(target);
    zip_source_free(target);
    return out;
}

int patchAll(Bytes& archive, const std::string& from, const std::string& to)
{
    if (from.size() != to.size())
        throw std::invalid_argument("patch must keep the length");
    int count = 0;
    for (std::size_t at = 0; at + from.size() <= archive.size(); ++at) {
        if (std::memcmp(archive.data() + at, from.data(), from.size()) == 0) {
            std::memcpy(archive.data() + at, to.data(), to.size());
            ++count;
        }
    }
    return count;
}

void patchDeclaredSize(Bytes& archive, std::uint32_t size)
{
    forEachHeaderField(archive, 22, 24, [&](std::size_t at) { put32(archive, at, size); });
}

void patchCrc(Bytes& archive, std::uint32_t crc)
{
    forEachHeaderField(archive, 14, 16, [&](std::size_t at) { put32(archive, at, crc); });
}

std::size_t firstDataOffset(const Bytes& archive)
{
    return 30 + get16(archive, 26) + get16(archive, 28);
}

std::size_t centralDirectoryOffset(const Bytes& archive)
{
    return get32(archive, archive.size() - 22 + 16);
}

Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zip-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace zipfixtures
