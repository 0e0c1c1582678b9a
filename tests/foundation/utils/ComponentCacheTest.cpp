#include "foundation/utils/ComponentCache.h"
#include "foundation/utils/ComponentCacheBase.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/logging/LogEvent.h"
#include "platform/ui/Group.h"
#include "platform/ui/UIComponent.h"
#include "support/display/ImageCompare.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using foundation::utils::ComponentCache;
using foundation::utils::ComponentCacheBase;
using foundation::utils::logging::CustomLogger;
using platform::core::Variant;
using platform::display::BitmapData;
using platform::display::Shape;
using platform::display::Sprite;
using platform::ui::Group;
using platform::ui::UIComponent;

namespace {

class RecordingTarget : public platform::logging::ILogTarget {
public:
    std::vector<platform::logging::LogEvent> events;
    void logEvent(const platform::logging::LogEvent& event) override { events.push_back(event); }
};

class Unreadable : public Shape {
public:
    bool contentReadable() const override { return false; }
};

template <class T>
std::shared_ptr<T> filled(double w, double h, uint32_t rgb)
{
    auto object = std::make_shared<T>();
    object->graphics().beginFill(rgb);
    object->graphics().drawRect(0, 0, w, h);
    object->graphics().endFill();
    return object;
}

std::shared_ptr<UIComponent> component(double w, double h, uint32_t rgb = 0xFF0000)
{
    auto c = filled<UIComponent>(w, h, rgb);
    c->setWidth(w);
    c->setHeight(h);
    return c;
}

class ComponentCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
        log = std::make_shared<RecordingTarget>();
        CustomLogger::getInstance().addTarget(log);
    }
    void TearDown() override { CustomLogger::setInstance(nullptr); }

    std::vector<std::string> lines(int level) const
    {
        std::vector<std::string> out;
        for (const auto& e : log->events)
            if (e.level == level)
                out.push_back(e.message);
        return out;
    }

    test::ManualClock clock;
    std::shared_ptr<RecordingTarget> log;
};

}  // namespace

TEST_F(ComponentCacheTest, BaseSwitchesInputOffAndOnSkippingNonDisplayElements)
{
    ComponentCacheBase cache;
    auto button = component(20, 10);
    auto shape = filled<Shape>(5, 5, 0);
    cache.cache("form", {Variant("label"), button, shape});

    ASSERT_EQ(lines(CustomLogger::WARN).size(), 1u);
    EXPECT_NE(lines(CustomLogger::WARN)[0].find("ComponentCacheBase - *** Could not cache label as it's not a DisplayObject."),
        std::string::npos);
    ASSERT_EQ(lines(CustomLogger::DEBUG).size(), 1u);
    EXPECT_NE(lines(CustomLogger::DEBUG)[0].find("*** Caching @form = 3 components"), std::string::npos);
    ASSERT_EQ(cache.records("form").size(), 2u);
    EXPECT_EQ(cache.records("form")[0].cached, button);
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(button->mouseEnabled());
    EXPECT_FALSE(button->mouseChildren());

    cache.uncache("form");
    EXPECT_FALSE(cache.holds("form"));
    EXPECT_TRUE(button->enabled());
    EXPECT_TRUE(button->mouseEnabled());
    EXPECT_TRUE(button->mouseChildren());

    // A key never used, or used up, does nothing.
    cache.uncache("form");
    cache.uncache("never");
    EXPECT_TRUE(button->enabled());
}

TEST_F(ComponentCacheTest, CachingAgainUnderAKeyRestoresTheEarlierComponents)
{
    ComponentCacheBase cache;
    auto first = component(20, 10);
    auto second = component(20, 10);
    cache.cache("screen", {first});
    cache.cache("screen", {second});
    EXPECT_TRUE(first->enabled());
    EXPECT_TRUE(first->mouseEnabled());
    EXPECT_FALSE(second->enabled());
    ASSERT_EQ(cache.records("screen").size(), 1u);

    // The same component under the same key again stays at rest once.
    cache.cache("screen", {second});
    EXPECT_FALSE(second->enabled());
    cache.uncache("screen");
    EXPECT_TRUE(second->enabled());
}

