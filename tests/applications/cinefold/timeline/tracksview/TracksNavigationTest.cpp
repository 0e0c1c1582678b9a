/*
 * Drives the tracks view through presses, clicks and controller requests, then checks where the
 * playhead, the active clip, the selected header and the preview player end up. Input arrives as
 * stage coordinates or as dispatched events, and the outcome is read back from the ModelLocator
 * singleton, the counting player, the header column and the calls the sequence recorded. The
 * navigation tests share one movie, which build() must put on the stage before a press or a
 * request. The canvas and text tests make a drawing of their own, because they need its layer in
 * the bridge's slide.
 */
#include "TracksViewFixture.h"
#include "../bridge/BridgeFixture.h"
#include "kernel/contentModels/SVGModel.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/controllers/IEditorController.h"
#include "riaFramework/managers/ISelectionManager.h"
#include "riaFramework/views/ArtCanvas.h"

#include "applications/cinefold/data/CinefoldStates.h"
#include "applications/cinefold/events/TimelineEvent.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerController.h"
#include "kernel/events/CustomMediaEvent.h"
#include "services/rpc/events/ContentItemEvent.h"
#include "services/rpc/models/ContentItem.h"

namespace {

using namespace tracksviewtest;
using applications::cinefold::events::TimelineEvent;

// A video layer (the main one) holding a video from 2000 ms with in point 500 and a picture from 4000 to
// 6000 ms; a sound layer with one sound.
class TracksNavigationTest : public TracksViewFixture {
protected:
    // The base runs first, because it initialises the workspace that is listened to here. An event
    // without clips is noted as a null pointer, so it still shows up in the list a test compares.
    void SetUp() override
    {
        TracksViewFixture::SetUp();
        workspace->addEventListener(TimelineEvent::CLIP_SELECTED, [this](TimelineEvent& e) {
            selected.push_back(e.timelineClips.empty() ? nullptr : e.timelineClips.front());
        });
    }

    // The last three arguments of clip() are start, length and in point, so film covers 2000 to
    // 4000 ms of the timeline and shows media 480 to 2480. The three clips on V touch without gaps
    // and have the renderer indexes 0, 1 and 2. The song runs from 1000 to 4000 ms on a track of
    // its own.
    void build()
    {
        video = layer("V", "VIDEO_LAYER");
        sound = layer("A", "AUDIO_LAYER", true);
        opening = clip("opening", "content_video", video, 0, 2000);
        film = clip("film", "content_video", video, 2000, 2000, 480);
        picture = clip("still", "content_image", video, 4000, 2000);
        music = clip("song", "content_sound", sound, 1000, 3000);
        show({video, sound}, {opening, film, picture, music});
        view->updateItems(view->getTimeline("V").get());
        settleAll();
    }
    // Keeps the order of the recorded calls and drops those that do not begin with "frame". The
    // result covers everything since smil->calls was last cleared, so a test that counts frames
    // clears it first.
    std::vector<std::string> frames() const
    {
        std::vector<std::string> out;
        for (const auto& call : smil->calls)
            if (call.rfind("frame", 0) == 0)
                out.push_back(call);
        return out;
    }
    void request(const std::string& type) { controller->dispatchEvent(platform::core::Event::make(type)); }
    int32_t playhead() const { return ModelLocator::getInstance().markerPosition(); }
    // contentX counts pixels of the scrolled content, at 10 ms each, and the default y of 30 falls
    // in the first track, which is 68 px high. Press and release share one point, so the pointer
    // does not travel as it would in a drag. settle() lets the view finish its work before the
    // test looks.
    void press(double contentX, double y = 30)
    {
        viewInput.press(stageX(contentX), stageY(y));
        viewInput.release(stageX(contentX), stageY(y));
        settle();
    }

