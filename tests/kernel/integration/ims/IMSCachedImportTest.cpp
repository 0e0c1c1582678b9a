#include "kernel/integration/StructureImportEvent.h"
#include "kernel/integration/ims/IMSCachedImporter.h"
#include "kernel/integration/ims/IMSCachedManifestUnzipper.h"
#include "platform/files/TempFolder.h"

#include "kernel/integration/ims/PackageFixture.h"
#include "kernel/integration/ims/ThemesManifest.h"

#include <fstream>
#include <iterator>

using kernel::integration::StructureImportEvent;
using kernel::integration::ims::IMSCachedImporter;
using kernel::integration::ims::IMSCachedManifestUnzipper;
using kernel::integration::ims::IMSManifestUnzipper;
using platform::core::Variant;

namespace {

std::string contentOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class IMSCachedImportTest : public test::PackageFixture {
protected:
    void SetUp() override
    {
        PackageFixture::SetUp();
        package = test::zipOf({{"imsmanifest.xml", test::themesManifest(false)}, {"images/overlay.xml", "<image/>"},
            {"images/overlay.png", "png"}});
        serve("/themes.zip", package);
    }

    // Runs the unzipper of a cache file to its outcome.
    std::vector<std::string> unzip(IMSCachedManifestUnzipper& unzipper)
    {
        std::vector<std::string> events;
        std::vector<platform::core::Listener> listeners;
        for (const auto& type : {IMSManifestUnzipper::UNZIP_COMPLETED, IMSManifestUnzipper::UNZIP_FAILED})
            listeners.push_back(unzipper.addEventListener(type, [&](platform::core::Event& e) { events.push_back(e.type()); }));
        unzipper.loadAndUnzip(server.url("/themes.zip"));
        EXPECT_TRUE(clock.runUntil([&] { return !events.empty(); }, 5000));
        for (std::size_t i = 0; i < listeners.size(); ++i)
            unzipper.removeEventListener(i == 0 ? IMSManifestUnzipper::UNZIP_COMPLETED : IMSManifestUnzipper::UNZIP_FAILED,
                listeners[i]);
        return events;
    }

    filetest::TempFolder temp;
    std::string package;
};

}  // namespace

TEST_F(IMSCachedImportTest, TheUnzipperWritesTheWholeArchiveToItsFileAndStillReadsIt)
{
    const auto cache = temp.path() / "themes.zip";
    std::ofstream(cache) << "an older package";
    IMSCachedManifestUnzipper unzipper{platform::files::File(cache.string())};
    EXPECT_EQ(unzip(unzipper), std::vector<std::string>{"unzipCompleted"});
    EXPECT_EQ(contentOf(cache), package);
    EXPECT_EQ(unzipper.getResourceContent("images/overlay.xml"), Variant("<image/>"));
    EXPECT_EQ(unzipper.imsManifestContent(), test::themesManifest(false));
}

TEST_F(IMSCachedImportTest, ACacheThatCannotBeWrittenOnlyWarns)
{
    IMSCachedManifestUnzipper unzipper{platform::files::File((temp.path() / "missing" / "themes.zip").string())};
    EXPECT_EQ(unzip(unzipper), std::vector<std::string>{"unzipCompleted"});
    EXPECT_EQ(unzipper.getResourceContent("images/overlay.xml"), Variant("<image/>"));
    int warnings = 0;
    for (const auto& line : linesOf("kernel.integration.ims::IMSCachedManifestUnzipper"))
        warnings += line.find("The package could not be cached") != std::string::npos;
    EXPECT_EQ(warnings, 1);

    // Without a file nothing is written.
    IMSCachedManifestUnzipper plain{platform::files::File()};
    EXPECT_EQ(unzip(plain), std::vector<std::string>{"unzipCompleted"});
}

TEST_F(IMSCachedImportTest, TheImporterImportsThroughACachingUnzipper)
{
    const auto cache = temp.path() / "themes.zip";
    IMSCachedImporter importer{platform::files::File(cache.string())};
    std::vector<std::string> events;
    auto done = importer.addEventListener(StructureImportEvent::IMPORT_DONE, [&](platform::core::Event& e) {
        events.push_back(e.type());
    });
    auto failed = importer.addEventListener(StructureImportEvent::IMPORT_FAILED, [&](platform::core::Event& e) {
        events.push_back(e.type());
    });
    importer.loadFromUrl(server.url("/themes.zip"));
    ASSERT_TRUE(clock.runUntil([&] { return !events.empty(); }, 5000));
    EXPECT_EQ(events, std::vector<std::string>{"importDone"});
    EXPECT_TRUE(importer.getModel());
    EXPECT_EQ(contentOf(cache), package);
    importer.removeEventListener(StructureImportEvent::IMPORT_DONE, done);
    importer.removeEventListener(StructureImportEvent::IMPORT_FAILED, failed);
}

// An archive without entries cannot be imported, so it is not kept for the next start.
TEST_F(IMSCachedImportTest, AnArchiveWithoutEntriesIsNotStored)
{
    serve("/themes.zip", test::zipOf({}));
    const auto cache = temp.path() / "themes.zip";
    IMSCachedManifestUnzipper unzipper{platform::files::File(cache.string())};
    EXPECT_EQ(unzip(unzipper), std::vector<std::string>{"unzipFailed"});
    EXPECT_FALSE(std::filesystem::exists(cache));
}
