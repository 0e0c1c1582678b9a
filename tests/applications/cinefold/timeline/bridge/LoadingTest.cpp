/*
 * Runs a LoadManager over a timeline built by hand and checks what it asks the host for, which
 * events it raises and which layers it has made. Clips go into the sequence manager's list and
 * models into the fixture's; loadTimeline then sends the items of unloaded models through the
 * workspace's command and creates layers for drawings. The tests play the host by marking a model
 * loaded and dispatching its event, which leads to the completion events collected in raised. The
 * last test watches the shared SVGVideoManager instead.
 */
#include "applications/cinefold/timeline/bridge/BridgeFixture.h"

#include "applications/cinefold/managers/timeline/LoadManager.h"
#include "applications/cinefold/managers/timeline/SVGVideoManager.h"
#include "applications/cms/commands/Commands.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/applications/cms/commands/CommandManager.h"
#include "foundation/utils/BasicEvent.h"
#include "riaFramework/data/LayerObject.h"
#include "services/rpc/events/ContentItemEvent.h"
#include "services/rpc/models/ContentItem.h"

namespace bridgetest {
namespace {

using applications::cinefold::managers::LoadManager;
using applications::cinefold::managers::SVGVideoManager;
using services::rpc::models::ContentItem;

// A workspace whose registry holds the host's "loadCompleteContent": it notes the items it is given.
class Workspace : public applications::cms::models::AbstractCMSContext {
public:
    std::vector<std::vector<std::shared_ptr<services::rpc::models::IContentItem>>> requests;

protected:
    std::shared_ptr<ICommandManager> createCommandManager() override
    {
        auto registry = std::make_shared<foundation::applications::cms::commands::CommandManager>();
        registry->registerCommand(foundation::applications::cms::commands::CommandFactory::create(
            applications::cms::commands::Commands::LOAD_COMPLETE_CONTENT, nullptr,
            [this](const std::optional<platform::core::Variant>& argument) {
                // The batch is opened before the argument is looked at, so the size of requests
                // counts the calls, even one that carries no list.
                requests.emplace_back();
                if (argument && argument->isArray())
                    for (const auto& item : argument->asArray())
                        requests.back().push_back(item.asNative<services::rpc::models::IContentItem>());
            }));
        return registry;
    }
};

class LoadingTest : public BridgeTest {
protected:
    LoadingTest()
    {
        workspace->initialize();
        for (const auto* type : {&LoadManager::MODEL_LOAD_COMPLETED, &LoadManager::SVG_LOAD_COMPLETED,
                 &LoadManager::TIMELINE_LOAD_COMPLETED})
            loads.addEventListener(*type, [this](platform::core::Event& event) { raised.push_back(event.type()); });
    }

    // A picture whose content the server still has to send.
    std::shared_ptr<kernel::contentModels::ImageModel> unloaded(const std::string& name)
    {
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", name);
        // Each model gets an item of its own, so comparing pointers in a request tells which
        // models were asked for.
        model->setContentItem(std::make_shared<ContentItem>());
        models.push_back(model);
        return model;
    }
    // What the host's handler does once a model's content is in.
    static void arrive(const std::shared_ptr<kernel::contentModels::ImageModel>& model)
    {
        // Listeners run inside dispatchEvent, so one that reads the flag there has to find it
        // already set.
        model->setContentLoaded(true);
        model->dispatchEvent(std::make_shared<services::rpc::events::ContentItemEvent>(
            services::rpc::events::ContentItemEvent::LOADED, nullptr));
    }
    MediaClipPtr pictureClip(const std::string& name)
    {
        auto made = std::make_shared<MediaClip>(name);
        made->setContentType(services::rpc::enums::ContentTypeConstants::IMAGE);
        made->setLayerId("V");
        made->setLayerType("VIDEO_LAYER");
        made->setOutPoint(1000);
        smil->dataProvider()->addItem(made);
        return made;
    }

