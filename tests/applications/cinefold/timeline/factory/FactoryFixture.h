/*
 * Puts the process-wide state used by movie factories into a known form before each test and
 * clears it afterwards. SetUp fills in the values, the servlet address and the sequence manager,
 * and leaves building the factory to the test. TearDown disposes a factory left in the shared
 * member first and resets the statics after that, because disposing writes to some of them.
 */
#pragma once

#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/factory/CinefoldFactory.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "kernel/syncronization/BufferChannels.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/FontManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/ShapeViewBackground.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"
#include "services/rpc/utils/CommonServlets.h"

#include "riaFramework/views/assets/AssetViewFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace factorytest {

using applications::cinefold::factory::CinefoldFactory;

// The host's order: a sequence manager registered, then the movie factory; the process-wide values of the
// drawing views as a drawing editor leaves them, against the loopback server.
class MovieFactoryTest : public assetviews::AssetViewTest {
protected:
    using FontManager = riaFramework::managers::FontManager;
    using ShapeViewTLFEditor = riaFramework::views::shapes::ShapeViewTLFEditor;
    using ShapeViewBackground = riaFramework::views::shapes::ShapeViewBackground;
    using Settings = applications::cinefold::gui::Settings;

    // The base runs first because the servlet address below is taken from its server.
    void SetUp() override
    {
        AssetViewTest::SetUp();
        // With no font manager at the start, a test decides for itself whether one exists before
        // the movie factory.
        FontManager::resetInstance();
        FontManager::FIRST_SLIDE_IS_LOADED = false;
        ShapeViewTLFEditor::USE_BOTTOM_PADDING = true;
        ShapeViewBackground::UPDATE_CONTENT_FROM_SHAPE = true;
        services::rpc::utils::CommonServlets::init(server().url("/servlet/"), "");
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(
            std::make_shared<applications::cinefold::managers::SMILManagerBase>());
    }

    // Undoes SetUp in reverse, with the base last.
    void TearDown() override
    {
        // Empty when a test kept its factories in locals. The slides are cleared before the
        // dispose, while the slide manager is still reached through a working factory.
        if (factory) {
            factory->slideManager()->clear();
            factory->dispose();
            factory.reset();
        }
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(nullptr);
        applications::cinefold::data::ModelLocator::getInstance().setActiveClip(nullptr);
        applications::cinefold::data::ModelLocator::getInstance().setMarkerPositionNoDispatch(0);
        kernel::syncronization::BufferChannels::getInstance().clear();
        Settings::MODE.clear();
        Settings::PREVIEW_10 = false;
        services::rpc::utils::CommonServlets::init("", "");
        riaFramework::factories::Visitor::setInstance(nullptr);
        // Comes after the dispose above, which can put an earlier font manager and flags back;
        // resetting sooner would let those leak into the next test.
        FontManager::resetInstance();
        FontManager::FIRST_SLIDE_IS_LOADED = false;
        ShapeViewTLFEditor::USE_BOTTOM_PADDING = true;
        ShapeViewBackground::UPDATE_CONTENT_FROM_SHAPE = true;
        AssetViewTest::TearDown();
    }

    // The factory and its one slide, made as the preview player makes it.
    std::shared_ptr<riaFramework::data::SlideData> buildWithSlide()
    {
        factory = CinefoldFactory::create();
        // The factory returns the general slide manager type, so the movie's own type is needed to
        // create a slide. The new slide is then the current one.
        auto slides = std::dynamic_pointer_cast<applications::cinefold::managers::MovieSlideManager>(factory->slideManager());
        slides->createNewSlide();
        return slides->currentSlide();
    }

    // Null until a test builds one; whatever is here at the end is disposed by TearDown.
    std::shared_ptr<CinefoldFactory> factory;
};

}  // namespace factorytest