TEST_F(ComponentCacheTest, SnapshotTakesTheComponentsPlaceInItsGroup)
{
    auto group = std::make_shared<Group>();
    auto before = component(10, 10);
    auto panel = component(40, 30);
    auto after = component(10, 10);
    group->addElement(before);
    group->addElement(panel);
    group->addElement(after);
    panel->move(7, 9);

    ComponentCache cache;
    cache.cache("panels", {panel});
    ASSERT_EQ(group->numElements(), 3);
    auto placeholder = group->getElementAt(1);
    EXPECT_NE(placeholder, panel);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(placeholder->width(), 40);
    EXPECT_EQ(placeholder->height(), 30);
    EXPECT_EQ(placeholder->x(), 7);
    EXPECT_EQ(placeholder->y(), 9);
    EXPECT_TRUE(placeholder->cacheAsBitmap());
    EXPECT_TRUE(panel->cacheAsBitmap());
    ASSERT_EQ(cache.records("panels").size(), 1u);
    EXPECT_EQ(cache.records("panels")[0].cached, placeholder);

    // The picture is grey and faint: red becomes 0.3 x 255 - 10 = 66 at 0.4 alpha; blurred at the edge.
    auto image = BitmapData::create(40, 30, true, 0);
    image->draw(*placeholder);
    EXPECT_TRUE(test::pixelIs(*image, 20, 15, 0x66424242, 3));
    EXPECT_LT(image->getPixel32(0, 0) >> 24, 0x66u);

    cache.uncache("panels");
    EXPECT_EQ(group->getElementAt(1), panel);
    EXPECT_EQ(group->numElements(), 3);
    EXPECT_EQ(placeholder->parent(), nullptr);
    EXPECT_TRUE(std::static_pointer_cast<Sprite>(placeholder)->graphics().commands().empty());
}

TEST_F(ComponentCacheTest, PlainObjectSwapsAsAChild)
{
    auto holder = std::make_shared<Sprite>();
    auto under = filled<Shape>(5, 5, 0);
    auto picture = filled<Shape>(12, 8, 0x0000FF);
    picture->setX(3);
    holder->addChild(under);
    holder->addChild(picture);
    holder->addChild(filled<Shape>(5, 5, 0));

    ComponentCache cache;
    cache.cache("p", {picture});
    auto placeholder = holder->getChildAt(1);
    EXPECT_NE(placeholder, picture);
    EXPECT_NE(std::dynamic_pointer_cast<Sprite>(placeholder), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<UIComponent>(placeholder), nullptr);
    EXPECT_EQ(placeholder->x(), 3);
    EXPECT_EQ(placeholder->width(), 12);
    EXPECT_EQ(placeholder->height(), 8);

    cache.uncache("p");
    EXPECT_EQ(holder->getChildAt(1), picture);
    EXPECT_EQ(holder->numChildren(), 3);
}

TEST_F(ComponentCacheTest, WithoutParentNothingIsSwapped)
{
    auto loose = component(20, 10);
    ComponentCache cache;
    cache.cache("loose", {loose});
    ASSERT_EQ(cache.records("loose").size(), 1u);
    auto placeholder = cache.records("loose")[0].cached;
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->parent(), nullptr);
    EXPECT_EQ(loose->parent(), nullptr);
    cache.uncache("loose");
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_FALSE(cache.holds("loose"));
}

TEST_F(ComponentCacheTest, CaptureDrawsThenFiltersAndSwallowsFailures)
{
    // Opaque, no filters: the object as it is, at its size, over the fill.
    auto box = filled<Shape>(6, 4, 0x00FF00);
    auto opaque = ComponentCache::captureComponent("test::Owner", *box, false);
    ASSERT_EQ(opaque->width(), 6);
    ASSERT_EQ(opaque->height(), 4);
    EXPECT_TRUE(test::regionIs(*opaque, 0, 0, 6, 4, 0xFF00FF00, 0));

    // Filters in place, in the order given: green becomes 0.59 x 255 - 10 = 140 at 0.4 alpha, then blurs.
    auto wide = filled<Shape>(30, 20, 0x00FF00);
    auto grey = ComponentCache::captureComponent("test::Owner", *wide, true, 0xFFFFFF, {ComponentCache::BW_FILTER()});
    EXPECT_TRUE(test::regionIs(*grey, 0, 0, 30, 20, 0x668C8C8C, 2));
    auto blurred = ComponentCache::captureComponent(
        "test::Owner", *wide, true, 0xFFFFFF, {ComponentCache::BW_FILTER(), ComponentCache::BLUR_FILTER()});
    EXPECT_TRUE(test::pixelIs(*blurred, 15, 10, 0x668C8C8C, 2));
    EXPECT_LT(blurred->getPixel32(0, 0) >> 24, 0x66u);

    // Width 0 gives one pixel.
    auto empty = std::make_shared<Shape>();
    auto tiny = ComponentCache::captureComponent("test::Owner", *empty, true);
    EXPECT_EQ(tiny->width(), 1);
    EXPECT_EQ(tiny->height(), 1);

    // Content that may not be read: the bitmap comes back with its fill.
    auto locked = filled<Unreadable>(6, 4, 0xFF0000);
    std::shared_ptr<BitmapData> result;
    EXPECT_NO_THROW(result = ComponentCache::captureComponent("test::Owner", *locked, false, 0x123456));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(test::pixelIs(*result, 2, 2, 0xFF123456, 0));
}
