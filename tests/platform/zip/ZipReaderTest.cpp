#include "ZipFixtures.h"

#include "platform/zip/ZipReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::zip::ZipError;
using platform::zip::ZipMethod;
using platform::zip::ZipReader;
using namespace zipfixtures;

namespace {

const std::string MANIFEST = "<?xml version=\"1.0\"?><manifest identifier=\"m\"><resources/></manifest>";
const std::string UNICODE_NAME = "th\xC3\xA8mes/\xE5\x90\x8D\xE5\x89\x8D-\xC3\xBC.txt";  // thèmes/名前-ü.txt

Bytes everyByteValue()
{
    Bytes bytes;
    for (int round = 0; round < 40; ++round)
        for (int v = 0; v < 256; ++v)
            bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

Bytes packageArchive()
{
    return buildArchive({
        {"content/imsmanifest.xml", bytesOf(MANIFEST), true},
        {"content/images/Pic.png", everyByteValue(), false},
        {"content/images/pic.png", bytesOf("lower-case twin"), true},
        {"notes.xml.bak", bytesOf("notes"), false},
        {UNICODE_NAME, bytesOf("gr\xC3\xBC\xC3\x9F" "e"), true},
        {"content/", {}, false},
    });
}

}  // namespace

TEST(ZipReader, ListsPackageEntriesInArchiveOrderWithExactNames)
{
    ZipReader reader;
    ASSERT_TRUE(reader.openBytes(packageArchive()).ok());

    ASSERT_TRUE(reader.isOpen());
    std::vector<std::string> names;
    for (const auto& entry : reader.entries())
        names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"content/imsmanifest.xml", "content/images/Pic.png",
                         "content/images/pic.png", "notes.xml.bak", UNICODE_NAME, "content/"}));
    EXPECT_EQ(reader.entryCount(), 6u);

    EXPECT_EQ(reader.entries()[0].method, ZipMethod::DEFLATED);
    EXPECT_EQ(reader.entries()[1].method, ZipMethod::STORED);
    EXPECT_EQ(reader.entries()[1].size, everyByteValue().size());
    EXPECT_TRUE(reader.entries()[5].isDirectory());
    EXPECT_FALSE(reader.entries()[0].isDirectory());

    // Lookups are exact and case-sensitive.
    EXPECT_EQ(reader.indexOf("content/images/Pic.png"), 1u);
    EXPECT_EQ(reader.indexOf("content/images/pic.png"), 2u);
    EXPECT_EQ(reader.indexOf("CONTENT/imsmanifest.xml"), ZipReader::NO_ENTRY);
    EXPECT_EQ(reader.indexOf("imsmanifest.xml"), ZipReader::NO_ENTRY);
}

TEST(ZipReader, GivesStoredAndDeflatedContentAsBytesAndText)
{
    ZipReader reader;
    ASSERT_TRUE(reader.openBytes(packageArchive()).ok());

    auto manifest = reader.entryText("content/imsmanifest.xml");
    ASSERT_TRUE(manifest.ok()) << manifest.error().text();
    EXPECT_EQ(manifest.value(), MANIFEST);

    auto picture = reader.entryBytes("content/images/Pic.png");
    ASSERT_TRUE(picture.ok()) << picture.error().text();
    EXPECT_EQ(picture.value(), everyByteValue());

    EXPECT_EQ(reader.entryText("content/images/pic.png").value(), "lower-case twin");
    EXPECT_EQ(reader.entryText(4).value(), "gr\xC3\xBC\xC3\x9F" "e");
    EXPECT_TRUE(reader.entryBytes("content/").value().empty());

    // Reading twice gives the same content.
    EXPECT_EQ(reader.entryBytes(1).value(), everyByteValue());

    auto missing = reader.entryBytes("content/images/PIC.png");
    EXPECT_EQ(missing.error().code(), ZipError::Code::NO_SUCH_ENTRY);
    EXPECT_EQ(reader.entryBytes(6).error().code(), ZipError::Code::NO_SUCH_ENTRY);
}

