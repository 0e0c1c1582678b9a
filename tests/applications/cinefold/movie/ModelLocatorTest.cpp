/*
 * Drives the shared editor model and the used-clip counter through their setters, watches what
 * they announce, and checks what a cloned timeline event keeps. Model and counter are reached
 * through getInstance, so what one test writes is still there for the next. The fixture therefore
 * resets the model's zoom, time span, marker, active clip and dispatch flag after each test, and a
 * listener goes away with the Subscription that holds it.
 */
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/events/SelectionEvent.h"
#include "applications/cinefold/events/TimelineEvent.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using applications::cinefold::data::ModelLocator;
using applications::cinefold::events::SelectionEvent;
using applications::cinefold::events::TimelineEvent;
using applications::cinefold::timeline::UsedClipsManager;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;

namespace {

// Listens on a process-wide object for as long as it lives.
class Subscription {
public:
    // The listener is registered under m_type because type has been moved from by then. Locals
    // that fn captures by reference must be declared before the Subscription, so that they outlive
    // it.
    template <class F>
    Subscription(platform::core::EventDispatcher& source, std::string type, F&& fn)
        : m_source(source), m_type(std::move(type)), m_listener(source.addEventListener(m_type, std::forward<F>(fn)))
    {
    }
    ~Subscription() { m_source.removeListener(m_type, m_listener); }

private:
    // Members are initialised in declaration order, so m_source and m_type have to stay above
    // m_listener. The source must outlive this object.
    platform::core::EventDispatcher& m_source;
    std::string m_type;
    platform::core::Listener m_listener;
};

class ModelLocatorTest : public testing::Test {
protected:
    // Runs after the test body's locals are gone, so the resets reach none of its Subscriptions.
    // Zoom 100 over 344 milliseconds is the state TimesBecomePixels expects at its start.
    void TearDown() override
    {
        model().setActiveClip(nullptr);
        model().setMarkerPosition(0);
        model().setZoom(100);
        model().setNumMiliSeconds(344);
        ModelLocator::ALWAYS_DISPATCH_MARKER_POSITION_CHANGE = false;
    }

    static ModelLocator& model() { return ModelLocator::getInstance(); }
};

}  // namespace

TEST_F(ModelLocatorTest, TimesBecomePixels)
{
    EXPECT_DOUBLE_EQ(model().scaleFactor(), 100.0 / 344);
    EXPECT_EQ(model().timelineFPS(), 25u);
    EXPECT_EQ(model().resolution(), 1000u);
    model().setNumMiliSeconds(800 * model().resolution());
    // Zoom 100 over 800 * 1000 milliseconds gives 0.000125; times 2000 and 800 that is 200.
    EXPECT_DOUBLE_EQ(2000 * model().scaleFactor() * 800, 200);

    int zooms = 0;
    Subscription handle(model(), ModelLocator::ZOOM_CHANGE, [&](platform::core::Event&) { ++zooms; });
    model().setZoom(1000);
    // Repeating the zoom still dispatches, and the old zoom then equals the new one.
    model().setZoom(1000);
    EXPECT_EQ(model().zoom(), 1000);
    EXPECT_EQ(model().oldZoom(), 1000);
    EXPECT_EQ(zooms, 2);
    model().setTotalInterval(4000000000u);
    EXPECT_EQ(model().totalInterval(), 4000000000u);
}

TEST_F(ModelLocatorTest, MarkerMovesAreAnnouncedWithOneEvent)
{
    std::vector<const platform::core::Event*> seen;
    std::vector<int32_t> positions;
    Subscription handle(model(), ModelLocator::MARKER_POSITION_CHANGE, [&](platform::core::Event& event) {
        seen.push_back(&event);
        positions.push_back(model().markerPosition());
    });
    model().setMarkerPosition(3000);
    // A negative position is dropped without an event, while the repeated 3000 is announced again
    // although nothing moved.
    model().setMarkerPosition(-5);
    model().setMarkerPosition(3000);
    EXPECT_EQ(positions, (std::vector<int32_t>{3000, 3000}));
    ASSERT_EQ(seen.size(), 2u);
    // Both moves hand out the same event object, so a listener must not keep the pointer as a
    // record of one move.
    EXPECT_EQ(seen[0], seen[1]);

    model().setMarkerPositionNoDispatch(1200);
    model().setMarkerPositionNoDispatch(-1);
    EXPECT_EQ(model().markerPosition(), 1200);
    EXPECT_EQ(positions.size(), 2u);
    // The flag overrides the silent setter, so 1300 reaches the listener.
    ModelLocator::ALWAYS_DISPATCH_MARKER_POSITION_CHANGE = true;
    model().setMarkerPositionNoDispatch(1300);
    EXPECT_EQ(positions.back(), 1300);
}

