/*
 * Tests a stream without media of its own, whose position is driven by the clock in ticks of 40
 * ms. Each test creates the manual clock before the stream, sets in and out points or a length,
 * and compares the media events with the time advanced.
 */
#include "kernel/content/ContentGraphic.h"
#include "kernel/events/CustomMediaEvent.h"

#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kernel::content::ContentGraphic;
using kernel::events::CustomMediaEvent;

namespace {

struct Notices {
    std::vector<std::pair<std::string, double>> heard;
    // The listeners keep a pointer to this object, so a copy made after the call would not hear
    // anything.
    void listen(ContentGraphic& stream)
    {
        for (const auto* type : {"mediaPosition", "mediaPlay", "mediaPause", "mediaStop", "mediaEnded"})
            stream.addEventListener(type, [this](platform::core::Event& event) {
                heard.emplace_back(event.type(), dynamic_cast<CustomMediaEvent&>(event).position);
            });
    }
    std::vector<double> positions() const
    {
        std::vector<double> out;
        for (const auto& [type, position] : heard)
            if (type == "mediaPosition")
                out.push_back(position);
        return out;
    }
};

}  // namespace

TEST(ContentGraphic, CountsToTheOutPointAndStaysThere)
{
    test::ManualClock clock;
    ContentGraphic stream("drawing");
    Notices notices;
    notices.listen(stream);
    stream.updatePosition(2000, 2100);
    stream.play();
    ASSERT_FALSE(notices.heard.empty());
    // The play event still reports 1000; the ticks then count on from the in point of 2000.
    EXPECT_EQ(notices.heard.front(), (std::pair<std::string, double>{"mediaPlay", 1000}));
    // 200 ms make five ticks. The third would reach 2120 and is held at the out point of 2100,
    // where further ticks keep reporting while the stream plays.
    clock.advance(200);
    EXPECT_EQ(notices.positions(), (std::vector<double>{2040, 2080, 2100, 2100, 2100}));

    notices.heard.clear();
    stream.pause();
    clock.advance(200);
    EXPECT_EQ(notices.heard, (std::vector<std::pair<std::string, double>>{{"mediaPause", 2100}}));
    EXPECT_EQ(stream.position(), 2100u);
}

TEST(ContentGraphic, APositionPastTheOutPointEndsOnTheNextTick)
{
    test::ManualClock clock;
    ContentGraphic stream("drawing");
    stream.updatePosition(1000, 3000);
    Notices notices;
    notices.listen(stream);
    stream.play(5000);
    clock.advance(40);
    // A single tick finds 5000 beyond the out point of 3000, returns to the in point of 1000 and
    // ends the stream.
    EXPECT_EQ(notices.heard, (std::vector<std::pair<std::string, double>>{
                                 {"mediaPlay", 5000}, {"mediaPosition", 1000}, {"mediaPosition", 1000},
                                 {"mediaEnded", 1000}}));
    EXPECT_FALSE(stream.playing());
    clock.advance(200);
    EXPECT_EQ(notices.heard.size(), 4u);
}

TEST(ContentGraphic, LengthGrowsAndStopReturnsToTheInPoint)
{
    test::ManualClock clock;
    ContentGraphic stream("drawing");
    stream.setPosition(25000);
    EXPECT_EQ(stream.length(), 25000);
    stream.setPosition(10);
    EXPECT_EQ(stream.length(), 25000);
    // Loading replaces the grown length, even with a smaller one, and drops the fraction: 7500.9
    // becomes 7500. With true the stream stays paused.
    stream.loadMedia(true, 7500.9);
    EXPECT_FALSE(stream.playing());
    EXPECT_EQ(stream.length(), 7500);

    stream.updatePosition(1000, 5000);
    stream.play();
    clock.advance(600);
    // 600 ms are 15 ticks of 40 ms, counted from the in point of 1000.
    EXPECT_EQ(stream.position(), 1600u);
    CustomMediaEvent* stop = nullptr;
    std::shared_ptr<platform::core::Event> kept;
    stream.addEventListener("mediaStop", [&](platform::core::Event& event) {
        // The event is cloned because the reference is valid only during the call; stop points
        // into the clone, which kept owns.
        kept = event.clone();
        stop = dynamic_cast<CustomMediaEvent*>(kept.get());
    });
    stream.stop();
    ASSERT_TRUE(stop);
    // The stop event already carries the in point, not the 1600 at which the stream was stopped.
    EXPECT_EQ(stop->position, 1000);
    EXPECT_FALSE(stop->playing);
    EXPECT_EQ(stream.position(), 1000u);
}