TEST(ZipReader, DecodesTextAsUtf8DroppingByteOrderMarkAndReplacingMalformedBytes)
{
    struct Case {
        std::string stored;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"\xEF\xBB\xBF<a/>", "<a/>"},
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        {"\xC3", "\xEF\xBF\xBD"},                     // cut sequence at the end
        {"\xE2\x82" "x", "\xEF\xBF\xBD" "x"},         // cut sequence in the middle
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},     // overlong form
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF0\x9F\x98\x80 \xE2\x82\xAC", "\xF0\x9F\x98\x80 \xE2\x82\xAC"},
    };
    std::vector<FixtureEntry> entries;
    for (std::size_t i = 0; i < cases.size(); ++i)
        entries.push_back({"t" + std::to_string(i), bytesOf(cases[i].stored), i % 2 == 0});
    ZipReader reader;
    ASSERT_TRUE(reader.openBytes(buildArchive(entries)).ok());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(reader.entryText(i).value(), cases[i].text) << "case " << i;
}

TEST(ZipReader, OpensAnArchiveWithoutEntries)
{
    // The bare end-of-central-directory record.
    const Bytes empty = {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ZipReader reader;
    ASSERT_TRUE(reader.openBytes(empty).ok());
    EXPECT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.entryCount(), 0u);
    EXPECT_EQ(reader.archiveBytes(), empty);

    TempDir dir;
    ASSERT_TRUE(reader.writeArchiveTo((dir.path() / "empty.zip").string()).ok());
    EXPECT_EQ(readFile(dir.path() / "empty.zip"), empty);
}

TEST(ZipReader, ReportsBytesThatAreNoReadableArchive)
{
    const Bytes valid = packageArchive();
    struct Case {
        const char* what;
        Bytes bytes;
        ZipError::Code code;
    };
    Bytes garbledDirectory = valid;
    // Overwrite the central directory's first header with noise.
    const std::size_t directory = centralDirectoryOffset(valid);
    for (std::size_t i = 0; i < 40; ++i)
        garbledDirectory[directory + i] = 0x5A;
    const std::vector<Case> cases = {
        {"no data", {}, ZipError::Code::NOT_A_ZIP},
        {"a text", bytesOf("<html>Not found</html>"), ZipError::Code::NOT_A_ZIP},
        {"cut in half", Bytes(valid.begin(), valid.begin() + valid.size() / 2), ZipError::Code::TRUNCATED},
        {"last byte missing", Bytes(valid.begin(), valid.end() - 1), ZipError::Code::TRUNCATED},
        {"garbled directory", garbledDirectory, ZipError::Code::CORRUPT},
    };
    for (const auto& c : cases) {
        ZipReader reader;
        ZipError error = reader.openBytes(c.bytes);
        EXPECT_EQ(error.code(), c.code) << c.what << ": " << error.text();
        EXPECT_FALSE(error.text().empty()) << c.what;
        EXPECT_FALSE(reader.isOpen()) << c.what;
        EXPECT_EQ(reader.entryCount(), 0u) << c.what;
        EXPECT_TRUE(reader.archiveBytes().empty()) << c.what;
    }
}

TEST(ZipReader, ReportsDamagedEntryContent)
{
    const Bytes content = bytesOf("The quick brown fox jumps over the lazy dog, again and again and again.");

    Bytes flippedStored = buildArchive({{"a.txt", content, false}});
    flippedStored[firstDataOffset(flippedStored) + 5] ^= 0x01;

    Bytes wrongCrc = buildArchive({{"a.txt", content, true}});
    patchCrc(wrongCrc, 0x12345678);

    Bytes garbledDeflate = buildArchive({{"a.txt", content, true}});
    for (std::size_t i = 0; i < 6; ++i)
        garbledDeflate[firstDataOffset(garbledDeflate) + i] = 0xFF;

    struct Case {
        const char* what;
        Bytes bytes;
        ZipError::Code code;
    };
    const std::vector<Case> cases = {
        {"stored byte flipped", flippedStored, ZipError::Code::CRC_MISMATCH},
        {"checksum wrong", wrongCrc, ZipError::Code::CRC_MISMATCH},
        {"deflate stream garbled", garbledDeflate, ZipError::Code::CORRUPT},
    };
    for (const auto& c : cases) {
        ZipReader reader;
        ASSERT_TRUE(reader.openBytes(c.bytes).ok()) << c.what;
        auto result = reader.entryBytes(0);
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.error().code(), c.code) << c.what << ": " << result.error().text();
        EXPECT_FALSE(reader.entryText("a.txt").ok()) << c.what;
    }
}