    std::shared_ptr<LayerData> video, sound;
    MediaClipPtr opening, film, picture, music;
    // Grows by one entry per CLIP_SELECTED event and is not emptied within a test, so a comparison
    // has to name the full history.
    std::vector<MediaClipPtr> selected;
};

TEST_F(TracksNavigationTest, APressActivatesTheClipAndPutsThePlayheadOnTheNearestKeyframe)
{
    build();
    auto model = std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(
        kernel::dataModel::ObjectFactory::getObjectByLogicalName("film"));
    ASSERT_NE(model, nullptr);
    // Keyframes are given in media time, so their place on the timeline depends on the clip's
    // start and in point.
    model->setTimes({0, 960, 1920, 2880});
    // 250 px into the track at zoom 100 is 2500 ms, media time 980; the keyframe nearest to it is 960.
    press(250);
    auto& locator = ModelLocator::getInstance();
    EXPECT_EQ(locator.activeClip(), film);
    EXPECT_EQ(locator.currentVideo(), film);
    // Keyframe 960 less the in point 480 plus the start 2000 gives 2480, which is 20 ms left of
    // the press at 2500.
    EXPECT_EQ(playhead(), 2480);
    EXPECT_EQ(player->controller()->context()->model(), film);
    EXPECT_EQ(selected, (std::vector<MediaClipPtr>{film}));
    EXPECT_EQ(view->activeTimeline(), view->getTimeline("V"));
    EXPECT_TRUE(rendererOf("V", 1)->selected());
    EXPECT_EQ(column->selected, (std::vector<std::string>{"V"}));
    EXPECT_EQ(viewStage->focus().get(), view.get());

    // The active clip pressed again: the player is not started anew and the playhead stays.
    locator.setMarkerPosition(2100);
    // An emptied player makes a restart visible, since showing the film again would bring the
    // model back. The press at 300 px, or 3000 ms, is likewise well away from 2100, so a moved
    // playhead would be noticed.
    player->controller()->context()->setModel(nullptr);
    press(300);
    EXPECT_EQ(playhead(), 2100);
    EXPECT_EQ(player->controller()->context()->model(), nullptr);
    // The selection event goes out for each press, even when the clip was active already.
    EXPECT_EQ(selected, (std::vector<MediaClipPtr>{film, film}));

    // Another clip: the old renderer is deselected and the header follows.
    press(500);
    EXPECT_EQ(locator.activeClip(), picture);
    EXPECT_EQ(locator.currentVideo(), picture);
    EXPECT_FALSE(rendererOf("V", 1)->selected());
    EXPECT_TRUE(rendererOf("V", 2)->selected());

    // No active clip: no header, the player cleaned.
    locator.setActiveClip(nullptr);
    EXPECT_EQ(view->activeTimeline(), nullptr);
    // Losing the active clip reaches the column as a selection of the empty id.
    EXPECT_EQ(column->selected.back(), "");
}

TEST_F(TracksNavigationTest, ASoundPressMovesThePlayheadToItsMediaTimeAndADoubleClickPlays)
{
    build();
    // The sound track lies below the video track.
    const double y = view->getTimeline("A")->y() + 20;
    // 150 px is 1500 ms, which is 500 ms into the song that starts at 1000 with in point 0. The
    // playhead lands on the pressed time itself.
    press(150, y);
    EXPECT_EQ(ModelLocator::getInstance().activeClip(), music);
    EXPECT_EQ(ModelLocator::getInstance().currentVideo(), nullptr);
    EXPECT_EQ(playhead(), 1500);

    // A double click on the picture plays from its start (clear of the label it shows when selected).
    press(520);
    // A playhead in the middle of the picture, at 5000, makes the jump back to its start at 4000
    // visible.
    ModelLocator::getInstance().setMarkerPosition(5000);
    viewInput.doubleClick(stageX(520), stageY(30));
    settle();
    EXPECT_EQ(ModelLocator::getInstance().activeClip(), picture);
    EXPECT_EQ(playhead(), 4000);
    EXPECT_EQ(player->plays, 1);
}

TEST_F(TracksNavigationTest, AClipWhoseModelIsNotLoadedIsShownOnlyWhenItsContentArrivesWhileActive)
{
    build();
    auto model = std::dynamic_pointer_cast<kernel::contentModels::AbstractMediaModel>(
        kernel::dataModel::ObjectFactory::getObjectByLogicalName("still"));
    // clip() marks a new model as loaded, so the flag has to be taken back before the press.
    model->setContentLoaded(false);
    model->setContentItem(std::make_shared<services::rpc::models::ContentItem>());
    press(450);
    EXPECT_EQ(workspace->requests, (std::vector<std::size_t>{1}));
    EXPECT_TRUE(player->controller()->context()->usePreloader());
    EXPECT_NE(player->controller()->context()->model(), picture);

    // LOADED, dispatched on the model itself, ends the wait: the preloader goes off and the clip
    // reaches the player.
    model->dispatchEvent(platform::core::Event::make(services::rpc::events::ContentItemEvent::LOADED));
    EXPECT_FALSE(player->controller()->context()->usePreloader());
    EXPECT_EQ(player->controller()->context()->model(), picture);

    // Deactivated before its content arrives, the clip is not shown.
    player->controller()->context()->setModel(nullptr);
    // The clip has to be inactive before the second press, since a press on the clip that is
    // active already does not show it anew.
    ModelLocator::getInstance().setActiveClip(nullptr);
    press(450);
    ModelLocator::getInstance().setActiveClip(opening);
    model->dispatchEvent(platform::core::Event::make(services::rpc::events::ContentItemEvent::LOADED));
    EXPECT_NE(player->controller()->context()->model(), picture);
}

TEST_F(TracksNavigationTest, PreviousAndNextStepAPictureBy400MsInVideoSync)
{
    // Must come before build(), because show() hands syncType to the view once, while setting it
    // up.
    syncType = "videoSync";
    build();
    ModelLocator::getInstance().setActiveClip(picture);
    const struct {
        std::string request;
        int32_t playhead;
        // The recorded call is compared only as far as this text goes. The blank after -1 closes
        // the number, so a longer number cannot match.
        std::string frame;
    } cases[] = {{TimelineEvent::GO_TO_PREVIOUS, 4300, "frame 2 4000"},
        {TimelineEvent::GO_TO_PREVIOUS, 4900, "frame 2 4500"},
        // At the clip's start the previous clip of the main video layer is shown.
        {TimelineEvent::GO_TO_PREVIOUS, 4000, "frame -1 "}, {TimelineEvent::GO_TO_NEXT, 5700, "frame 2 6000"},
        {TimelineEvent::GO_TO_NEXT, 5000, "frame 2 5400"}};
    // The step is held inside the clip, which runs from 4000 to 6000 ms. 4300 - 400 is 3900 and
    // becomes 4000, and 5700 + 400 is 6100 and becomes 6000, while 4900 and 5000 have room for the
    // full step to 4500 and 5400.
    for (const auto& k : cases) {
        smil->calls.clear();
        ModelLocator::getInstance().setMarkerPosition(k.playhead);
        request(k.request);
        // Stops the test when a request made no call or several, since frames()[0] below needs an
        // entry.
        ASSERT_EQ(frames().size(), 1u) << k.request << " " << k.playhead;
        EXPECT_EQ(frames()[0].substr(0, k.frame.size()), k.frame) << k.request << " " << k.playhead;
    }
    // The count runs on over the whole loop, so five fits one call per case, the one that leaves
    // the clip included.
    EXPECT_EQ(player->playEnabled, 5);
}

TEST_F(TracksNavigationTest, PreviousAndNextStepAVideoByItsKeyframes)
{
    syncType = "videoSync";
    build();
    ModelLocator::getInstance().setActiveClip(film);
    // A static that TearDown resets. Shifted by 1520, these keyframes lie at 1520, 2480, 3440 and
    // 4400 on the timeline, so only the middle two fall inside the film's 2000 to 4000 ms.
    kernel::syncronization::KeyframeManager::times = std::vector<int32_t>{0, 960, 1920, 2880};
    // The film shows media 480..2480 from 2000 ms: media time m lies at m + 1520.
    const struct {
        std::string request;
        int32_t playhead;
        std::string frame;
    } cases[] = {{TimelineEvent::GO_TO_PREVIOUS, 3500, "frame 0 2480"},
        // The keyframe before the clip's in point lies before the clip: the previous clip.
        {TimelineEvent::GO_TO_PREVIOUS, 2480, "frame -1 "}, {TimelineEvent::GO_TO_NEXT, 2100, "frame 0 3440"},
        // The next keyframe lies after the clip's end: the next clip.
        {TimelineEvent::GO_TO_NEXT, 3500, "frame 1 "}};
    // In these cases a step lands one keyframe beyond the one closest to the playhead. 3500 is
    // media 1980, closest to 1920, and back goes to 960, which is 2480 on the timeline. 2100 is
    // media 580, closest to 960, and forward goes to 1920, which is 3440. From 3500 forward the
    // target would be 2880, at 4400, past the film's end at 4000.
    for (const auto& k : cases) {
        smil->calls.clear();
        ModelLocator::getInstance().setMarkerPosition(k.playhead);
        request(k.request);
        ASSERT_EQ(frames().size(), 1u) << k.request << " " << k.playhead;
        EXPECT_EQ(frames()[0].substr(0, k.frame.size()), k.frame) << k.request << " " << k.playhead;
    }
}

TEST_F(TracksNavigationTest, InTimeSyncTheStepsGoByClipOnTheMainVideoLayer)
{
    build();
    const struct {
        // With no active clip the request gives the same result as with the sound, which is not on
        // the main video layer: the frame is asked for at the playhead, 1234.
        MediaClipPtr active;
        std::string request;
        std::vector<std::string> frames;
    } cases[] = {{picture, TimelineEvent::GO_TO_NEXT, {}},  // the last clip of the layer only enables play
        {picture, TimelineEvent::GO_TO_PREVIOUS, {"frame -1 "}}, {opening, TimelineEvent::GO_TO_PREVIOUS, {}},
        {film, TimelineEvent::GO_TO_NEXT, {"frame 1 "}}, {music, TimelineEvent::GO_TO_NEXT, {"frame 2 1234"}},
        {nullptr, TimelineEvent::GO_TO_PREVIOUS, {"frame 2 1234"}}};
    for (const auto& k : cases) {
        ModelLocator::getInstance().setActiveClip(k.active);
        ModelLocator::getInstance().setMarkerPosition(1234);
        smil->calls.clear();
        // playEnabled is not reset between cases, so each case compares with the count from just
        // before its request.
        const int enabled = player->playEnabled;
        request(k.request);
        std::vector<std::string> got;
        // Each call is cut to the length of the expected text. Where no call is expected the cut
        // is 0, so a stray call still leaves an empty string in got and the two lists differ in
        // size.
        for (const auto& f : frames())
            got.push_back(f.substr(0, k.frames.empty() ? 0 : std::min(f.size(), k.frames[0].size())));
        EXPECT_EQ(got, k.frames) << k.request;
        EXPECT_EQ(player->playEnabled, enabled + 1);
    }
}

TEST_F(TracksNavigationTest, TheEndPutsThePlayheadAtTheTotalDurationAndScrollsToTheEnd)
{
    build();
    // 30000 ms at 10 ms per pixel make 3000 px of content, far wider than the view's 800, so there
    // is something to scroll. The clip covers the same time as the song, on a layer made with
    // overlapping set to true.
    auto longer = clip("long", "content_sound", sound, 0, 30000);
    view->getTimeline("A")->addItemAt(platform::core::Variant::native(
        std::make_shared<kernel::dataModel::DataItem>(static_cast<platform::ui::Scroller*>(view.get()), longer)));
    settleAll();
    ASSERT_EQ(view->totalTimelineDuration(), 30000u);
    request(TimelineEvent::GO_TO_END);
    EXPECT_EQ(playhead(), 30000);
    EXPECT_DOUBLE_EQ(view->horizontalScrollPosition(), view->maxHorizontalScrollPosition());
    // Without this check a maximum of 0 would satisfy the line above with no scrolling at all.
    EXPECT_GT(view->horizontalScrollPosition(), 0);

    // A request for the movie at 0 from a scrolled view scrolls back.
    view->setPlayheadAtPostion(0);
    EXPECT_DOUBLE_EQ(view->horizontalScrollPosition(), 0);
    // Only the last call matters here, as the calls of the earlier request are still in the list.
    EXPECT_EQ(frames().back().substr(0, 9), "frame 2 0");
}

TEST_F(TracksNavigationTest, PlayerPositionsMoveThePlayheadWithinTheShownClip)
{
    build();
    press(250);
    // The report carries media time, so 1700 has to be converted with the start and in point of
    // the film, which gives 3220.
    auto report = kernel::events::CustomMediaEvent::make(kernel::events::CustomMediaEvent::MEDIA_POSITION, "film", true, 1700);
    view->onPositionChange(*report);
    EXPECT_EQ(playhead(), 2000 - 480 + 1700);
    // A report for a medium other than the shown one leaves the playhead alone. Taken for the
    // film, 100 would have put it at 1620.
    auto other = kernel::events::CustomMediaEvent::make(kernel::events::CustomMediaEvent::MEDIA_POSITION, "still", true, 100);
    view->onPositionChange(*other);
    EXPECT_EQ(playhead(), 3220);
}

TEST_F(TracksNavigationTest, EditClipIsPushedOnlyWithAnActiveClipAndEndsWhenTheActiveClipChanges)
{
    build();
    // The same request is sent twice, and only the active clip differs, so the change of state can
    // be put down to that clip.
    request(TimelineEvent::EDIT_CLIP);
    EXPECT_NE(workspace->state(), applications::cinefold::data::CinefoldStates::EDIT_CLIP);
    ModelLocator::getInstance().setActiveClip(film);
    request(TimelineEvent::EDIT_CLIP);
    EXPECT_EQ(workspace->state(), applications::cinefold::data::CinefoldStates::EDIT_CLIP);
    // Another active clip ends the editing state.
    ModelLocator::getInstance().setActiveClip(picture);
    EXPECT_NE(workspace->state(), applications::cinefold::data::CinefoldStates::EDIT_CLIP);
    ModelLocator::getInstance().setActiveClip(nullptr);
    EXPECT_NE(workspace->state(), applications::cinefold::data::CinefoldStates::EDIT_CLIP);
}

}  // namespace

