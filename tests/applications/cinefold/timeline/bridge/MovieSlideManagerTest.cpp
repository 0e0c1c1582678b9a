/*
 * Exercises a MovieSlideManager, which turns content models into layers on the canvas of its one
 * slide. createLayer looks up a model by name, makes or reuses the layer with the given uid, puts
 * hidden views on it and announces it with POPULATE_FINISHED; the fixture collects the announced
 * uids in populated. Beside this runs a map of layer owners, each with an index and a count of
 * views, which the bridge shares with the canvas. The other tests cover thumbnails, cloning,
 * removal and restoring, and those that swap the shared logger or asset manager reset it when they
 * end.
 */
#include "applications/cinefold/timeline/bridge/BridgeFixture.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/display/BitmapData.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeVideo.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/contentModels/VideoModel.h"
#include "platform/resources/ResourceManager.h"
#include "support/riaFramework/ShippedCaptions.h"
#include "riaFramework/events/SlideEvent.h"
#include "riaFramework/managers/ISelectionManager.h"

#include <map>

namespace bridgetest {
namespace {

using riaFramework::views::shapes::IShapeView;

// Reduces each owner's record to an index and a count, in that order, so that a test can compare
// the whole hierarchy with a literal. The map sorts by name, so the order in which owners are
// written does not matter.
std::map<std::string, std::pair<uint32_t, int32_t>> owners(const MovieSlideManager& bridge)
{
    std::map<std::string, std::pair<uint32_t, int32_t>> out;
    for (const auto& [name, record] : bridge.layerHierarchy())
        out[name] = {record.index, record.count};
    return out;
}

using Owners = std::map<std::string, std::pair<uint32_t, int32_t>>;

TEST_F(BridgeTest, TheOneSlideIsCurrentWithoutRubberBandOrFiltersAndRaisesNoAddEvent)
{
    // A second bridge of the same kind, watched from before its slide exists.
    auto other = CinefoldFactory::create();
    auto slides = std::dynamic_pointer_cast<MovieSlideManager>(other->slideManager());
    int added = 0;
    // The listener is in place before createNewSlide, so a count of zero shows that the creation
    // raised no event, not that it was missed.
    auto handle = slides->addEventListener(riaFramework::events::SlideEvent::SLIDE_ADD, [&](platform::core::Event&) { ++added; });
    slides->createNewSlide();
    EXPECT_EQ(added, 0);
    ASSERT_EQ(slides->slides().length(), 1);
    auto slide = slides->currentSlide();
    ASSERT_TRUE(slide && slide->view());
    EXPECT_TRUE(slide->view()->filters().empty());
    auto editor = std::dynamic_pointer_cast<riaFramework::controllers::EditorController>(slide->controller());
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->enableMultipleSelection());
    // The bridge and the canvas keep one owner map.
    slides->addLayerOwnerToHierarchy("L", 0);
    EXPECT_EQ(slide->view()->layerHierarchy()->count("L"), 1u);
    slides->removeEventListener(riaFramework::events::SlideEvent::SLIDE_ADD, handle);
    // Before its slide a bridge fills nothing, and says so to whoever waits for the layer.
    auto early = CinefoldFactory::create();
    auto unready = std::dynamic_pointer_cast<MovieSlideManager>(early->slideManager());
    std::vector<std::string> told;
    auto heardEarly = unready->addEventListener(applications::cinefold::serialization::SerializationEvent::POPULATE_FINISHED,
        [&](platform::core::Event& event) {
            told.push_back(static_cast<applications::cinefold::serialization::SerializationEvent&>(event).layer);
        });
    // The arguments are the content name, the layer's uid, its owner and whether it uses
    // thumbnails; a fifth one, left out here, can turn the filling off. The announcement below
    // carries the uid, not the name or the owner.
    unready->createLayer("any", "layer", "L", false);
    EXPECT_EQ(told, std::vector<std::string>{"layer"});
    unready->removeEventListener(applications::cinefold::serialization::SerializationEvent::POPULATE_FINISHED, heardEarly);
    // This bridge never got a slide, so there is no canvas to clear before disposing of it, unlike
    // the other one.
    early->dispose();
    slides->clear();  // the slide's canvas holds the factory
    other->dispose();
}

TEST_F(BridgeTest, OwnersTakeTheirPlaceAndCountTheViewsOfTheirLayers)
{
    // The layers are backed by pictures, so each brings two views, a background and the picture,
    // of which the picture alone is counted.
    pictureDrawing("drawingB", "pictureB", 100, 50);
    pictureDrawing("drawingC", "pictureC", 100, 50);
    auto b = clip("drawingB", "B");
    auto c = clip("drawingC", "C");
    bridge->addLayerOwnerToHierarchy("A", 0);
    bridge->addLayerOwnerToHierarchy("B", 1);
    bridge->createLayer("drawingB", b->uid(), "B", false);  // one counted view (the picture) under B, and so under A
    EXPECT_EQ(owners(*bridge), (Owners{{"A", {0, 1}}, {"B", {1, 1}}}));
    bridge->createLayer("drawingC", c->uid(), "C", false);  // C is not an owner yet: nothing counted
    EXPECT_EQ(owners(*bridge), (Owners{{"A", {0, 1}}, {"B", {1, 1}}}));

    // Inserting at a taken index pushes the later owners up: B goes from 1 to 2 and keeps its
    // count of 1, while A below stays as it was. C starts with B's 1 and adds 1 for its own layer,
    // which was made before C became an owner.
    bridge->addLayerOwnerToHierarchy("C", 1);
    // C takes B's count and its own layer's picture; the placeholder background is not counted.
    EXPECT_EQ(owners(*bridge), (Owners{{"A", {0, 1}}, {"C", {1, 2}}, {"B", {2, 1}}}));
    bridge->addLayerOwnerToHierarchy("C", 0);  // already an owner: nothing moves
    EXPECT_EQ(owners(*bridge), (Owners{{"A", {0, 1}}, {"C", {1, 2}}, {"B", {2, 1}}}));

    // Removal closes the gap, so B moves back from 2 to 1. Its count stays 1, because it never
    // included C's picture.
    bridge->removeLayerOwnerFromHierarchy("C");
    EXPECT_EQ(owners(*bridge), (Owners{{"A", {0, 1}}, {"B", {1, 1}}}));
    bridge->removeLayerOwnerFromHierarchy("nobody");
    bridge->addLayerOwnerToHierarchy("D", 7);  // above every index: count 0, nothing moves
    bridge->addLayerOwnerToHierarchy("E", -1); // refused
    // Indices may have holes: D keeps the 7 it was given although the next lower owner stands at
    // 1.
    EXPECT_EQ(owners(*bridge), (Owners{{"A", {0, 1}}, {"B", {1, 1}}, {"D", {7, 0}}}));
    // The sequence manager's filter was never touched on the way.
    EXPECT_TRUE(smil->filters.empty());
}

TEST_F(BridgeTest, APictureBackedLayerHoldsALockedBackgroundAndTheCentredPictureBeforeTheCallReturns)
{
    pictureDrawing("drawing", "picture", 200, 100);
    auto drawn = clip("drawing", "L1");
    std::vector<std::string> atReturn;
    bridge->createLayer("drawing", drawn->uid(), "L1", true);
    // A copy taken straight after the call, with no clock advance between, shows that the
    // announcement came during createLayer.
    atReturn = populated;
    EXPECT_EQ(atReturn, std::vector<std::string>{drawn->uid()});

    auto layer = canvas->layers().at(drawn->uid());
    EXPECT_EQ(layer->owner(), "L1");
    EXPECT_TRUE(layer->useThumbnails());
    // The flag stays false even though the layer was announced; it is set for layers filled with a
    // drawing's own shapes, not for those backed by a picture or a video.
    EXPECT_FALSE(layer->populated());
    const auto views = layer->shapes();
    ASSERT_EQ(views.size(), 2u);
    // The background comes first in the list and the picture second, and the background has no
    // logical name that could be taken for used media.
    auto background = std::dynamic_pointer_cast<riaFramework::data::ShapeBackground>(views[0]->shape());
    ASSERT_TRUE(background);
    EXPECT_TRUE(background->isLocked());
    EXPECT_TRUE(background->logicalName().empty());
    EXPECT_EQ(background->width(), 800);
    auto picture = std::dynamic_pointer_cast<riaFramework::data::ShapeImage>(views[1]->shape());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->logicalName(), "picture");
    // Half of the space left over on each axis: (800 - 200) / 2 = 300 and (600 - 100) / 2 = 250.
    EXPECT_EQ(picture->x(), 300);  // centred on the 800 by 600 canvas
    EXPECT_EQ(picture->y(), 250);
    EXPECT_EQ(picture->width(), 200);
    // New views start hidden; it takes showLayer to bring a layer into sight.
    for (const auto& view : views)
        EXPECT_FALSE(isVisible(view));
}