TEST(ZipReader, OpensLocalFilesAndReportsUnreadableOnes)
{
    TempDir dir;
    const Bytes archive = packageArchive();
    writeFile(dir.path() / "package.zip", archive);

    ZipReader reader;
    ASSERT_TRUE(reader.openFile((dir.path() / "package.zip").string()).ok());
    EXPECT_EQ(reader.entryCount(), 6u);
    EXPECT_EQ(reader.archiveBytes(), archive);
    EXPECT_EQ(reader.entryText("content/imsmanifest.xml").value(), MANIFEST);

    for (const auto& path : {dir.path() / "missing.zip", dir.path()}) {
        ZipReader other;
        ZipError error = other.openFile(path.string());
        EXPECT_EQ(error.code(), ZipError::Code::UNREADABLE_FILE) << path << ": " << error.text();
        EXPECT_FALSE(other.isOpen());
    }

    writeFile(dir.path() / "text.zip", bytesOf("plain text"));
    EXPECT_EQ(reader.openFile((dir.path() / "text.zip").string()).code(), ZipError::Code::NOT_A_ZIP);
    EXPECT_FALSE(reader.isOpen());  // the archive held before is gone too
}

TEST(ZipReader, WritesTheArchiveItReadOverAnExistingFile)
{
    TempDir dir;
    const auto target = dir.path() / "themesClipart.zip";
    writeFile(target, Bytes(100000, 0x42));  // an older, larger file

    const Bytes archive = packageArchive();
    ZipReader reader;
    ASSERT_TRUE(reader.openBytes(archive).ok());
    ZipError written = reader.writeArchiveTo(target.string());
    ASSERT_TRUE(written.ok()) << written.text();
    EXPECT_EQ(readFile(target), archive);

    ZipReader copy;
    ASSERT_TRUE(copy.openFile(target.string()).ok());
    ASSERT_EQ(copy.entryCount(), reader.entryCount());
    for (std::size_t i = 0; i < copy.entryCount(); ++i) {
        EXPECT_EQ(copy.entries()[i].name, reader.entries()[i].name);
        EXPECT_EQ(copy.entryBytes(i).value(), reader.entryBytes(i).value());
    }

    // A folder that does not exist: nothing is written, the reader stays usable.
    ZipError failed = reader.writeArchiveTo((dir.path() / "no-such-folder" / "x.zip").string());
    EXPECT_EQ(failed.code(), ZipError::Code::WRITE_FAILED);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "no-such-folder"));
    EXPECT_TRUE(reader.entryBytes(0).ok());
}

TEST(ZipReader, CloseReleasesTheArchive)
{
    ZipReader reader;
    ASSERT_TRUE(reader.openBytes(packageArchive()).ok());
    reader.close();

    EXPECT_FALSE(reader.isOpen());
    EXPECT_EQ(reader.entryCount(), 0u);
    EXPECT_TRUE(reader.archiveBytes().empty());
    EXPECT_EQ(reader.entryBytes(0).error().code(), ZipError::Code::CLOSED);
    EXPECT_EQ(reader.entryText("content/imsmanifest.xml").error().code(), ZipError::Code::CLOSED);
    TempDir dir;
    EXPECT_EQ(reader.writeArchiveTo((dir.path() / "x.zip").string()).code(), ZipError::Code::CLOSED);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.zip"));

    // The same reader opens another archive afterwards; a moved reader keeps it.
    ASSERT_TRUE(reader.openBytes(buildArchive({{"only.txt", bytesOf("x"), true}})).ok());
    ZipReader moved = std::move(reader);
    EXPECT_EQ(moved.entryText("only.txt").value(), "x");
}
