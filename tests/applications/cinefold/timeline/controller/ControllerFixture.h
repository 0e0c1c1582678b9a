/*
 * Gives controller tests a complete surrounding in which calls are written down instead of carried
 * out. ControllerTest registers a RecordingSequence, makes the factory with its slide, the
 * workspace and the player, and creates the controller last, so that it finds all of them. What
 * the controller asks for then ends up in the sequence manager's calls and finished lists or in
 * the workspace's requests, while the events it raises go to raised. The destructor undoes the
 * process-wide registrations, so each test starts from the same state.
 */
#pragma once

#include "applications/cinefold/controllers/timeline/TimelineController.h"
#include "applications/cinefold/events/ContextEvent.h"
#include "applications/cinefold/events/SMILManagerEvent.h"
#include "applications/cinefold/events/TimelineEvent.h"
#include "applications/cinefold/factory/CinefoldFactory.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "applications/cinefold/managers/timeline/SVGVideoManager.h"
#include "applications/cinefold/player/LayeredPlayer.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/commands/Commands.h"
#include "applications/cms/loading/Loading.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/support/TestCMSRoot.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/applications/cms/commands/CommandManager.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/content/MediaClip.h"
#include "kernel/dataModel/BaseObject.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/FontManager.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace controllertest {

using applications::cinefold::controllers::TimelineController;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;

// The base sequence manager, noting what the controller hands over and asks of it. A pause or stop is
// answered at once, as a host's sequence manager answers it.
class RecordingSequence : public applications::cinefold::managers::SMILManagerBase {
public:
    // The filter and the loading notice are noted and then passed to the base class, so its own
    // handling still runs. The overrides below that do not call the base replace its behaviour
    // altogether.
    void setDataProviderLayerTypeFilter(const std::string& type) override
    {
        calls.push_back("filter " + type);
        SMILManagerBase::setDataProviderLayerTypeFilter(type);
    }
    void onSequenceLoading() override
    {
        calls.push_back("loading");
        SMILManagerBase::onSequenceLoading();
    }
    void cleanMediaPlayer(bool flag) override { calls.push_back(flag ? "clean" : "clean off"); }
    // Only the event answers the caller, and it is dispatched before pauseSeq() returns. A
    // listener therefore runs inside the controller's own call; stopSeq() works in the same way.
    void pauseSeq() override
    {
        calls.push_back("pause");
        dispatchEvent(applications::cinefold::events::SMILManagerEvent::SEQUENCE_PAUSED);
    }
    void stopSeq() override
    {
        calls.push_back("stop");
        dispatchEvent(applications::cinefold::events::SMILManagerEvent::SEQUENCE_STOPPED);
    }
    // Keeps the event's detail next to the entry, so finished holds one item for each "finished"
    // in calls and detailFlag() can look into it by position.
    void onLoadingFinished(foundation::utils::BasicEvent& event) override
    {
        calls.push_back("finished");
        finished.push_back(event.detail());
    }
    void updateVideoFrame(int step, double time, const std::shared_ptr<::gui::controls::IMediaContainer>& container,
        bool first, bool second) override
    {
        // The time is cut to whole units, and a null container simply leaves its word out. Step 1
        // at 40.7 with a container, true and false gives "frame 1 40 container on off".
        calls.push_back("frame " + std::to_string(step) + " " + std::to_string(static_cast<int>(time)) +
                        (container ? " container" : "") + (first ? " on" : " off") + (second ? " on" : " off"));
    }
    // Entries are compared whole: count("clean") does not include "clean off", and a frame has to
    // be given with its full text.
    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    std::vector<std::string> calls;
    std::vector<platform::core::Variant> finished;
};

// A workspace whose "loadCompleteContent" notes how many items it was given and loads nothing.
class Workspace : public applications::cms::models::AbstractCMSContext {
public:
    std::vector<std::size_t> requests;

protected:
    // Supplies a registry holding just the one command, so loading content ends in the lambda. The
    // lambda captures this, so the registry must not be used after the workspace is gone.
    std::shared_ptr<ICommandManager> createCommandManager() override
    {
        auto registry = std::make_shared<foundation::applications::cms::commands::CommandManager>();
        registry->registerCommand(foundation::applications::cms::commands::CommandFactory::create(
            applications::cms::commands::Commands::LOAD_COMPLETE_CONTENT, nullptr,
            [this](const std::optional<platform::core::Variant>& argument) {
                // One number is added for each run of the command. An array of three items gives
                // 3; a missing argument, or one that is not an array, gives 0, the same as an
                // empty array.
                requests.push_back(argument && argument->isArray() ? argument->asArray().size() : 0);
            }));
        return registry;
    }
};

// The lines logged at error level while it lives.
class ErrorLines : public platform::logging::ILogTarget {
public:
    void logEvent(const platform::logging::LogEvent& event) override
    {
        // The comparison takes in any level ranked above ERROR too.
        if (event.level >= platform::logging::LogLevel::ERROR)
            lines.push_back(event.message);
    }
    std::vector<std::string> lines;
};

