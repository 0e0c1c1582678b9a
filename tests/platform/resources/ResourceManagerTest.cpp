#include "platform/display/BitmapData.h"
#include "platform/resources/ResourceBundle.h"
#include "platform/resources/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::core::Variant;
using platform::resources::ResourceBundle;
using platform::resources::ResourceManager;

namespace {

std::string localeRoot()
{
    return (std::filesystem::path(__FILE__).parent_path() / "../../../resources/test/locale").lexically_normal().string();
}

class ResourceManagerFiles : public testing::Test {
protected:
    void SetUp() override
    {
        auto loaded = manager.loadBundles(localeRoot());
        ASSERT_TRUE(loaded) << loaded.error();
        failures = loaded.value();
    }

    ResourceManager manager;
    std::vector<std::string> failures;
};

}  // namespace

TEST(ResourceBundleParse, ReadsKeysValuesCommentsAndEscapes)
{
    const auto content = ResourceBundle::parse(
        "# comment\n"
        "! another comment\n"
        "\n"
        "  plain = value with = sign  \r\n"
        "colon: yes\n"
        "esc=a\\nb\\tc\\\\d\\=e\\u00e6\\ud83d\\ude00\n"
        "cont=one \\\n"
        "     two\n"
        "empty=\n"
        "twice=first\n"
        "twice=second\n"
        "last=no line feed");
    const std::map<std::string, std::string> expected{
        {"plain", "value with = sign  "},
        {"colon", "yes"},
        {"esc", "a\nb\tc\\d=e\xC3\xA6\xF0\x9F\x98\x80"},
        {"cont", "one two"},
        {"empty", ""},
        {"twice", "second"},
        {"last", "no line feed"},
    };
    EXPECT_EQ(content, expected);
}

TEST_F(ResourceManagerFiles, LoadsEveryLocaleFolderAndReportsUnreadableFiles)
{
    EXPECT_EQ(manager.getLocales(), (std::vector<std::string>{"en_US", "no_NO"}));
    ASSERT_EQ(failures.size(), 1u);  // de_DE/Kernel.properties is not UTF-8
    EXPECT_NE(failures[0].find("Error #3001: "), std::string::npos);
    EXPECT_NE(failures[0].find("de_DE"), std::string::npos);
    ASSERT_TRUE(manager.getResourceBundle("no_NO", "CommonAssets"));
    EXPECT_FALSE(manager.getResourceBundle("de_DE", "Kernel"));
}

TEST_F(ResourceManagerFiles, LooksUpInOneLocaleOrAlongTheChain)
{
    manager.setLocaleChain({"en_US", "no_NO"});
    EXPECT_EQ(manager.getString("Kernel", "greeting", {Variant("Ann")}), "Hello, Ann!");
    EXPECT_EQ(manager.getString("Kernel", "norwegianOnly"), "Bare norsk: blåbær");  // second locale of the chain
    EXPECT_EQ(manager.getString("Kernel", "greeting", {Variant("Ann")}, "no_NO"), "Hei, Ann!");
    EXPECT_EQ(manager.getString("Kernel", "onlyHere", {}, "no_NO"), std::nullopt);  // that locale only

    manager.setLocaleChain({"no_NO"});
    EXPECT_EQ(manager.getString("Kernel", "greeting", {Variant("Ann")}), "Hei, Ann!");
    EXPECT_EQ(manager.getString("Kernel", "onlyHere"), std::nullopt);

    manager.setLocaleChain({});
    EXPECT_EQ(manager.getString("Kernel", "greeting"), std::nullopt);
}

TEST_F(ResourceManagerFiles, FillsPlaceholdersAndKeepsThoseWithoutParameters)
{
    manager.setLocaleChain({"en_US"});
    EXPECT_EQ(manager.getString("Kernel", "twoParameters", {Variant(3), Variant(7)}), "7 of 3 files");
    EXPECT_EQ(manager.getString("Kernel", "twoParameters", {Variant(3)}), "{1} of 3 files");
    EXPECT_EQ(manager.getString("Kernel", "twoParameters"), "{1} of {0} files");
    EXPECT_EQ(manager.getString("Kernel", "escaped"), "Line one\nLine two\tand a \xC3\xA6 and a backslash \\");
    EXPECT_EQ(manager.getString("Kernel", "continued"), "first part second part");
}

TEST_F(ResourceManagerFiles, AnswersNothingForAMissingBundleOrKey)
{
    manager.setLocaleChain({"en_US", "no_NO"});
    EXPECT_EQ(manager.getString("NoSuchBundle", "greeting"), std::nullopt);
    EXPECT_EQ(manager.getString("Kernel", "noSuchKey"), std::nullopt);
    EXPECT_EQ(manager.getString("Kernel", "greeting", {}, "fr_FR"), std::nullopt);
    EXPECT_EQ(manager.getPicture("CommonAssets", "noSuchKey", "no_NO"), nullptr);
}

TEST_F(ResourceManagerFiles, HandsOutBundlePicturesAsBitmapData)
{
    auto picture = manager.getPicture("CommonAssets", "imgSoundThumb", "no_NO");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 4);
    EXPECT_EQ(picture->height(), 3);
    EXPECT_EQ(picture->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_NEAR(static_cast<double>(picture->getPixel32(3, 2) >> 24), 0x80, 1);
    EXPECT_EQ(picture->getPixel32(3, 2) & 0xFF, 0xFFu);
    // Decoded once and shared.
    EXPECT_EQ(manager.getPicture("CommonAssets", "imgSoundThumb", "no_NO"), picture);
    // A key that names a missing file or no picture gives none.
    EXPECT_EQ(manager.getPicture("CommonAssets", "broken", "no_NO"), nullptr);
    EXPECT_EQ(manager.getPicture("CommonAssets", "plain", "no_NO"), nullptr);
    // Not in the chain's locales.
    manager.setLocaleChain({"en_US"});
    EXPECT_EQ(manager.getPicture("CommonAssets", "imgSoundThumb"), nullptr);
}

TEST(ResourceManager, InMemoryBundlesReplaceByLocaleAndName)
{
    ResourceManager manager;
    manager.addResourceBundle(std::make_shared<ResourceBundle>("en_US", "Lumacut", std::map<std::string, std::string>{{"a", "1"}}));
    manager.addResourceBundle(std::make_shared<ResourceBundle>("en_US", "Lumacut", std::map<std::string, std::string>{{"a", "2"}}));
    EXPECT_EQ(manager.getString("Lumacut", "a", {}, "en_US"), "2");
    manager.removeResourceBundle("en_US", "Lumacut");
    EXPECT_EQ(manager.getString("Lumacut", "a", {}, "en_US"), std::nullopt);
}

TEST(ResourceManager, MissingRootFolderFails)
{
    ResourceManager manager;
    auto loaded = manager.loadBundles(localeRoot() + "/nowhere");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().find("Error #3001: "), std::string::npos);
}
