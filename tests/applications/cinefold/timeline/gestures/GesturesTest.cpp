/*
 * Drives the timeline controller and the tracks view through drops, deletions, moves, trims,
 * splits, filter and envelope changes, and checks the clips on the layer, the undo steps and the
 * usage events. A test registers the extra models it needs, calls open with its clips and then
 * runs the edit, often inside expectUndoable, which is told how many undo steps to expect.
 * expectUndoable leaves the edit applied, so the lines after it look at the edited layer and undo
 * it themselves. Active clip, playhead and undo history outlive a single edit, which is why
 * several tests reset them in between.
 */
#include "GestureFixture.h"

#include "gui/controls/media/MediaInfo.h"
#include "kernel/content/TransitionTypes.h"
#include "kernel/contentModels/SVGModel.h"
#include "riaFramework/filters/ColorCorrectionFilter.h"

#include <ctime>
#include <regex>

using namespace gesturetest;
using applications::cinefold::controllers::TimelineController;
using applications::cinefold::data::ModelLocator;
using gui::controls::media::MediaInfo;

namespace {

constexpr const char* VIDEO = "content_video_h264";
constexpr const char* TRANSITION = "content_image_transition";

class Gestures : public GestureTest {
protected:
    // In point 0 and out point length, so the clip shows its whole media and takes up length ms on
    // the timeline.
    MediaClipPtr video(const std::string& name, uint32_t length)
    {
        return made(commandtest::CommandTest::video, name, VIDEO, 0, 0, length);
    }
    // Always 1000 ms long; a length written in a case table does not reach it.
    MediaClipPtr transition(const std::string& name) { return made(commandtest::CommandTest::video, name, TRANSITION, 0, 0, 1000); }
    // Searches the clips handed in and not the layer, so the result does not depend on what the
    // layer holds at the moment. The first match wins.
    MediaClipPtr clipNamed(const std::vector<MediaClipPtr>& clips, const std::string& name)
    {
        for (const auto& clip : clips)
            if (clip->logicalName() == name)
                return clip;
        return nullptr;
    }
    // A picture model that names a transition kind.
    void transitionPicture(const std::string& name)
    {
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", name);
        model->setContentType(TRANSITION);
        model->setTransition(kernel::content::TransitionTypes::CROSS_FADE);
        // A drop carries only a name and a title, so the transition kind has to come from the
        // model registered here.
        models.push_back(model);
    }
    static platform::core::Variant media(const std::string& name, const std::string& title)
    {
        // The drop data is a MediaInfo and not a clip, so the gesture has to build the clip from
        // the model of that name. The relocate case further down passes an existing clip in the
        // same argument instead.
        return platform::core::Variant::native(std::make_shared<MediaInfo>(name, title));
    }
    // Reads the view anew on each call and keeps the layer's order. Transitions are included, so
    // index 1 is the second item on the track, whatever its kind.
    std::vector<std::string> names(const std::shared_ptr<LayerData>& layer)
    {
        std::vector<std::string> out;
        for (const auto& clip : view->getTimelineClips(layer->id()))
            out.push_back(clip->logicalName());
        return out;
    }
};

}  // namespace

