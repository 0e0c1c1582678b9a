#include "gui/pictureManager/PictureManager.h"

#include "support/display/ImageCompare.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/ui/StyleManager.h"

#include <gtest/gtest.h>

using gui::pictureManager::PictureManager;
using platform::display::BitmapData;
using platform::ui::ClassFactory;
using platform::ui::StyleDeclaration;
using platform::ui::StyleManager;

namespace {

std::shared_ptr<ClassFactory> solid(const std::string& name, int w, int h, uint32_t argb)
{
    return ClassFactory::picture(name, BitmapData::create(w, h, true, argb));
}

class PictureManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor = std::make_shared<StyleDeclaration>(".Editor");
        StyleManager::instance().setStyleDeclaration(".Editor", editor);
    }
    void TearDown() override
    {
        StyleManager::instance().clearStyleDeclaration(".Editor");
        StyleManager::instance().clearStyleDeclaration(".Other");
    }
    std::shared_ptr<StyleDeclaration> editor;
};

}  // namespace

TEST_F(PictureManagerTest, PicturesAreMadeOnceAndCached)
{
    editor->setStyle("play", solid("play", 8, 4, 0xFF00FF00));
    PictureManager manager;
    auto first = manager.getBitmapData("play");
    ASSERT_NE(first, PictureManager::DUMMY_ICON());
    EXPECT_EQ(first->width(), 8);
    EXPECT_TRUE(test::pixelIs(*first, 3, 2, 0xFF00FF00));
    EXPECT_EQ(manager.getBitmapData("play"), first);

    // Changing the style later does not reach a cached name.
    editor->setStyle("play", solid("play2", 2, 2, 0xFFFF0000));
    EXPECT_EQ(manager.getBitmapData("play"), first);
}

TEST_F(PictureManagerTest, MissingNameGivesFallbackUncached)
{
    PictureManager manager;
    auto fallback = manager.getBitmapData("stop");
    EXPECT_EQ(fallback, PictureManager::DUMMY_ICON());
    EXPECT_EQ(fallback->width(), 16);
    EXPECT_EQ(fallback->height(), 16);
    EXPECT_FALSE(fallback->transparent());
    EXPECT_TRUE(test::regionIs(*fallback, 0, 0, 16, 16, 0xFFFFFFFF, 0));
    EXPECT_EQ(manager.getClass("stop"), PictureManager::DUMMY_ICON_CLASS());
    EXPECT_NE(std::dynamic_pointer_cast<platform::display::Bitmap>(manager.getClass("stop")->newInstance()), nullptr);

    // Not cached: a picture styled afterwards is seen.
    auto stop = solid("stop", 5, 5, 0xFF0000FF);
    editor->setStyle("stop", stop);
    EXPECT_EQ(manager.getBitmapData("stop")->width(), 5);
    EXPECT_EQ(manager.getClass("stop"), stop);
}

TEST_F(PictureManagerTest, DrawnPictureGivesItsPixels)
{
    editor->setStyle("dot", std::make_shared<ClassFactory>("dot", [] {
        auto shape = std::make_shared<platform::display::Shape>();
        shape->graphics().beginFill(0xFF0000);
        shape->graphics().drawRect(2, 3, 6, 4);
        shape->graphics().endFill();
        return std::static_pointer_cast<platform::display::DisplayObject>(shape);
    }));
    PictureManager manager;
    auto dot = manager.getBitmapData("dot");
    ASSERT_EQ(dot->width(), 6);
    ASSERT_EQ(dot->height(), 4);
    EXPECT_TRUE(test::regionIs(*dot, 0, 0, 6, 4, 0xFFFF0000));
}

TEST_F(PictureManagerTest, BundleChangeKeepsTheCache)
{
    editor->setStyle("play", solid("play", 8, 4, 0xFF00FF00));
    auto other = std::make_shared<StyleDeclaration>(".Other");
    other->setStyle("play", solid("otherPlay", 3, 3, 0xFF000000));
    other->setStyle("pause", solid("otherPause", 3, 3, 0xFF000000));
    StyleManager::instance().setStyleDeclaration(".Other", other);

    PictureManager manager;
    EXPECT_EQ(manager.bundle(), ".Editor");
    auto play = manager.getBitmapData("play");
    manager.setBundle(".Other");
    EXPECT_EQ(manager.getBitmapData("play"), play);
    EXPECT_EQ(manager.getBitmapData("pause")->width(), 3);
    EXPECT_EQ(manager.getClass("play")->name(), "otherPlay");
}

TEST_F(PictureManagerTest, NoDeclarationEveryIconIsTheFallback)
{
    StyleManager::instance().clearStyleDeclaration(".Editor");
    PictureManager manager;
    EXPECT_EQ(manager.getBitmapData("play"), PictureManager::DUMMY_ICON());
    EXPECT_EQ(manager.getClass("play"), PictureManager::DUMMY_ICON_CLASS());
    // The declaration is looked up again while none is held.
    StyleManager::instance().setStyleDeclaration(".Editor", editor);
    editor->setStyle("play", solid("play", 8, 4, 0xFF00FF00));
    EXPECT_EQ(manager.getBitmapData("play")->width(), 8);
}
