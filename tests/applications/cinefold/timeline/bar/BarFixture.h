/*
 * Gives tests of the timeline bar a stage, an application root with its workspace and a clock they
 * drive by hand. SetUp connects these to process-wide objects such as ModelLocator, PopUpManager
 * and the current application root, and TearDown puts those back so that one test does not affect
 * the next. A derived fixture therefore calls this SetUp before its own steps and this TearDown
 * after them.
 */
#pragma once

#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/views/timeline/Batch.h"
#include "applications/cinefold/views/timeline/IMultiPlatformContext.h"
#include "applications/cms/CMSApplication.h"
#include "platform/display/Stage.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/StyleManager.h"

#include "applications/cms/support/TestCMSRoot.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bartest {

using applications::cinefold::data::ModelLocator;

// A workspace that says it runs on a phone.
class MobileWorkspace : public cmstest::Workspace, public applications::cinefold::views::IMultiPlatformContext {
public:
    std::string type() const override { return kind; }
    // Open to change, so a test can let type() report another platform.
    std::string kind = "mobile";
};

// A stage with the application root and its workspace; the tracks view is VIEW_WIDTH px wide, so that at zoom
// 100 one pixel is 10 ms.
class BarFixture : public testing::Test {
protected:
    static constexpr double VIEW_WIDTH = 800;

    void SetUp() override
    {
        root->setContext(context);
        context->initialize();
        // The root that was set before is kept, so TearDown can put it back.
        m_previousRoot = applications::cms::CMSApplication::setRoot(root);
        stage->addChild(root->display);
        platform::ui::PopUpManager::instance().setApplicationRoot(root->display);
        setZoom(100);
        applications::cinefold::views::Batch::resetParameters();
    }
    void TearDown() override
    {
        platform::ui::PopUpManager::instance().reset();
        stage->removeChild(root->display);
        auto& model = ModelLocator::getInstance();
        model.setZoom(100);
        model.setNumMiliSeconds(344);
        model.setMarkerPosition(0);
        model.setActiveClip(nullptr);
        for (const auto& selector : styles)
            platform::ui::StyleManager::instance().setStyleDeclaration(selector, nullptr);
        applications::cinefold::views::Batch::resetParameters();
        applications::cms::CMSApplication::setRoot(m_previousRoot);
    }

    void setZoom(double zoom)
    {
        auto& model = ModelLocator::getInstance();
        // Width in pixels times milliseconds per pixel gives the visible time: at 10 ms per pixel,
        // 800 px show 8000 ms.
        model.setNumMiliSeconds(static_cast<uint32_t>(VIEW_WIDTH * model.resolution()));
        model.setZoom(zoom);
    }

    // A declaration put in place for this test only.
    std::shared_ptr<platform::ui::StyleDeclaration> declare(const std::string& selector)
    {
        // Noted so that TearDown can remove the declaration again; one made directly at the
        // StyleManager would outlive the test.
        styles.push_back(selector);
        return platform::ui::StyleManager::instance().declaration(selector);
    }

    // Runs the deferred validation and a frame.
    void settle()
    {
        clock.runDeferred();
        clock.advanceFrames(1);
        // A second round, for work that the frame itself has deferred.
        clock.runDeferred();
    }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1000, 300);
    std::shared_ptr<cmstest::TestCMSRoot> root = std::make_shared<cmstest::TestCMSRoot>();
    std::shared_ptr<cmstest::Workspace> context = std::make_shared<cmstest::Workspace>();
    // Members are built in the order of declaration, so this has to stay below stage.
    test::InputInjector input{stage};
    std::vector<std::string> styles;

private:
    applications::cms::ICMSApplicationPtr m_previousRoot;
};

}  // namespace bartest
