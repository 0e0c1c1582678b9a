#include "foundation/utils/BitmapUtils.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/logging/LogEvent.h"
#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using foundation::utils::BitmapUtils;
using foundation::utils::logging::CustomLogger;
using namespace platform::display;

namespace {

const std::string NOT_CACHED = "{INVALID_BITMAP_DATA} Could not cache image in memory, so it can't be displayed properly.";
const std::string INVALID = "{INVALID_BITMAP_DATA} Cached image is invalid, so it can't be displayed properly.";

class RecordingTarget : public platform::logging::ILogTarget {
public:
    std::vector<platform::logging::LogEvent> events;
    void logEvent(const platform::logging::LogEvent& event) override { events.push_back(event); }
};

class Owner {
    PLATFORM_CLASS_NAME("kernel.example::Owner")
};

// A drawing whose pixels may not be read.
class Unreadable : public Shape {
public:
    bool contentReadable() const override { return false; }
};

std::shared_ptr<Shape> box(double x, double y, double w, double h, uint32_t rgb = 0xFF0000)
{
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

class BitmapUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CustomLogger::setInstance(nullptr);
        log = std::make_shared<RecordingTarget>();
        CustomLogger::getInstance().addTarget(log);
    }
    void TearDown() override { CustomLogger::setInstance(nullptr); }

    // The error lines written, each expected to name `caller` before the message.
    void expectErrors(const std::string& caller, const std::vector<std::string>& messages)
    {
        ASSERT_EQ(log->events.size(), messages.size());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            EXPECT_EQ(log->events[i].level, CustomLogger::ERROR);
            const std::string line = log->events[i].formattedMessage();
            EXPECT_NE(line.find(caller + " - " + messages[i]), std::string::npos) << line;
        }
    }

    std::shared_ptr<RecordingTarget> log;
    Owner owner;
};

}  // namespace

TEST_F(BitmapUtilsTest, BadSizesBecomeOnePixelAndFractionsAreDropped)
{
    struct Case {
        double width;
        int expected;
    };
    for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{std::numeric_limits<double>::quiet_NaN(), 1},
             Case{99.7, 99}, Case{1, 1}}) {
        auto data = BitmapUtils::createBitmapData(&owner, c.width, c.width);
        EXPECT_EQ(data->width(), c.expected) << c.width;
        EXPECT_EQ(data->height(), c.expected) << c.width;
    }
    auto clear = BitmapUtils::createBitmapData(&owner, 4, 4);
    EXPECT_TRUE(clear->transparent());
    EXPECT_EQ(clear->getPixel32(1, 1), 0u);
    // An opaque bitmap ignores the alpha of its fill.
    // Less than a whole pixel is still one pixel.
    EXPECT_EQ(BitmapUtils::createBitmapData(&owner, 0.5, 3)->width(), 1);
    auto opaque = BitmapUtils::createBitmapData(&owner, 4, 4, false, 0x00123456);
    EXPECT_EQ(opaque->getPixel32(1, 1), 0xFF123456u);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(BitmapUtilsTest, RefusedAllocationsShareTheFallbackAndWriteOneLineEach)
{
    auto wide = BitmapUtils::createBitmapData(&owner, 9000, 10);
    auto huge = BitmapUtils::createBitmapData("kernel.other::Caller", std::numeric_limits<double>::infinity(), 5000);
    EXPECT_EQ(wide, BitmapUtils::DEFAULT_BITMAP_DATA());
    EXPECT_EQ(huge, wide);
    EXPECT_EQ(wide->width(), 400);
    EXPECT_EQ(wide->height(), 300);
    EXPECT_FALSE(wide->transparent());
    EXPECT_EQ(wide->getPixel32(200, 150), 0xFF000000u);
    ASSERT_EQ(log->events.size(), 2u);
    EXPECT_NE(log->events[0].formattedMessage().find("kernel.example::Owner - " + NOT_CACHED), std::string::npos);
    EXPECT_NE(log->events[1].formattedMessage().find("kernel.other::Caller - " + NOT_CACHED), std::string::npos);
}

