#include "ZipFixtures.h"

#include "platform/zip/EntryPath.h"
#include "platform/zip/ZipReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::zip::EntryPath;
using platform::zip::ZipError;
using platform::zip::ZipLimits;
using platform::zip::ZipReader;
using namespace zipfixtures;

TEST(ZipHostile, ListsTraversalAndAbsoluteNamesVerbatimForThePathCheckToRefuse)
{
    Bytes archive = buildArchive({
        {"XX/XX/etc/cron.txt", bytesOf("up"), true},
        {"Yetc/passwd", bytesOf("root"), false},
        {"ok/file.txt", bytesOf("fine"), true},
    });
    ASSERT_EQ(patchAll(archive, "XX/XX/", "../../"), 2);  // local and central header
    ASSERT_EQ(patchAll(archive, "Yetc/", "/etc/"), 2);

    ZipReader reader;
    ZipError opened = reader.openBytes(archive);
    ASSERT_TRUE(opened.ok()) << opened.text();
    ASSERT_EQ(reader.entryCount(), 3u);
    EXPECT_EQ(reader.entries()[0].name, "../../etc/cron.txt");
    EXPECT_EQ(reader.entries()[1].name, "/etc/passwd");
    EXPECT_EQ(reader.entryText("/etc/passwd").value(), "root");

    EXPECT_FALSE(EntryPath::toSafeRelativePath(reader.entries()[0].name).ok());
    EXPECT_FALSE(EntryPath::toSafeRelativePath(reader.entries()[1].name).ok());
    EXPECT_TRUE(EntryPath::toSafeRelativePath(reader.entries()[2].name).ok());
}

TEST(ZipHostile, RefusesDeclaredSizesBeyondTheArchiveContentOnOpen)
{
    const Bytes content = bytesOf(std::string(300, 'z'));
    struct Case {
        const char* what;
        bool deflate;
        std::uint32_t declared;
    };
    const std::vector<Case> cases = {
        {"deflated entry claiming 2 GiB", true, 0x7FFFFFF0u},
        {"deflated entry claiming 4 GiB", true, 0xFFFFFFF0u},
        {"stored entry claiming more than it stores", false, 301},
    };
    for (const auto& c : cases) {
        Bytes archive = buildArchive({{"big.bin", content, c.deflate}});
        patchDeclaredSize(archive, c.declared);
        // Limits far above the claims: the check against the archive's content refuses them.
        ZipReader reader(ZipLimits{20000, 1ull << 40, 1ull << 40});
        ZipError error = reader.openBytes(archive);
        EXPECT_EQ(error.code(), ZipError::Code::CORRUPT) << c.what << ": " << error.text();
        EXPECT_FALSE(reader.isOpen()) << c.what;
    }
}

TEST(ZipHostile, ReadsNoMoreThanTheDeclaredSize)
{
    // A deflate stream that expands beyond what its headers declare.
    Bytes archive = buildArchive({{"bomb.bin", bytesOf(std::string(200000, 'b')), true}});
    patchDeclaredSize(archive, 1000);

    ZipReader reader;
    ASSERT_TRUE(reader.openBytes(archive).ok());
    auto result = reader.entryBytes(0);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error().code(), ZipError::Code::CORRUPT) << result.error().text();
}

TEST(ZipHostile, AppliesEntryCountAndSizeLimits)
{
    std::vector<FixtureEntry> many;
    for (int i = 0; i < 12; ++i)
        many.push_back({"e" + std::to_string(i), bytesOf(std::string(1000, 'a' + i)), true});
    const Bytes archive = buildArchive(many);

    struct Case {
        const char* what;
        ZipLimits limits;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"within every limit", {12, 1000, 12000}, true},
        {"too many entries", {11, 1000, 12000}, false},
        {"one entry too large", {100, 999, 1u << 20}, false},
        {"too much in total", {100, 1000, 11999}, false},
    };
    for (const auto& c : cases) {
        ZipReader reader(c.limits);
        ZipError error = reader.openBytes(archive);
        if (c.opens) {
            EXPECT_TRUE(error.ok()) << c.what << ": " << error.text();
            EXPECT_EQ(reader.entryCount(), 12u);
        } else {
            EXPECT_EQ(error.code(), ZipError::Code::LIMIT_EXCEEDED) << c.what << ": " << error.text();
            EXPECT_FALSE(reader.isOpen()) << c.what;
        }
    }

    // Default limits refuse a declared size that the compressed data could hold but is too large.
    Bytes huge = buildArchive({{"zeros.bin", Bytes(400000, 0), true}});
    patchDeclaredSize(huge, 300u << 20);
    ZipReader reader;
    EXPECT_EQ(reader.openBytes(huge).code(), ZipError::Code::LIMIT_EXCEEDED);
}