namespace {

using namespace tracksviewtest;

// TEST_F takes the suite's name from the fixture class, so this empty class gives the canvas test
// a suite of its own.
class TracksCanvasTest : public TracksViewFixture {};

// A press on a shape of the graphics canvas activates the graphics clip whose layer holds the shape.
TEST_F(TracksCanvasTest, PressingACanvasShapeActivatesItsGraphicsClip)
{
    auto graphics = layer("G", "SVG_LAYER", true);
    auto video = layer("V", "VIDEO_LAYER");
    // The model has to be registered as "boxes" before clip() runs. clip() creates a model only
    // for an unknown name, and for content_drawing that would be an ImageModel instead of this
    // SVGModel.
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>("", "boxes");
    const std::string text = bridgetest::drawingDocument({{10, 10, 50, 50, "#ff0000"}});
    model->setData(platform::core::Variant::bytes(platform::core::Variant::Bytes(text.begin(), text.end())));
    models.push_back(model);
    auto drawn = clip("boxes", "content_drawing", graphics, 1000, 2000);
    auto film = clip("film", "content_video", video, 0, 3000);
    smil->dataProvider()->addItem(drawn);
    smil->dataProvider()->addItem(film);
    show({graphics, video}, {drawn, film});
    // The canvas layer is filed under the clip's uid. The lookup with at() below uses the same key
    // and throws if the layer is absent.
    bridge->createLayer("boxes", drawn->uid(), "G", false);
    auto canvas = bridge->currentSlide()->view();
    ASSERT_NE(canvas, nullptr);
    const auto shapes = canvas->layers().at(drawn->uid())->shapes();
    ASSERT_FALSE(shapes.empty());
    auto controller = std::dynamic_pointer_cast<platform::core::EventDispatcher>(bridge->currentSlide()->controller());
    ASSERT_NE(controller, nullptr);
    // Sends the event straight to the slide's controller, without a pointer press on the stage, so
    // no coordinates are involved.
    auto pressShape = [&] {
        auto event = std::make_shared<riaFramework::events::CanvasEvent>(riaFramework::events::CanvasEvent::SHAPE_MOUSE_DOWN);
        event->shapeView = shapes.front();
        controller->dispatchEvent(event);
    };

    // With film as both active clip and current video, the two effects of the press can be told
    // apart: drawn replaces the first and the second is cleared.
    ModelLocator::getInstance().setActiveClip(film);
    ModelLocator::getInstance().setCurrentVideo(film);
    pressShape();
    EXPECT_EQ(ModelLocator::getInstance().activeClip(), drawn);
    EXPECT_EQ(ModelLocator::getInstance().currentVideo(), nullptr);
    EXPECT_EQ(view->activeTimeline(), view->getTimeline("G"));
    EXPECT_EQ(player->controller()->context()->model(), drawn);

    // The active graphics clip's shape pressed again changes nothing.
    player->controller()->context()->setModel(nullptr);
    pressShape();
    EXPECT_EQ(ModelLocator::getInstance().activeClip(), drawn);
    EXPECT_EQ(player->controller()->context()->model(), nullptr);
}

}  // namespace

