/*
 * Builds a small editor on a stage, so that tests can press on the tracks and read what the view,
 * the player and the header column did. SetUp joins the shared parts, a test then makes layers and
 * clips with layer() and clip(), and show() creates the view, feeds it and lays out its tracks.
 * Until show() has run there is no view, so helpers that go through it, such as stageX(), have to
 * wait. Part of the state sits in singletons and statics, which TearDown resets so that it does
 * not reach the next test.
 */
#pragma once

// These headers name the toolkit's gui namespace unqualified: they come before anything that declares
// applications::cinefold::gui.
#include "../../player/LayeredPlayer.h"
#include "applications/cinefold/views/ICompositeMediaPlayer.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "applications/cinefold/views/ICompositeMediaContainer.h"
#include "applications/cinefold/controllers/timeline/TimelineController.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/factory/CinefoldFactory.h"
#include "applications/cinefold/itemRenderer/ClipItemRenderer.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "applications/cinefold/managers/timeline/SVGVideoManager.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"
#include "applications/cinefold/views/ICompositeMediaPlayer.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "applications/cinefold/views/timeline/ITimelineViewerBase.h"
#include "applications/cinefold/views/timeline/RulerViewer.h"
#include "applications/cinefold/views/timeline/ViewportGroup.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/utils/BasicEvent.h"
#include "gui/controls/layout/LayoutEngine.h"
#include "gui/events/ItemEvent.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/syncronization/BufferChannels.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/Stage.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/DragManager.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/FontManager.h"
#include "applications/cinefold/gui/Settings.h"

#include "../../player/LayeredPlayer.h"
#include "../controller/ControllerFixture.h"
#include "../renderers/RendererFixture.h"
#include "../track/TrackFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tracksviewtest {

using applications::cinefold::data::LayerData;
using applications::cinefold::managers::LayerManager;
using applications::cinefold::timeline::TimelineContainer;
using applications::cinefold::views::BaseResourceViewer;
using gui::events::ItemEvent;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;
using renderertest::ModelLocator;

// The layered preview player as the tracks view holds it, counting what the view asks of it.
class Player : public playertest::LayeredPlayer, public applications::cinefold::views::ICompositeMediaPlayer {
public:
    // Only counts, so a test sees that playback was asked for while nothing starts to play.
    void play() override { ++plays; }
    void disableButtons() override {}
    void enablePlayButton() override { ++playEnabled; }
    // This call and the two after it are accepted and leave no trace, so a test cannot count them.
    void changeInPoint() override {}
    void changeOutPoint() override {}
    void setFactory(std::shared_ptr<applications::cinefold::timeline::ICinefoldFactory>) override {}

    // Both counters start at zero for each test, as every test gets a new fixture and with it a
    // new Player. Within a test they run on.
    int plays = 0;
    int playEnabled = 0;
};

// The tracks view with the editor's own clip renderer; the protected parts a test looks at are opened.
class TracksView : public BaseResourceViewer {
public:
    // The factory holds a function that makes a new ClipItemRenderer whenever it is called, so
    // each creation gives a separate object.
    std::shared_ptr<platform::ui::ClassFactory> itemRenderer() const override
    {
        return std::make_shared<platform::ui::ClassFactory>(
            "ClipItemRenderer", [] { return std::make_shared<applications::cinefold::itemRenderer::ClipItemRenderer>(); });
    }
    using BaseResourceViewer::content;
    using BaseResourceViewer::contentGroup;
    using BaseResourceViewer::scrollDirection;
    using BaseResourceViewer::updateViewAndScrollBar;
};

// The base view, which names no clip renderer.
class BareView : public BaseResourceViewer {};

// The layer header column as far as the tracks view calls it: it holds the view as its child (so it is the
// view's owner) and notes the calls.
class HeaderColumn : public platform::ui::UIComponent, public applications::cinefold::views::ITimelineViewerBase {
public:
    void updateLayerControllers() override { ++bindings; }
    // Keeps the calls in order. An empty id is noted like any other and is what arrives once no
    // clip is active.
    void selectLayer(const std::string& layerId) override { selected.push_back(layerId); }
    // Gives back a width that a test can set, and 0 unless it does.
    double getVerticalScrollBarWidth() const override { return scrollBarWidth; }

    int bindings = 0;
    std::vector<std::string> selected;
    double scrollBarWidth = 0;
};

