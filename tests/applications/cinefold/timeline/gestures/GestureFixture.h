#pragma once

// The player and controller headers name ::gui unqualified: they come before the fixtures that open
// applications::cinefold::gui.
#include "../controller/ControllerFixture.h"
#include "applications/cinefold/controllers/timeline/TimelineController.h"
#include "applications/cinefold/events/TimelineEvent.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "applications/cinefold/views/CompositeMediaPlayerController.h"
#include "applications/cinefold/views/ICompositeMediaPlayer.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "applications/cms/CMSApplication.h"
#include "foundation/utils/BasicEvent.h"
#include "gui/controls/MediaPlayer.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/events/ItemEvent.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/events/MediaClipEvent.h"
#include "platform/display/Stage.h"
#include "riaFramework/data/SlideData.h"

#include "applications/cms/support/TestCMSRoot.h"

#include "../commands/CommandFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gesturetest {

using applications::cinefold::data::LayerData;
using applications::cinefold::views::BaseResourceViewer;
using gui::events::ItemEvent;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;
using kernel::transitions::TransitionMediaClip;

// The editor host's preview player: the layered surface and controller with the movie's canvas on it.
class EditorPlayer : public gui::controls::MediaPlayer, public applications::cinefold::views::ICompositeMediaPlayer {
public:
    void disableButtons() override {}
    void enablePlayButton() override {}
    void changeInPoint() override {}
    void changeOutPoint() override {}
    void setFactory(std::shared_ptr<applications::cinefold::timeline::ICinefoldFactory> value) override
    {
        initializeController();
        if (auto* layered = dynamic_cast<applications::cinefold::views::ICompositeMediaPlayerController*>(
                controller().get()))
            layered->setFactory(value);
        auto container = surface();
        if (!value || !container)
            return;
        if (auto slides = std::dynamic_pointer_cast<applications::cinefold::timeline::IMovieSlideManager>(
                value->slideManager()))
            if (auto slide = slides->currentSlide())
                container->addCanvasItem(slide->view());
        container->setFactory(value);
    }
    std::shared_ptr<applications::cinefold::views::CompositeMediaContainer> surface() const
    {
        return std::dynamic_pointer_cast<applications::cinefold::views::CompositeMediaContainer>(mediaContainer());
    }

protected:
    std::shared_ptr<gui::controls::MediaPlayerController> createController() override
    {
        return std::make_shared<applications::cinefold::views::CompositeMediaPlayerController>(this);
    }
    std::shared_ptr<gui::controls::IMediaContainer> createMediaContainer() override
    {
        return std::make_shared<applications::cinefold::views::CompositeMediaContainer>();
    }
};

// The tracks view with the editor's clip renderers, on tracks that note the thumbnails they are handed.
class TracksView : public BaseResourceViewer {
protected:
    TimelineContainerPtr createTimelineContainer() override { return std::make_shared<commandtest::Track>(); }
    std::shared_ptr<platform::ui::ClassFactory> itemRenderer() const override
    {
        return std::make_shared<platform::ui::ClassFactory>(
            "TrimRenderer", [] { return std::make_shared<renderertest::TrimRenderer>(); });
    }
};