// The delete button removes the active clip with the transitions the video layer's rules take along.
TEST_F(Gestures, DeletingAClipTakesItsTransitionsAlongAsTheUndoStepsTheRulesGive)
{
    struct Case {
        std::vector<std::pair<std::string, uint32_t>> layer;  // name and length; "t" names a transition
        std::string deleted;
        std::vector<std::string> left;
        // Undo steps the deletion leaves: 2 where a transition goes in a step of its own.
        int steps;
    };
    // In the third case the transition follows the deleted a and goes with it in one step. In the
    // fourth, deleting b would leave the transition between a and c; c has 700 ms, under the 800
    // ms a video needs beside a transition, so the transition goes too, as a second step.
    const std::vector<Case> cases = {
        {{{"t1", 0}, {"a", 3000}, {"t2", 0}}, "a", {}, 1},
        {{{"t", 0}, {"a", 3000}}, "a", {}, 1},
        {{{"a", 3000}, {"t", 0}, {"b", 3000}, {"c", 3000}}, "a", {"b", "c"}, 1},
        {{{"a", 3000}, {"t", 0}, {"b", 3000}, {"c", 700}}, "b", {"a", "c"}, 2},
        // The transition shortens itself to fit beside the 900 ms clip; the delete's undo gives it its length back.
        {{{"a", 3000}, {"t", 0}, {"b", 3000}, {"c", 900}}, "b", {"a", "t", "c"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted + " of " + std::to_string(c.layer.size()));
        std::vector<MediaClipPtr> clips;
        // The first letter decides the kind, so a video in the table must not have a name that
        // starts with t. The 0 given for a transition is not used.
        for (const auto& [name, length] : c.layer)
            clips.push_back(name[0] == 't' ? transition(name) : video(name, length));
        open(clips);
        // Opening must not add or drop an item by itself, or the later comparisons would judge the
        // wrong layer.
        ASSERT_EQ(names(commandtest::CommandTest::video).size(), c.layer.size());
        const auto target = clipNamed(clips, c.deleted);
        // handleDelete works on the active clip, so making the target active is part of the edit.
        auto remove = [&] {
            activate(target);
            controller->handleDelete();
        };
        expectUndoable(remove, c.steps);
        // One undo for each step: in the two-step case a single undo would give back only part of
        // the layer.
        manager().undo();
        if (c.steps == 2)
            manager().undo();
        settle();
        std::vector<std::string> all;
        for (const auto& [name, length] : c.layer)
            all.push_back(name);
        EXPECT_EQ(names(commandtest::CommandTest::video), all);
        // Together with the full list above this proves the step count: after c.steps undos
        // nothing is left over.
        EXPECT_FALSE(manager().isUndoable());
        manager().redo();
        if (c.steps == 2)
            manager().redo();
        settle();
        // Redo has to reach the same list as the first run, in as many steps.
        EXPECT_EQ(names(commandtest::CommandTest::video), c.left);
    }
    // Only the presence of an event is checked here; the test of all edits looks at the event
    // names and the layer.
    ASSERT_FALSE(tracker->events.empty());
}

// A picture becomes a 5000 ms drawing and a video a drawing of its own length; the drawing gets its canvas layer.
TEST_F(Gestures, MediaDroppedOnAGraphicsLayerBecomeADrawingClipWithItsCanvasLayer)
{
    // The logical name of a new drawing holds the day and a run of hex digits that the test cannot
    // know beforehand, so further down a pattern is checked and not a fixed name.
    maskDrawingNames = true;
    auto picture = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", "pic_beach");
    picture->setContentType("content_image");
    picture->setOrgWidth(320);
    picture->setOrgHeight(240);
    auto film = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", "vid_surf");
    film->setContentType(VIDEO);
    // Differs from the 5000 ms a picture gets; with equal lengths the two rules could not be told
    // apart.
    film->setDuration(12000);
    film->setContentLoaded(true);
    models.push_back(picture);
    models.push_back(film);
    open({});

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0. Month and day are not padded, so the third month
    // gives 3 and not 03, as the drawing's name has it.
    const std::string date = std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-"
        + std::to_string(local.tm_mday);
    struct Case {
        std::string name;
        uint32_t length;
        bool fromPicture;
    };
    for (const Case& c : {Case{"pic_beach", 5000, true}, Case{"vid_surf", 12000, false}}) {
        SCOPED_TRACE(c.name);
        MediaClipPtr active;
        bool layered = false;
        expectUndoable([&] {
            // The active clip and its canvas layer are read inside the edit, right after the drop,
            // so they show that state whatever expectUndoable does afterwards. If no clip became
            // active, layered ends up false and no null pointer is followed.
            gesture(graphics, ItemEvent::ITEM_NEW, 0, -1, 0, media(c.name, "Beach"));
            active = ModelLocator::getInstance().activeClip();
            // The player's slide is the bridge's current one.
            layered = active && bridge->currentSlide()->view()->layersMap().count(active->uid()) == 1;
        });
        const auto clips = view->getTimelineClips(graphics->id());
        // Stops here when the drop made no clip, because front() on an empty list is undefined. In
        // the second pass it also shows that the first drawing was undone.
        ASSERT_EQ(clips.size(), 1u);
        const auto& drawn = clips.front();
        EXPECT_TRUE(std::regex_match(drawn->logicalName(), std::regex("content_item_" + date + "_[0-9A-F-]+")))
            << drawn->logicalName();
        EXPECT_EQ(drawn->knownContentType(), "content_drawing");
        EXPECT_EQ(drawn->outPoint(), c.length);
        EXPECT_EQ(drawn->duration(), c.length);
        EXPECT_EQ(drawn->label(), "Beach");
        auto drawing
            = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::SVGModel>(drawn->logicalName());
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->title(), "createdSVG");
        // The source is kept in a different property for each kind: a picture's name as the image,
        // a film's name as the asset.
        EXPECT_EQ(c.fromPicture ? drawing->imageLogicalName() : drawing->assetLogicalName(), c.name);
        // The new drawing is pressed at once, which shows it and builds its canvas layer.
        EXPECT_EQ(active, drawn);
        EXPECT_TRUE(layered);
        // Takes the drawing off the graphics layer again, so the next case starts with an empty
        // one.
        manager().undo();
        settle();
    }
}

