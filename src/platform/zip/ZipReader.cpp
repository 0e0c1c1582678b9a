#include "platform/zip/ZipReader.h"

#include "platform/zip/ZipSupport.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <zip.h>

#include <cstring>

namespace platform::zip {

namespace {

using Code = ZipError::Code;
using Bytes = std::vector<std::uint8_t>;

// A deflate stream grows its input at most about 1032 times; anything declared beyond is a lie.
constexpr std::uint64_t MAX_DEFLATE_RATIO = 1032;
constexpr std::uint64_t DEFLATE_SLACK = 1024;

const std::vector<ZipEntry> NO_ENTRIES;
const Bytes NO_BYTES;

bool startsWithLocalHeader(const Bytes& bytes)
{
    static const std::uint8_t SIGNATURE[4] = {'P', 'K', 3, 4};
    return bytes.size() >= 4 && std::memcmp(bytes.data(), SIGNATURE, 4) == 0;
}

// Whether the end-of-central-directory record's signature lies where it may (within the last 64 KiB
// plus the record itself).
bool hasEndRecord(const Bytes& bytes)
{
    static const std::uint8_t SIGNATURE[4] = {'P', 'K', 5, 6};
    constexpr std::size_t RECORD = 22;
    constexpr std::size_t MAX_COMMENT = 0xFFFF;
    if (bytes.size() < RECORD)
        return false;
    const std::size_t lowest = bytes.size() > RECORD + MAX_COMMENT ? bytes.size() - RECORD - MAX_COMMENT : 0;
    for (std::size_t at = bytes.size() - RECORD + 1; at-- > lowest;)
        if (std::memcmp(bytes.data() + at, SIGNATURE, 4) == 0)
            return true;
    return false;
}

ZipMethod methodOf(zip_uint16_t method)
{
    switch (method) {
    case ZIP_CM_STORE:
        return ZipMethod::STORED;
    case ZIP_CM_DEFLATE:
        return ZipMethod::DEFLATED;
    default:
        return ZipMethod::OTHER;
    }
}

std::string inQuotes(const std::string& name)
{
    return "\"" + name + "\"";
}

void appendReplacement(std::string& out)
{
    out += "\xEF\xBF\xBD";
}

// UTF-8 with every malformed sequence replaced by U+FFFD and a leading byte-order mark dropped.
std::string decodeUtf8(const Bytes& bytes)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    if (n >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        i = 3;
    while (i < n) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        std::size_t length;
        std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;  // no overlong forms
            else if (lead == 0xED)
                high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;  // nothing above U+10FFFF
        } else {
            appendReplacement(out);
            ++i;
            continue;
        }
        std::size_t valid = 1;
        while (valid < length && i + valid < n) {
            const std::uint8_t c = bytes[i + valid];
            const bool ok = valid == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
            if (!ok)
                break;
            ++valid;
        }
        if (valid == length)
            out.append(reinterpret_cast<const char*>(&bytes[i]), length);
        else
            appendReplacement(out);
        i += valid;
    }
    return out;
}

}  // namespace

struct ZipReader::Impl {
    ZipLimits limits;
    Bytes bytes;
    zip_t* archive = nullptr;
    std::vector<ZipEntry> entries;

    void release()
    {
        if (archive)
            zip_discard(archive);  // also frees the source over `bytes`
        archive = nullptr;
        entries.clear();
        bytes.clear();
        bytes.shrink_to_fit();
    }

    ~Impl() { release(); }