// The editor as a host builds it around the tracks view: the sequence manager registered first, the movie
// factory with its slide, the layered player, the timeline controller, then the view inside a header column
// at (0, TOP) of a 1000 x 400 stage, VIEW_X px from the column's left edge and VIEW_WIDTH x VIEW_HEIGHT, with
// the ruler viewer stacked above as the editor's chart does it. At zoom 100 one pixel is 10 ms.
class TracksViewFixture : public renderertest::RendererFixture {
protected:
    // The player in the corner is 90 px high, so everything from here down is free for the tracks.
    static constexpr double TOP = 100;
    // Together with VIEW_WIDTH this makes up the full 1000 px of the column and the stage.
    static constexpr double VIEW_X = 200;
    static constexpr double VIEW_WIDTH = 800;
    // Two rows of ROW px fit with room to spare, while a third, from 140 to 208, is cut off at the
    // bottom.
    static constexpr double VIEW_HEIGHT = 200;
    static constexpr double ROW = 70;

    // Order matters here: the sequence gets its collection before the factory is created, and only
    // then is the factory passed to the objects that work with it. The slide is created here as
    // well, so that tests can draw on currentSlide() at once.
    void SetUp() override
    {
        RendererFixture::SetUp();
        riaFramework::managers::FontManager::resetInstance();
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(smil);
        smil->setDataProvider(std::make_shared<applications::cinefold::data::MediaClipCollection>());
        factory = applications::cinefold::factory::CinefoldFactory::create();
        smil->setFactory(factory);
        // The concrete type is needed, because the fixture and the tests call createNewSlide(),
        // createLayer() and currentSlide() on it.
        bridge = std::dynamic_pointer_cast<applications::cinefold::managers::MovieSlideManager>(factory->slideManager());
        bridge->createNewSlide();
        workspace->initialize();
        root->setContext(workspace);
        applications::cinefold::timeline::UsedClipsManager::getInstance().setFactory(factory);
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(usage);

        player->initializeController();
        player->setWidth(160);
        player->setHeight(90);
        viewStage->addChild(player);
        // At (0, 0) and 160 x 90 px the player ends above TOP, so a press on a track does not fall
        // on it.
        player->move(0, 0);
        controller = std::make_shared<applications::cinefold::controllers::TimelineController>();
        controller->setFactory(factory);
        controller->setMediaContainer(
            std::dynamic_pointer_cast<applications::cinefold::views::ICompositeMediaContainer>(player->mediaContainer()));
        ModelLocator::getInstance().setNumMiliSeconds(static_cast<uint32_t>(VIEW_WIDTH * 1000));
    }
    // Takes things down in stages: a running drag and pending timers first, then the display
    // objects, then the shared state, and the base fixture last.
    void TearDown() override
    {
        platform::ui::DragManager::instance().cancelDrag();
        // Lets timers due within 2000 ms run while the view and the controller still exist, so
        // that they do not fire after those are gone.
        clock.advance(2000);
        settle();
        // A test that never called show() has no ruler viewer and a column without a parent, hence
        // the two checks.
        if (rulerViewer && rulerViewer->parent())
            viewStage->removeChild(rulerViewer);
        if (column->parent())
            viewStage->removeChild(column);
        view.reset();
        controller.reset();
        viewStage->removeChild(player);
        auto& model = ModelLocator::getInstance();
        // The locator is a singleton that outlives the fixture, so a clip left in it would still
        // be active when the next test begins.
        model.setActiveClip(nullptr);
        model.setCurrentVideo(nullptr);
        model.setMarkerPosition(0);
        LayerManager::getInstance().setLayers({});
        kernel::syncronization::BufferChannels::getInstance().clear();
        // Holds whatever keyframes a test assigned by hand, so it has to be emptied for tests that
        // rely on none being set.
        kernel::syncronization::KeyframeManager::times.reset();
        kernel::syncronization::KeyframeManager::isLoopable = false;
        applications::cinefold::timeline::UsedClipsManager::getInstance().reset();
        applications::cinefold::timeline::UsedClipsManager::getInstance().setFactory(nullptr);
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(nullptr);
        bridge->removeAllLayers();
        bridge->clear();
        // The sequence, like the used clips manager above, lets go of the factory before the
        // factory is disposed.
        smil->setFactory(nullptr);
        factory->dispose();
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(nullptr);
        applications::cinefold::managers::SVGVideoManager::setInstance(nullptr);
        riaFramework::factories::Visitor::setInstance(nullptr);
        riaFramework::managers::FontManager::resetInstance();
        RendererFixture::TearDown();
    }

