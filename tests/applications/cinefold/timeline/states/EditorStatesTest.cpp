/*
 * Checks two things the editor does with a workspace context: stacking named states on it and
 * sending typed events through it. Each test starts with a freshly initialized context, whose
 * state reads "idle" until something is pushed.
 */
#include "applications/cinefold/data/CinefoldStates.h"
#include "applications/cinefold/events/ContextEvent.h"
#include "applications/cms/models/AbstractCMSContext.h"

#include "applications/cms/support/TestCMSRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using applications::cinefold::data::CinefoldStates;
using applications::cinefold::events::ContextEvent;

class EditorStatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        context = std::make_shared<cmstest::Workspace>();
        context->initialize();
    }

    std::shared_ptr<cmstest::Workspace> context;
};

TEST_F(EditorStatesTest, TheEditorsStatesStackOnTheWorkspaceContext)
{
    EXPECT_EQ(context->state(), "idle");
    context->pushState(CinefoldStates::EDIT_CLIP);
    context->pushState(CinefoldStates::TRIM);
    // EDIT_CLIP lies below TRIM here, so this pop takes it out from underneath and the state still
    // reads "trim". The next pop then leads straight to "idle", not back to the edit state.
    context->popState(CinefoldStates::EDIT_CLIP);
    EXPECT_EQ(context->state(), "trim");
    context->popState(CinefoldStates::TRIM);
    EXPECT_EQ(context->state(), "idle");

    // Ten scrub moves leave one "scrub"; popping a state that was never pushed changes nothing.
    for (int move = 0; move < 10; ++move)
        context->pushState(CinefoldStates::SCRUB);
    context->popState(CinefoldStates::SCRUB);
    EXPECT_EQ(context->state(), "idle");
    context->popState(CinefoldStates::SCRUB);
    EXPECT_EQ(context->state(), "idle");
}

TEST_F(EditorStatesTest, AContextEventCarriesItsDataAndOwnerTypeThroughDispatch)
{
    std::vector<std::shared_ptr<platform::core::Event>> heard;
    // Keeps a clone, so the checks below run on the copy. A clone that lost its derived type would
    // fail the cast, and one that dropped fields would fail the owner or data check.
    context->addEventListener(ContextEvent::STATE_DRAGGING_END,
        [&](ContextEvent& event) { heard.push_back(event.clone()); });
    context->dispatchEvent(std::make_shared<ContextEvent>(ContextEvent::STATE_DRAGGING_END,
        platform::core::Variant(std::string("track")), "timeline"));
    ASSERT_EQ(heard.size(), 1u);
    auto* event = dynamic_cast<ContextEvent*>(heard[0].get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->type(), "stateDraggignEnd");
    EXPECT_EQ(event->ownerType, "timeline");
    EXPECT_EQ(event->data.toString(), "track");
    EXPECT_FALSE(event->bubbles());
}

}  // namespace