TEST_F(BridgeTest, AVideoBackedLayerIsAnnouncedOnlyOnceItsVideoHasReportedAndTheViewIsOnTheLayer)
{
    // A video whose media cannot be found reports at once, while its view is being made.
    auto video = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", "film");
    // The view's place is worked out from this original size: (800 - 320) / 2 = 240 across and
    // (600 - 240) / 2 = 180 down.
    video->floatObstacleModel().setOrgWidth(320);
    video->floatObstacleModel().setOrgHeight(240);
    models.push_back(video);
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>("", "over film");
    // The drawing has no data of its own, just the name of the video that backs it.
    model->setAssetLogicalName("film");
    models.push_back(model);
    std::size_t viewsWhenAnnounced = 0;
    auto watch = bridge->addEventListener(applications::cinefold::serialization::SerializationEvent::POPULATE_FINISHED,
        [&](platform::core::Event&) { viewsWhenAnnounced = canvas->layers().at("layer")->shapes().size(); });
    bridge->createLayer("over film", "layer", "L1", false);
    EXPECT_EQ(populated, std::vector<std::string>{"layer"});
    EXPECT_EQ(viewsWhenAnnounced, 2u);
    const auto views = canvas->layers().at("layer")->shapes();
    ASSERT_EQ(views.size(), 2u);
    auto shape = std::dynamic_pointer_cast<riaFramework::data::ShapeVideo>(views[1]->shape());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->logicalName(), "film");
    EXPECT_FALSE(shape->showPlayer());
    EXPECT_EQ(shape->x(), 240);
    EXPECT_EQ(shape->y(), 180);
    EXPECT_FALSE(canvas->layers().at("layer")->populated());
    bridge->removeEventListener(applications::cinefold::serialization::SerializationEvent::POPULATE_FINISHED, watch);
}

