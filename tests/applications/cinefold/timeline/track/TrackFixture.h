#pragma once

#include "applications/cinefold/controls/timeline/SimpleDragHandler.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/views/timeline/IDragView.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/IEventTracker.h"
#include "gui/controls/media/MediaInfo.h"
#include "gui/events/ItemEvent.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/Graphics.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/DragManager.h"
#include "platform/ui/DragSource.h"

#include "../renderers/RendererFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tracktest {

using applications::cinefold::data::LayerData;
using applications::cinefold::timeline::TimelineContainer;
using gui::events::ItemEvent;
using kernel::content::MediaClipPtr;
using renderertest::ModelLocator;
using platform::ui::DragManager;

// The tracks view as tracks and the drag handler read it: the recording view with a snapped time, and the
// drag view's contract with the track list, the highlight shape and a count of autoscroll calls.
class DragTracksView : public renderertest::RecordingTracksView, public applications::cinefold::views::IDragView {
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::display::Sprite)
    // The view as the owner of its data items.
    platform::core::IEventDispatcher* eventSource() { return static_cast<platform::display::Sprite*>(this); }

    double width() const override { return RecordingTracksView::width; }
    platform::display::Stage* stage() const override { return Sprite::stage(); }
    // The timeline is as wide as the view and the scroll position stays 0, so a view x converts
    // straight to a time: at zoom 100, x = 300 is 3000 ms.
    double getTimelineWidth() override { return RecordingTracksView::width; }
    double horizontalScrollPosition() const override { return 0; }
    applications::cinefold::views::ITimelineMarker* timelineMarker() const override { return nullptr; }
    double gridLineThickness() const override { return 1; }
    double allowHighlightFillColor() const override { return 0xFFFFFF; }
    double allowHighlightFillAlpha() const override { return 0.4; }
    std::optional<double> snapping() const override { return snap; }
    // Gives null, not an error, for a track without a list, an index outside 0 to length - 1, an
    // entry that is no DataItem, or a DataItem whose data is no MediaClip.
    MediaClipPtr getClipAt(const TimelineContainer& track, int index) const override
    {
        const auto& list = track.dataProvider();
        if (!list || index < 0 || index >= static_cast<int>(list->length()))
            return nullptr;
        auto item = list->getItemAt(index).asNative<kernel::dataModel::DataItem>();
        return item ? std::dynamic_pointer_cast<kernel::content::MediaClip>(item->data()) : nullptr;
    }
    std::string syncType() const override { return sync; }
    uint32_t totalTimelineDuration() const override { return total; }
    // Returns a copy of the list: a caller can loop over it while tracks are added, but the tracks
    // themselves are shared.
    std::vector<std::shared_ptr<TimelineContainer>> timelines() const override { return tracks; }
    std::shared_ptr<platform::display::Shape> timelineHighlight() const override { return highlight; }
    void autoScrollTheTimeline(platform::core::Event*) override { ++autoScrolls; }

    // Empty means no snapped time. A value goes to the caller as it is; no distance to the pointer
    // is checked here.
    std::optional<double> snap;
    std::string sync = "timeSync";
    // Not derived from the clips: addTrack leaves it at 0, so a test that depends on the total
    // duration has to set it.
    uint32_t total = 0;
    std::vector<std::shared_ptr<TimelineContainer>> tracks;
    std::shared_ptr<platform::display::Shape> highlight = std::make_shared<platform::display::Shape>();
    int autoScrolls = 0;
};

// Keeps the usage events.
class UsageEvents : public foundation::applications::cms::logging::IEventTracker {
public:
    void track(const std::string& category, const std::string& eventType, const platform::core::Variant& details) override
    {
        // One string per event, for example category "A" and type "B" give "A/B " followed by the
        // debug text of the details, so tests can search it by substring.
        events.push_back(category + "/" + eventType + " " + details.toDebugString());
    }
    std::vector<std::string> events;
};

