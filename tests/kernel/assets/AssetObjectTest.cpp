/*
 * Checks how an asset record turns a given address into its href and how the manager registers
 * such records. The rules read class-wide settings, namely the host name, the switch for adding it
 * and the proxy hook, and they are applied while a record is being constructed. Each test
 * therefore changes the settings before it builds a record and puts them back through a scope
 * object. The manager test works on a table shared by all managers, so it starts with a new
 * instance and removes it at the end.
 */
#include "foundation/utils/BasicEvent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/assets/AssetObject.h"
#include "kernel/assets/ProxyManager.h"

#include <gtest/gtest.h>

using kernel::assets::AssetManager;
using kernel::assets::AssetObject;
using kernel::assets::ProxyManager;

namespace {

// Restores the class-wide URL settings after a test.
struct UrlSettingsScope {
    // These initializers copy the settings when the scope object is created, so it has to be
    // declared before a test changes them.
    std::string host = AssetObject::hostName;
    bool add = AssetObject::ADD_HOST_NAME;
    std::shared_ptr<ProxyManager> proxy = ProxyManager::instance();
    // Runs on every way out of the test, including the early return of a failed ASSERT.
    ~UrlSettingsScope()
    {
        AssetObject::hostName = host;
        AssetObject::ADD_HOST_NAME = add;
        ProxyManager::setInstance(proxy);
    }
};

// Notes what the hook was given and returns the address unchanged, so the href still shows the
// effect of the other rules alone.
class RecordingProxy : public ProxyManager {
public:
    std::string seenUrl;
    std::string seenName;
    std::string updateUrl(const std::string& url, const std::string& logicalName) override
    {
        seenUrl = url;
        seenName = logicalName;
        return url;
    }
};

}  // namespace

TEST(AssetObject, UrlRules)
{
    UrlSettingsScope scope;
    struct Case {
        const char* host;
        bool addHost;
        const char* url;
        const char* href;
    };
    const Case cases[] = {
        {"http://cs", true, "/media/a.flv", "http://cs/media/a.flv"},
        {"http://cs", true, "https://cdn/a.flv", "https://cdn/a.flv"},
        {"http://cs", true, "/x/http://cs/a", "x/http://cs/a"},  // the first character goes wherever "/http://" stands
        {"http://cs", true, "servlet/content?id=4", "http://cs/file/cil/clip/media"},
        {"http://cs", true, "/http://other/a.png", "http://other/a.png"},
        {"", true, "/media/a.flv", "/media/a.flv"},
        {"http://cs", false, "/media/a.flv", "/media/a.flv"},
        {"http://cs", true, "null", ""},
        {"http://cs", true, "", ""},
    };
    for (const auto& c : cases) {
        // Set before the record is built, because the constructor applies the rules.
        AssetObject::hostName = c.host;
        AssetObject::ADD_HOST_NAME = c.addHost;
        AssetObject asset("clip", c.url, "content_video");
        EXPECT_EQ(asset.href(), c.href) << c.url << " with host " << c.host;
        EXPECT_EQ(asset.contentType(), "content_video");
        EXPECT_EQ(asset.status(), AssetObject::STATUS_ADDED);
    }
}

TEST(AssetObject, TheLogicalNameStaysOnePathSegmentOfTheMediaAddress)
{
    UrlSettingsScope scope;
    AssetObject::hostName = "http://cs";
    AssetObject::ADD_HOST_NAME = true;
    // Characters that would end the path segment are escaped: a slash becomes %2F, a question mark
    // %3F, a hash %23, and a percent sign %25, so "50%" becomes "50%25". Dots and the equals sign
    // stay. An unescaped slash would add segments, and a question mark would begin a query.
    const std::pair<const char*, const char*> cases[] = {
        {"clip", "http://cs/file/cil/clip/media"},
        {"../../admin?x=1#top", "http://cs/file/cil/..%2F..%2Fadmin%3Fx=1%23top/media"},
        {"50%", "http://cs/file/cil/50%25/media"},
    };
    for (const auto& [name, href] : cases)
        EXPECT_EQ(AssetObject(name, "servlet/content?id=4", "content_video").href(), href) << name;
}

