#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/kernel/captions/PlatformResourceManager.h"
#include "platform/resources/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using foundation::kernel::captions::CaptionManager;
using foundation::kernel::captions::PlatformResourceManager;

TEST(PlatformResourceManager, CaptionsComeFromTheBundleFiles)
{
    platform::resources::ResourceManager bundles;
    auto root = (std::filesystem::path(__FILE__).parent_path() / "../../../../resources/test/locale").lexically_normal();
    ASSERT_TRUE(bundles.loadBundles(root.string()).ok());

    CaptionManager::setResourceManager(std::make_shared<PlatformResourceManager>(bundles));
    CaptionManager::setLocale("en_US");
    EXPECT_EQ(CaptionManager::getCaption("greeting", "Kernel", {platform::core::Variant("Ann")}), "Hello, Ann!");
    EXPECT_EQ(CaptionManager::getCaption("nowhere", "Kernel"), "*nowhere*");
    CaptionManager::setResourceManager(nullptr);
    CaptionManager::setLocale(CaptionManager::DEFAULT_LOCALE);
}
