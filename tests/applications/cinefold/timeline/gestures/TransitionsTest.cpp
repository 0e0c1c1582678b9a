/*
 * Checks what the tracks view does with dropped transitions, clips made by createClip, clips read
 * in, drawing thumbnails, the record request and the player snapshot. The constructor registers
 * two transition models, and a test adds the other models it needs before open, since a drop hands
 * over only a name. Some of the view's work waits for a later frame or a timer, so the tests call
 * settle or advance the clock before they look at the result.
 */
#include "GestureFixture.h"
#include "kernel/plugin/events/PluginModuleEvent.h"

#include "gui/controls/media/MediaInfo.h"
#include "kernel/content/TransitionTypes.h"
#include "kernel/contentModels/SoundModel.h"
#include "platform/display/BitmapData.h"
#include "riaFramework/commands/CreateShapeCommands.h"
#include "riaFramework/events/SlideEvent.h"
#include "services/rpc/events/ContentItemEvent.h"
#include "services/rpc/models/ContentItem.h"

using namespace gesturetest;
using gui::controls::media::MediaInfo;

namespace {

constexpr const char* VIDEO = "content_video_h264";

class Transitions : public GestureTest {
protected:
    Transitions()
    {
        // Two names, so that a fade replaced by a wipe shows in the list of names.
        for (const auto& name : {"transition_fade", "transition_wipe"}) {
            auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", name);
            model->setContentType("content_image_transition");
            model->setTransition(kernel::content::TransitionTypes::CROSS_FADE);
            models.push_back(model);
        }
    }
    // The model counts as loaded, so a clip of it has nothing to wait for. The test of clips read
    // in builds its model by hand, because it needs one that is not loaded and has no channels
    // set.
    std::shared_ptr<kernel::contentModels::VideoModel> videoModel(const std::string& name, uint32_t length)
    {
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", name);
        model->setContentType(VIDEO);
        model->setDuration(length);
        model->setContentLoaded(true);
        // Read, so that its own length counts.
        model->setProxy(false);
        model->setChannels(2);
        models.push_back(model);
        return model;
    }
    MediaClipPtr video(const std::string& name, uint32_t length)
    {
        return made(commandtest::CommandTest::video, name, VIDEO, 0, 0, length);
    }
    MediaClipPtr transition(const std::string& name)
    {
        return made(commandtest::CommandTest::video, name, "content_image_transition", 0, 0, 1000);
    }
    // index is a gap in the layer: 2 is the place between the second and the third item.
    void drop(const std::shared_ptr<LayerData>& layer, int index, const std::string& name)
    {
        gesture(layer, ItemEvent::ITEM_NEW, index, -1, 0,
            platform::core::Variant::native(std::make_shared<MediaInfo>(name, name)));
    }
    std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (const auto& clip : view->getTimelineClips(commandtest::CommandTest::video->id()))
            out.push_back(clip->logicalName());
        return out;
    }
    commandtest::Track& trackNoting(const std::shared_ptr<LayerData>& layer)
    {
        // The cast is not checked at run time: it holds only while the fixture builds its tracks
        // as commandtest::Track, whose thumbnails list is read below.
        return static_cast<commandtest::Track&>(*trackOf(layer));
    }
};

}  // namespace

// A transition dropped beside a transition takes its place's media; between two clips it is a new transition.
TEST_F(Transitions, ADroppedTransitionReplacesANeighbouringOneOrStandsBetweenClips)
{
    open({video("vid_a", 3000), transition("transition_fade"), video("vid_b", 3000), video("vid_c", 3000)});
    // Gap 2 lies between the fade and vid_b, so the wipe takes over the fade's place at index 1,
    // in one step.
    expectUndoable([&] { drop(commandtest::CommandTest::video, 2, "transition_wipe"); });
    EXPECT_EQ(names(), (std::vector<std::string>{"vid_a", "transition_wipe", "vid_b", "vid_c"}));
    manager().undo();
    settle();

    // The fade is back after the undo. Gap 3 lies between vid_b and vid_c with no transition on
    // either side, so a fifth item is made.
    expectUndoable([&] { drop(commandtest::CommandTest::video, 3, "transition_wipe"); });
    EXPECT_EQ(names(), (std::vector<std::string>{"vid_a", "transition_fade", "vid_b", "transition_wipe", "vid_c"}));
    // The cast gives null if the view made an ordinary clip for the wipe.
    auto made = std::dynamic_pointer_cast<TransitionMediaClip>(view->getTimelineClips(commandtest::CommandTest::video->id())[3]);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->duration(), TransitionMediaClip::DEFAULT_MAX_DURATION);
    // Total duration and duration are held against different constants: a new transition has the
    // default as the first and the default maximum as the second.
    EXPECT_EQ(made->totalDuration(), TransitionMediaClip::DEFAULT_DURATION);
}