    // Members are built in this order, and loads takes workspace in its initializer, so workspace
    // has to stay above it.
    std::shared_ptr<Workspace> workspace = std::make_shared<Workspace>();
    LoadManager loads{workspace, bridge, smil};
    std::vector<std::string> raised;
};

TEST_F(LoadingTest, ALoadedTimelineWithEveryLayerInPlaceLoadsNothing)
{
    auto model = unloaded("picture");
    model->setContentLoaded(true);
    pictureClip("picture");
    drawing("boxes", {{0, 0, 10, 10, "#ff0000"}});
    auto drawn = clip("boxes", "G");
    bridge->createLayer("boxes", drawn->uid(), "G", false);
    // createLayer has just announced the layer made by hand; the list is emptied so that anything
    // found below comes from loadTimeline.
    populated.clear();
    EXPECT_TRUE(loads.timelineLoaded());
    loads.loadTimeline();
    EXPECT_TRUE(workspace->requests.empty());
    EXPECT_TRUE(populated.empty());
    EXPECT_TRUE(raised.empty());
}

TEST_F(LoadingTest, UnloadedModelsGoOutInOneCommandAndTheTimelineCompletesWhenTheLastArrives)
{
    auto first = unloaded("one");
    auto second = unloaded("two");
    // This model has no content item, so nothing is requested for it and it does not hold up
    // completion.
    auto bare = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", "local");
    models.push_back(bare);
    // Four clips name three models: "one" is used twice but requested once, and "local" is left
    // out, which makes two items in a single call.
    for (const auto* name : {"one", "two", "one", "local"})
        pictureClip(name);

    EXPECT_FALSE(loads.timelineLoaded());
    loads.loadTimeline();
    ASSERT_EQ(workspace->requests.size(), 1u);
    EXPECT_EQ(workspace->requests[0],
        (std::vector<std::shared_ptr<services::rpc::models::IContentItem>>{first->contentItem(), second->contentItem()}));
    arrive(first);
    EXPECT_TRUE(raised.empty());
    arrive(second);
    EXPECT_EQ(raised, (std::vector<std::string>{"modelLoadCompleted", "timelineLoadCompleted"}));
    EXPECT_TRUE(loads.timelineLoaded());
}

TEST_F(LoadingTest, PictureBackedLayersCompleteBeforeTheLoadReturnsAndEveryClipOfADrawingGetsItsLayer)
{
    pictureDrawing("drawing", "picture", 100, 50);
    auto a = clip("drawing", "G");
    auto b = clip("drawing", "G");
    auto c = clip("drawing", "H");
    smil->dataProvider()->addItem(a);  // the same clip listed twice gets one layer
    EXPECT_FALSE(loads.timelineLoaded());
    loads.loadTimeline();
    EXPECT_EQ(raised, (std::vector<std::string>{"svgLoadCompleted", "timelineLoadCompleted"}));
    // Four entries in the list give three layers, announced in the order of the list.
    EXPECT_EQ(populated, (std::vector<std::string>{a->uid(), b->uid(), c->uid()}));
    for (const auto& drawn : {a, b, c}) {
        auto layer = canvas->layers().at(drawn->uid());
        EXPECT_EQ(layer->owner(), drawn->layerId());
        EXPECT_EQ(layer->shapes().size(), 2u);
        EXPECT_FALSE(layer->useThumbnails());
    }
    EXPECT_TRUE(loads.timelineLoaded());
}

TEST_F(LoadingTest, TheChecksLeaveTheSequenceManagersFilterAsTheyFoundIt)
{
    unloaded("one");
    pictureClip("one");
    drawing("boxes", {{0, 0, 10, 10, "#ff0000"}});
    clip("boxes", "G");
    smil->setDataProviderLayerTypeFilter("SVG_LAYER");
    // Setting the filter was itself noted, so the log is emptied here; finding it empty below then
    // speaks for LoadManager alone.
    smil->filters.clear();

    EXPECT_FALSE(loads.timelineLoaded());  // both the picture and the drawing are seen
    loads.loadTimeline();
    EXPECT_EQ(workspace->requests.size(), 1u);
    EXPECT_EQ(populated.size(), 1u);
    EXPECT_TRUE(smil->filters.empty());
    EXPECT_EQ(smil->shown(), std::vector<std::string>{"boxes"});
    // The model check alone reads the list as filtered: the picture is out of view.
    LoadManager fresh{workspace, bridge, smil};
    EXPECT_TRUE(fresh.modelsLoaded());
    // The drawing already has its layer, so what keeps this false is the picture that has not
    // arrived, found in spite of the filter.
    EXPECT_FALSE(fresh.timelineLoaded());
}

TEST_F(BridgeTest, VideoLoadsOfLayersWithoutThumbnailVideosEndAtOnce)
{
    SVGVideoManager::setInstance(nullptr);
    auto& videos = SVGVideoManager::getInstance();
    std::vector<std::string> events;
    std::vector<double> progress;
    for (const auto* type : {&SVGVideoManager::SVG_VIDEOS_START_LOADING, &SVGVideoManager::SVG_VIDEOS_LOADED})
        videos.addEventListener(*type, [&](platform::core::Event& event) { events.push_back(event.type()); });
    videos.addEventListener(SVGVideoManager::SVG_VIDEOS_LOADING_PROGRESS, [&](platform::core::Event& event) {
        events.push_back(event.type());
        // The cast relies on progress events being BasicEvents whose detail carries a numeric
        // value.
        progress.push_back(static_cast<foundation::utils::BasicEvent&>(event).detail().get("value").asNumber());
    });

    // An empty list goes straight to the loaded event, with no start and no progress.
    videos.loadVideosByClips({});
    EXPECT_EQ(events, std::vector<std::string>{"svgVideosLoaded"});

    events.clear();
    drawing("boxes", {{0, 0, 10, 10, "#ff0000"}});
    auto drawn = clip("boxes", "G");
    bridge->createLayer("boxes", drawn->uid(), "G", true);
    videos.loadVideosByClips({drawn});
    EXPECT_EQ(events, (std::vector<std::string>{"svgVideosStartLoading", "svgVideosLoadingProgress", "svgVideosLoaded"}));
    // One clip gives one progress report, with value 0, although the load is over when the call
    // returns.
    EXPECT_EQ(progress, std::vector<double>{0});
    EXPECT_FALSE(videos.isLoading());
    clock.advance(1000);  // the progress timer has stopped
    EXPECT_EQ(progress.size(), 1u);
    // The listeners hold references to events and progress, so the instance is dropped before
    // these locals go.
    SVGVideoManager::setInstance(nullptr);
}

}  // namespace
}  // namespace bridgetest
