/*
 * Checks how MobileThemesManager stores the themes package in "themesClipart" and when it reads
 * that copy instead of asking the network. The tests call load(), which runs an import to its done
 * or failed event, and then compare the folder, the request count and the group titles. restart()
 * stands for a new start of the application: catalogue and content registry are replaced, while
 * storage and server stay. A copy that cannot be imported makes its own load fail, and the
 * recovery comes with the load after it.
 */
#include "projects/mediaCache/MediaCacheFixture.h"

#include "applications/cinefold/managers/ImageManager.h"
#include "fixtures/ThemesPackage.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/integration/StructureImportEvent.h"
#include "kernel/support/RegistryScope.h"
#include "platform/core/EventTypes.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/runtime/Services.h"
#include "platform/zip/ZipWriter.h"
#include "projects/cinefoldMobile/managers/MobileAssetManager.h"
#include "projects/cinefoldMobile/managers/MobileThemesManager.h"

using applications::cinefold::managers::ImageManager;
using applications::cinefold::managers::ThemesManager;
using fixtures::ThemesPackage;
using kernel::integration::StructureImportEvent;
using projects::cinefoldMobile::managers::MobileAssetManager;
using projects::cinefoldMobile::managers::MobileThemesManager;

namespace {

const std::string PACKAGE_PATH = "/staticzip/20120711/themes_2012_07_11.zip";
// Has to equal the last part of the path above, because the catalogue takes the name of its copy
// from the address.
const std::string PACKAGE_FILE = "themes_2012_07_11.zip";

// An archive of the given text entries.
std::string archiveOf(const std::vector<std::pair<std::string, std::string>>& entries)
{
    platform::zip::ZipWriter writer;
    for (const auto& [name, text] : entries)
        EXPECT_TRUE(writer.addEntry(name, text).ok());
    auto bytes = writer.toBytes();
    // EXPECT and not ASSERT: a fatal assertion returns without a value and does not compile in a
    // function that returns a string.
    EXPECT_TRUE(bytes.ok());
    return std::string(bytes.value().begin(), bytes.value().end());
}

// A well-formed archive with nothing in it, so that a test can tell "opens but is empty" from
// "does not open".
std::string emptyArchive()
{
    return archiveOf({});
}

class MobileThemesManagerTest : public cachetest::MediaCacheTest {
protected:
    void SetUp() override
    {
        MediaCacheTest::SetUp();
        // Gives the process its own plain asset manager, with which the overlay test compares the
        // one inside the catalogue.
        kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());
        ImageManager::setInstance(nullptr);
        // The folder is not created here, since the first-run test expects the catalogue to do it.
        folder = storage.path() / "themesClipart";

        auto bitmap = platform::display::BitmapData::create(16, 9, true, 0xFFCC2200);
        auto png = bitmap->encodePNG();
        overlay = std::string(png.begin(), png.end());
        server().answer("GET", "/cdn/ovl/a.png", test::Response::text(200, overlay, "image/png"));

        // Built at run time because it contains the address of the running server. It holds two
        // groups: "Warm" with theme 7, made of a colour and the overlay, and "Cool" with theme 8,
        // a colour alone. The overlay test relies on the first theme of the first group having the
        // picture.
        ThemesPackage p;
        p.picture("RA", "ovl_a", server().url("/cdn/ovl/a.png"), 160, 90);
        p.setGroups({ThemesPackage::node("Warm", {ThemesPackage::node("7", {ThemesPackage::colour("5"),
                                                      ThemesPackage::part("a", "RA")})}),
            ThemesPackage::node("Cool", {ThemesPackage::node("8", {ThemesPackage::colour("-5")})})});
        package = p.zip();
        servePackage(package);
        restart();
    }

    void TearDown() override
    {
        themes.reset();
        ImageManager::setInstance(nullptr);
        kernel::assets::AssetManager::getInstance().clearAllAssets();
        kernel::assets::AssetManager::setInstance(nullptr);
        MediaCacheTest::TearDown();
    }

