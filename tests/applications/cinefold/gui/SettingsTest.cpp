#include "applications/cinefold/gui/Settings.h"

#include <gtest/gtest.h>

namespace {

using applications::cinefold::gui::Settings;

class SettingsTest : public testing::Test {
protected:
    void TearDown() override
    {
        Settings::CANVAS_WIDTH = savedWidth;
        Settings::CANVAS_HEIGHT = savedHeight;
    }

    uint32_t savedWidth = Settings::CANVAS_WIDTH;
    uint32_t savedHeight = Settings::CANVAS_HEIGHT;
};

TEST_F(SettingsTest, AspectRatioFollowsLaterWritesOfTheCanvasSize)
{
    EXPECT_DOUBLE_EQ(Settings::ASPECT_RATIO(), 16.0 / 9.0);
    Settings::CANVAS_WIDTH = 400;
    Settings::CANVAS_HEIGHT = 300;
    EXPECT_DOUBLE_EQ(Settings::ASPECT_RATIO(), 4.0 / 3.0);
    // Whole-number sizes still give a real ratio.
    Settings::CANVAS_WIDTH = 5;
    Settings::CANVAS_HEIGHT = 2;
    EXPECT_DOUBLE_EQ(Settings::ASPECT_RATIO(), 2.5);
}

TEST_F(SettingsTest, EntriesWithoutAValueStartAsNone)
{
    // Readers skip what is none: an image that fails gets no replacement while this is unset.
    EXPECT_EQ(Settings::IMAGE_NOT_AVAILABLE, nullptr);
    EXPECT_EQ(Settings::LOGO, nullptr);
    EXPECT_FALSE(Settings::ITEM_ID.has_value());
    EXPECT_FALSE(Settings::FLV_PATH.has_value());
    EXPECT_TRUE(Settings::MODE.empty());
    EXPECT_TRUE(Settings::TYPE.empty());
    EXPECT_TRUE(Settings::CREATOR.empty());
}

}  // namespace