// The tracks view as a host builds it over the command fixture's factory, layers (video, graphics, sound) and
// project document: the player first given the factory, the timeline controller, the view on a stage, its
// "dataChange" handed to the sequence manager. Clips are read in through createInstances, as a project reader
// hands them over.
class GestureTest : public commandtest::CommandTest {
protected:
    GestureTest()
    {
        // The recording viewer's own tracks give way to the real view's.
        viewer->removeTracks();
        workspace->initialize();
        root->setContext(workspace);
        previousRoot = applications::cms::CMSApplication::setRoot(root);
        stage->addChild(player);
        player->initializeController();
        player->setWidth(400);
        player->setHeight(300);
        player->validateNow();
        player->setFactory(factory);
        controller->setFactory(factory);
        controller->setMediaContainer(player->surface());

        view->setTimelineController(controller);
        view->setViewer(player);
        view->setFactory(factory);
        view->addEventListener(BaseResourceViewer::DATA_CHANGE, [this](platform::core::Event& event) {
            smil->onUpdate(static_cast<foundation::utils::BasicEvent&>(event));
        });
        stage->addChild(view);
        view->setY(320);
        view->setWidth(800);
        view->setHeight(150);
        settle();
    }
    ~GestureTest() override
    {
        clock.advance(2000);
        settle();
        applications::cinefold::data::ModelLocator::getInstance().setActiveClip(nullptr);
        stage->removeChild(view);
        stage->removeChild(player);
        applications::cms::CMSApplication::setRoot(previousRoot);
    }

    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            clock.runDeferred();
            clock.advanceFrames(1);
        }
        clock.runDeferred();
    }

    // Reads the clips in as a project is opened and lets the view build its tracks.
    void open(const std::vector<MediaClipPtr>& clips)
    {
        view->clear();
        for (const auto& clip : clips)
            view->createInstances(clip);
        view->invalidateData();
        settle();
        for (const auto& track : view->timelines())
            view->updateItems(track.get());
        settle();
    }

    // A clip of the layer, not yet read in; a content type containing "transition" makes a transition clip.
    MediaClipPtr made(const std::shared_ptr<LayerData>& layer, const std::string& name, const std::string& contentType,
        uint32_t start, uint32_t in, uint32_t out)
    {
        MediaClipPtr clip = contentType.find("transition") != std::string::npos
            ? std::make_shared<TransitionMediaClip>(name, name + "-uid")
            : std::make_shared<MediaClip>(name, name + "-uid");
        clip->setContentType(contentType);
        clip->setLayerId(layer->id());
        clip->setLayerType(layer->type());
        clip->setStartTime(start);
        clip->setInPoint(in);
        clip->setOutPoint(out);
        return clip;
    }
    std::shared_ptr<applications::cinefold::timeline::TimelineContainer> trackOf(const std::shared_ptr<LayerData>& layer)
    {
        return view->getTimeline(layer->id());
    }
    // The uids of the layer's clips in track order.
    std::vector<std::string> uids(const std::shared_ptr<LayerData>& layer)
    {
        std::vector<std::string> out;
        for (const auto& clip : view->getTimelineClips(layer->id()))
            out.push_back(clip->uid());
        return out;
    }
    // Raises the item event on the layer's track, as the track does at the end of a drag.
    void gesture(const std::shared_ptr<LayerData>& layer, const std::string& type, double newIndex, double oldIndex,
        double dragPos = ItemEvent::NONE, platform::core::Variant detail = {})
    {
        trackOf(layer)->dispatchEvent(std::make_shared<ItemEvent>(type, newIndex, oldIndex, dragPos, detail));
        settle();
    }
    // Presses make the clip active (and its track the active track) before a drag starts.
    void activate(const MediaClipPtr& clip)
    {
        applications::cinefold::data::ModelLocator::getInstance().setActiveClip(clip);
        settle();
    }

    // Runs the gesture on an empty history: it leaves `steps` undo steps, whose undos give the document back
    // byte for byte and whose redos give the edited one.
    void expectUndoable(const std::function<void()>& run, int steps = 1)
    {
        manager().reset();
        const std::string before = document();
        run();
        settle();
        const std::string executed = document();
        EXPECT_NE(before, executed);
        for (int i = 0; i < steps; ++i)
            ASSERT_TRUE(manager().undo());
        EXPECT_FALSE(manager().isUndoable());
        settle();
        EXPECT_EQ(before, document());
        for (int i = 0; i < steps; ++i)
            ASSERT_TRUE(manager().redo());
        settle();
        EXPECT_EQ(executed, document());
    }

    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1000, 500);
    std::shared_ptr<EditorPlayer> player = std::make_shared<EditorPlayer>();
    std::shared_ptr<applications::cinefold::controllers::TimelineController> controller
        = std::make_shared<applications::cinefold::controllers::TimelineController>();
    std::shared_ptr<TracksView> view = std::make_shared<TracksView>();
    std::shared_ptr<cmstest::TestCMSRoot> root = std::make_shared<cmstest::TestCMSRoot>();
    // Notes each "loadCompleteContent" request.
    std::shared_ptr<controllertest::Workspace> workspace = std::make_shared<controllertest::Workspace>();
    applications::cms::ICMSApplicationPtr previousRoot;
};

}  // namespace gesturetest
