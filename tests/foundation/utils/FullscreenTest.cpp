#include "foundation/utils/FullscreenManager.h"
#include "foundation/utils/FullscreenUtil.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/display/BitmapData.h"
#include "platform/display/FullScreenEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/logging/LogEvent.h"
#include "platform/ui/Group.h"
#include "platform/ui/UIComponent.h"
#include "support/display/ImageCompare.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using foundation::utils::FullscreenManager;
using foundation::utils::FullscreenUtil;
using foundation::utils::logging::CustomLogger;
using platform::display::FullScreenEvent;
using platform::display::Sprite;
using platform::display::Stage;
using platform::ui::Group;
using platform::ui::UIComponent;

namespace {

class RecordingTarget : public platform::logging::ILogTarget {
public:
    std::vector<platform::logging::LogEvent> events;
    void logEvent(const platform::logging::LogEvent& event) override { events.push_back(event); }
};

class Fullscreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        CustomLogger::setInstance(nullptr);
        log = std::make_shared<RecordingTarget>();
        CustomLogger::getInstance().addTarget(log);
        FullscreenManager::setInstance(nullptr);
        manager = FullscreenManager::instance();
        stage = std::make_shared<Stage>(800, 600);
        manager->setStage(stage);
        manager->addEventListener(FullScreenEvent::FULL_SCREEN, [this](FullScreenEvent& e) {
            announced.push_back(e.fullScreen());
        });
    }
    void TearDown() override
    {
        FullscreenUtil::setParentDisplay(nullptr);
        FullscreenManager::setInstance(nullptr);
        CustomLogger::setInstance(nullptr);
    }

    std::shared_ptr<UIComponent> component(double width, double height)
    {
        auto c = std::make_shared<UIComponent>();
        c->setWidth(width);
        c->setHeight(height);
        return c;
    }

    test::ManualClock clock;
    std::shared_ptr<RecordingTarget> log;
    std::shared_ptr<FullscreenManager> manager;
    std::shared_ptr<Stage> stage;
    std::vector<bool> announced;
};

}  // namespace

TEST_F(Fullscreen, SimulatedFlagAnnouncesEachChange)
{
    manager->setUseStageDisplayState(false);
    manager->enterFullscreen();
    EXPECT_TRUE(manager->isInFullscreen());
    EXPECT_EQ(stage->displayState(), Stage::NORMAL);
    manager->toggleFullscreen();
    EXPECT_FALSE(manager->isInFullscreen());
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
}

TEST_F(Fullscreen, StageDisplayStateIsForwardedAndLeavingIsAnnouncedOnce)
{
    manager->enterFullscreen();
    EXPECT_EQ(stage->displayState(), Stage::FULL_SCREEN);
    EXPECT_TRUE(manager->isInFullscreen());
    EXPECT_EQ(announced, (std::vector<bool>{true}));

    // The user leaves through the device: the stage's event is passed on.
    stage->displayStateChanged(Stage::NORMAL);
    EXPECT_FALSE(manager->isInFullscreen());
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));

    // Leaving by request: one announcement, not one from the stage as well.
    announced.clear();
    manager->enterFullscreen();
    manager->exitFullscreen();
    EXPECT_EQ(stage->displayState(), Stage::NORMAL);
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));

    // Forwarding stopped with the request: later stage changes are not passed on.
    announced.clear();
    stage->setDisplayState(Stage::FULL_SCREEN);
    EXPECT_TRUE(announced.empty());
}

TEST_F(Fullscreen, InteractiveStateAloneIsNotFullScreen)
{
    stage->setDisplayState(Stage::FULL_SCREEN_INTERACTIVE);
    EXPECT_FALSE(manager->isInFullscreen());
    manager->exitFullscreen();
    EXPECT_EQ(stage->displayState(), Stage::NORMAL);
    EXPECT_TRUE(announced.empty());
}

TEST_F(Fullscreen, RefusedFullScreenWritesTheCaptionWarning)
{
    stage->setFullScreenAllowed(false);
    manager->enterFullscreen();
    EXPECT_FALSE(manager->isInFullscreen());
    EXPECT_EQ(stage->displayState(), Stage::NORMAL);
    EXPECT_TRUE(announced.empty());
    ASSERT_EQ(log->events.size(), 1u);
    EXPECT_EQ(log->events[0].level, CustomLogger::WARN);
    EXPECT_NE(log->events[0].message.find("*FullScreenNotAllowedErrorMessage*"), std::string::npos);
    ASSERT_EQ(log->events[0].parameters.size(), 1u);
    EXPECT_EQ(log->events[0].parameters[0].toString(), "*FullScreenNotAllowedErrorTitle*");
}

