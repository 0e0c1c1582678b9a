#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/runtime/UncaughtFailures.h"
#include "platform/text/FontLoader.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/FontStyle.h"
#include "platform/text/FontType.h"

#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

using platform::text::Font;
using platform::text::FontLoader;
using platform::text::FontRegistry;
using platform::text::FontStyle;
using platform::text::FontType;

namespace {

std::string shipped(const std::string& variant)
{
    return FontRegistry::DEFAULT_FONT_FOLDER + "/" + FontRegistry::SANS_FILE + "-" + variant + ".ttf";
}

std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FontFiles : public testing::Test {
protected:
    void SetUp() override
    {
        FontRegistry::instance().clear();
        folder = std::filesystem::temp_directory_path() / ("fonts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "cff");
        std::filesystem::copy_file(shipped("Bold"), folder / "Arialbold.ttf",
            std::filesystem::copy_options::overwrite_existing);
        std::ofstream(folder / "Notafont.ttf") << "plain text, no font here";
    }
    void TearDown() override
    {
        FontRegistry::instance().clear();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

}  // namespace

TEST(FontRegistry, ListsRegisteredFontsInOrderAndRefusesBadOnes)
{
    auto& registry = FontRegistry::instance();
    registry.clear();
    const auto regular = readFile(shipped("Regular"));
    const auto bold = readFile(shipped("Bold"));
    ASSERT_TRUE(registry.registerFont("Helvetica", FontStyle::BOLD, FontType::EMBEDDED_CFF, bold));
    ASSERT_TRUE(registry.registerFont("Arial", FontStyle::REGULAR, FontType::EMBEDDED, regular));
    ASSERT_TRUE(registry.registerFont("Helvetica", FontStyle::BOLD, FontType::EMBEDDED_CFF, bold));  // again
    EXPECT_EQ(registry.enumerateFonts(), (std::vector<Font>{{"Helvetica", "bold", "embeddedCFF"},
                                             {"Arial", "regular", "embedded"}}));
    const auto withDevice = registry.enumerateFonts(true);
    EXPECT_EQ(withDevice.size(), 6u);
    EXPECT_EQ(withDevice[2], (Font{"Arial", "regular", "device"}));

    EXPECT_FALSE(registry.registerFont("Arial", "heavy", FontType::EMBEDDED, regular));
    EXPECT_FALSE(registry.registerFont("Arial", FontStyle::REGULAR, FontType::DEVICE, regular));
    EXPECT_FALSE(registry.registerFont("", FontStyle::REGULAR, FontType::EMBEDDED, regular));
    EXPECT_FALSE(registry.registerFont("Arial", FontStyle::ITALIC, FontType::EMBEDDED, {1, 2, 3, 4}));
    EXPECT_EQ(registry.enumerateFonts().size(), 2u);

    const auto face = registry.embeddedFace("Helvetica", true, false, FontType::EMBEDDED_CFF);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->family, "Liberation Sans");
    EXPECT_TRUE(face->bold);
    EXPECT_FALSE(registry.embeddedFace("Helvetica", true, false, FontType::EMBEDDED));
    EXPECT_TRUE(registry.hasFont("Arial", "regular", "embedded"));
    registry.clear();
    EXPECT_TRUE(registry.enumerateFonts().empty());
}

TEST_F(FontFiles, LoadCompletesOnALaterTurnAndRegistersTheDefinition)
{
    test::ManualClock clock;
    FontLoader loader;
    int complete = 0;
    loader.addEventListener(platform::core::EventTypes::COMPLETE, [&](platform::core::Event&) { ++complete; });
    loader.load((folder / "Arialbold.ttf").string());
    EXPECT_EQ(complete, 0);  // never inside the call
    EXPECT_TRUE(loader.isLoading());
    clock.runDeferred();
    ASSERT_EQ(complete, 1);
    EXPECT_EQ(loader.definitionName(), "Arialbold");
    EXPECT_TRUE(loader.hasDefinition("Arialbold"));
    EXPECT_FALSE(loader.hasDefinition("Arialregular"));
    ASSERT_TRUE(loader.registerFont("Arial", FontStyle::BOLD, FontType::EMBEDDED));
    EXPECT_EQ(FontRegistry::instance().enumerateFonts(), (std::vector<Font>{{"Arial", "bold", "embedded"}}));
}

TEST_F(FontFiles, MissingAndUnreadableFilesFailWithAnIOError)
{
    test::ManualClock clock;
    for (const std::string& path : {(folder / "cff" / "Arialbold.ttf").string(), folder.string(),
             std::string("http://example.com/fonts/Arialbold.ttf")}) {
        FontLoader loader;
        std::string text;
        int complete = 0;
        loader.addEventListener(platform::core::EventTypes::COMPLETE, [&](platform::core::Event&) { ++complete; });
        loader.addEventListener(platform::core::EventTypes::IO_FAILURE,
            [&](platform::core::ErrorEvent& e) { text = e.text(); });
        loader.load(path);
        EXPECT_TRUE(text.empty());
        clock.runDeferred();
        EXPECT_EQ(complete, 0) << path;
        EXPECT_EQ(text.rfind("Error #3001: ", 0), 0u) << path << ": " << text;
        EXPECT_FALSE(loader.registerFont("Arial", FontStyle::BOLD, FontType::EMBEDDED));
    }
    EXPECT_TRUE(FontRegistry::instance().enumerateFonts().empty());
}

TEST_F(FontFiles, AFileWithoutAFontCompletesWithNoDefinition)
{
    test::ManualClock clock;
    FontLoader loader;
    int complete = 0;
    loader.addEventListener(platform::core::EventTypes::COMPLETE, [&](platform::core::Event&) { ++complete; });
    loader.load("file://" + (folder / "Notafont.ttf").string());
    clock.runDeferred();
    EXPECT_EQ(complete, 1);
    EXPECT_FALSE(loader.hasDefinition("Notafont"));
    EXPECT_FALSE(loader.registerFont("Notafont", FontStyle::REGULAR, FontType::EMBEDDED));
    EXPECT_TRUE(FontRegistry::instance().enumerateFonts().empty());
}

TEST_F(FontFiles, ALoadAbandonedOrOutlivedReportsNothing)
{
    test::ManualClock clock;
    int events = 0;
    {
        FontLoader loader;
        loader.addEventListener(platform::core::EventTypes::COMPLETE, [&](platform::core::Event&) { ++events; });
        loader.load((folder / "Arialbold.ttf").string());
        loader.close();
        clock.runDeferred();
        loader.load((folder / "Arialbold.ttf").string());
    }
    clock.runDeferred();  // the loader is gone
    EXPECT_EQ(events, 0);
}

// A shipped file loads on the first lookup that needs it; a missing file fails only the lookups it serves.
TEST_F(FontFiles, ShippedFontsComeFromTheFolderSetAFileAtATime)
{
    auto& registry = FontRegistry::instance();
    const auto shippedFolder = folder / "shipped";
    std::filesystem::create_directories(shippedFolder);
    for (const std::string& file : {FontRegistry::SANS_FILE, FontRegistry::SERIF_FILE, FontRegistry::MONO_FILE})
        for (const char* variant : {"-Regular", "-Bold", "-Italic", "-BoldItalic"})
            std::filesystem::copy_file(FontRegistry::DEFAULT_FONT_FOLDER + "/" + file + variant + ".ttf",
                shippedFolder / (file + variant + ".ttf"));
    registry.setDefaultFontFolder(shippedFolder.string());
    EXPECT_EQ(registry.deviceFace("Arial", false, false)->family, "Liberation Sans");
    EXPECT_FALSE(registry.defaultFontsLoaded());
    EXPECT_TRUE(registry.loadDefaultFonts());
    EXPECT_TRUE(registry.defaultFontsLoaded());
    const auto serif = registry.deviceFace("Times New Roman", false, true);
    ASSERT_TRUE(serif);
    EXPECT_EQ(serif->family, "Liberation Serif");
    EXPECT_EQ(registry.deviceFace("Courier", true, false)->family, "Liberation Mono");

    std::filesystem::remove(shippedFolder / (FontRegistry::MONO_FILE + "-BoldItalic.ttf"));
    registry.setDefaultFontFolder(folder.string());
    registry.setDefaultFontFolder(shippedFolder.string());
    EXPECT_FALSE(registry.deviceFace("Courier", true, true));
    EXPECT_EQ(registry.deviceFace("Courier", false, false)->family, "Liberation Mono");
    EXPECT_EQ(registry.deviceFace("Arial", true, true)->family, "Liberation Sans");
    EXPECT_FALSE(registry.loadDefaultFonts());

    registry.setDefaultFontFolder(FontRegistry::DEFAULT_FONT_FOLDER);
    EXPECT_TRUE(registry.loadDefaultFonts());
}

// A font registered by its file is read when text first asks for it; until then only the file's presence
// is checked.
TEST_F(FontFiles, AFontFileIsReadAtItsFirstLookup)
{
    auto& registry = FontRegistry::instance();
    const std::string file = (folder / "Arialbold.ttf").string();
    for (const char* family : {"ArialNOCFF", "HelveticaNOCFF"})
        ASSERT_TRUE(registry.registerFontFile(family, FontStyle::BOLD, FontType::EMBEDDED, file));
    ASSERT_TRUE(registry.registerFontFile("Notafont", FontStyle::REGULAR, FontType::EMBEDDED, (folder / "Notafont.ttf").string()));
    EXPECT_TRUE(registry.hasFont("ArialNOCFF", "bold", "embedded"));
    EXPECT_EQ(registry.enumerateFonts().size(), 3u);

    EXPECT_FALSE(registry.registerFontFile("Arial", FontStyle::BOLD, FontType::EMBEDDED, (folder / "none.ttf").string()));
    EXPECT_FALSE(registry.registerFontFile("Arial", FontStyle::BOLD, FontType::EMBEDDED, folder.string()));
    EXPECT_FALSE(registry.registerFontFile("Arial", "heavy", FontType::EMBEDDED, file));
    EXPECT_FALSE(registry.registerFontFile("Arial", FontStyle::BOLD, FontType::DEVICE, file));
    EXPECT_FALSE(registry.registerFontFile("", FontStyle::BOLD, FontType::EMBEDDED, file));
    EXPECT_EQ(registry.enumerateFonts().size(), 3u);

    // What the file holds when the lookup comes is what shows.
    std::filesystem::copy_file(shipped("Italic"), file, std::filesystem::copy_options::overwrite_existing);
    const auto face = registry.embeddedFace("ArialNOCFF", true, false);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->family, "Liberation Sans");
    EXPECT_TRUE(face->italic);
    EXPECT_FALSE(face->bold);
    // The file is read once for every name it was registered under.
    std::filesystem::remove(file);
    const auto same = registry.embeddedFace("HelveticaNOCFF", true, false);
    ASSERT_TRUE(same);
    EXPECT_TRUE(same->italic);
    EXPECT_FALSE(registry.embeddedFace("Notafont", false, false));
    EXPECT_TRUE(registry.hasFont("Notafont", "regular", "embedded"));
}

TEST(FontRegistry, OneFontUnderSeveralNamesOutlivesTheReplacementOfAnyOfThem)
{
    auto& registry = FontRegistry::instance();
    registry.clear();
    const auto bold = readFile(shipped("Bold"));
    for (const char* family : {"ArialCFF", "HelveticaCFF"})
        ASSERT_TRUE(registry.registerFont(family, FontStyle::BOLD, FontType::EMBEDDED_CFF, bold));
    ASSERT_TRUE(registry.registerFont("ArialCFF", FontStyle::BOLD, FontType::EMBEDDED_CFF, readFile(shipped("Italic"))));
    const auto kept = registry.embeddedFace("HelveticaCFF", true, false, FontType::EMBEDDED_CFF);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->bold);
    EXPECT_FALSE(kept->italic);
    EXPECT_TRUE(registry.embeddedFace("ArialCFF", true, false, FontType::EMBEDDED_CFF)->italic);
    registry.clear();
}
