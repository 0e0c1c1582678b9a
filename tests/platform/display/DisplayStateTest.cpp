#include "platform/core/Error.h"
#include "platform/display/FullScreenEvent.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::display;

namespace {

struct Recorded {
    std::vector<std::string> events;
    explicit Recorded(Stage& stage)
    {
        stage.addEventListener(FullScreenEvent::FULL_SCREEN, [this](FullScreenEvent& e) {
            events.push_back(std::string(e.fullScreen() ? "true" : "false") + (e.bubbles() ? " bubbles" : ""));
        });
    }
};

}  // namespace

TEST(DisplayState, EachChangeAnnouncesWhetherItIsFullScreen)
{
    auto stage = std::make_shared<Stage>(100, 100);
    Recorded r(*stage);
    std::vector<std::string> applied;
    EXPECT_EQ(stage->displayState(), Stage::NORMAL);

    stage->setDisplayState(Stage::FULL_SCREEN_INTERACTIVE);  // headless: only kept
    stage->setDisplayState(Stage::FULL_SCREEN_INTERACTIVE);
    stage->setDisplayStateHost([&](const std::string& state) { applied.push_back(state); });
    stage->setDisplayState(Stage::FULL_SCREEN);
    stage->setDisplayState(Stage::NORMAL);
    EXPECT_EQ(r.events, (std::vector<std::string>{"true", "true", "false"}));
    EXPECT_EQ(applied, (std::vector<std::string>{Stage::FULL_SCREEN, Stage::NORMAL}));

    stage->displayStateChanged(Stage::FULL_SCREEN);  // the host's own change is announced, not applied again
    EXPECT_EQ(stage->displayState(), Stage::FULL_SCREEN);
    EXPECT_EQ(r.events.back(), "true");
    EXPECT_EQ(applied.size(), 2u);
}

TEST(DisplayState, RefusedAndUnknownStatesThrowAndChangeNothing)
{
    auto stage = std::make_shared<Stage>(100, 100);
    Recorded r(*stage);
    stage->setFullScreenAllowed(false);
    for (const auto& state : {Stage::FULL_SCREEN, Stage::FULL_SCREEN_INTERACTIVE}) {
        try {
            stage->setDisplayState(state);
            ADD_FAILURE() << state << " was not refused";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.errorID(), 2152);
            EXPECT_EQ(std::string(e.what()).rfind("Error #2152: ", 0), 0u) << e.what();
        }
    }
    stage->setDisplayState(Stage::NORMAL);  // leaving is always allowed
    try {
        stage->setDisplayState("fullscreen");
        ADD_FAILURE() << "an unknown state was taken";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.errorID(), Stage::INVALID_ARGUMENT_ERROR_ID);
    }
    EXPECT_EQ(stage->displayState(), Stage::NORMAL);
    EXPECT_TRUE(r.events.empty());
}
