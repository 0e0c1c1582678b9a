#include "platform/core/ErrorEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/media/GIFPlayer.h"
#include "support/display/GIFWriter.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::display::BitmapData;
using platform::media::GIFPlayer;

namespace {

constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;

// Red for 100 ms, green for 200 ms, then blue for 50 ms, on a 3 x 2 screen.
platform::codecs::Bytes threeFrames()
{
    return test::GIFWriter(3, 2, {RED, GREEN, BLUE, 0}).filled(0, 100).filled(1, 200).filled(2, 50).bytes();
}

// `frames` frames of one pixel each on a `width` x `height` screen: a few bytes that decode to a full screen
// per frame.
platform::codecs::Bytes pixelFrames(int width, int height, int frames)
{
    platform::codecs::Bytes bytes{'G', 'I', 'F', '8', '9', 'a'};
    const auto word = [&](int value) {
        bytes.push_back(static_cast<uint8_t>(value));
        bytes.push_back(static_cast<uint8_t>(value >> 8));
    };
    word(width);
    word(height);
    bytes.insert(bytes.end(), {0xF0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF});  // global table of 2 colours
    for (int i = 0; i < frames; ++i) {
        bytes.insert(bytes.end(), {0x21, 0xF9, 0x04, 0x04, 10, 0, 0, 0, 0x2C});
        word(0);
        word(0);
        word(1);
        word(1);
        // No local table; codes 3 bits wide: clear, index 0, end.
        bytes.insert(bytes.end(), {0, 2, 2, 0x44, 0x01, 0});
    }
    bytes.push_back(0x3B);
    return bytes;
}

// The colour at (1, 1) of the player drawn inside a parent into a fresh picture.
uint32_t shownColour(const std::shared_ptr<GIFPlayer>& player)
{
    auto parent = std::make_shared<platform::display::Sprite>();
    parent->addChild(player);
    auto canvas = BitmapData::create(3, 2, false, 0xFF000000);
    canvas->draw(*parent);
    parent->removeChild(player);
    return canvas->getPixel32(1, 1) & 0xFFFFFF;
}

struct Recorder {
    explicit Recorder(GIFPlayer& player)
    {
        for (const std::string& type : {GIFPlayer::COMPLETE, platform::core::ErrorEvent::IO_FAILURE})
            handles.push_back(player.addEventListener(type, [this](platform::core::Event& event) {
                events.push_back(event.type());
            }));
    }
    std::vector<std::string> events;
    std::vector<platform::core::Listener> handles;
};

}  // namespace

TEST(GIFPlayer, DecodesFramesWithTheirDelaysAndPlaysThemInALoop)
{
    test::ManualClock clock;
    auto player = std::make_shared<GIFPlayer>();
    Recorder recorder(*player);

    player->loadBytes(threeFrames());
    EXPECT_TRUE(recorder.events.empty());  // decoding waits for the deferred pass
    EXPECT_EQ(player->currentFrame(), 0);
    clock.runDeferred();

    ASSERT_EQ(recorder.events, std::vector<std::string>{"complete"});
    ASSERT_EQ(player->totalFrames(), 3);
    EXPECT_EQ(player->frames()[0].delayMs, 100);
    EXPECT_EQ(player->frames()[1].delayMs, 200);
    EXPECT_EQ(player->frames()[2].delayMs, 50);
    EXPECT_EQ(player->pictureWidth(), 3);
    EXPECT_EQ(player->pictureHeight(), 2);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFrame(), 1);
    EXPECT_EQ(shownColour(player), RED);

    clock.advance(99);
    EXPECT_EQ(player->currentFrame(), 1);
    clock.advance(1);
    EXPECT_EQ(player->currentFrame(), 2);
    EXPECT_EQ(shownColour(player), GREEN);
    clock.advance(200);
    EXPECT_EQ(player->currentFrame(), 3);
    EXPECT_EQ(shownColour(player), BLUE);
    clock.advance(50);
    EXPECT_EQ(player->currentFrame(), 1);  // loops
    EXPECT_EQ(recorder.events.size(), 1u);
}

TEST(GIFPlayer, GoesToAFrameAndStopsThenPlaysOnFromThere)
{
    test::ManualClock clock;
    auto player = std::make_shared<GIFPlayer>();
    player->loadBytes(threeFrames());
    clock.runDeferred();

    player->gotoAndStop(2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(shownColour(player), GREEN);
    clock.advance(1000);
    EXPECT_EQ(player->currentFrame(), 2);

    player->gotoAndStop(9);  // past the end: the last frame
    EXPECT_EQ(player->currentFrame(), 3);
    player->gotoAndStop(0);
    EXPECT_EQ(player->currentFrame(), 1);

    player->play();
    clock.advance(100);
    EXPECT_EQ(player->currentFrame(), 2);
    player->stop();
    clock.advance(1000);
    EXPECT_EQ(player->currentFrame(), 2);
    EXPECT_EQ(shownColour(player), GREEN);
}

TEST(GIFPlayer, ReportsBytesThatHoldNoGifAndShowsNothing)
{
    test::ManualClock clock;
    const auto png = BitmapData::create(2, 2, false, 0xFFFF0000)->encodePNG();
    auto truncated = threeFrames();
    truncated.resize(20);
    // Five full screens of 4096 x 4095 would hold more pixels than an animation may.
    const auto tooManyPixels = pixelFrames(4096, 4095, 5);
    ASSERT_GT(5 * 4096LL * 4095, platform::display::PictureDecoder::MAX_ANIMATION_PIXELS);
    ASSERT_EQ(platform::display::PictureDecoder::decodeAnimation(pixelFrames(64, 48, 5)).size(), 5u);
    for (const auto& bytes : {png, truncated, platform::codecs::Bytes{}, tooManyPixels}) {
        auto player = std::make_shared<GIFPlayer>();
        Recorder recorder(*player);
        player->loadBytes(bytes);
        clock.runDeferred();
        EXPECT_EQ(recorder.events, std::vector<std::string>{"ioFailure"});
        EXPECT_EQ(player->totalFrames(), 0);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_FALSE(player->bitmapData());
        player->play();
        EXPECT_FALSE(player->isPlaying());
    }
}

TEST(GIFPlayer, ALaterLoadReplacesAnEarlierOneAndAStillPictureStaysPut)
{
    test::ManualClock clock;
    auto player = std::make_shared<GIFPlayer>();
    Recorder recorder(*player);
    player->loadBytes(threeFrames());
    player->loadBytes(test::GIFWriter(3, 2, {RED, GREEN, BLUE, 0}).filled(2, 0).bytes());
    clock.runDeferred();

    EXPECT_EQ(recorder.events, std::vector<std::string>{"complete"});
    ASSERT_EQ(player->totalFrames(), 1);
    EXPECT_EQ(shownColour(player), BLUE);
    clock.advance(1000);
    EXPECT_EQ(player->currentFrame(), 1);
    EXPECT_EQ(clock.pendingTimers(), 0u);
}