TEST(AssetObject, ProxyHookSeesTheUrlWithoutTheLeadingSlashAndDirectHrefBypassesRules)
{
    UrlSettingsScope scope;
    auto proxy = std::make_shared<RecordingProxy>();
    ProxyManager::setInstance(proxy);
    AssetObject::hostName = "http://cs";
    AssetObject asset("pic", "/http://cdn/p.png", "content_image");
    // The hook has run before href() is first called, so the work is done in the constructor.
    EXPECT_EQ(proxy->seenUrl, "http://cdn/p.png");
    EXPECT_EQ(proxy->seenName, "pic");
    EXPECT_EQ(asset.href(), "http://cdn/p.png");

    // Emptied first, so that an empty value after setHref proves that the hook was not called
    // again.
    proxy->seenUrl.clear();
    asset.setHref("relative/p.png");
    EXPECT_EQ(asset.href(), "relative/p.png");
    EXPECT_TRUE(proxy->seenUrl.empty());

    int loaded = 0;
    std::string detailName;
    auto listener = asset.addEventListener("onLoaded", [&](platform::core::Event& event) {
        ++loaded;
        detailName = static_cast<foundation::utils::BasicEvent&>(event).detail().asObject().get("logicalName").asString();
    });
    asset.setIsLoaded(true);
    asset.setIsLoaded(false);
    // Of the two calls only the change to true raises the event; going back to false is silent.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(detailName, "pic");
    asset.removeEventListener("onLoaded", listener);
}

TEST(AssetManager, RegistersOnceAndUpdatesTheAddressOfAKnownAsset)
{
    UrlSettingsScope scope;
    AssetObject::hostName = "";
    AssetManager::setInstance(std::make_shared<AssetManager>());
    // The reference points to the installed instance, so setInstance(nullptr) has to stay the last
    // step.
    auto& manager = AssetManager::getInstance();

    manager.addAssetWithParams("clip", "null", "content_sound");
    auto asset = manager.getAssetFromCache("clip");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->href(), "");
    // A record without a usable address is still registered and counts as unloaded.
    EXPECT_EQ(manager.unloadedAssets(), 1);

    // A new record takes the decoded address; a known one the address as given.
    manager.addAssetWithParams("other", "http://h/a%20b.mp3", "content_sound");
    EXPECT_EQ(manager.getAssetFromCache("other")->href(), "http://h/a b.mp3");
    manager.addAssetWithParams("clip", "http://h/c%20d.mp3", "content_video");
    EXPECT_EQ(asset->href(), "http://h/c%20d.mp3");
    // A repeated registration updates the address alone: the type stays content_sound although
    // content_video was passed.
    EXPECT_EQ(asset->contentType(), "content_sound");
    manager.addAssetWithParams("clip", "", "content_sound");
    // An empty address does not wipe out the known one.
    EXPECT_EQ(asset->href(), "http://h/c%20d.mp3");
    EXPECT_EQ(manager.unloadedAssets(), 2);

    // A ready record under a known name changes nothing.
    manager.addAsset(std::make_shared<AssetObject>("clip", "http://elsewhere", "content_image"));
    EXPECT_EQ(manager.getAssetFromCache("clip"), asset);
    // hasAssetInCache asks whether the content is loaded, not whether the name is registered, so
    // it turns true only after setIsLoaded(true).
    EXPECT_FALSE(manager.hasAssetInCache("clip"));
    asset->setIsLoaded(true);
    EXPECT_TRUE(manager.hasAssetInCache("clip"));

    manager.removeAssetFromCache("clip");
    EXPECT_EQ(manager.getAssetFromCache("clip"), nullptr);

    // A new manager forgets the shared table and announces the stop.
    auto fresh = std::make_shared<AssetManager>();
    EXPECT_EQ(manager.getAssetFromCache("other"), nullptr);
    int stopped = 0;
    auto listener = fresh->addEventListener("assetsLoadingStopped", [&](auto&) { ++stopped; });
    fresh->clearAllAssets();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(fresh->unloadedAssets(), 0);
    fresh->removeEventListener("assetsLoadingStopped", listener);
    AssetManager::setInstance(nullptr);
}