// A video shorter than 800 ms keeps no transition beside it: its drop first deletes the transition, a step of
// its own, then adds the clip where the transition stood.
TEST_F(Transitions, AShortVideoDroppedBesideATransitionDeletesItFirst)
{
    // The film's length can come only from this model, as the drop carries none.
    videoModel("vid_short", 600);
    open({video("vid_a", 3000), transition("transition_fade"), video("vid_b", 3000)});
    // With the fade at index 1 deleted, the film dropped into gap 2 ends up at index 1.
    expectUndoable([&] { drop(commandtest::CommandTest::video, 2, "vid_short"); }, 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"vid_a", "vid_short", "vid_b"}));
}

// createClip gives a picture the asked length; an unrecorded clip leaves no undo step.
TEST_F(Transitions, ClipsMadeThroughCreateClipKeepTheirLength)
{
    auto picture = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", "pic_beach");
    picture->setContentType("content_image");
    models.push_back(picture);
    videoModel("vid_new", 4000);
    open({video("vid_a", 3000)});
    manager().reset();

    // Index -1 puts the picture at the end, and the true after it records the step.
    auto still = view->createClip(MediaInfo("pic_beach", "Beach"), 0, commandtest::CommandTest::video->id(), 3000, -1, true, true);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->totalDuration(), 3000u);
    EXPECT_EQ(still->propertyGraph(), nullptr);
    EXPECT_TRUE(manager().isUndoable());

    manager().reset();
    // Asks for 2000 of the model's 4000 ms. Index 1 puts the film between vid_a and the picture,
    // as the names below show, and the false after it keeps the clip out of the undo history.
    auto unrecorded = view->createClip(MediaInfo("vid_new", "Surf"), 0, commandtest::CommandTest::video->id(), 2000, 1, false, true);
    ASSERT_NE(unrecorded, nullptr);
    EXPECT_EQ(unrecorded->totalDuration(), 2000u);
    EXPECT_FALSE(manager().isUndoable());
    EXPECT_EQ(names(), (std::vector<std::string>{"vid_a", "vid_new", "pic_beach"}));
    // An id that no layer has gives null and no clip.
    EXPECT_EQ(view->createClip(MediaInfo("pic_beach", "Beach"), 0, "no-such-layer", 3000, -1, true, true), nullptr);
}

// Clips read in are prepared: a video waits for its model's content (asked once), a silent one then loses its
// envelope; a sound without waveform address is given one.
TEST_F(Transitions, ClipsReadInWaitForTheirVideoModelAndSoundsGetAWaveformAddress)
{
    auto film = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", "vid_silent");
    film->setContentType(VIDEO);
    film->setDuration(5000);
    // The model has a content item but is not marked as loaded, which is the state in which its
    // clips wait. No channels are set, so it turns out to be silent.
    film->setContentItem(std::make_shared<services::rpc::models::ContentItem>());
    models.push_back(film);
    auto music = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SoundModel>("", "snd_a");
    music->setContentType("content_sound");
    models.push_back(music);

    auto first = video("vid_silent", 2000);
    // A second clip of the same model: both wait for it, yet one request has to do for both.
    auto second = video("vid_silent", 3000);
    auto tune = made(sound, "snd_a", "content_sound", 0, 0, 4000);
    open({first, second, tune});
    EXPECT_EQ(workspace->requests, (std::vector<std::size_t>{1}));
    // The envelope is still there, because whether the film has sound is settled only once its
    // model is read.
    EXPECT_NE(first->propertyGraph(), nullptr);
    EXPECT_FALSE(music->waveFormURL().empty());

    // Set before the event goes out, so that a listener already finds the content loaded when it
    // runs.
    film->setContentLoaded(true);
    film->dispatchEvent(platform::core::Event::make(services::rpc::events::ContentItemEvent::LOADED));
    settle();
    EXPECT_EQ(first->propertyGraph(), nullptr);
    EXPECT_EQ(second->propertyGraph(), nullptr);
    // Once served, the model is not listened to any more.
    film->dispatchEvent(platform::core::Event::make(services::rpc::events::ContentItemEvent::LOADED));
    settle();
    EXPECT_EQ(workspace->requests.size(), 1u);
}