TEST_F(BitmapUtilsTest, BitmapsShowTheirDataOrTheFallbackWhenItWasReleased)
{
    auto data = BitmapUtils::createBitmapData(&owner, 10, 10);
    auto shown = BitmapUtils::createBitmap(&owner, data);
    EXPECT_EQ(shown->bitmapData(), data);
    EXPECT_TRUE(log->events.empty());

    data->dispose();
    auto fallback = BitmapUtils::createBitmap(&owner, data);
    EXPECT_EQ(fallback->bitmapData(), BitmapUtils::DEFAULT_BITMAP_DATA());
    EXPECT_NE(fallback, BitmapUtils::createBitmap(&owner, nullptr));  // a new display bitmap each time
    expectErrors("kernel.example::Owner", {INVALID, INVALID});
}

TEST_F(BitmapUtilsTest, CaptureScalesFromTheNaturalSizeToTheViewport)
{
    auto target = box(0, 0, 40, 50);  // natural size 100 x 50, drawn in its left part
    auto half = BitmapUtils::captureBitmap(&owner, *target, 100, 50, {10, 20, 50, 25});
    EXPECT_EQ(half->width(), 50);
    EXPECT_EQ(half->height(), 25);
    EXPECT_TRUE(test::regionIs(*half, 0, 0, 19, 25, 0xFFFF0000));
    EXPECT_TRUE(test::regionIs(*half, 21, 0, 29, 25, 0x00000000));
    // A natural width of 0 keeps the x scale at 1.
    auto unscaled = BitmapUtils::captureBitmap(&owner, *target, 0, 50, {0, 0, 50, 25});
    EXPECT_TRUE(test::pixelIs(*unscaled, 30, 5, 0xFFFF0000));
    EXPECT_TRUE(test::pixelIs(*unscaled, 45, 5, 0x00000000));
    EXPECT_TRUE(log->events.empty());
}

TEST_F(BitmapUtilsTest, CaptureFailuresAreLoggedAndNeverTouchTheFallback)
{
    Unreadable video;
    video.graphics().beginFill(0x00FF00);
    video.graphics().drawRect(0, 0, 20, 20);
    auto undrawn = BitmapUtils::captureBitmap(&owner, video, 20, 20, {0, 0, 20, 20});
    EXPECT_EQ(undrawn->width(), 20);
    EXPECT_TRUE(test::regionIs(*undrawn, 0, 0, 20, 20, 0x00000000));
    expectErrors("kernel.example::Owner", {INVALID});
    log->events.clear();
    // captureArea names the target, the only object it is given.
    auto area = BitmapUtils::captureArea(video, {0, 0, 10, 10});
    EXPECT_TRUE(test::regionIs(*area, 0, 0, 10, 10, 0x00000000));
    expectErrors("platform.display::Shape", {INVALID});
    log->events.clear();

    // Snapshots wider than 8191 px are refused: the fallback comes back black, named after the target.
    auto wide = box(0, 0, 100, 100, 0xFFFFFF);
    auto snapshot = BitmapUtils::captureBitmap(&owner, *wide, 100, 100, {0, 0, 9000, 100});
    EXPECT_EQ(snapshot, BitmapUtils::DEFAULT_BITMAP_DATA());
    EXPECT_TRUE(test::regionIs(*snapshot, 0, 0, 20, 20, 0xFF000000));
    expectErrors("platform.display::Shape", {NOT_CACHED});
}