TEST_F(BridgeTest, ADrawingLayerHoldsHiddenCopiesAndIsMarkedFilled)
{
    auto model = drawing("boxes", {{10, 10, 50, 50, "#ff0000"}, {100, 10, 50, 50, "#00ff00"}});
    auto first = clip("boxes", "L1");
    auto second = clip("boxes", "L1");
    bridge->createLayer("boxes", first->uid(), "L1", false);
    bridge->createLayer("boxes", second->uid(), "L1", false);
    EXPECT_EQ(populated, (std::vector<std::string>{first->uid(), second->uid()}));
    // These are the shapes the model itself holds. The layers must not show them directly, since a
    // change made on one layer would then reach the model and the other layers.
    const auto own = riaFramework::loaders::ContentDrawingLoader::modelShapes(*model);
    ASSERT_EQ(own.size(), 2u);
    for (const auto& uid : {first->uid(), second->uid()}) {
        auto layer = canvas->layers().at(uid);
        // Unlike a picture-backed layer, one filled from the drawing's shapes is marked as
        // populated, and it gets no background: two rectangles give two views.
        EXPECT_TRUE(layer->populated());
        const auto views = layer->shapes();
        ASSERT_EQ(views.size(), 2u);
        for (const auto& view : views) {
            EXPECT_FALSE(isVisible(view));
            EXPECT_NE(view->shape(), own[0]);
            EXPECT_NE(view->shape(), own[1]);
        }
    }
    // The same drawing copied twice: four views, no shape shared.
    EXPECT_NE(canvas->layers().at(first->uid())->shapes()[0]->shape(), canvas->layers().at(second->uid())->shapes()[0]->shape());
}

TEST_F(BridgeTest, AnExistingLayerKeepsItsOwnerAndAMissingModelOrNoFillingLeavesItEmptyAndSilent)
{
    drawing("boxes", {{10, 10, 50, 50, "#ff0000"}});
    // A name without a model still makes the layer, with its owner and thumbnail setting, but puts
    // nothing on it and announces nothing.
    bridge->createLayer("nothing", "layer", "L1", true);
    // The last argument switches the filling off, so the layer stays empty although its model
    // exists.
    bridge->createLayer("boxes", "quiet", "L1", false, false);
    EXPECT_TRUE(populated.empty());
    EXPECT_TRUE(canvas->layers().at("layer")->shapes().empty());
    EXPECT_TRUE(canvas->layers().at("quiet")->shapes().empty());

    // The layer is there already, so it is filled but the new owner and thumbnail setting are
    // ignored: L1 and true remain from the first call, not L2 and false.
    bridge->createLayer("boxes", "layer", "L2", false);
    auto layer = canvas->layers().at("layer");
    EXPECT_EQ(layer->owner(), "L1");
    EXPECT_TRUE(layer->useThumbnails());
    EXPECT_EQ(layer->shapes().size(), 1u);
    EXPECT_EQ(populated, std::vector<std::string>{"layer"});
}