// Stands for a host's media list under the tracks: a press starts a drag of one medium.
class MediaList : public platform::display::Sprite {
public:
    // Runs on pointer down and reads payload and correction at that moment, so both must be set
    // before the press. shared_from_this needs the list to be held by a shared_ptr, as the fixture
    // does.
    void start(platform::display::PointerEvent& event)
    {
        auto source = std::make_shared<platform::ui::DragSource>();
        // The payload is wrapped in an array of one, because "items" carries a list of media even
        // when a single one is dragged.
        source->addData(platform::core::Variant::array({payload}), "items");
        source->addData(platform::core::Variant(correction), "correctedDragPosition");
        DragManager::instance().doDrag(
            std::static_pointer_cast<platform::display::InteractiveObject>(shared_from_this()), source, event);
    }
    platform::core::Variant payload;
    double correction = 0;
};

// Tracks 50 px high inside a content component whose owner is the tracks view, 800 px wide, on the stage:
// track i at y = i * 60; the media list below them at y = 110. At zoom 100, 1 ms is 0.1 px.
class TrackFixture : public renderertest::RendererFixture {
protected:
    static constexpr double ROW = 60;
    // The middle of the media strip: it starts at y = 110 and is 10 px high, so 110 + 5.
    static constexpr double MEDIA_Y = 115;

    void SetUp() override
    {
        RendererFixture::SetUp();
        stage->addChild(tracksView);
        tracksView->addChild(content);
        content->setWidth(800);
        // Room for two rows: row 1 starts at y = 60 and is 50 px high, which ends at 110, where
        // the media strip begins.
        content->setHeight(110);
        // Added after the content, so the highlight is drawn above the tracks.
        tracksView->addChild(tracksView->highlight);
        // The filled strip gives the list an area that the press at MEDIA_Y can land on.
        media->graphics().beginFill(0x333333);
        media->graphics().drawRect(0, 0, 800, 10);
        media->graphics().endFill();
        media->setY(110);
        media->addEventListener(platform::display::PointerEvent::POINTER_DOWN, media.get(), &MediaList::start);
        stage->addChild(media);
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(usage);
    }
    void TearDown() override
    {
        // A test may end in the middle of a drag. The DragManager is shared, so the drag would
        // still be running when the next test starts.
        DragManager::instance().cancelDrag();
        // Lets the layout animations end, so that the shared engine leaves the frames.
        clock.advance(2000);
        settle();
        // Cleanup comes while the tracks are still on the stage. A test may have cleaned up a
        // track already, so cleanup has to bear a second call.
        for (auto& track : tracksView->tracks)
            track->cleanup();
        // The factory would otherwise keep this test's tracker and go on collecting events in it.
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(nullptr);
        stage->removeChild(media);
        stage->removeChild(tracksView);
        RendererFixture::TearDown();
    }

    // The id comes from the type alone, so "VIDEO_LAYER" gives "layer_VIDEO_LAYER" and two layers
    // of one type share an id.
    static std::shared_ptr<LayerData> layer(const std::string& type, bool overlapping,
        std::vector<std::string> allowed, double color = 0x70B05C)
    {
        auto l = std::make_shared<LayerData>(type, type, overlapping, false, std::move(allowed), color, false);
        l->setId("layer_" + type);
        return l;
    }

    // A clip of a registered medium of the content type, from start for length ms.
    MediaClipPtr mediaClip(const std::string& name, uint32_t start, uint32_t length, const std::string& layerType,
        bool transition = false)
    {
        MediaClipPtr c = transition ? MediaClipPtr(std::make_shared<kernel::transitions::TransitionMediaClip>(name))
                                    : std::make_shared<kernel::content::MediaClip>(name);
        c->setDuration(60000);
        c->setLayerType(layerType);
        c->setStartTime(start);
        // With the in point at 0 the out point equals the length. Start 3000 and length 2000 cover
        // 3000 to 5000 ms, which is 300 to 500 px at zoom 100. The duration stays 60000 whatever
        // the length.
        c->setOutPoint(length);
        c->setInPoint(0);
        return c;
    }

    template <class Model>
    std::shared_ptr<Model> model(const std::string& name, const std::string& contentType)
    {
        // The model class and the content type are chosen separately, so the caller has to pass a
        // pair that belongs together.
        auto m = kernel::dataModel::ObjectFactory::create<Model>("", name);
        m->setContentType(contentType);
        return m;
    }
    std::shared_ptr<kernel::contentModels::ImageModel> transitionModel(const std::string& name)
    {
        auto m = model<kernel::contentModels::ImageModel>(name, "content_image_transition");
        m->setTransition("fade");
        return m;
    }

