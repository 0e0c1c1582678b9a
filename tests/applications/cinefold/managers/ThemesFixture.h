/*
 * Prepares the managers and a loopback delivery network for theme tests, with helpers that make
 * pictures, serve media and import a package. A test serves its media, fills a package with bucket
 * addresses and calls importPackage; the installed proxy turns those addresses into server URLs.
 * The managers are process-wide instances, so they are replaced before each test and dropped after
 * it. The theme manager is only reset, and the next getInstance supplies the one under test.
 */
#pragma once

#include "applications/cinefold/managers/ImageManager.h"
#include "applications/cinefold/managers/MovieProxyManager.h"
#include "applications/cinefold/managers/ProxyConstants.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "applications/cinefold/managers/ThemesPackage.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/assets/ProxyManager.h"
#include "kernel/integration/StructureImportEvent.h"
#include "kernel/support/RegistryScope.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/runtime/Services.h"
#include "support/media/TestMedia.h"
#include "support/server/LoopbackTest.h"

#include <memory>
#include <string>
#include <vector>

namespace themestest {

using applications::cinefold::managers::ImageManager;
using applications::cinefold::managers::ProxyConstants;
using applications::cinefold::managers::ThemesManager;

// A PNG of width x height whose left `opaqueWidth` columns are `argb` and the rest fully transparent.
inline std::string pictureBytes(int width, int height, int opaqueWidth, uint32_t argb)
{
    // The bitmap starts clear and only x from 0 to opaqueWidth is filled: at 160 x 90 a value of
    // 80 leaves the right half transparent, and 160 leaves nothing clear.
    auto bitmap = platform::display::BitmapData::create(width, height, true, 0x00000000);
    bitmap->fillRect({0, 0, static_cast<double>(opaqueWidth), static_cast<double>(height)}, argb);
    auto png = bitmap->encodePNG();
    // Built from the iterator range because PNG data contains zero bytes, at which a C string
    // would end.
    return std::string(png.begin(), png.end());
}

// Fresh asset, image and theme managers, the media URL proxy with the delivery networks on the loopback
// server, and an empty content registry. Media point at the storage buckets, which the proxy moves to
// the server's "/cdn/images" and "/cdn/audio".
class ThemesFixture : public nettest::LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        // Copied before the statics are overwritten. TearDown relies on images being entry 0 and
        // audio entry 1.
        m_saved = {ProxyConstants::PROXY_CLOUDFRONT_IMAGES, ProxyConstants::PROXY_CLOUDFRONT_AUDIO};
        ProxyConstants::PROXY_CLOUDFRONT_IMAGES = server().url("/cdn/images");
        ProxyConstants::PROXY_CLOUDFRONT_AUDIO = server().url("/cdn/audio");
        kernel::assets::ProxyManager::setInstance(std::make_shared<applications::cinefold::managers::MovieProxyManager>());
        kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());
        ImageManager::setInstance(std::make_shared<ImageManager>());
        ThemesManager::setInstance(nullptr);
    }

    void TearDown() override
    {
        ThemesManager::setInstance(nullptr);
        ImageManager::setInstance(nullptr);
        // The cache has to be cleared while this manager is still the installed one; after the
        // next line getInstance no longer leads to it.
        kernel::assets::AssetManager::getInstance().clearAllAssets();
        kernel::assets::AssetManager::setInstance(nullptr);
        kernel::assets::ProxyManager::setInstance(nullptr);
        // This flag is static as well, so a test that turns it on must not pass it to the next.
        kernel::assets::AssetManager::VISTREL_GIF_HACK = false;
        ProxyConstants::PROXY_CLOUDFRONT_IMAGES = m_saved[0];
        ProxyConstants::PROXY_CLOUDFRONT_AUDIO = m_saved[1];
        LoopbackTest::TearDown();
    }

    // The catalogue's first theme of that id, or none.
    static applications::cinefold::data::ThemeDataPtr theme(double id)
    {
        // Comparing doubles with == works here because the ids are whole numbers small enough to
        // be held exactly.
        for (const auto& group : ThemesManager::getInstance().themes())
            for (const auto& t : group->themes())
                if (t->contentItemId() == id)
                    return t;
        return nullptr;
    }

    static std::string imageBucket(const std::string& path) { return ProxyConstants::PROXY_BUCKET_IMAGES + path; }
    static std::string audioBucket(const std::string& path) { return ProxyConstants::PROXY_BUCKET_AUDIO + path; }

    // Takes the same path as imageBucket: "/ovl/a.png" is answered at "/cdn/images/ovl/a.png",
    // which is where the proxy sends the bucket address.
    void servePicture(const std::string& path, const std::string& bytes, const std::string& type = "image/png")
    {
        server().answer("GET", "/cdn/images" + path, test::Response::text(200, bytes, type));
    }
    void serveMusic(const std::string& path)
    {
        server().answer("GET", "/cdn/audio" + path,
            test::Response::text(200, test::media::TestMedia::readFile(test::media::TestMedia::mp3Untagged()), "audio/mpeg"));
    }

    // Serves the package and has the catalogue import it; the import's event type.
    std::string importPackage(const ThemesPackage& package)
    {
        server().answer("GET", "/themes.zip", test::Response::text(200, package.zip(), "application/zip"));
        std::string result;
        // Both listeners are attached before the load starts, so neither outcome can be missed.
        auto& themes = ThemesManager::getInstance();
        auto done = themes.addEventListener(kernel::integration::StructureImportEvent::IMPORT_DONE,
            [&result](platform::core::Event& e) { result = e.type(); });
        auto failed = themes.addEventListener(kernel::integration::StructureImportEvent::IMPORT_FAILED,
            [&result](platform::core::Event& e) { result = e.type(); });
        themes.loadThemesClipart(server().url("/themes.zip"));
        runUntil([&result] { return !result.empty(); });
        // The listeners write to the local `result` by reference and the manager outlives this
        // call, so they must be removed before it returns.
        themes.removeEventListener(kernel::integration::StructureImportEvent::IMPORT_DONE, done);
        themes.removeEventListener(kernel::integration::StructureImportEvent::IMPORT_FAILED, failed);
        return result;
    }

    test::RegistryScope registry;
    // A member, so that the decoder for the served pictures is in place from before SetUp until
    // after TearDown.
    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::display::PictureDecoder>()};

private:
    std::vector<std::string> m_saved;
};

}  // namespace themestest
