#include "ZipFixtures.h"

#include "platform/zip/ZipReader.h"
#include "platform/zip/ZipWriter.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <string>
#include <vector>

using platform::zip::ZipError;
using platform::zip::ZipMethod;
using platform::zip::ZipReader;
using platform::zip::ZipWriter;
using namespace zipfixtures;

namespace {

const std::string UNICODE_NAME = "m\xC3\xBAsica/\xE6\x97\xA5\xE6\x9C\xAC.mp3";

ZipWriter sampleWriter()
{
    ZipWriter writer;
    EXPECT_TRUE(writer.addEntry("content/imsmanifest.xml", std::string("<manifest/>")).ok());
    EXPECT_TRUE(writer.addEntry("content/pic.png", Bytes(5000, 0x7F), ZipMethod::STORED).ok());
    EXPECT_TRUE(writer.addEntry(UNICODE_NAME, bytesOf(std::string(20000, 'm')), ZipMethod::DEFLATED).ok());
    EXPECT_TRUE(writer.addEntry("empty.txt", Bytes{}, ZipMethod::STORED).ok());
    return writer;
}

void expectSampleEntries(const ZipReader& reader)
{
    ASSERT_EQ(reader.entryCount(), 4u);
    EXPECT_EQ(reader.entries()[0].name, "content/imsmanifest.xml");
    EXPECT_EQ(reader.entries()[1].name, "content/pic.png");
    EXPECT_EQ(reader.entries()[2].name, UNICODE_NAME);
    EXPECT_EQ(reader.entries()[3].name, "empty.txt");
    EXPECT_EQ(reader.entries()[1].method, ZipMethod::STORED);
    EXPECT_EQ(reader.entries()[2].method, ZipMethod::DEFLATED);
    EXPECT_LT(reader.entries()[2].compressedSize, 20000u);
    EXPECT_EQ(reader.entryText(0).value(), "<manifest/>");
    EXPECT_EQ(reader.entryBytes(1).value(), Bytes(5000, 0x7F));
    EXPECT_EQ(reader.entryText(2).value(), std::string(20000, 'm'));
    EXPECT_TRUE(reader.entryBytes(3).value().empty());
}

}  // namespace

TEST(ZipWriter, RoundTripsThroughBytes)
{
    auto bytes = sampleWriter().toBytes();
    ASSERT_TRUE(bytes.ok()) << bytes.error().text();

    ZipReader reader;
    ASSERT_TRUE(reader.openBytes(bytes.value()).ok());
    expectSampleEntries(reader);
}

TEST(ZipWriter, MarksNonAsciiNamesAsUtf8ForOtherReaders)
{
    auto bytes = sampleWriter().toBytes();
    ASSERT_TRUE(bytes.ok());
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.value().data(), bytes.value().size(), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    ASSERT_NE(archive, nullptr);
    // Strict decoding accepts the name only when the archive flags it as UTF-8.
    const char* name = zip_get_name(archive, 2, ZIP_FL_ENC_STRICT);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::string(name), UNICODE_NAME);
    zip_discard(archive);
    zip_error_fini(&error);
}

TEST(ZipWriter, WritesFilesReplacingWhatWasThere)
{
    TempDir dir;
    const auto target = dir.path() / "copy.zip";
    writeFile(target, Bytes(300000, 0x11));

    ZipError written = sampleWriter().writeToFile(target.string());
    ASSERT_TRUE(written.ok()) << written.text();
    const Bytes stored = readFile(target);
    ASSERT_GE(stored.size(), 4u);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 4), (Bytes{'P', 'K', 3, 4}));  // not appended
    EXPECT_LT(stored.size(), 300000u);

    ZipReader reader;
    ASSERT_TRUE(reader.openFile(target.string()).ok());
    expectSampleEntries(reader);

    // Only the target is left in the folder: no temporary file behind.
    std::vector<std::string> files;
    for (const auto& item : std::filesystem::directory_iterator(dir.path()))
        files.push_back(item.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"copy.zip"});
}

TEST(ZipWriter, WritesAnArchiveWithoutEntries)
{
    ZipWriter writer;
    TempDir dir;
    ASSERT_TRUE(writer.writeToFile((dir.path() / "empty.zip").string()).ok());

    ZipReader reader;
    ASSERT_TRUE(reader.openFile((dir.path() / "empty.zip").string()).ok());
    EXPECT_EQ(reader.entryCount(), 0u);
}

TEST(ZipWriter, RefusesBadEntriesAndUnwritableTargets)
{
    ZipWriter writer;
    ASSERT_TRUE(writer.addEntry("a.txt", std::string("a")).ok());
    EXPECT_EQ(writer.addEntry("a.txt", std::string("again")).code(), ZipError::Code::INVALID_NAME);
    EXPECT_EQ(writer.addEntry("", std::string("x")).code(), ZipError::Code::INVALID_NAME);
    EXPECT_EQ(writer.addEntry(std::string("a\0b", 3), std::string("x")).code(), ZipError::Code::INVALID_NAME);
    EXPECT_EQ(writer.addEntry("b.bin", Bytes{1}, ZipMethod::OTHER).code(), ZipError::Code::UNSUPPORTED);
    EXPECT_TRUE(writer.addEntry("A.txt", std::string("upper")).ok());  // names are case-sensitive
    EXPECT_EQ(writer.entryCount(), 2u);

    TempDir dir;
    const auto target = dir.path() / "missing" / "out.zip";
    ZipError error = writer.writeToFile(target.string());
    EXPECT_EQ(error.code(), ZipError::Code::WRITE_FAILED);
    EXPECT_NE(error.text().find("out.zip"), std::string::npos) << error.text();
    EXPECT_FALSE(std::filesystem::exists(target));
}
