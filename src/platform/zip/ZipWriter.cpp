#include "platform/zip/ZipWriter.h"

#include "platform/zip/ZipSupport.h"

#include <zip.h>

namespace platform::zip {

namespace {

using Code = ZipError::Code;
using Bytes = std::vector<std::uint8_t>;

// The end-of-central-directory record of an archive without entries.
const Bytes EMPTY_ARCHIVE = {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

ZipError archiveFailure(zip_t* archive, const std::string& what)
{
    const zip_error_t* error = zip_get_error(archive);
    return detail::fromLibzip(zip_error_code_zip(error), zip_error_code_system(error), what);
}

ZipError sourceFailure(zip_source_t* source, const std::string& what)
{
    const zip_error_t* error = zip_source_error(source);
    return detail::fromLibzip(zip_error_code_zip(error), zip_error_code_system(error), what);
}

// Reads everything a buffer source holds.
ZipResult<Bytes> readSource(zip_source_t* source)
{
    if (zip_source_open(source) < 0)
        return sourceFailure(source, "Cannot build zip archive");
    Bytes out;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(source, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
        out.reserve(static_cast<std::size_t>(st.size));
    std::uint8_t chunk[64 * 1024];
    while (true) {
        const zip_int64_t n = zip_source_read(source, chunk, sizeof chunk);
        if (n < 0) {
            ZipError error = sourceFailure(source, "Cannot build zip archive");
            zip_source_close(source);
            return error;
        }
        if (n == 0)
            break;
        out.insert(out.end(), chunk, chunk + n);
    }
    zip_source_close(source);
    return out;
}

}  // namespace

ZipError ZipWriter::addEntry(std::string name, std::vector<std::uint8_t> bytes, ZipMethod method)
{
    if (name.empty())
        return ZipError(Code::INVALID_NAME, "A zip entry needs a name");
    if (name.find('\0') != std::string::npos)
        return ZipError(Code::INVALID_NAME, "A zip entry name cannot contain NUL");
    if (method != ZipMethod::STORED && method != ZipMethod::DEFLATED)
        return ZipError(Code::UNSUPPORTED, "Zip entries are written stored or deflated");
    for (const Entry& entry : m_entries)
        if (entry.name == name)
            return ZipError(Code::INVALID_NAME, "Duplicate zip entry \"" + name + "\"");
    m_entries.push_back({std::move(name), std::move(bytes), method});
    return {};
}

ZipError ZipWriter::addEntry(std::string name, const std::string& text, ZipMethod method)
{
    return addEntry(std::move(name), Bytes(text.begin(), text.end()), method);
}

ZipResult<std::vector<std::uint8_t>> ZipWriter::toBytes() const
{
    // libzip writes nothing at all for an archive without entries.
    if (m_entries.empty())
        return EMPTY_ARCHIVE;

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) {
        ZipError result = detail::fromLibzip(zip_error_code_zip(&error), zip_error_code_system(&error),
            "Cannot build zip archive");
        zip_error_fini(&error);
        return result;
    }
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) {
        ZipError result = detail::fromLibzip(zip_error_code_zip(&error), zip_error_code_system(&error),
            "Cannot build zip archive");
        zip_error_fini(&error);
        zip_source_free(target);
        return result;
    }
    zip_error_fini(&error);
    zip_source_keep(target);  // read it back after the archive is closed

    auto abandon = [&](ZipError failure) {
        zip_discard(archive);
        zip_source_free(target);
        return failure;
    };
    for (const Entry& entry : m_entries) {
        const std::string what = "Cannot add zip entry \"" + entry.name + "\"";
        // The entry's bytes stay alive until zip_close below has read them.
        zip_source_t* content = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        if (!content)
            return abandon(archiveFailure(archive, what));
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), content, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(content);
            return abandon(archiveFailure(archive, what));
        }
        const zip_int32_t method = entry.method == ZipMethod::STORED ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) < 0)
            return abandon(archiveFailure(archive, what));
    }
    if (zip_close(archive) < 0)
        return abandon(archiveFailure(archive, "Cannot build zip archive"));

    ZipResult<Bytes> bytes = readSource(target);
    zip_source_free(target);
    return bytes;
}

ZipError ZipWriter::writeToFile(const std::string& path) const
{
    auto bytes = toBytes();
    if (!bytes.ok())
        return bytes.error();
    return detail::writeFileAtomically(path, bytes.value());
}

}  // namespace platform::zip