// The error lines logged while it lives.
class ErrorLines : public platform::logging::ILogTarget {
public:
    void logEvent(const platform::logging::LogEvent& event) override
    {
        // Warnings and lower levels are passed over, so the number of lines is the number of
        // errors.
        if (event.level >= platform::logging::LogLevel::ERROR)
            lines.push_back(event.message);
    }
    std::vector<std::string> lines;
};

TEST_F(BridgeTest, ARefusedDrawingStillAnnouncesItsEmptyLayersWithOneErrorLine)
{
    using foundation::utils::logging::CustomLogger;
    // A new logger is installed before the target is added; replacing it afterwards would lose the
    // target.
    CustomLogger::setInstance(nullptr);
    auto errors = std::make_shared<ErrorLines>();
    CustomLogger::getInstance().addTarget(errors);
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>("", "broken");
    // The text breaks off inside a tag, so it cannot be read as XML.
    const std::string text = "<svg><rect";
    model->setData(platform::core::Variant::bytes(platform::core::Variant::Bytes(text.begin(), text.end())));
    models.push_back(model);
    bridge->createLayer("broken", "layer", "L1", false);
    bridge->createLayer("broken", "second", "L1", false);  // read once: the second layer logs nothing
    // A failed reading still announces both layers, so code that waits for them is not left
    // waiting.
    EXPECT_EQ(populated, (std::vector<std::string>{"layer", "second"}));
    EXPECT_TRUE(canvas->layers().at("layer")->shapes().empty());
    EXPECT_TRUE(canvas->layers().at("second")->shapes().empty());
    EXPECT_EQ(errors->lines.size(), 1u);
    CustomLogger::setInstance(nullptr);
}

// A drawing naming a picture that is nowhere: the layer still fills, one error line says why, and the canvas
// with its views is freed with the factory (leak checks in the sanitizer build).
TEST_F(BridgeTest, ADrawingNamingAMissingPictureFillsItsLayerWithOneErrorLine)
{
    using foundation::utils::logging::CustomLogger;
    CustomLogger::setInstance(nullptr);
    auto errors = std::make_shared<ErrorLines>();
    CustomLogger::getInstance().addTarget(errors);
    // The shipped placeholder picture, as the application has it, on a manager that has not looked for it yet.
    platform::resources::ResourceManager::setInstance(nullptr);
    // Captions are loaded after the resource manager has been replaced, as the reset would
    // otherwise throw them away.
    test::ShippedCaptions::load();
    kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>("", "withPicture");
    std::string text = drawingDocument({{10, 10, 50, 50, "#ff0000"}});
    // The picture is put just before the last closing tag and so follows the rectangle. If the
    // document had no such tag, rfind would return npos and insert would throw.
    text.insert(text.rfind("</svg>"),
        "  <image tovrand:className=\"Image\" tovrand:logicalName=\"gone\" tovrand:imageType=\"image\" id=\"image1\" "
        "x=\"0.00\" y=\"0.00\" width=\"10.00\" height=\"10.00\" xlink:href=\"file:///nowhere/gone.png\" "
        "tovrand:uid=\"i1\" tovrand:shapeName=\"i1\" tovrand:tabIndex=\"1\" tovrand:Z=\"1\" "
        "tovrand:isInBackground=\"false\" tovrand:filters=\"0\" fill=\"none\" stroke=\"none\"><tovrand:actions/></image>\n");
    model->setData(platform::core::Variant::bytes(platform::core::Variant::Bytes(text.begin(), text.end())));
    models.push_back(model);
    bridge->createLayer("withPicture", "layer", "L1", false);
    // The picture's failure may take time to be reported, so the clock is moved on until the layer
    // is announced. At most 50 steps of 100 are taken, 5000 in all, so a missing announcement ends
    // in a failed check and not in an endless loop.
    for (int i = 0; i < 50 && populated.empty(); ++i)
        clock.advance(100);
    EXPECT_EQ(populated, std::vector<std::string>{"layer"});
    // The rectangle and the picture both have a view; the missing file does not cost the picture
    // its place on the layer.
    EXPECT_EQ(canvas->layers().at("layer")->shapes().size(), 2u);
    ASSERT_EQ(errors->lines.size(), 1u) << testing::PrintToString(errors->lines);
    EXPECT_NE(errors->lines[0].find("{ASSET_LOAD_ERROR}"), std::string::npos);
    CustomLogger::setInstance(nullptr);
    kernel::assets::AssetManager::setInstance(nullptr);
    platform::resources::ResourceManager::setInstance(nullptr);
}

