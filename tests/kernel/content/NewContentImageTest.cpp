#include "kernel/content/IFrameAnimation.h"
#include "kernel/content/NewContentImage.h"
#include "kernel/events/CustomMediaEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kernel::content::NewContentImage;
using kernel::events::CustomMediaEvent;

namespace {

// A timeline animation that records every frame it is sent to.
class RecordingAnimation : public platform::display::Sprite, public kernel::content::IFrameAnimation {
public:
    explicit RecordingAnimation(int frames) : m_frames(frames) {}
    int totalFrames() const override { return m_frames; }
    void gotoAndStop(int frame) override { shown.push_back(frame); }
    std::vector<int> shown;

private:
    int m_frames;
};

struct Heard {
    std::string type;
    bool playing;
    double position;
    double duration;
};

class NewContentImageTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const auto* type : {"mediaPosition", "mediaPlay", "mediaPause", "mediaStop", "mediaEnded", "complete"})
            image->addEventListener(type, [this](platform::core::Event& event) {
                auto* media = dynamic_cast<CustomMediaEvent*>(&event);
                heard.push_back(media ? Heard{event.type(), media->playing, media->position, media->duration}
                                      : Heard{event.type(), false, 0, 0});
            });
    }

    std::vector<double> positions() const
    {
        std::vector<double> out;
        for (const auto& h : heard)
            if (h.type == "mediaPosition")
                out.push_back(h.position);
        return out;
    }

    test::ManualClock clock;
    std::shared_ptr<NewContentImage> image = std::make_shared<NewContentImage>("photo");
    std::vector<Heard> heard;
};

}  // namespace

TEST_F(NewContentImageTest, AnswersTheContractWithFixedValues)
{
    EXPECT_EQ(image->url(), "");
    EXPECT_EQ(image->bytesLoaded(), 100u);
    EXPECT_EQ(image->bytesTotal(), 100);
    image->setBufferTime(500);
    EXPECT_EQ(image->bufferTime(), 0u);
    image->setVolume(0.8);
    image->setPan(-1);
    image->setMute(true);
    EXPECT_EQ(image->volume(), 0);
    EXPECT_EQ(image->pan(), 0);
    EXPECT_FALSE(image->mute());
    EXPECT_FALSE(image->streamIsClosed());
    EXPECT_EQ(image->length(), 20000);
    EXPECT_EQ(image->orgWidth(), 800);
    EXPECT_EQ(image->orgHeight(), 450);
    EXPECT_EQ(image->play(), nullptr);
    EXPECT_TRUE(heard.size() >= 1);
    heard.clear();
    image->setIsInitialized(true);
    image->setIsInitialized(true);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, "complete");
    EXPECT_EQ(heard[1].type, "complete");
}

TEST_F(NewContentImageTest, HoldsAtTheOutPointAndNeverEndsByItself)
{
    image->updatePosition(0, 200);
    image->play(0);
    clock.advance(400);
    EXPECT_EQ(positions(), (std::vector<double>{0, 40, 80, 120, 160, 200, 200, 200, 200, 200, 200}));
    EXPECT_TRUE(image->playing());
    for (const auto& h : heard)
        EXPECT_NE(h.type, "mediaEnded");
}

TEST_F(NewContentImageTest, WithoutAnOutPointPlayRepeatsPositionZero)
{
    image->play(0);
    clock.advance(120);
    EXPECT_EQ(positions(), (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(NewContentImageTest, APositionBeyondTheOutPointEndsAtTheNextTickWithRewind)
{
    image->updatePosition(0, 10000);
    image->play(0);
    clock.advance(80);
    image->setPosition(30000);
    EXPECT_EQ(image->length(), 30000);
    heard.clear();
    clock.advance(40);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].type, "mediaPosition");
    EXPECT_TRUE(heard[0].playing);
    EXPECT_EQ(heard[0].position, 0);
    EXPECT_EQ(heard[1].type, "mediaPosition");
    EXPECT_FALSE(heard[1].playing);
    EXPECT_EQ(heard[2].type, "mediaEnded");
    EXPECT_FALSE(heard[2].playing);
    EXPECT_EQ(heard[2].position, 0);
    EXPECT_EQ(heard[2].duration, 30000);
    EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST_F(NewContentImageTest, PushedPositions)
{
    image->setUseTimer(false);
    image->updatePosition(1000, 5000);
    image->setPosition(6000);  // not playing: nothing changes
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(image->position(), 1000u);

    image->play();  // moves by 10
    EXPECT_EQ(image->position(), 1010u);
    image->setPosition(5001);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().type, "mediaEnded");
    EXPECT_EQ(heard.back().position, 1000);
    EXPECT_FALSE(image->playing());
}

TEST_F(NewContentImageTest, StopAnnouncesTheInPointAlsoWithoutRewind)
{
    image->updatePosition(500, 5000);
    image->setAutoRewind(false);
    image->play(1200);
    image->stop();
    EXPECT_EQ(image->position(), 1200u);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().type, "mediaStop");
    EXPECT_EQ(heard.back().position, 500);

    image->setAutoRewind(true);
    image->play(1200);
    image->pause();
    EXPECT_EQ(heard.back().type, "mediaPause");
    EXPECT_EQ(heard.back().position, 1200);
    image->stop();
    EXPECT_EQ(image->position(), 500u);
}

TEST_F(NewContentImageTest, StepsAnimationsAsFloorOfPositionOver40ModuloFramesWithZeroReadAsOne)
{
    auto animation = std::make_shared<RecordingAnimation>(10);
    auto nested = std::make_shared<RecordingAnimation>(3);
    animation->addChild(nested);
    image->addChild(animation);
    EXPECT_EQ(animation->shown, (std::vector<int>{1}));
    animation->shown.clear();
    nested->shown.clear();

    for (uint32_t p = 0; p <= 480; p += 40)
        image->setPosition(p);
    EXPECT_EQ(animation->shown, (std::vector<int>{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 1, 2}));
    EXPECT_EQ(nested->shown, (std::vector<int>{1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1}));

    image->setSyncPlayback(false);
    animation->shown.clear();
    image->setPosition(120);
    EXPECT_TRUE(animation->shown.empty());
}

TEST_F(NewContentImageTest, ChildrenAddedLateStartAtTheirFirstFrameAndResizeStepsThroughZero)
{
    image->setPosition(5000);
    auto animation = std::make_shared<RecordingAnimation>(200);
    image->addChild(animation);
    EXPECT_EQ(animation->shown, (std::vector<int>{1}));
    image->setWidth(300);
    EXPECT_EQ(animation->shown, (std::vector<int>{1, 1, 125}));
}