namespace {

using namespace tracksviewtest;

class TracksTextTest : public TracksViewFixture {};

// A press on a graphics clip that holds text selects its first text box for editing.
TEST_F(TracksTextTest, PressingAGraphicsClipWithTextStartsEditingItsText)
{
    auto graphics = layer("G", "SVG_LAYER", true);
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>("", "boxes");
    const std::string text = bridgetest::drawingDocument({{10, 10, 50, 50, "#ff0000"}});
    model->setData(platform::core::Variant::bytes(platform::core::Variant::Bytes(text.begin(), text.end())));
    models.push_back(model);
    auto drawn = clip("boxes", "content_drawing", graphics, 0, 3000);
    smil->dataProvider()->addItem(drawn);
    show({graphics}, {drawn});
    bridge->createLayer("boxes", drawn->uid(), "G", false);
    auto canvas = bridge->currentSlide()->view();
    auto box = std::make_shared<riaFramework::data::ShapeTLFBox>(100, 100, 300, 120);
    // accept() has the shared visitor build a view for the box and view() hands out that result,
    // so it is read before the visitor handles another shape.
    box->accept(*riaFramework::factories::Visitor::instance());
    auto textView = riaFramework::factories::Visitor::instance()->view();
    canvas->addShapeToLayer(drawn->uid(), textView, -1, true);
    // Checks the condition the press relies on: the drawing counts as text because of the box just
    // added to its canvas layer.
    ASSERT_TRUE(view->isTextGraphic(drawn));
    // Counting starts before the click, because the event is sent while the click is handled or
    // settled.
    int editing = 0;
    std::dynamic_pointer_cast<platform::core::EventDispatcher>(textView)->addEventListener(
        riaFramework::events::TextFormatEvent::START_EDITING, [&](platform::core::Event&) { ++editing; });

    // 100 px is 1000 ms, inside the clip's 0 to 3000, and 30 px down lies in the only track.
    viewInput.click(stageX(100), stageY(30));
    settle();
    EXPECT_EQ(ModelLocator::getInstance().activeClip(), drawn);
    auto selection = bridge->currentSlide()->controller()->selectionManager();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->selectedViews().size(), 1u);
    EXPECT_EQ(editing, 1);
}

}  // namespace