    void servePackage(const std::string& bytes)
    {
        server().answer("GET", PACKAGE_PATH, test::Response::text(200, bytes, "application/zip"));
    }

    // A new catalogue over the same storage and an empty content registry, as at the next start.
    void restart()
    {
        // The assets are cleared while the catalogue still holds its asset manager. On the call
        // from SetUp() there is no catalogue yet and the step is skipped.
        if (themes)
            if (auto* cached = dynamic_cast<MobileAssetManager*>(themesAssetManager()))
                cached->clearAllAssets();
        themes.reset();
        // Ends the old scope before the next one begins; a direct assignment would construct the
        // second while the first was still alive.
        registry.reset();
        registry = std::make_unique<test::RegistryScope>();
        themes = ThemesManager::make<MobileThemesManager>();
    }

    // Returns a pointer that owns nothing. It belongs to the current catalogue, so it has to be
    // fetched again after restart().
    kernel::assets::AssetManager* themesAssetManager() const { return themes->imageManager()->assetManager().get(); }

    // Loads the package through the catalogue; the import's event type.
    std::string load(const std::string& url)
    {
        std::string result;
        // Both end events write their type into the same string, so the caller sees which one
        // came. An empty result means that neither arrived before the time-out.
        auto done = themes->addEventListener(
            StructureImportEvent::IMPORT_DONE, [&result](platform::core::Event& e) { result = e.type(); });
        auto failed = themes->addEventListener(
            StructureImportEvent::IMPORT_FAILED, [&result](platform::core::Event& e) { result = e.type(); });
        themes->loadThemesClipart(url);
        runUntil([&result] { return !result.empty(); });
        // Both listeners refer to the local result and have to go before it does.
        themes->removeEventListener(StructureImportEvent::IMPORT_DONE, done);
        themes->removeEventListener(StructureImportEvent::IMPORT_FAILED, failed);
        return result;
    }
    std::string load() { return load(server().url(PACKAGE_PATH)); }

    std::vector<std::string> groupTitles() const
    {
        std::vector<std::string> titles;
        for (const auto& group : themes->themes())
            titles.push_back(group->title());
        return titles;
    }

    std::string cached() const { return filetest::readFile((folder / PACKAGE_FILE).string()); }

    std::unique_ptr<test::RegistryScope> registry;
    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::display::PictureDecoder>()};
    std::filesystem::path folder;
    std::string overlay;
    std::string package;
    std::shared_ptr<MobileThemesManager> themes;
};

// In the order of the package; the comparisons with the titles depend on it.
const std::vector<std::string> GROUPS = {"Warm", "Cool"};

}  // namespace

TEST(MobileThemesManagerNames, ThePackageFileIsTheLastPartOfTheURLWithAnExtension)
{
    // The name is what follows the last slash or backslash, and it needs a dot with an extension
    // behind it: "themes.z_1" passes, "themes." does not. A query is not cut off, so
    // "themes.zip?v=2" gives no name, and neither does "..". An empty name means that the load
    // uses no copy.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"http://cdn/staticzip/20120711/themes_2012_07_11.zip", "themes_2012_07_11.zip"},
        {"C:\\packages\\themes.z_1", "themes.z_1"},
        {"themes.zip", "themes.zip"},
        {"http://cdn/staticzip/themes", ""},
        {"http://cdn/staticzip/themes.", ""},
        {"http://cdn/themes.zip?v=2", ""},
        {"http://cdn/themes.zip/", ""},
        {"http://cdn/..", ""},
    };
    for (const auto& [url, name] : cases)
        EXPECT_EQ(MobileThemesManager::fileNameOf(url), name) << url;
}

