/*
 * Checks the values Defaults starts with and how its update functions change the font and the
 * canvas size. The values are static, so a change lasts for the rest of the process.
 */
#include "riaFramework/utils/Defaults.h"

#include <gtest/gtest.h>

using riaFramework::utils::Defaults;

// CTest runs each test in a process of its own, so each starts from the first values.
TEST(Defaults, StartWithArialAt17EmbeddedOnAn800By600Canvas)
{
    EXPECT_EQ(Defaults::FONT(), "Arial");
    EXPECT_EQ(Defaults::FONT_SIZE(), 17);
    EXPECT_EQ(Defaults::FONT_LOOKUP(), "embeddedCFF");
    EXPECT_EQ(Defaults::CANVAS_WIDTH(), 800);
    EXPECT_EQ(Defaults::CANVAS_HEIGHT(), 600);
    EXPECT_FALSE(Defaults::USE_ACO_SKIN);
}

TEST(Defaults, FontFamilyMapsVerdanaAndPicksTheLookupFromTheFamilyGiven)
{
    struct Case {
        const char* family;
        const char* font;
        const char* lookup;
    };
    // The lookup is decided by the family passed in, not by the mapped font: "Arial Verdana" gives
    // Default_Verdana with "device". Updating to "Arial" also differs from the starting state,
    // where Arial goes with "embeddedCFF".
    const Case cases[] = {
        {"Arial", "Arial", "device"},
        {"Verdana Bold", "Default_Verdana", "embeddedCFF"},
        {"Times", "Times", "embeddedCFF"},
        {"Arial Verdana", "Default_Verdana", "device"},
        {"verdana", "verdana", "embeddedCFF"},  // the test is case-sensitive
    };
    for (const auto& c : cases) {
        Defaults::updateDefaultFontFamily(c.family);
        EXPECT_EQ(Defaults::FONT(), c.font) << c.family;
        EXPECT_EQ(Defaults::FONT_LOOKUP(), c.lookup) << c.family;
    }
}

TEST(Defaults, SizesChangeAtRunTime)
{
    Defaults::updateDefaultFontSize(24);
    EXPECT_EQ(Defaults::FONT_SIZE(), 24);
    // Both setters change the same size, so the later call wins.
    Defaults::setFONT_SIZE(12);
    EXPECT_EQ(Defaults::FONT_SIZE(), 12);
    Defaults::updateDefaultCanvasSize(1024, 576);
    EXPECT_EQ(Defaults::CANVAS_WIDTH(), 1024);
    EXPECT_EQ(Defaults::CANVAS_HEIGHT(), 576);
}