// The split request cuts the clip in the player at the media time under the playhead, and not within 400 ms
// of either of its ends.
TEST_F(Gestures, ASplitAtThePlayheadCutsAtTheMediaTimeUnderIt)
{
    auto first = video("vid_a", 2000);
    // Shows media 1000 to 9000 and starts at 2000, behind the first clip, so media time is the
    // playhead minus 1000. In point and start time differ from zero and from each other, so a
    // mix-up of timeline and media time would give a wrong cut.
    auto clip = made(commandtest::CommandTest::video, "vid_b", VIDEO, 0, 1000, 9000);
    open({first, clip});
    ASSERT_EQ(clip->startTime(), 2000u);
    // The split request names no clip and takes the one in the player's context, so this must be
    // set before split is called.
    player->controller()->context()->setModel(clip);
    auto split = [&](int32_t playhead) {
        ModelLocator::getInstance().setMarkerPosition(playhead);
        controller->dispatchEvent(std::make_shared<kernel::events::MediaClipEvent>(TimelineController::ON_SPLIT_CLICKED));
        settle();
    };

    // Playhead 2399 is media 1399, 399 ms after the in point 1000; playhead 9601 is media 8601,
    // 399 ms before the out point 9000. Each misses the limit by one.
    for (int32_t refused : {2399, 9601}) {
        // Empties the history, so isUndoable speaks of this split alone.
        manager().reset();
        split(refused);
        EXPECT_FALSE(manager().isUndoable()) << refused;
        EXPECT_EQ(view->getTimelineClips(commandtest::CommandTest::video->id()).size(), 2u);
    }
    // Drops the earlier events, so front() below is the first one the split reports.
    tracker->events.clear();
    expectUndoable([&] { split(5000); });
    ASSERT_FALSE(tracker->events.empty());
    EXPECT_EQ(tracker->events.front().first, "Timeline/SplitClip");
    const auto clips = view->getTimelineClips(commandtest::CommandTest::video->id());
    ASSERT_EQ(clips.size(), 3u);
    // Playhead 5000 is media 4000. The clip object stays as the left part, 1000 to 4000; the right
    // part is a new clip, 4000 to 9000, which starts at 2000 + 3000 = 5000.
    EXPECT_EQ(clip->outPoint(), 4000u);
    EXPECT_EQ(clips[2]->inPoint(), 4000u);
    EXPECT_EQ(clips[2]->outPoint(), 9000u);
    EXPECT_EQ(clips[2]->startTime(), 5000u);
    manager().reset();
    // The left part goes into the player again, since the request cuts whatever clip is there.
    player->controller()->context()->setModel(clip);
    // The left part still starts at 2000 with in point 1000, so this is media 1400, exactly 400 ms
    // in: the limit itself is allowed.
    split(2400);
    EXPECT_TRUE(manager().isUndoable());
    EXPECT_EQ(clip->outPoint(), 1400u);
}