// A graphics clip's thumbnail is grabbed again one frame after each drawing edit on its layer and after its
// undo, and 100 ms after the slide's properties change.
TEST_F(Transitions, GraphicsThumbnailsFollowDrawingEditsAndTheirUndo)
{
    auto picture = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", "pic_beach");
    picture->setContentType("content_image");
    picture->setOrgWidth(320);
    picture->setOrgHeight(240);
    models.push_back(picture);
    open({});
    // The drop makes the drawing and activates it, so the rectangle below is drawn on its slide.
    drop(graphics, 0, "pic_beach");
    auto& track = trackNoting(graphics);
    const auto drawn = view->getTimelineClips(graphics->id()).front();
    ASSERT_EQ(applications::cinefold::data::ModelLocator::getInstance().activeClip(), drawn);
    // The drop may have grabbed thumbnails already, so the checks count from here.
    const std::size_t before = track.thumbnails.size();

    manager().invokeCommand(std::make_shared<riaFramework::commands::CreateRectangleCommand>(20, 20, 60, 40));
    // Nothing is grabbed within the command itself; the grab waits for a frame, which settle lets
    // pass.
    EXPECT_EQ(track.thumbnails.size(), before);
    settle();
    ASSERT_EQ(track.thumbnails.size(), before + 1);
    ASSERT_NE(track.thumbnails.back(), nullptr);
    manager().undo();
    settle();
    ASSERT_EQ(track.thumbnails.size(), before + 2);
    EXPECT_NE(track.thumbnails.back(), nullptr);

    bridge->dispatchEvent(platform::core::Event::make(riaFramework::events::SlideEvent::SLIDE_UPDATE_PROPERTIES));
    // Stops 1 ms short of the 100 ms delay, to show that the grab does not come early; the next
    // millisecond lets it happen.
    clock.advance(99);
    EXPECT_EQ(track.thumbnails.size(), before + 2);
    clock.advance(1);
    settle();
    EXPECT_EQ(track.thumbnails.size(), before + 3);
}

// The record request goes to the host; without a player the snapshot is a black 128 x 96 picture.
TEST_F(Transitions, TheRecordRequestAndThePlayerSnapshot)
{
    int requests = 0;
    using kernel::plugin::events::PluginModuleEvent;
    // An assertion that fails in here leaves only the lambda. The count then stays at 0, so the
    // check after recordStream fails as well.
    auto heard = view->addEventListener(PluginModuleEvent::MODULE_RECORD, [&](platform::core::Event& event) {
        auto* request = dynamic_cast<PluginModuleEvent*>(&event);
        ASSERT_NE(request, nullptr);
        EXPECT_FALSE(request->contentItemId.has_value());
        ++requests;
    });
    view->recordStream();
    EXPECT_EQ(requests, 1);
    // The listener holds a reference to the local counter, so it is taken off the view once the
    // request is counted.
    view->removeEventListener(PluginModuleEvent::MODULE_RECORD, heard);

    const auto shot = view->bitmapThumb();
    auto surface = player->surface();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), static_cast<int>(surface->width()));
    EXPECT_EQ(shot->height(), static_cast<int>(surface->height()));
    // With the viewer gone there is no surface to take a size from, so the snapshot falls back to
    // its fixed size.
    view->setViewer(nullptr);
    const auto black = view->bitmapThumb();
    EXPECT_EQ(black->width(), 128);
    EXPECT_EQ(black->height(), 96);
    // The top byte is alpha: the picture is opaque black and not an empty, transparent bitmap.
    EXPECT_EQ(black->getPixel32(5, 5), 0xFF000000u);
}