    // Lists the entries and checks their declared sizes before any content is read.
    ZipError scanEntries()
    {
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        if (count < 0)
            return ZipError(Code::CORRUPT, "Corrupt zip archive: no entry count");
        if (static_cast<std::uint64_t>(count) > limits.maxEntries)
            return ZipError(Code::LIMIT_EXCEEDED, "Zip archive has " + std::to_string(count) +
                " entries, more than the limit of " + std::to_string(limits.maxEntries));
        entries.reserve(static_cast<std::size_t>(count));
        std::uint64_t total = 0;
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) < 0) {
                const zip_error_t* error = zip_get_error(archive);
                return detail::fromLibzip(zip_error_code_zip(error), zip_error_code_system(error),
                    "Corrupt zip archive: entry " + std::to_string(i));
            }
            const zip_uint64_t needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
            if ((st.valid & needed) != needed)
                return ZipError(Code::CORRUPT, "Corrupt zip archive: entry " + std::to_string(i) + " has no size");
            ZipEntry entry;
            entry.name = st.name;
            entry.size = st.size;
            entry.compressedSize = st.comp_size;
            entry.crc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
            entry.method = methodOf(st.comp_method);
            const bool encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;

            if (entry.size > limits.maxEntrySize)
                return ZipError(Code::LIMIT_EXCEEDED, "Zip entry " + inQuotes(entry.name) + " declares " +
                    std::to_string(entry.size) + " bytes, more than the limit of " +
                    std::to_string(limits.maxEntrySize));
            total += entry.size;
            if (total > limits.maxTotalSize)
                return ZipError(Code::LIMIT_EXCEEDED, "Zip archive declares more than " +
                    std::to_string(limits.maxTotalSize) + " uncompressed bytes");
            if (entry.compressedSize > bytes.size())
                return ZipError(Code::CORRUPT, "Corrupt zip archive: entry " + inQuotes(entry.name) +
                    " declares more data than the archive holds");
            if (!encrypted && entry.method == ZipMethod::STORED && entry.size != entry.compressedSize)
                return ZipError(Code::CORRUPT, "Corrupt zip archive: stored entry " + inQuotes(entry.name) +
                    " declares two different sizes");
            if (!encrypted && entry.method == ZipMethod::DEFLATED &&
                entry.size > entry.compressedSize * MAX_DEFLATE_RATIO + DEFLATE_SLACK)
                return ZipError(Code::CORRUPT, "Corrupt zip archive: entry " + inQuotes(entry.name) +
                    " declares a size its compressed data cannot hold");
            entries.push_back(std::move(entry));
        }
        return {};
    }
};

ZipReader::ZipReader(ZipLimits limits) : m_impl(std::make_unique<Impl>())
{
    m_impl->limits = limits;
}

ZipReader::~ZipReader() = default;
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;

ZipError ZipReader::openBytes(std::vector<std::uint8_t> bytes)
{
    if (!m_impl)
        m_impl = std::make_unique<Impl>();
    close();
    if (bytes.empty())
        return ZipError(Code::NOT_A_ZIP, "Not a zip archive: no data");

    Impl& impl = *m_impl;
    impl.bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(impl.bytes.data(), impl.bytes.size(), 0, &error);
    if (!source) {
        ZipError result = detail::fromLibzip(zip_error_code_zip(&error), zip_error_code_system(&error),
            "Cannot read zip archive");
        zip_error_fini(&error);
        close();
        return result;
    }
    impl.archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!impl.archive) {
        const int code = zip_error_code_zip(&error);
        ZipError result;
        if (code == ZIP_ER_NOZIP && startsWithLocalHeader(impl.bytes) && !hasEndRecord(impl.bytes))
            result = ZipError(Code::TRUNCATED, "Truncated zip archive: its end record is missing");
        else if (code == ZIP_ER_NOZIP && hasEndRecord(impl.bytes))
            result = ZipError(Code::CORRUPT, "Corrupt zip archive: its central directory is unreadable");
        else if (code == ZIP_ER_NOZIP)
            result = ZipError(Code::NOT_A_ZIP, "Not a zip archive");
        else
            result = detail::fromLibzip(code, zip_error_code_system(&error), "Corrupt zip archive");
        zip_error_fini(&error);
        zip_source_free(source);
        close();
        return result;
    }
    zip_error_fini(&error);

    ZipError scanned = impl.scanEntries();
    if (scanned.failed())
        close();
    return scanned;
}

ZipError ZipReader::openFile(const std::string& path)
{
    if (!m_impl)
        m_impl = std::make_unique<Impl>();
    close();
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return ZipError(Code::UNREADABLE_FILE, "Cannot read \"" + path + "\": " + file.errorString().toStdString());
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ZipError(Code::UNREADABLE_FILE, "Cannot read \"" + path + "\": " + file.errorString().toStdString());
    return openBytes(Bytes(data.begin(), data.end()));
}

