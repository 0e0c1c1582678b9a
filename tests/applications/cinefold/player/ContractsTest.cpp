/*
 * Checks which writes to the player context are announced to listeners, and what a cloned filter
 * event carries over. The first test registers listeners that append to two shared vectors, then
 * runs the setters one at a time and compares what was heard with what each write must raise. The
 * second fills in an event, clones it and changes the copy, to see that the source stays as it
 * was.
 */
#include "applications/cinefold/events/UpdateableFilterEvent.h"
#include "applications/cinefold/views/CompositeMediaPlayerContext.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "kernel/content/NewContentImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using applications::cinefold::events::UpdateableFilterEvent;
using applications::cinefold::views::CompositeMediaPlayerContext;
using gui::controls::MediaPlayerEvent;

TEST(CompositeContext, StartsEmptyAndAnnouncesEveryWriteButTheStreamName)
{
    CompositeMediaPlayerContext context;
    EXPECT_EQ(context.oldStreamLogicalName(), "");
    EXPECT_FALSE(context.image());
    EXPECT_FALSE(context.inPointEnabled());
    EXPECT_FALSE(context.outPointEnabled());
    EXPECT_FALSE(context.multipleLayersVisible());

    std::vector<std::string> heard;
    std::vector<platform::core::Variant> payloads;
    for (const std::string type : {"imageChanged", "inPointEnabled", "outPointEnabled", "multipleLayers"})
        context.addEventListener(type, [&](platform::core::Event& event) {
            heard.push_back(event.type());
            payloads.push_back(dynamic_cast<MediaPlayerEvent&>(event).object);
        });

    auto image = std::make_shared<kernel::content::NewContentImage>("picture");
    struct Case {
        std::function<void()> write;
        std::string type;
    };
    // The same value written twice is announced twice.
    const std::vector<Case> cases = {
        {[&] { context.setImage(image); }, "imageChanged"},
        {[&] { context.setImage(image); }, "imageChanged"},
        {[&] { context.setInPointEnabled(false); }, "inPointEnabled"},
        {[&] { context.setInPointEnabled(false); }, "inPointEnabled"},
        {[&] { context.setOutPointEnabled(true); }, "outPointEnabled"},
        {[&] { context.setMultipleLayersVisible(false); }, "multipleLayers"},
        {[&] { context.setMultipleLayersVisible(true); }, "multipleLayers"},
    };
    for (const auto& c : cases) {
        heard.clear();
        c.write();
        // Comparing the whole vector catches a second event as well as an absent one.
        ASSERT_EQ(heard, std::vector<std::string>{c.type});
    }
    EXPECT_EQ(context.image(), image);
    EXPECT_TRUE(context.outPointEnabled());
    EXPECT_TRUE(context.multipleLayersVisible());

    // The loop above clears only the names, so the payloads of its seven writes are still here;
    // without this the size below would be 8, not 1.
    payloads.clear();
    context.setMultipleLayersVisible(false);
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_TRUE(payloads[0].isBoolean());
    EXPECT_FALSE(payloads[0].toBoolean());

    heard.clear();
    context.setOldStreamLogicalName("clip");
    EXPECT_EQ(context.oldStreamLogicalName(), "clip");
    EXPECT_TRUE(heard.empty());
}

TEST(FilterNotice, ACopyHasItsOwnFocalPoint)
{
    UpdateableFilterEvent notice(UpdateableFilterEvent::FOCAL_POINT_CHANGED);
    EXPECT_FALSE(notice.bubbles());
    EXPECT_FALSE(notice.cancelable());
    notice.focalPoint = platform::display::geom::Point(25, 75);
    auto copy = std::dynamic_pointer_cast<UpdateableFilterEvent>(notice.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "focalPointChanged");
    ASSERT_TRUE(copy->focalPoint);
    EXPECT_EQ(copy->focalPoint->x, 25);
    EXPECT_EQ(copy->focalPoint->y, 75);
    // If the clone shared its point with the source, the source would now read 10 instead of 25.
    copy->focalPoint->x = 10;
    EXPECT_EQ(notice.focalPoint->x, 25);
    EXPECT_FALSE(copy->filter);

    // Both flags are set and there is no focal point, the reverse of the first event, so a clone
    // that fell back to the defaults would show.
    UpdateableFilterEvent bare(UpdateableFilterEvent::KENBURNS_ADDED, true, true);
    auto bareCopy = std::dynamic_pointer_cast<UpdateableFilterEvent>(bare.clone());
    ASSERT_TRUE(bareCopy);
    EXPECT_EQ(bareCopy->type(), "kenBurns_added");
    EXPECT_TRUE(bareCopy->bubbles());
    EXPECT_TRUE(bareCopy->cancelable());
    EXPECT_FALSE(bareCopy->focalPoint);
}