    // A layer of the type with the id.
    static std::shared_ptr<LayerData> layer(const std::string& id, const std::string& type, bool overlapping = false)
    {
        auto made = std::make_shared<LayerData>(type, id, overlapping, false,
            std::vector<std::string>{"content_video", "content_image", "content_sound", "content_drawing"},
            LayerManager::defaultColor(type), false);
        // clip() copies this id into its clips and tests look tracks up by it, so it is set before
        // the layer is handed out.
        made->setId(id);
        return made;
    }

    // A clip of a registered medium of the content type on the layer, from start for length ms.
    MediaClipPtr clip(const std::string& name, const std::string& contentType, const std::shared_ptr<LayerData>& on,
        uint32_t start, uint32_t length, uint32_t in = 0)
    {
        // A model is created once per name, so a second clip with that name shares the first one's
        // model, whatever contentType it passes. A type that contains neither content_video nor
        // content_sound gets an ImageModel, which covers content_drawing and transitions too. A
        // test that wants another kind of model registers it under the name beforehand.
        const bool transition = contentType == "content_image_transition";
        if (!kernel::dataModel::ObjectFactory::getObjectByLogicalName(name)) {
            std::shared_ptr<kernel::contentModels::AbstractMediaModel> model;
            if (contentType.find("content_video") != std::string::npos)
                model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", name);
            else if (contentType.find("content_sound") != std::string::npos)
                model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SoundModel>("", name);
            else
                model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", name);
            model->setContentType(contentType);
            model->setTitle(name + " title");
            model->setContentLoaded(true);
            // The static cast holds because a transition's content type contains neither of the
            // two texts tested above, so its model was created as an ImageModel.
            if (transition)
                std::static_pointer_cast<kernel::contentModels::ImageModel>(model)->setTransition("fade");
            // The fixture keeps a reference of its own, so the model lives through the whole test.
            models.push_back(model);
        }
        MediaClipPtr made = transition ? MediaClipPtr(std::make_shared<kernel::transitions::TransitionMediaClip>(name))
                                       : std::make_shared<MediaClip>(name);
        made->setContentType(contentType);
        // This is the same for every clip made here and independent of length, which sets only the
        // out point.
        made->setDuration(60000);
        made->setLayerId(on->id());
        made->setLayerType(on->type());
        made->setStartTime(start);
        // The out point counts in media time, not timeline time: a length of 2000 with an in point
        // of 480 gives 2480.
        made->setOutPoint(in + length);
        made->setInPoint(in);
        return made;
    }

    // Builds the view, sets it up as the editor container does and shows it; the layers go to the layer
    // manager and the clips to createInstances before the first rebuild.
    void show(const std::vector<std::shared_ptr<LayerData>>& layers, const std::vector<MediaClipPtr>& clips = {})
    {
        // The layers are in the manager before the view is created, and the view has its
        // controller, player and factory before it is given clips. Its listeners are also in place
        // before the first rebuild, so rebuilds and changes take in what that one sends.
        LayerManager::getInstance().setLayers(layers);
        view = std::make_shared<TracksView>();
        view->setTimelineEditor(editor);
        view->setTimelineController(controller);
        view->setViewer(player);
        view->setFactory(factory);
        view->setSyncType(syncType);
        view->addEventListener(BaseResourceViewer::RENDERERS_CREATED, [this](platform::core::Event&) { ++rebuilds; });
        view->addEventListener(BaseResourceViewer::DATA_CHANGE, [this](foundation::utils::BasicEvent& e) {
            changes.push_back(e.detail());
        });
        view->clear();
        for (const auto& c : clips)
            view->createInstances(c);
        column->addChild(view);
        column->move(0, TOP);
        column->setWidth(1000);
        column->setHeight(VIEW_HEIGHT);
        viewStage->addChild(column);
        view->move(VIEW_X, 0);
        view->setWidth(VIEW_WIDTH);
        view->setHeight(VIEW_HEIGHT);
        view->invalidateData();
        settle();
        // Has to follow settle(), because it places the tracks that the rebuild asked for by
        // invalidateData() has made.
        placeTracks();
        rulerViewer = std::make_shared<applications::cinefold::views::RulerViewer>();
        // Starts above TOP by the heights of the ruler and the marker layer, and uses the view's
        // left edge so that times line up with the tracks below.
        rulerViewer->move(VIEW_X, TOP - applications::cinefold::gui::Settings::RULER_HEIGHT -
                                      applications::cinefold::gui::Settings::MARKER_LAYER_HEIGHT);
        viewStage->addChild(rulerViewer);
        view->setRulerViewer(rulerViewer);
        settleAll();
    }