void ZipReader::close()
{
    if (m_impl)
        m_impl->release();
}

bool ZipReader::isOpen() const
{
    return m_impl && m_impl->archive;
}

const ZipLimits& ZipReader::limits() const
{
    static const ZipLimits DEFAULT_LIMITS;
    return m_impl ? m_impl->limits : DEFAULT_LIMITS;
}

const std::vector<ZipEntry>& ZipReader::entries() const
{
    return m_impl ? m_impl->entries : NO_ENTRIES;
}

std::size_t ZipReader::entryCount() const
{
    return entries().size();
}

std::size_t ZipReader::indexOf(const std::string& name) const
{
    const auto& list = entries();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return i;
    return NO_ENTRY;
}

ZipResult<std::vector<std::uint8_t>> ZipReader::entryBytes(std::size_t index) const
{
    if (!isOpen())
        return ZipError(Code::CLOSED, "The zip archive is closed");
    if (index >= m_impl->entries.size())
        return ZipError(Code::NO_SUCH_ENTRY, "No zip entry at index " + std::to_string(index));
    const ZipEntry& entry = m_impl->entries[index];
    if (entry.method == ZipMethod::OTHER)
        return ZipError(Code::UNSUPPORTED, "Zip entry " + inQuotes(entry.name) + " uses an unsupported compression method");

    zip_t* archive = m_impl->archive;
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) {
        const zip_error_t* error = zip_get_error(archive);
        ZipError result = detail::fromLibzip(zip_error_code_zip(error), zip_error_code_system(error),
            "Cannot read zip entry " + inQuotes(entry.name));
        zip_error_clear(archive);
        return result;
    }
    auto fail = [&](ZipError error) {
        zip_fclose(file);
        return error;
    };
    auto libzipFailure = [&]() {
        const zip_error_t* error = zip_file_get_error(file);
        return fail(detail::fromLibzip(zip_error_code_zip(error), zip_error_code_system(error),
            "Cannot read zip entry " + inQuotes(entry.name)));
    };

    // The declared size was checked against the limits when the archive was opened.
    Bytes content(static_cast<std::size_t>(entry.size));
    std::size_t got = 0;
    while (got < content.size()) {
        const zip_int64_t n = zip_fread(file, content.data() + got, content.size() - got);
        if (n < 0)
            return libzipFailure();
        if (n == 0)
            return fail(ZipError(Code::CORRUPT, "Corrupt zip entry " + inQuotes(entry.name) + ": shorter than declared"));
        got += static_cast<std::size_t>(n);
    }
    // Reading past the end lets libzip verify the checksum; any further byte means a false size.
    std::uint8_t extra;
    const zip_int64_t n = zip_fread(file, &extra, 1);
    if (n < 0)
        return libzipFailure();
    if (n > 0)
        return fail(ZipError(Code::CORRUPT, "Corrupt zip entry " + inQuotes(entry.name) + ": longer than declared"));
    zip_fclose(file);
    return content;
}

ZipResult<std::vector<std::uint8_t>> ZipReader::entryBytes(const std::string& name) const
{
    if (!isOpen())
        return ZipError(Code::CLOSED, "The zip archive is closed");
    const std::size_t index = indexOf(name);
    if (index == NO_ENTRY)
        return ZipError(Code::NO_SUCH_ENTRY, "No zip entry named " + inQuotes(name));
    return entryBytes(index);
}

ZipResult<std::string> ZipReader::entryText(std::size_t index) const
{
    auto bytes = entryBytes(index);
    if (!bytes.ok())
        return bytes.error();
    return decodeUtf8(bytes.value());
}

ZipResult<std::string> ZipReader::entryText(const std::string& name) const
{
    auto bytes = entryBytes(name);
    if (!bytes.ok())
        return bytes.error();
    return decodeUtf8(bytes.value());
}

const std::vector<std::uint8_t>& ZipReader::archiveBytes() const
{
    return m_impl ? m_impl->bytes : NO_BYTES;
}

ZipError ZipReader::writeArchiveTo(const std::string& path) const
{
    if (!isOpen())
        return ZipError(Code::CLOSED, "The zip archive is closed");
    return detail::writeFileAtomically(path, m_impl->bytes);
}

}  // namespace platform::zip