TEST_F(Fullscreen, ComponentIsShownFittedOnTheBackdropAndPutBackAtPositionZero)
{
    auto page = std::make_shared<Sprite>();
    stage->addChild(page);
    page->addChild(std::make_shared<Sprite>());
    auto video = component(400, 100);
    page->addChild(video);

    FullscreenUtil::showComponentInFullscreen(video);
    EXPECT_TRUE(manager->isInFullscreen());
    const auto& holder = FullscreenUtil::holder();
    EXPECT_EQ(holder->parent(), stage.get());
    EXPECT_EQ(video->parent(), holder.get());
    EXPECT_EQ(holder->width(), 800);
    EXPECT_EQ(holder->height(), 600);
    EXPECT_EQ(video->width(), 800);
    EXPECT_EQ(video->height(), 200);
    EXPECT_EQ(video->x(), 0);
    EXPECT_EQ(video->y(), 200);
    auto frame = stage->render();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(test::pixelIs(*frame, 5, 5, 0xFF181818));
    EXPECT_TRUE(test::pixelIs(*frame, 795, 595, 0xFF181818));

    // Already in full screen: nothing happens.
    auto other = component(10, 10);
    FullscreenUtil::showComponentInFullscreen(other);
    EXPECT_EQ(other->parent(), nullptr);
    EXPECT_EQ(FullscreenUtil::shownComponent(), video);

    stage->displayStateChanged(Stage::NORMAL);
    EXPECT_EQ(video->parent(), page.get());
    EXPECT_EQ(page->getChildIndex(video.get()), 0);
    EXPECT_EQ(holder->parent(), nullptr);
    EXPECT_EQ(video->percentWidth(), 100);
    EXPECT_EQ(video->percentHeight(), 100);
    EXPECT_EQ(video->x(), 0);
    EXPECT_EQ(video->y(), 0);
    EXPECT_EQ(FullscreenUtil::shownComponent(), nullptr);
}

TEST_F(Fullscreen, LeavingByRequestPutsTheComponentBack)
{
    auto page = std::make_shared<Sprite>();
    stage->addChild(page);
    auto video = component(400, 300);
    page->addChild(video);
    FullscreenUtil::showComponentInFullscreen(video);
    ASSERT_EQ(video->parent(), FullscreenUtil::holder().get());
    manager->exitFullscreen();
    EXPECT_EQ(video->parent(), page.get());
    EXPECT_EQ(FullscreenUtil::holder()->parent(), nullptr);
}

TEST_F(Fullscreen, RefusedFullScreenLeavesTheComponentInPlace)
{
    stage->setFullScreenAllowed(false);
    auto page = std::make_shared<Sprite>();
    stage->addChild(page);
    page->addChild(std::make_shared<Sprite>());
    auto video = component(400, 300);
    page->addChild(video);
    FullscreenUtil::showComponentInFullscreen(video);
    EXPECT_EQ(video->parent(), page.get());
    EXPECT_EQ(page->getChildIndex(video.get()), 1);
    EXPECT_EQ(video->width(), 400);
    EXPECT_EQ(FullscreenUtil::holder()->parent(), nullptr);
    EXPECT_EQ(FullscreenUtil::shownComponent(), nullptr);
    EXPECT_EQ(log->events.size(), 1u);

    // Allowed again, it can be shown.
    stage->setFullScreenAllowed(true);
    FullscreenUtil::showComponentInFullscreen(video);
    EXPECT_EQ(video->parent(), FullscreenUtil::holder().get());
    stage->displayStateChanged(Stage::NORMAL);
    EXPECT_EQ(video->parent(), page.get());
}

TEST_F(Fullscreen, ComponentWithoutParentStaysOutOfTheDisplayList)
{
    manager->setUseStageDisplayState(false);
    FullscreenUtil::setParentDisplay(stage);
    auto loose = component(100, 100);
    FullscreenUtil::showComponentInFullscreen(loose);
    EXPECT_EQ(loose->parent(), FullscreenUtil::holder().get());
    EXPECT_EQ(loose->width(), 600);
    EXPECT_EQ(loose->x(), 100);
    manager->exitFullscreen();
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(FullscreenUtil::holder()->parent(), nullptr);
}

TEST_F(Fullscreen, GroupsTakeTheBackdropAndTheComponentAsElements)
{
    auto app = std::make_shared<Group>();
    app->setWidth(640);
    app->setHeight(480);
    stage->addChild(app);
    FullscreenUtil::setParentDisplay(app);
    auto panel = std::make_shared<Group>();
    app->addElement(panel);
    panel->addElement(component(10, 10));
    auto video = component(320, 240);
    panel->addElement(video);

    FullscreenUtil::showComponentInFullscreen(video);
    EXPECT_EQ(app->getElementIndex(FullscreenUtil::holder().get()), 1);
    EXPECT_EQ(video->width(), 640);
    EXPECT_EQ(panel->getElementIndex(video.get()), -1);

    stage->displayStateChanged(Stage::NORMAL);
    EXPECT_EQ(app->getElementIndex(FullscreenUtil::holder().get()), -1);
    EXPECT_EQ(panel->getElementIndex(video.get()), 0);  // back among the elements, first
}