// Each gesture on the real tracks view is one undo step whose undo gives the project document back byte for
// byte and whose redo gives the edited one.
TEST_F(Gestures, EveryEditOfTheTracksViewUndoesAndRedoesByteForByte)
{
    transitionPicture("transition_fade");
    transitionPicture("transition_wipe");
    auto film = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", "vid_new");
    film->setContentType(VIDEO);
    film->setDuration(4000);
    film->setContentLoaded(true);
    film->setChannels(2);
    models.push_back(film);
    // Gives the relocate case an audio layer other than the one the sound stands on.
    auto second = std::make_shared<LayerData>("AUDIO_LAYER", "Sound 2", true, true, std::vector<std::string>{}, 0x3355FF, false);
    applications::cinefold::managers::LayerManager::getInstance().setLayers({commandtest::CommandTest::video, graphics, sound, second});

    // On the video layer the order is a at 0, t at 1, b at 2 and c at 3; the indexes in the cases
    // below count on it.
    auto a = video("vid_a", 3000);
    auto t = made(commandtest::CommandTest::video, "transition_fade", TRANSITION, 0, 0, 1000);
    auto b = video("vid_b", 4000);
    auto c = video("vid_c", 2000);
    auto music = made(sound, "snd_a", "content_sound", 1000, 0, 8000);
    // Gives the sound an envelope, so the envelope case has old points to hand over and to return
    // to on undo.
    music->createPropertyGraph();
    auto& model = ModelLocator::getInstance();

    struct Case {
        std::string name;
        // Called in the loop after open. The lambdas capture by reference, so a value such as b's
        // in point is read just before the trim and not when the table is built.
        std::function<void()> run;
        // The usage event the gesture reports itself, with the layer it names.
        std::string usage = {};
    };
    const std::vector<Case> cases = {
        {"new", [&] { gesture(commandtest::CommandTest::video, ItemEvent::ITEM_NEW, 3, -1, 0, media("vid_new", "Surf")); }},
        {"delete", [&] { view->deleteClip(c, true, nullptr); }, "DeleteClip"},
        {"copy",
            [&] {
                activate(c);
                // The first number is the target index and the second the source: c at 3 is copied
                // to the front.
                gesture(commandtest::CommandTest::video, ItemEvent::ITEM_COPY, 0, 3);
            },
            "CopyClip"},
        {"relocate",
            [&] {
                activate(music);
                // The data is an existing clip, wrapped in a DataItem with the view it comes from.
                // That makes this ITEM_NEW take the sound over to the second layer, where a
                // MediaInfo would ask for a new clip.
                gesture(second, ItemEvent::ITEM_NEW, 0, 0, 3000, platform::core::Variant::native(
                    std::make_shared<kernel::dataModel::DataItem>(static_cast<platform::ui::Scroller*>(view.get()), music)));
            }},
        {"move",
            [&] {
                activate(c);
                gesture(commandtest::CommandTest::video, ItemEvent::ITEM_MOVE, 0, 3, -1);
            },
            "MoveClip"},
        {"swap", [&] { gesture(commandtest::CommandTest::video, ItemEvent::ITEM_NEW, 2, -1, 0, media("transition_wipe", "Wipe")); }},
        {"trim in", [&] { view->trimIn(b, 1400, b->inPoint(), false); }, "TrimClip"},
        {"trim out", [&] { view->trimOut(b, 2000, b->outPoint(), false); }, "TrimClip"},
        {"filters",
            [&] {
                view->changeFilters(c, kernel::filters::Filters{
                    std::make_shared<riaFramework::filters::ColorCorrectionFilter>(10, -20, 0.75, 30)});
            }},
        {"envelope",
            [&] {
                // Read before the change, because updateControlPoints takes the old points as well
                // as the new ones.
                const auto old = music->graphPoints();
                kernel::content::PropertyGraph::Points points;
                // The last point stands at 8000, the sound's out point, so the envelope covers the
                // whole clip.
                for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 1}, {3000, 0.5}, {8000, 1}})
                    points.push_back(std::make_shared<kernel::content::PropertyGraph::Point>(x, y));
                view->updateControlPoints(music, points, old);
            }},
    };
    for (const auto& edit : cases) {
        SCOPED_TRACE(edit.name);
        // Each pass opens the same clip objects, so the undo at the end of the loop must give them
        // their old points; otherwise the next edit would start from a changed clip.
        open({a, t, b, c, music});
        model.setMarkerPosition(0);
        const std::size_t items = names(commandtest::CommandTest::video).size();
        // Cleared after open, so that only events of the edit itself can match below.
        tracker->events.clear();
        expectUndoable(edit.run);
        if (!edit.usage.empty()) {
            // The event may stand among others, so the whole list is searched, and the assertion
            // stops the test before the end iterator could be read.
            const auto reported = std::find_if(tracker->events.begin(), tracker->events.end(),
                [&](const auto& event) { return event.first == "Timeline/" + edit.usage; });
            ASSERT_NE(reported, tracker->events.end());
            // The cases that give a usage name all edit the video layer, hence the one fixed
            // value.
            EXPECT_EQ(reported->second.get("layer").asString(), "VIDEO_LAYER");
        }
        if (edit.name == "swap") {
            // Index 2 is the gap right behind the transition at 1. The wipe takes the fade's
            // place, so the count stays at 4 and only the name at index 1 changes.
            EXPECT_EQ(names(commandtest::CommandTest::video).size(), items);
            EXPECT_EQ(names(commandtest::CommandTest::video)[1], "transition_wipe");
        }
        manager().undo();
        settle();
        // Copy, relocate and move make a clip active; it must not still be active when the next
        // case opens.
        model.setActiveClip(nullptr);
    }
}