TEST_F(MobileThemesManagerTest, TheFirstRunStoresThePackageAndTheNextReadsItWithoutARequest)
{
    // Building the catalogue does not create the folder; it appears with a load.
    EXPECT_FALSE(std::filesystem::exists(folder));
    ASSERT_EQ(load(), "importDone");
    EXPECT_EQ(groupTitles(), GROUPS);
    EXPECT_EQ(themes->cachedThemesClipartName(), PACKAGE_FILE);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{PACKAGE_FILE});
    EXPECT_TRUE(cached() == package);
    EXPECT_EQ(requestsFor(PACKAGE_PATH), 1u);

    restart();
    ASSERT_EQ(load(), "importDone");
    EXPECT_EQ(groupTitles(), GROUPS);
    // The registry was emptied by the restart, so the groups come from a second import. The
    // unchanged count shows that it read the copy.
    EXPECT_EQ(requestsFor(PACKAGE_PATH), 1u);
    EXPECT_TRUE(cached() == package);
}

// The catalogue's overlays go through an asset manager of its own that keeps copies in "proxyFiles":
// the first show streams the overlay and stores it, the next start shows it from the copy.
TEST_F(MobileThemesManagerTest, ThemeOverlaysAreCachedByTheCataloguesOwnAssetManager)
{
    EXPECT_NE(themesAssetManager(), &kernel::assets::AssetManager::getInstance());
    ASSERT_NE(dynamic_cast<MobileAssetManager*>(themesAssetManager()), nullptr);
    const auto proxyFiles = storage.path() / "proxyFiles";

    auto show = [&] {
        int completed = 0;
        auto listener = themes->addEventListener(platform::core::EventTypes::COMPLETE, [&](auto&) { ++completed; });
        // The listener is attached before the theme is set, so a completion that happens during
        // this call is counted as well.
        themes->setCurrentTheme(themes->themes().front()->themes().front());
        runUntil([&] { return completed == 1; });
        themes->removeEventListener(platform::core::EventTypes::COMPLETE, listener);
    };
    ASSERT_EQ(load(), "importDone");
    show();
    // Usable until restart(), which replaces the catalogue together with its asset manager.
    auto* cache = dynamic_cast<MobileAssetManager*>(themesAssetManager());
    // COMPLETE says that the overlay is shown, not that it is stored. The background download has
    // to end before the folder is examined and the catalogue replaced.
    runUntil([&] { return !cache->downloadManager()->isActive(); });
    const std::string copy = cache->getDownloadName("ovl_a");
    EXPECT_EQ(namesIn(proxyFiles), std::vector<std::string>{copy});
    EXPECT_TRUE(filetest::readFile((proxyFiles / copy).string()) == overlay);
    const std::size_t overlayRequests = requestsFor("/cdn/ovl/a.png");
    // How many requests the first show needs is left open. What matters is that the number does
    // not grow after the restart.
    EXPECT_GE(overlayRequests, 1u);

    restart();
    ASSERT_EQ(load(), "importDone");
    show();
    EXPECT_EQ(requestsFor("/cdn/ovl/a.png"), overlayRequests);
    EXPECT_EQ(requestsFor(PACKAGE_PATH), 1u);
}

// A stored copy that cannot be imported is deleted, so the next load downloads and stores it again.
TEST_F(MobileThemesManagerTest, ACopyThatFailsToImportIsDeletedAndDownloadedAgain)
{
    struct Case {
        const char* what;
        std::string content;
    };
    // The cases fail at different depths: no bytes, bytes that are no archive, an archive without
    // its end, and a readable one with nothing inside. A zip keeps its directory at the end, so
    // half of the package lacks it.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"corrupt", "this is no zip archive"},
        {"cut short", package.substr(0, package.size() / 2)},
        {"without entries", emptyArchive()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed in the first round, where no load has made the folder yet; later it exists and
        // the call does nothing.
        std::filesystem::create_directories(folder);
        filetest::writeFile((folder / PACKAGE_FILE).string(), c.content);
        restart();
        // The server's count runs on through the rounds, so each round measures from its own
        // starting value.
        const std::size_t before = requestsFor(PACKAGE_PATH);

        // A bad copy makes this load fail without turning to the network: the count stays the
        // same, and the copy is gone afterwards.
        EXPECT_EQ(load(), "importFailed");
        EXPECT_EQ(requestsFor(PACKAGE_PATH), before);
        EXPECT_TRUE(namesIn(folder).empty());
        EXPECT_FALSE(log->containing("The cached themes package could not be imported and is removed").empty());

        restart();
        EXPECT_EQ(load(), "importDone");
        EXPECT_EQ(groupTitles(), GROUPS);
        // Exactly one more request: the folder was empty, so the package was fetched once and
        // stored again.
        EXPECT_EQ(requestsFor(PACKAGE_PATH), before + 1);
        EXPECT_TRUE(cached() == package);
    }
}

