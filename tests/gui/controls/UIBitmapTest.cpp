#include "gui/controls/UIBitmap.h"
#include "kernel/assets/GIFSprite.h"

#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/logging/LogEvent.h"
#include "platform/ui/Group.h"
#include "support/display/ImageCompare.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using foundation::utils::BitmapUtils;
using foundation::utils::logging::CustomLogger;
using gui::controls::UIBitmap;
using kernel::assets::GIFSprite;
using namespace platform::display;

namespace {

constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;
constexpr uint32_t CLEAR = 0;

class RecordingTarget : public platform::logging::ILogTarget {
public:
    std::vector<platform::logging::LogEvent> events;
    void logEvent(const platform::logging::LogEvent& event) override { events.push_back(event); }
};

class Unreadable : public Shape {
public:
    bool contentReadable() const override { return false; }
};

template <class T = Shape>
std::shared_ptr<T> box(double x, double y, double w, double h, uint32_t rgb)
{
    auto s = std::make_shared<T>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

class UIBitmapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CustomLogger::setInstance(nullptr);
        log = std::make_shared<RecordingTarget>();
        CustomLogger::getInstance().addTarget(log);
    }
    void TearDown() override { CustomLogger::setInstance(nullptr); }

    std::shared_ptr<RecordingTarget> log;
};

}  // namespace

TEST_F(UIBitmapTest, ShowsGivenBitmapDataAndMeasuresAsItsSize)
{
    test::ManualClock clock;
    auto data = BitmapData::create(12, 7, true, BLUE);
    auto bitmap = std::make_shared<UIBitmap>(data);
    EXPECT_EQ(bitmap->bitmapData(), data);  // used as it is, not copied
    EXPECT_EQ(bitmap->pixelSnapping(), Bitmap::SNAP_AUTO);
    EXPECT_FALSE(bitmap->smoothing());

    auto group = std::make_shared<platform::ui::Group>();
    group->addElement(bitmap);
    group->initialize();
    group->validateNow();
    EXPECT_EQ(bitmap->width(), 12);
    EXPECT_EQ(bitmap->height(), 7);

    auto image = BitmapData::create(20, 10, true, CLEAR);
    image->draw(*group);
    EXPECT_TRUE(test::regionIs(*image, 0, 0, 12, 7, BLUE));
    EXPECT_TRUE(test::pixelIs(*image, 12, 3, CLEAR));
}

TEST_F(UIBitmapTest, SnapshotsAContainerAtItsOwnCoordinates)
{
    auto container = std::make_shared<Sprite>();
    container->graphics().beginFill(0xFF0000);
    container->graphics().drawRect(0, 0, 30, 10);
    container->graphics().endFill();
    auto child = box(0, 0, 10, 10, 0x0000FF);
    child->setX(20);
    container->addChild(child);
    container->setX(100);  // the container's own place is left aside
    container->setY(50);

    UIBitmap snapshot(std::static_pointer_cast<DisplayObject>(container), Bitmap::SNAP_NEVER);
    ASSERT_NE(snapshot.bitmapData(), nullptr);
    EXPECT_EQ(snapshot.bitmapData()->width(), 30);
    EXPECT_EQ(snapshot.bitmapData()->height(), 10);
    EXPECT_TRUE(snapshot.bitmapData()->transparent());
    EXPECT_EQ(snapshot.pixelSnapping(), Bitmap::SNAP_NEVER);
    EXPECT_TRUE(test::regionIs(*snapshot.bitmapData(), 0, 0, 20, 10, RED));
    EXPECT_TRUE(test::regionIs(*snapshot.bitmapData(), 20, 0, 10, 10, BLUE));

    // Changing the container later leaves the snapshot as it was.
    container->graphics().clear();
    EXPECT_TRUE(test::pixelIs(*snapshot.bitmapData(), 5, 5, RED));
    EXPECT_TRUE(log->events.empty());
}

TEST_F(UIBitmapTest, WideSnapshotsAreCutAt8191Pixels)
{
    auto container = std::make_shared<Sprite>();
    container->addChild(box(0, 0, 9000, 4, 0xFF0000));
    UIBitmap snapshot(std::static_pointer_cast<DisplayObject>(container));
    ASSERT_NE(snapshot.bitmapData(), BitmapUtils::DEFAULT_BITMAP_DATA());
    EXPECT_EQ(snapshot.bitmapData()->width(), 8191);
    EXPECT_EQ(snapshot.bitmapData()->height(), 4);
    EXPECT_TRUE(test::pixelIs(*snapshot.bitmapData(), 8190, 2, RED));
}

TEST_F(UIBitmapTest, RefusedSizeLeavesTheSharedFallbackUntouched)
{
    auto container = std::make_shared<Sprite>();
    container->addChild(box(0, 0, 20, 9000, 0xFF0000));  // taller than a bitmap may be
    UIBitmap snapshot(std::static_pointer_cast<DisplayObject>(container));
    EXPECT_EQ(snapshot.bitmapData(), BitmapUtils::DEFAULT_BITMAP_DATA());
    EXPECT_TRUE(test::pixelIs(*BitmapUtils::DEFAULT_BITMAP_DATA(), 5, 5, 0xFF000000));
    ASSERT_EQ(log->events.size(), 1u);
    EXPECT_EQ(log->events[0].level, CustomLogger::ERROR);
}

TEST_F(UIBitmapTest, FailedDrawingKeepsTheBitmapAndWritesAnErrorLine)
{
    auto container = std::make_shared<Sprite>();
    container->addChild(box(0, 0, 16, 8, 0xFF0000));
    container->addChild(box<Unreadable>(16, 0, 4, 8, 0x00FF00));
    UIBitmap snapshot(std::static_pointer_cast<DisplayObject>(container));
    ASSERT_NE(snapshot.bitmapData(), nullptr);
    EXPECT_TRUE(snapshot.bitmapData()->valid());
    EXPECT_EQ(snapshot.bitmapData()->width(), 20);
    EXPECT_EQ(snapshot.bitmapData()->height(), 8);
    ASSERT_EQ(log->events.size(), 1u);
    EXPECT_EQ(log->events[0].level, CustomLogger::ERROR);
    const std::string line = log->events[0].formattedMessage();
    EXPECT_NE(line.find("gui.controls::UIBitmap - {INVALID_BITMAP_DATA} Cached image is invalid"), std::string::npos)
        << line;
}

TEST_F(UIBitmapTest, OtherSourcesGiveAnEmptyBitmap)
{
    UIBitmap fromShape(std::static_pointer_cast<DisplayObject>(box(0, 0, 10, 10, 0xFF0000)));
    EXPECT_EQ(fromShape.bitmapData(), nullptr);
    UIBitmap none;
    EXPECT_EQ(none.bitmapData(), nullptr);
    none.validateNow();
    EXPECT_EQ(none.measuredWidth(), 0);
}

TEST_F(UIBitmapTest, GIFSpriteCarriesBytesAndDrawsNothing)
{
    auto gif = std::make_shared<GIFSprite>();
    EXPECT_FALSE(gif->data().has_value());
    const std::vector<uint8_t> bytes = {'G', 'I', 'F', '8', '9', 'a'};
    gif->setData(bytes);
    ASSERT_TRUE(gif->data().has_value());
    EXPECT_EQ(*gif->data(), bytes);

    auto image = BitmapData::create(10, 10, true, CLEAR);
    image->draw(*gif);
    EXPECT_EQ(test::countPixels(*image, CLEAR, 0), 100);
    EXPECT_FALSE(gif->contentBounds(true).has_value());
}