// A video clip leaves its following transition behind in the move's undo step; a short one deletes the
// transition beside its new place as a step of its own.
TEST_F(Gestures, MovingAVideoClipDeletesTheTransitionsItCannotKeep)
{
    auto a = video("vid_a", 3000);
    auto t = transition("transition_fade");
    auto b = video("vid_b", 3000);
    auto c = video("vid_c", 600);
    open({a, t, b, c});
    activate(a);
    // The target index counts with a already taken out: t, b, c becomes t, b, a, c, and then t
    // goes as well. All of this is one step.
    expectUndoable([&] { gesture(commandtest::CommandTest::video, ItemEvent::ITEM_MOVE, 2, 0, -1); });
    EXPECT_EQ(names(commandtest::CommandTest::video), (std::vector<std::string>{"vid_b", "vid_a", "vid_c"}));
    manager().undo();
    settle();

    activate(c);
    // c has 600 ms. From index 3 it goes to 1, between a and t, where it is too short to keep the
    // transition, so t is deleted in a second step.
    expectUndoable([&] { gesture(commandtest::CommandTest::video, ItemEvent::ITEM_MOVE, 1, 3, -1); }, 2);
    EXPECT_EQ(names(commandtest::CommandTest::video), (std::vector<std::string>{"vid_a", "vid_c", "vid_b"}));
}

// An out-point trim with the playhead at the clip's end takes the playhead back by the trimmed amount.
TEST_F(Gestures, AnOutPointTrimAtThePlayheadTakesThePlayheadBack)
{
    auto a = video("vid_a", 3000);
    auto b = video("vid_b", 4000);
    open({a, b});
    auto& model = ModelLocator::getInstance();
    // 3000 + 4000 ms put the end of b at 7000, exactly under the playhead.
    model.setMarkerPosition(7000);
    // The new out point comes before the old one. The 1000 ms taken off b take the playhead from
    // 7000 to 6000.
    view->trimOut(b, 3000, 4000, false);
    settle();
    EXPECT_EQ(b->outPoint(), 3000u);
    EXPECT_EQ(model.markerPosition(), 6000);
    manager().undo();
    settle();
    EXPECT_EQ(b->outPoint(), 4000u);
}

// Undoing a filter change gives the clip back the filters it had, not an empty list.
TEST_F(Gestures, UndoingAFilterChangeGivesBackTheFiltersTheClipHad)
{
    auto a = video("vid_a", 3000);
    const kernel::filters::Filters warm{std::make_shared<riaFramework::filters::ColorCorrectionFilter>(10, 0, 1, 0)};
    a->setFilters(warm);
    open({a});
    view->changeFilters(a, kernel::filters::Filters{std::make_shared<riaFramework::filters::ColorCorrectionFilter>(0, -20, 0.5, 30)});
    settle();
    ASSERT_EQ(a->filters().size(), 1u);
    // Pointers are compared, not values: the change must put in the new filter object, and the
    // undo must bring back the very object set at the start.
    EXPECT_NE(a->filters().front(), warm.front());
    ASSERT_TRUE(manager().undo());
    settle();
    ASSERT_EQ(a->filters().size(), 1u);
    EXPECT_EQ(a->filters().front(), warm.front());

    // Unrecorded, the change leaves no undo step.
    manager().reset();
    // The last argument turns recording off. After the undo the clip has one filter again, so the
    // empty list is a real change.
    view->changeFilters(a, {}, true, false);
    EXPECT_TRUE(a->filters().empty());
    EXPECT_FALSE(manager().isUndoable());
}