// Downloads that end without a package leave no copy behind, and a stored archive that does not import
// is removed; the next load asks the network again.
TEST_F(MobileThemesManagerTest, AFailedDownloadStoresNothing)
{
    test::Response cut = test::Response::text(200, package, "application/zip");
    // Half of the package arrives under status 200, so the status alone would not show the
    // failure.
    cut.dropAfterBodyBytes = package.size() / 2;
    struct Case {
        const char* what;
        test::Response response;
    };
    // The first two cases fail during the transfer. The other three arrive complete with status
    // 200 and fail at the import, yet they must leave the folder just as empty.
    const std::vector<Case> cases = {
        {"not found", test::Response::notFound()},
        {"cut transfer", cut},
        {"archive without entries", test::Response::text(200, emptyArchive(), "application/zip")},
        {"archive without a manifest", test::Response::text(200, archiveOf({{"readme.txt", "no manifest"}}), "application/zip")},
        {"no archive", test::Response::text(200, "<html>busy</html>", "text/html")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server().answer("GET", PACKAGE_PATH, c.response);
        restart();
        EXPECT_EQ(load(), "importFailed");
        // The folder itself is made by the failing load and stays; only its contents are checked
        // to be gone.
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_TRUE(namesIn(folder).empty());
    }
    servePackage(package);
    restart();
    const std::size_t before = requestsFor(PACKAGE_PATH);
    EXPECT_EQ(load(), "importDone");
    EXPECT_EQ(requestsFor(PACKAGE_PATH), before + 1);
    EXPECT_TRUE(cached() == package);
}

// A load whose file name differs from the stored copy's replaces the copy; only the first entry of the
// folder is looked at.
TEST_F(MobileThemesManagerTest, AnotherFileNameReplacesTheFirstEntryOfTheFolder)
{
    std::filesystem::create_directories(folder);
    // The older copy holds the very bytes the server sends, so its name is the only thing that can
    // rule it out.
    filetest::writeFile((folder / "themes_2011_01_01.zip").string(), package);
    ASSERT_EQ(load(), "importDone");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{PACKAGE_FILE});
    EXPECT_EQ(requestsFor(PACKAGE_PATH), 1u);

    // The first entry goes; the matching second one makes the load a plain one from the network,
    // which leaves that copy as it was.
    filetest::writeFile((folder / "a_stray.zip").string(), "stray");
    filetest::writeFile((folder / PACKAGE_FILE).string(), package);
    restart();
    ASSERT_EQ(load(), "importDone");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{PACKAGE_FILE});
    // The second request belongs to this load: although a matching copy was there, it was not
    // read, because the entry looked at had another name.
    EXPECT_EQ(requestsFor(PACKAGE_PATH), 2u);

    // A URL without a file name uses no copy at all.
    server().answer("GET", "/staticzip/themes", test::Response::text(200, package, "application/zip"));
    restart();
    ASSERT_EQ(load(server().url("/staticzip/themes")), "importDone");
    // The import succeeds, but nothing new is stored, and the copy from the earlier load stays
    // where it is.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{PACKAGE_FILE});
    EXPECT_EQ(requestsFor("/staticzip/themes"), 1u);
}