    // Rows of ROW px as the header column gives them, the tracks ROW - 2 px high.
    void placeTracks()
    {
        // Covers the tracks that exist now, so one added later is not placed until this runs
        // again. The second track gets y 70 and height 68, so it ends at 138 and leaves 2 px
        // before the next row.
        for (std::size_t i = 0; i < view->timelines().size(); ++i) {
            view->timelines()[i]->setY(static_cast<double>(i) * ROW);
            view->timelines()[i]->setHeight(ROW - 2);
        }
    }

    void settleAll()
    {
        // Work done in one pass can ask for more in the next, hence several passes. The clock then
        // moves on by a second so that timers due by then fire, and the last pass takes up what
        // they changed.
        for (int i = 0; i < 3; ++i)
            settle();
        clock.advance(1000);
        settle();
    }

    std::vector<uint32_t> starts(const std::string& layerId) const
    {
        // The times stay in the order in which the view returns its clips and are not sorted here,
        // so a test can check that order as well.
        std::vector<uint32_t> out;
        for (const auto& c : view->getTimelineClips(layerId))
            out.push_back(c->startTime());
        return out;
    }

    applications::cinefold::itemRenderer::SMILItemRenderer* rendererOf(const std::string& layerId, int index) const
    {
        // Null comes back for a layer without a track and for a renderer of another type. The
        // pointer does not own the renderer, so it should be fetched again after a rebuild and not
        // kept.
        auto track = view->getTimeline(layerId);
        return track ? dynamic_cast<applications::cinefold::itemRenderer::SMILItemRenderer*>(
                           track->rendererForItem(index).get())
                     : nullptr;
    }

    // Stage coordinates of a point at x px into the view's content (scrolled away by the view) and y px down.
    double stageX(double contentX) const { return VIEW_X + contentX - view->horizontalScrollPosition(); }
    // Unlike stageX() this takes no account of scrolling, so y matches the content only while the
    // view is not scrolled down.
    static double stageY(double y) { return TOP + y; }

    // Made together with the fixture, because SetUp registers it before the factory is created.
    std::shared_ptr<controllertest::RecordingSequence> smil = std::make_shared<controllertest::RecordingSequence>();
    std::shared_ptr<applications::cinefold::factory::CinefoldFactory> factory;
    std::shared_ptr<applications::cinefold::managers::MovieSlideManager> bridge;
    std::shared_ptr<controllertest::Workspace> workspace = std::make_shared<controllertest::Workspace>();
    std::shared_ptr<applications::cinefold::controllers::TimelineController> controller;
    std::shared_ptr<platform::display::Stage> viewStage = std::make_shared<platform::display::Stage>(1000, 400);
    // Built from viewStage, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    test::InputInjector viewInput{viewStage};
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<platform::ui::UIComponent> editor = std::make_shared<platform::ui::UIComponent>();
    std::shared_ptr<HeaderColumn> column = std::make_shared<HeaderColumn>();
    // Null until show() runs. TearDown lets go of it before the controller.
    std::shared_ptr<TracksView> view;
    std::shared_ptr<applications::cinefold::views::RulerViewer> rulerViewer;
    std::shared_ptr<tracktest::UsageEvents> usage = std::make_shared<tracktest::UsageEvents>();
    std::vector<std::shared_ptr<kernel::contentModels::AbstractMediaModel>> models;
    // Read by show() alone, so a change made later does not reach a view that is already built.
    std::string syncType = "timeSync";
    // Counts RENDERERS_CREATED events, including those sent while show() is still running.
    int rebuilds = 0;
    // Holds the detail of each DATA_CHANGE event in order of arrival.
    std::vector<platform::core::Variant> changes;
};

}  // namespace tracksviewtest