TEST_F(BitmapUtilsTest, ResizeShrinksInHalvingStepsToTheTargetSize)
{
    struct Case {
        int sourceWidth, sourceHeight;
        uint32_t width, height;
        bool keepRatio;
        int expectedWidth, expectedHeight;
    };
    const std::vector<Case> cases = {
        {1000, 1000, 300, 300, true, 300, 300},
        {1000, 1000, 700, 700, true, 700, 700},
        {1000, 500, 300, 300, true, 300, 150},
        {1000, 500, 300, 300, false, 300, 300},
        {1000, 1000, 300, 1500, false, 300, 1500},
        {100, 100, 150, 151, true, 150, 150},
        {100, 100, 100, 100, true, 100, 100},
        // A zero target side counts as one pixel instead of stepping forever.
        {200, 100, 0, 0, true, 1, 1},
        {200, 100, 0, 50, false, 1, 50},
    };
    for (const auto& c : cases) {
        // Left half red, right half blue: the halves survive every step.
        auto source = BitmapData::create(c.sourceWidth, c.sourceHeight, true, 0xFFFF0000);
        source->fillRect({c.sourceWidth / 2.0, 0, c.sourceWidth / 2.0, static_cast<double>(c.sourceHeight)}, 0xFF0000FF);
        auto result = BitmapUtils::resizeImage(*source, c.width, c.height, c.keepRatio);
        SCOPED_TRACE(std::to_string(c.sourceWidth) + "x" + std::to_string(c.sourceHeight) + " to "
            + std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NE(result, source);
        EXPECT_EQ(result->width(), c.expectedWidth);
        EXPECT_EQ(result->height(), c.expectedHeight);
        ASSERT_TRUE(source->valid());
        EXPECT_EQ(source->getPixel32(0, 0), 0xFFFF0000u);
        if (c.expectedWidth >= 20) {
            const int y = c.expectedHeight / 2;
            EXPECT_TRUE(test::pixelIs(*result, c.expectedWidth / 4, y, 0xFFFF0000, 3));
            EXPECT_TRUE(test::pixelIs(*result, c.expectedWidth * 3 / 4, y, 0xFF0000FF, 3));
        }
    }
    EXPECT_TRUE(log->events.empty());
}

TEST_F(BitmapUtilsTest, ResizeOfAReleasedSourceGivesABlankBitmap)
{
    auto source = BitmapData::create(50, 50, true, 0xFFFF0000);
    source->dispose();
    auto result = BitmapUtils::resizeImage(*source, 20, 10);
    EXPECT_EQ(result->width(), 20);
    EXPECT_EQ(result->height(), 10);
    EXPECT_EQ(result->getPixel32(5, 5), 0u);
    expectErrors("platform.display::BitmapData", {INVALID});
}

TEST_F(BitmapUtilsTest, WaveformsAreTintedByDifferenceOverLightGrey)
{
    auto waveform = BitmapData::create(3, 1, true, 0);
    waveform->setPixel32(0, 0, 0xFFFFFFFF);
    waveform->setPixel32(1, 0, 0xFF000000);
    auto bitmap = BitmapUtils::createWaveformBitmap(&owner, *waveform);
    const auto& tinted = *bitmap->bitmapData();
    EXPECT_FALSE(tinted.transparent());
    // White at alpha 0.6: 0.6 * |255 - 238| + 0.4 * 238 = 105.
    EXPECT_TRUE(test::pixelIs(tinted, 0, 0, 0xFF696969, 2));
    EXPECT_TRUE(test::pixelIs(tinted, 1, 0, 0xFFEEEEEE, 1));
    EXPECT_TRUE(test::pixelIs(tinted, 2, 0, 0xFFEEEEEE, 1));
    EXPECT_EQ(waveform->getPixel32(0, 0), 0xFFFFFFFFu);

    waveform->dispose();
    EXPECT_EQ(BitmapUtils::createWaveformBitmap(&owner, *waveform)->bitmapData(), BitmapUtils::DEFAULT_BITMAP_DATA());
    expectErrors("kernel.example::Owner", {INVALID});
}

TEST_F(BitmapUtilsTest, CaptureAreaMovesTheAreaToTheTopLeftCorner)
{
    auto holder = std::make_shared<Sprite>();
    holder->addChild(box(10, 10, 20, 20));
    auto area = BitmapUtils::captureArea(*holder, {20, 20, 20, 20});
    EXPECT_EQ(area->width(), 20);
    EXPECT_TRUE(area->transparent());
    EXPECT_TRUE(test::regionIs(*area, 0, 0, 10, 10, 0xFFFF0000));
    EXPECT_TRUE(test::regionIs(*area, 10, 0, 10, 20, 0x00000000));
    EXPECT_TRUE(test::regionIs(*area, 0, 10, 10, 10, 0x00000000));
}