TEST_F(BridgeTest, AThumbnailShowsTheOneLayerAndLeavesTheShownLayersAsTheyWere)
{
    // The two drawings split the 800 by 600 canvas into a red left half and a blue right half, so
    // one pixel from each half tells which layers were drawn.
    drawing("red", {{0, 0, 400, 600, "#ff0000"}});
    drawing("blue", {{400, 0, 400, 600, "#0000ff"}});
    bridge->createLayer("red", "left", "L1", false);
    bridge->createLayer("blue", "right", "L1", false);
    canvas->showLayer("right");

    auto thumbnail = bridge->getLayerThumbnail("left");
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->width(), 72);  // 800 * 0.09
    // At a scale of 0.09 the pixel (18, 27) stands for (200, 300) on the canvas and (54, 27) for
    // (600, 300), the middles of the two halves. The mask below drops the alpha byte.
    const uint32_t leftHalf = thumbnail->getPixel32(18, 27);
    const uint32_t rightHalf = thumbnail->getPixel32(54, 27);
    EXPECT_EQ(leftHalf & 0xFFFFFF, 0xFF0000u);
    // The blue layer is the one on show at this moment, yet it must not appear in the picture of
    // the other.
    EXPECT_NE(rightHalf & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(canvas->currentLayers(), std::vector<std::string>{"right"});
    EXPECT_FALSE(isVisible(canvas->layers().at("left")->shapes()[0]));
    EXPECT_TRUE(isVisible(canvas->layers().at("right")->shapes()[0]));
    EXPECT_TRUE(bridge->currentSlide()->controller()->selectionManager()->selectedViews().empty());

    // With true the layer joins those already shown instead of replacing them, and the current
    // layers are listed in the order they were shown.
    canvas->showLayer("left", true);
    bridge->getLayerThumbnail("right");
    EXPECT_EQ(canvas->currentLayers(), (std::vector<std::string>{"right", "left"}));
    EXPECT_TRUE(isVisible(canvas->layers().at("left")->shapes()[0]));
}

TEST_F(BridgeTest, ClonedLayersAnnounceAtOnceAndRestoredLayersComeBackSilently)
{
    drawing("boxes", {{10, 10, 50, 50, "#ff0000"}, {100, 10, 50, 50, "#00ff00"}});
    bridge->createLayer("boxes", "source", "L1", false);
    // The list is kept by value, so the views in it stay at hand after their layer has been
    // removed.
    const auto saved = canvas->layers().at("source")->shapes();
    populated.clear();

    // A clone gets new shapes, starts hidden, counts as populated and is announced like a layer
    // that was just filled.
    bridge->cloneLayer("copy", saved, "L2");
    EXPECT_EQ(populated, std::vector<std::string>{"copy"});
    auto copy = canvas->layers().at("copy");
    EXPECT_TRUE(copy->populated());
    EXPECT_EQ(copy->owner(), "L2");
    ASSERT_EQ(copy->shapes().size(), 2u);
    EXPECT_NE(copy->shapes()[0]->shape(), saved[0]->shape());
    EXPECT_FALSE(isVisible(copy->shapes()[0]));

    bridge->removeLayer("source", saved);
    EXPECT_EQ(canvas->layers().count("source"), 0u);
    EXPECT_EQ(canvas->layers().at("copy")->shapes().size(), 2u);
    populated.clear();
    // The layer was removed, so it is made anew under the owner L3 and takes back the very same
    // views, not copies, hidden and without an announcement.
    bridge->updateLayer("source", saved, "L3");
    EXPECT_TRUE(populated.empty());
    auto restored = canvas->layers().at("source");
    EXPECT_EQ(restored->owner(), "L3");
    EXPECT_EQ(restored->shapes(), saved);
    EXPECT_FALSE(isVisible(saved[0]));
}

TEST_F(BridgeTest, RemovingAllLayersForgetsTheOwnersSoTheNextProjectStartsAtZero)
{
    pictureDrawing("drawing", "picture", 100, 50);
    bridge->addLayerOwnerToHierarchy("old0", 0);
    bridge->addLayerOwnerToHierarchy("old1", 1);
    bridge->createLayer("drawing", clip("drawing", "old1")->uid(), "old1", false);
    bridge->removeAllLayers();
    EXPECT_TRUE(canvas->layers().empty());
    EXPECT_TRUE(owners(*bridge).empty());

    // An owner left at index 0 would be pushed up and would hand its count of 1 to new0; the zeros
    // show that neither places nor counts were carried over.
    bridge->addLayerOwnerToHierarchy("new0", 0);
    bridge->addLayerOwnerToHierarchy("new1", 1);
    EXPECT_EQ(owners(*bridge), (Owners{{"new0", {0, 0}}, {"new1", {1, 0}}}));
}

}  // namespace
}  // namespace bridgetest
