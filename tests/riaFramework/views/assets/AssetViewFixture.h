/*
 * Builds pictures and zipped movies in memory and runs asset tests against a local server with
 * their own logger, resource manager and asset manager. The helpers produce bytes or display
 * objects; serve() publishes such bytes at a path and registers the URL, so a loader can find them
 * by name through the manager that SetUp installs. SetUp replaces the process-wide instances and
 * TearDown drops them again, so a later test does not start with these objects.
 */
#pragma once

#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetManager.h"
#include "platform/codecs/Bytes.h"
#include "platform/display/BitmapData.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "platform/media/MovieClip.h"
#include "platform/media/MovieDecoder.h"
#include "platform/resources/ResourceManager.h"
#include "platform/runtime/Services.h"
#include "platform/zip/ZipWriter.h"

#include "kernel/support/RegistryScope.h"
#include "support/server/LoopbackTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace assetviews {

// Copies by iterator range, not as a C string, so the zero bytes inside PNG and zip data survive.
inline std::string toText(const platform::codecs::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

inline platform::codecs::Bytes pngBytes(int width, int height, uint32_t argb)
{
    return platform::display::BitmapData::create(width, height, true, argb)->encodePNG();
}

// A picture of two halves side by side, left then right.
inline std::shared_ptr<platform::display::BitmapData> halves(int width, int height, uint32_t left, uint32_t right)
{
    // The whole area gets the left colour first and the right half is painted over it: 40 wide
    // gives a rectangle from x 20, 20 wide.
    auto data = platform::display::BitmapData::create(width, height, true, left);
    data->fillRect({width / 2.0, 0, width / 2.0, double(height)}, right);
    return data;
}

// A movie file: the manifest and the entries it names.
inline std::string movieFile(const std::string& manifest,
    const std::vector<std::pair<std::string, platform::codecs::Bytes>>& entries = {})
{
    platform::zip::ZipWriter writer;
    writer.addEntry("movie.json", manifest);
    for (const auto& [name, bytes] : entries)
        writer.addEntry(name, bytes);
    return toText(writer.toBytes().value());
}

// Ten frames of one colour each, labelled in pairs by the given names (A on 1-2, B on 3-4, ...).
inline platform::media::MovieClipPtr tenFrameMovie(const std::vector<std::string>& labels, int width = 40, int height = 30)
{
    std::vector<platform::media::MovieClip::Picture> frames;
    // Only the red byte changes, from 0x10 in frame 1 to 0xA0 in frame 10, so one pixel tells
    // which frame is showing.
    for (int i = 0; i < 10; ++i)
        frames.push_back(platform::display::BitmapData::create(width, height, true, 0xFF000000u | (0x100000u * (i + 1))));
    auto movie = std::make_shared<platform::media::MovieClip>(frames);
    std::vector<platform::media::MovieClip::FrameLabel> named;
    // Label i starts at frame 2i + 1, giving 1, 3, 5, 7, 9. Five names fill the ten frames; a
    // sixth would land on frame 11.
    for (std::size_t i = 0; i < labels.size(); ++i)
        named.push_back({labels[i], int(i) * 2 + 1});
    movie->setFirstSceneLabels(named);
    return movie;
}

class LogLines : public platform::logging::ILogTarget {
public:
    std::vector<std::string> lines;
    void logEvent(const platform::logging::LogEvent& event) override { lines.push_back(event.formattedMessage()); }
    std::vector<std::string> containing(const std::string& part) const
    {
        std::vector<std::string> out;
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos)
                out.push_back(line);
        return out;
    }
};

// A fresh asset manager installed as the instance, against the loopback server, with the shipped
// bundles (the not-available pictures), the movie and picture decoder and a record of the log.
class AssetViewTest : public nettest::LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        auto& logger = foundation::utils::logging::CustomLogger::getInstance();
        logger.setLogLevel(foundation::utils::logging::CustomLogger::DEBUG);
        logger.addTarget(log);
        platform::resources::ResourceManager::setInstance(nullptr);
        // Four levels up from this header's folder is the root that holds resources;
        // lexically_normal folds the ".." parts as text, without looking at the disk.
        const auto bundles = std::filesystem::path(__FILE__).parent_path() / "../../../../resources/locale";
        ASSERT_TRUE(platform::resources::ResourceManager::getInstance().loadBundles(bundles.lexically_normal().string()));
        manager = std::make_shared<kernel::assets::AssetManager>();
        kernel::assets::AssetManager::setInstance(manager);
    }

    void TearDown() override
    {
        manager->clearAllAssets();
        kernel::assets::AssetManager::setInstance(nullptr);
        manager.reset();
        // A static flag outlives the manager object, so it is reset by hand or a test that sets it
        // would affect the next.
        kernel::assets::AssetManager::VISTREL_GIF_HACK = false;
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        platform::resources::ResourceManager::setInstance(nullptr);
        LoopbackTest::TearDown();
    }

    // Serves the body at the path and registers it under the name.
    void serve(const std::string& name, const std::string& path, const std::string& body,
        const std::string& contentType = "application/octet-stream", int status = 200)
    {
        server().answer("GET", path, test::Response::text(status, body, contentType));
        manager->addAssetWithParams(name, server().url(path), "content_image");
    }

    // Also switches the manager to unavailable images for the rest of the test, so call it before
    // the loads that should show one. The returned pointer lets tests compare by identity.
    std::shared_ptr<platform::display::BitmapData> notAvailable()
    {
        manager->setUseUnavailableImages(true);
        return manager->imageNotAvailable();
    }

    test::RegistryScope registry;
    // Constructed with the fixture, so the decoder is there before SetUp runs and stays until
    // after TearDown.
    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::media::MovieDecoder>()};
    std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
    std::shared_ptr<kernel::assets::AssetManager> manager;
};

}  // namespace assetviews
