#pragma once

#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/assets/AssetManager.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/resources/ResourceManager.h"
#include "platform/runtime/Services.h"

#include "kernel/support/RegistryScope.h"
#include "services/rpc/RpcConnectionFixture.h"
#include "support/server/LoopbackTest.h"
#include "support/server/LoopbackServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assettest {

inline std::string pngOf(int width, int height, uint32_t colour)
{
    auto bytes = platform::display::BitmapData::create(width, height, false, colour)->encodePNG();
    return std::string(bytes.begin(), bytes.end());
}

inline std::string resourceFolder()
{
    return (std::filesystem::path(KERNEL_TEST_RESOURCES) / "locale").string();
}

// A fresh asset manager against the loopback server, with the shipped bundles, a picture decoder and
// a record of the log.
class AssetManagerTest : public nettest::LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        auto& logger = foundation::utils::logging::CustomLogger::getInstance();
        logger.setLogLevel(foundation::utils::logging::CustomLogger::DEBUG);
        logger.addTarget(log);
        platform::resources::ResourceManager::setInstance(nullptr);
        ASSERT_TRUE(platform::resources::ResourceManager::getInstance().loadBundles(resourceFolder()));
        manager = std::make_shared<kernel::assets::AssetManager>();
    }

    void TearDown() override
    {
        manager->clearAllAssets();
        manager.reset();
        kernel::assets::AssetManager::VISTREL_GIF_HACK = false;
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        platform::resources::ResourceManager::setInstance(nullptr);
        LoopbackTest::TearDown();
    }

    void settle(int ms = 200) { clock.runUntil([] { return false; }, ms); }

    // Counts the loaded events of a name and keeps the last detail.
    struct LoadedCounter {
        int count = 0;
        platform::core::Variant detail;
    };
    std::shared_ptr<LoadedCounter> countLoaded(const std::string& logicalName)
    {
        auto counter = std::make_shared<LoadedCounter>();
        manager->addEventListener(kernel::assets::AssetManager::eventLoadedName(logicalName),
            [counter](platform::core::Event& event) {
                ++counter->count;
                if (auto* basic = dynamic_cast<foundation::utils::BasicEvent*>(&event))
                    counter->detail = basic->detail();
            });
        return counter;
    }

    test::RegistryScope registry;
    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::display::PictureDecoder>()};
    std::shared_ptr<rpctest::LogRecorder> log = std::make_shared<rpctest::LogRecorder>();
    std::shared_ptr<kernel::assets::AssetManager> manager;
};

}  // namespace assettest