TEST_F(ModelLocatorTest, AMoveAnnouncedWhileAnotherIsInFlightReachesEveryListener)
{
    std::vector<int32_t> positions;
    Subscription first(model(), ModelLocator::MARKER_POSITION_CHANGE, [&](platform::core::Event& event) {
        positions.push_back(model().markerPosition());
        // Starts a nested dispatch that finishes before the outer one goes on, so the second
        // listener counts both. The target check comes after it: the inner dispatch must leave the
        // outer event's current target in place.
        if (model().markerPosition() == 100)
            model().setMarkerPosition(200);
        EXPECT_EQ(event.currentTarget(), &model());
    });
    int second = 0;
    Subscription other(model(), ModelLocator::MARKER_POSITION_CHANGE, [&](platform::core::Event&) { ++second; });
    model().setMarkerPosition(100);
    EXPECT_EQ(positions, (std::vector<int32_t>{100, 200}));
    EXPECT_EQ(second, 2);
}

TEST_F(ModelLocatorTest, ActiveClipSelectsAndDeselects)
{
    auto a = std::make_shared<MediaClip>("a");
    auto b = std::make_shared<MediaClip>("b");
    std::vector<std::pair<MediaClipPtr, MediaClipPtr>> changes;
    Subscription handle(model(), SelectionEvent::SELECTION_CHANGE, [&](platform::core::Event& event) {
        // The cast is unchecked and relies on SELECTION_CHANGE arriving with a SelectionEvent.
        auto& selection = static_cast<SelectionEvent&>(event);
        changes.emplace_back(selection.oldClip, selection.newClip);
    });
    model().setActiveClip(a);
    EXPECT_TRUE(a->selected());
    // Selecting the active clip again adds no change: four calls, three entries.
    model().setActiveClip(a);
    model().setActiveClip(b);
    EXPECT_FALSE(a->selected());
    EXPECT_TRUE(b->selected());
    model().setActiveClip(nullptr);
    EXPECT_FALSE(b->selected());
    EXPECT_EQ(model().activeClip(), nullptr);
    EXPECT_EQ(changes, (std::vector<std::pair<MediaClipPtr, MediaClipPtr>>{{nullptr, a}, {a, b}, {b, nullptr}}));
}

TEST(TimelineEvent, ACopyCarriesNeitherClipsNorTrack)
{
    TimelineEvent event(TimelineEvent::CLIP_SELECTED, true, false);
    event.timelineClips = {std::make_shared<MediaClip>("a")};
    auto copy = std::dynamic_pointer_cast<TimelineEvent>(event.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), "clipSelected");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->timelineClips.empty());
    EXPECT_EQ(copy->timeline, nullptr);
}

TEST(UsedClipsManager, ANewNameAnnouncesTheChange)
{
    auto& used = UsedClipsManager::getInstance();
    int updates = 0;
    Subscription handle(used, TimelineEvent::TIMELINE_CLIPS_UPDATED, [&](platform::core::Event&) { ++updates; });
    used.addClips({"usedA", "", "usedB", "usedA"});
    // usedB is known by now, so its count rises to 2 without an event. The call before announced
    // two new names with one event and skipped the empty one.
    used.addClips({"usedB"});
    used.addClips({""});
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(used.count("usedA"), 2);
    EXPECT_EQ(used.count("usedB"), 2);
    EXPECT_EQ(used.count(""), 0);
    used.addClips({"usedC"});
    EXPECT_EQ(updates, 2);
}