// The editor as a host builds it: the sequence manager registered first, the movie factory with its slide, the
// layered player, the application root with its workspace and loading blocker, then the controller.
class ControllerTest : public testing::Test {
protected:
    ControllerTest()
    {
        riaFramework::managers::FontManager::resetInstance();
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(smil);
        smil->setDataProvider(std::make_shared<applications::cinefold::data::MediaClipCollection>());
        factory = applications::cinefold::factory::CinefoldFactory::create();
        smil->setFactory(factory);
        bridge = std::dynamic_pointer_cast<applications::cinefold::managers::MovieSlideManager>(factory->slideManager());
        // The controller is meant to find a slide in place, so it is made before the controller
        // is.
        bridge->createNewSlide();
        workspace->initialize();
        root->setContext(workspace);
        previousRoot = applications::cms::CMSApplication::setRoot(root);
        applications::cms::loading::LoadingFactory::instance()->setLoading(loading);
        controller = std::make_shared<TimelineController>();
        controller->setFactory(factory);
        controller->setMediaContainer(player.surface());
        // Loops over pointers to the type constants to avoid copying them. These listeners and the
        // workspace's below add to the same list, so raised shows the events of both in the order
        // they came.
        for (const auto* type : {&applications::cinefold::events::TimelineEvent::SEQUENCE_LOADED,
                 &applications::cinefold::events::TimelineEvent::PLAY_STATE_CHANGED})
            controller->addEventListener(*type, [this](platform::core::Event& event) { raised.push_back(event.type()); });
        workspace->addEventListener(applications::cinefold::events::ContextEvent::STATE_PLAYBACK_START,
            [this](platform::core::Event& event) { raised.push_back(event.type()); });
    }
    // The controller goes first, while everything it was given still exists. The factory is
    // disposed only after the used clips and the sequence manager have let go of it and the slide
    // has been emptied.
    ~ControllerTest() override
    {
        controller.reset();
        applications::cms::loading::LoadingFactory::setInstance(nullptr);
        applications::cms::CMSApplication::setRoot(previousRoot);
        applications::cinefold::timeline::UsedClipsManager::getInstance().setFactory(nullptr);
        bridge->removeAllLayers();
        bridge->clear();
        smil->setFactory(nullptr);
        factory->dispose();
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(nullptr);
        applications::cinefold::managers::SVGVideoManager::setInstance(nullptr);
        riaFramework::factories::Visitor::setInstance(nullptr);
        riaFramework::managers::FontManager::resetInstance();
    }

    // Makes a clip and adds it to the sequence manager's collection, in the order of the calls.
    // Only SVG_LAYER gets the layer id "G"; any other type gets "V", so video and sound clips
    // would share one layer.
    MediaClipPtr clip(const std::string& name, const std::string& contentType, const std::string& layerType,
        uint32_t start, uint32_t length)
    {
        auto made = std::make_shared<MediaClip>(name);
        made->setContentType(contentType);
        made->setLayerId(layerType == "SVG_LAYER" ? "G" : "V");
        made->setLayerType(layerType);
        made->setStartTime(start);
        // The length is set as the out point and the in point is left alone: a clip made with
        // start 2000 and length 3000 has an out point of 3000, not 5000.
        made->setOutPoint(length);
        smil->dataProvider()->addItem(made);
        return made;
    }
    static std::string caption()
    {
        return foundation::kernel::captions::CaptionManager::getCaption(
            TimelineController::LOADING_CAPTION, TimelineController::LOADING_BUNDLE);
    }
    // The load counts from 0. at() throws if fewer loads have finished, so a missing load shows up
    // as a failure and not as a false flag.
    bool detailFlag(std::size_t load, const std::string& key) const
    {
        return smil->finished.at(load).get(key).toBoolean();
    }

    // Declared first, so it is there before the members below are made and is destroyed after
    // them.
    test::ManualClock clock;
    std::shared_ptr<RecordingSequence> smil = std::make_shared<RecordingSequence>();
    std::shared_ptr<applications::cinefold::factory::CinefoldFactory> factory;
    std::shared_ptr<applications::cinefold::managers::MovieSlideManager> bridge;
    playertest::ShownPlayer player{400, 300};
    std::shared_ptr<Workspace> workspace = std::make_shared<Workspace>();
    std::shared_ptr<cmstest::TestCMSRoot> root = std::make_shared<cmstest::TestCMSRoot>();
    applications::cms::ICMSApplicationPtr previousRoot;
    std::shared_ptr<applications::cms::loading::Loading> loading = std::make_shared<applications::cms::loading::Loading>();
    std::shared_ptr<TimelineController> controller;
    std::vector<std::string> raised;
    std::vector<std::shared_ptr<kernel::dataModel::BaseObject>> models;
};

}  // namespace controllertest