    // A track at row `row` showing the clips, its events kept in `events`.
    std::shared_ptr<TimelineContainer> addTrack(const std::shared_ptr<LayerData>& data,
        const std::vector<MediaClipPtr>& clips, int row = 0)
    {
        auto track = std::make_shared<TimelineContainer>();
        track->setItemRenderer(std::make_shared<platform::ui::ClassFactory>(
            "TrimRenderer", [] { return std::make_shared<renderertest::TrimRenderer>(); }));
        auto list = std::make_shared<TimelineContainer::DataProvider>();
        for (std::size_t i = 0; i < clips.size(); ++i) {
            // The clip's own index follows its place in the vector, so the vector's order is the
            // item order, whatever the start times are.
            clips[i]->setIndex(static_cast<uint32_t>(i));
            list->addItem(platform::core::Variant::native(
                std::make_shared<kernel::dataModel::DataItem>(tracksView->eventSource(), clips[i])));
        }
        track->setDataProvider(list);
        track->setLayerData(data);
        track->setWidth(800);
        track->setHeight(50);
        track->setY(row * ROW);
        // The listeners go on before the track joins the stage, so events raised during its first
        // layout are kept too. The captured row tells the tracks apart in the shared list.
        for (const auto& type : {ItemEvent::ITEM_CLICK, ItemEvent::ITEM_DOUBLE_CLICK, ItemEvent::ITEM_START_DRAG,
                 ItemEvent::ITEM_END_DRAG, ItemEvent::ITEM_DRAG, ItemEvent::ITEM_MOVE, ItemEvent::ITEM_COPY,
                 ItemEvent::ITEM_NEW})
            track->addEventListener(type, [this, row](ItemEvent& e) {
                events.push_back({row, e.type(), e.newItemIndex, e.oldItemIndex, e.dragPos, e.detail});
            });
        content->addChild(track);
        tracksView->tracks.push_back(track);
        settleAll();
        return track;
    }

    void settleAll()
    {
        // One pass can leave work for the next, hence several; the second of clock time then moves
        // animations on, and the last pass takes up what they changed.
        for (int i = 0; i < 3; ++i)
            settle();
        clock.advance(1000);
        settle();
    }

    // The fields are filled by position in addTrack's listener, with the new index before the old
    // one; reordering the two would swap them without a compile error.
    struct Raised {
        int row;
        std::string type;
        double newIndex, oldIndex, dragPos;
        platform::core::Variant detail;
    };
    // Copies the matches in the order they were raised, from all rows together; the result is
    // empty if there are none.
    std::vector<Raised> raised(const std::string& type) const
    {
        std::vector<Raised> out;
        for (const auto& e : events)
            if (e.type == type)
                out.push_back(e);
        return out;
    }

    // Starts a drag of the medium from the media list and moves it to (x, y).
    void dragMedia(platform::core::Variant payload, double x, double y, uint32_t modifiers = 0, double correction = 0)
    {
        // Set before the press, since MediaList::start reads them there.
        media->payload = std::move(payload);
        media->correction = correction;
        input.press(400, MEDIA_Y);
        // At y = 113 the pointer is still on the strip, so the drag has begun before the pointer
        // enters a track.
        input.move(400, MEDIA_Y - 2);
        // The modifiers apply to this move alone. The button stays down, so the test has to
        // release it to drop.
        input.move(x, y, modifiers);
    }
    static platform::core::Variant mediaInfo(const std::string& name)
    {
        return platform::core::Variant::native(std::make_shared<gui::controls::media::MediaInfo>(name, name));
    }

    std::shared_ptr<DragTracksView> tracksView = std::make_shared<DragTracksView>();
    std::shared_ptr<platform::ui::UIComponent> content = std::make_shared<platform::ui::UIComponent>();
    std::shared_ptr<MediaList> media = std::make_shared<MediaList>();
    std::shared_ptr<UsageEvents> usage = std::make_shared<UsageEvents>();
    // Grows over the whole test, as nothing in the fixture empties it.
    std::vector<Raised> events;
};

constexpr uint32_t SHIFT = platform::runtime::KeyboardEvent::SHIFT;
constexpr uint32_t CTRL = platform::runtime::KeyboardEvent::CONTROL;

}  // namespace tracktest
