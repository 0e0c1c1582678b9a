#pragma once

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/kernel/captions/PlatformResourceManager.h"
#include "platform/resources/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace test {

// The application's shipped caption bundles: `load` reads them once per suite, `use` has the caption manager
// answer from them in a locale, `reset` puts the manager back to no bundles.
struct ShippedCaptions {
    static void load()
    {
        const auto root = std::filesystem::path(__FILE__).parent_path() / "../../../resources/locale";
        auto loaded = platform::resources::ResourceManager::getInstance().loadBundles(root.lexically_normal().string());
        ASSERT_TRUE(loaded) << loaded.error();
    }
    static void use(const std::string& locale)
    {
        using foundation::kernel::captions::CaptionManager;
        CaptionManager::setResourceManager(std::make_shared<foundation::kernel::captions::PlatformResourceManager>());
        CaptionManager::setResourceBundleNames({"Kernel"});
        CaptionManager::setLocale(locale);
    }
    static void reset()
    {
        using foundation::kernel::captions::CaptionManager;
        CaptionManager::setResourceManager(nullptr);
        CaptionManager::setResourceBundleNames({});
        CaptionManager::setLocale(CaptionManager::DEFAULT_LOCALE);
    }
};

}  // namespace test
