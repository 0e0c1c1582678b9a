#include "support/main/ManualClock.h"

#include "platform/core/Error.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Easing.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Fade.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using platform::ui::Fade;

namespace {

class FadeTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& type : {Fade::EFFECT_START, Fade::EFFECT_END})
            fade.addEventListener(type, [this](platform::core::Event& e) {
                events.push_back(e.type() + " " + std::to_string(target->alpha()));
            });
    }

    // Tweens write on frames: a fade ends on the first frame at or after its duration.
    static double frameMs() { return 1000 / platform::runtime::Scheduler::frameRate(); }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Sprite> target = std::make_shared<platform::display::Sprite>();
    Fade fade{target};
    std::vector<std::string> events;
};

}  // namespace

TEST_F(FadeTest, FadesOverItsDurationOnTheSharedEaser)
{
    EXPECT_EQ(fade.duration(), 800);
    target->setAlpha(0.3);
    fade.setAlphaFrom(0);
    fade.setAlphaTo(1);
    fade.play();
    EXPECT_TRUE(fade.isPlaying());
    EXPECT_EQ(target->alpha(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"effectStart 0.000000"});

    // Even pace in both halves of the ease: alpha follows the elapsed fraction.
    const auto& ease = Fade::defaultEaser();
    for (double t : {0.1, 0.25, 0.5, 0.75})
        EXPECT_NEAR(ease(t), t, 1e-9) << t;
    clock.advance(400);
    EXPECT_NEAR(target->alpha(), 0.5, 0.03);
    clock.advance(399);
    EXPECT_LT(target->alpha(), 1);
    EXPECT_EQ(events.size(), 1u);
    clock.advance(40);
    EXPECT_EQ(target->alpha(), 1);
    EXPECT_FALSE(fade.isPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"effectStart 0.000000", "effectEnd 1.000000"}));

    // Reversed: from the end value back to the start value.
    events.clear();
    fade.play(true);
    EXPECT_EQ(target->alpha(), 1);
    clock.advance(900);
    EXPECT_EQ(target->alpha(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"effectStart 1.000000", "effectEnd 0.000000"}));
}

TEST_F(FadeTest, EndJumpsToTheEndAndPlayingAgainEndsTheRunningFade)
{
    fade.setAlphaFrom(0);
    fade.setAlphaTo(1);
    fade.play();
    clock.advance(200);
    fade.end();
    EXPECT_EQ(target->alpha(), 1);
    EXPECT_FALSE(fade.isPlaying());
    fade.end();  // nothing runs: no second end
    clock.advance(1000);
    EXPECT_EQ(events, (std::vector<std::string>{"effectStart 0.000000", "effectEnd 1.000000"}));

    // A fade out started in the middle of a fade in: the fade in ends at 1 first.
    events.clear();
    fade.play();
    clock.advance(300);
    fade.play(true);
    EXPECT_EQ(events, (std::vector<std::string>{"effectStart 0.000000", "effectEnd 1.000000", "effectStart 1.000000"}));
    clock.advance(800 + frameMs());
    EXPECT_EQ(target->alpha(), 0);
    EXPECT_EQ(events.back(), "effectEnd 0.000000");
}

TEST_F(FadeTest, UnsetValuesDurationAndEaser)
{
    // Without alphaFrom the fade starts where the target is.
    target->setAlpha(0.4);
    fade.setAlphaTo(0);
    fade.setDuration(100);
    fade.setEaser(platform::runtime::Easing::quadIn);
    const double start = clock.now();
    fade.play();
    clock.advanceFrames(1);
    const double t = (clock.now() - start) / 100;
    ASSERT_LT(t, 1);
    EXPECT_NEAR(target->alpha(), 0.4 - 0.4 * t * t, 1e-9);
    clock.advance(100 + frameMs());
    EXPECT_EQ(target->alpha(), 0);

    // A fade of no duration ends on the next frame.
    fade.setDuration(-5);
    EXPECT_EQ(fade.duration(), 0);
    fade.setAlphaFrom(1);
    fade.play();
    clock.advanceFrames(1);
    EXPECT_EQ(target->alpha(), 0);
    EXPECT_FALSE(fade.isPlaying());

    Fade none;
    EXPECT_THROW(none.play(), platform::Error);
}

TEST_F(FadeTest, StopLeavesTheAlphaWhereItIs)
{
    fade.setAlphaFrom(0);
    fade.setAlphaTo(1);
    fade.setDuration(400);
    fade.stop();  // nothing runs
    EXPECT_TRUE(events.empty());
    fade.play();
    clock.advance(200);
    const double midway = target->alpha();
    EXPECT_GT(midway, 0.2);
    EXPECT_LT(midway, 0.8);
    fade.stop();
    EXPECT_FALSE(fade.isPlaying());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].rfind("effectEnd", 0), 0u);
    clock.advance(400);
    EXPECT_EQ(target->alpha(), midway);
    // It can play again from there.
    fade.setAlphaFrom(std::numeric_limits<double>::quiet_NaN());
    fade.play();
    EXPECT_EQ(target->alpha(), midway);
    clock.advance(400 + frameMs());
    EXPECT_EQ(target->alpha(), 1);
}
