/*
 * Supplies the environment for command tests: real tracks, a recording tracks view, a usage event
 * recorder and a serializer whose text stands for the project state. Clips are placed on a track
 * directly or through commands, and a change makes the view re-lay that track and publish the
 * clips of all tracks to the sequence manager. Commands call back into the view, which notes the
 * calls and may run further commands. The fixture must give the view its sequence and command
 * managers before tracks are used, and must detach the tracks before they are destroyed. It also
 * resets the shared managers and switches that it sets.
 */
#pragma once

#include "../bridge/BridgeFixture.h"

#include "applications/cinefold/commands/timeline/DeleteItemCommand.h"
#include "applications/cinefold/commands/timeline/NewItemCommand.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/IEventTracker.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "gui/controls/media/MediaInfo.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Variant.h"
#include "platform/display/Bitmap.h"
#include "platform/ui/ClassFactory.h"

#include "../renderers/RendererFixture.h"
#include "kernel/support/RegistryScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace commandtest {

using applications::cinefold::data::LayerData;
using applications::cinefold::timeline::TimelineContainer;
using foundation::riaFramework::commands::CommandBase;
using foundation::riaFramework::commands::CommandManager;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;
using kernel::dataModel::DataItem;

class Viewer;

// The real track of a layer, with the editor's clip renderers; it notes the picture and the waveform address
// each renderer is handed, and counts the re-layouts of the tracks view.
class Track : public TimelineContainer {
public:
    Track()
    {
        setItemRenderer(std::make_shared<platform::ui::ClassFactory>(
            "TrimRenderer", [] { return std::make_shared<renderertest::TrimRenderer>(); }));
        setWidth(800);
        setHeight(50);
    }

    void updateThumb(int index, const BitmapDataPtr& picture = nullptr, const platform::codecs::Bytes& bytes = {},
        const std::string& waveformURL = "") override
    {
        // Both lists grow by one entry on each call, null picture or empty address included, so
        // equal positions belong to the same call.
        thumbnails.push_back(picture);
        waveformURLs.push_back(waveformURL);
        TimelineContainer::updateThumb(index, picture, bytes, waveformURL);
    }

    // A track without a data provider counts as empty, which keeps loops over size() from reaching
    // clipAt, where a provider is required.
    std::size_t size() const { return dataProvider() ? dataProvider()->length() : 0; }
    MediaClipPtr clipAt(std::size_t index) const
    {
        // The provider stores variants around a DataItem, whose data is the clip. An item of
        // another kind gives null.
        const auto item = dataProvider()->getItemAt(static_cast<int32_t>(index)).asNative<DataItem>();
        return item ? std::dynamic_pointer_cast<MediaClip>(item->data()) : nullptr;
    }
    std::vector<std::string> uids() const
    {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < size(); ++i)
            out.push_back(clipAt(i)->uid());
        return out;
    }
    // The picture the renderer at the index shows; none before one is handed to it.
    std::shared_ptr<platform::display::BitmapData> shownThumbnail(int index) const
    {
        auto* renderer = dynamic_cast<renderertest::SMILItemRenderer*>(rendererForItem(index).get());
        // A renderer may not exist for the index, or may have no picture sprite or an empty one
        // yet; each case means that no picture is shown.
        if (!renderer || !renderer->thumbSprite() || renderer->thumbSprite()->numChildren() == 0)
            return nullptr;
        const auto* bitmap = dynamic_cast<platform::display::Bitmap*>(renderer->thumbSprite()->getChildAt(0).get());
        return bitmap ? bitmap->bitmapData() : nullptr;
    }

    std::vector<BitmapDataPtr> thumbnails;
    std::vector<std::string> waveformURLs;
    // Raised by the viewer's relayout once for each pass over this track.
    int relayouts = 0;
};

// The recording tracks view as the commands call it, over a content component holding the tracks: every call
// is noted; the re-layout numbers the clips, packs a sequence track end to end, links the neighbours on the
// video layer and hands all clips to the sequence manager; deletion and creation go through unrecorded or
// recorded commands on the command manager.
class Viewer : public renderertest::RecordingTracksView {
public:
    Viewer() { content->setWidth(800); }

    void updateTrackBar(const MediaClipPtr& clip, int32_t position, int32_t direction) override
    {
        // The sign of the direction picks the edge: -1 with position 2000 sets the in point to
        // 2000, while zero or a positive value sets the out point.
        notes.push_back("updateTrackBar " + std::to_string(position) + " " + std::to_string(direction));
        if (direction < 0)
            clip->setInPoint(static_cast<uint32_t>(position));
        else
            clip->setOutPoint(static_cast<uint32_t>(position));
    }
    void updateItems() override
    {
        notes.push_back("updateItems");
        // Each track's pass ends by publishing, so the sequence manager receives one list per
        // track here and the last one reflects all new starts.
        for (const auto& track : tracks)
            relayout(*track);
    }
    void removeMediaElement(const std::string& logicalName) override { notes.push_back("removeElement " + logicalName); }
    void deleteClip(const MediaClipPtr& clip, bool record, TimelineContainer* container) override
    {
        // The container must be one of this view's tracks, since the cast is not checked at run
        // time.
        auto* track = static_cast<Track*>(container);
        notes.push_back("deleteClip " + clip->uid());
        int32_t index = -1;
        for (std::size_t i = 0; i < track->size(); ++i)
            if (track->clipAt(i) == clip)
                index = static_cast<int32_t>(i);
        // A clip that is not on the track is noted above, but no command is run for it.
        if (index < 0)
            return;
        // On the video layer a transition directly after the clip goes with it, and goes first.
        // With the clip at 2 and the transition at 3, removing 3 leaves index 2 valid for the
        // second command; the other order would shift the transition to 2.
        if (track->layerData()->type() == "VIDEO_LAYER" && static_cast<std::size_t>(index) + 1 < track->size()) {
            const auto next = track->clipAt(static_cast<std::size_t>(index) + 1);
            if (std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(next))
                manager->invokeCommand(std::make_shared<applications::cinefold::commands::DeleteItemCommand>(
                                           shared(*track), next, index + 1), true, true, record);
        }
        manager->invokeCommand(
            std::make_shared<applications::cinefold::commands::DeleteItemCommand>(shared(*track), clip, index), true,
            true, record);
    }
    MediaClipPtr createClip(const ::gui::controls::media::MediaInfo& media, uint32_t startTime,
        const std::string& layerId, double duration, int32_t index, bool record) override
    {
        notes.push_back("createClip " + media.logicalName);
        std::shared_ptr<Track> track;
        for (const auto& candidate : tracks)
            if (candidate->resourceId() == layerId)
                track = candidate;
        // An unknown layer id gives null after the call was noted, and no command runs.
        if (!track)
            return nullptr;
        // rfind with position 0 tests for a prefix: "transition_fade" makes a transition clip,
        // whereas "my_transition_" makes a plain one.
        MediaClipPtr clip = media.logicalName.rfind("transition_", 0) == 0
            ? std::make_shared<kernel::transitions::TransitionMediaClip>(media.logicalName)
            : std::make_shared<MediaClip>(media.logicalName);
        clip->setLabel(media.title);
        clip->setLayerId(layerId);
        clip->setLayerType(track->layerData()->type());
        clip->setStartTime(startTime);
        // A transition ignores the given duration and takes its default length. For other clips
        // the fraction is cut off, so 2500.7 becomes 2500.
        const bool transition = std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(clip) != nullptr;
        clip->setOutPoint(transition ? kernel::transitions::TransitionMediaClip::DEFAULT_DURATION
                                     : static_cast<uint32_t>(duration));
        // The clip is fully set up before this point, because adding it to the track starts a
        // re-layout that reads its layer and length.
        manager->invokeCommand(
            std::make_shared<applications::cinefold::commands::NewItemCommand>(track, clip, index), true, true, record);
        return clip;
    }
    void refreshMediaPlayer(TimelineContainer*, const MediaClipPtr& clip) override
    {
        notes.push_back("refreshMediaPlayer " + clip->uid());
    }
    void applyEffects() override { notes.push_back("applyEffects"); }

    // A track of the layer in the content component, re-laid by this view after every change.
    std::shared_ptr<Track> addTrack(const std::shared_ptr<LayerData>& layer)
    {
        auto track = std::make_shared<Track>();
        track->setDataProvider(std::make_shared<TimelineContainer::DataProvider>());
        track->setLayerData(layer);
        // The callback holds a plain pointer to this view, so it has to be cleared before the view
        // goes, which removeTracks does.
        track->updateItems = [this](::gui::controls::containers::SequenceContainer& changed) {
            relayout(static_cast<Track&>(changed));
        };
        content->addChild(track);
        tracks.push_back(track);
        return track;
    }
    void removeTracks()
    {
        for (const auto& track : tracks) {
            // The callback is cleared first, so changes made during cleanup do not re-lay tracks
            // that are being taken apart.
            track->updateItems = nullptr;
            track->cleanup();
            content->removeChild(track);
        }
        tracks.clear();
    }

    // Numbering and linking come before the starts are computed, and publishing comes last, so the
    // sequence manager is handed clips whose positions are final for this pass.
    void relayout(Track& track)
    {
        ++track.relayouts;
        uint32_t start = 0;
        std::vector<MediaClipPtr> clips;
        for (std::size_t i = 0; i < track.size(); ++i) {
            const auto clip = track.clipAt(i);
            clip->setIndex(static_cast<uint32_t>(i));
            clips.push_back(clip);
        }
        if (track.layerData()->type() == "VIDEO_LAYER")
            for (std::size_t i = 0; i < clips.size(); ++i) {
                // The ends of the row get null, which also clears a link left from a former
                // neighbour.
                clips[i]->setLeftClip(i > 0 ? clips[i - 1] : nullptr);
                clips[i]->setRightClip(i + 1 < clips.size() ? clips[i + 1] : nullptr);
            }
        // Only tracks that do not overlap are packed; on the others each clip keeps the start it
        // was given.
        if (!track.overlapping())
            for (const auto& clip : clips) {
                const bool transition = std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(clip) != nullptr;
                // A transition covers the end of the clip before it and takes no room of its own.
                // Lengths 6000, 1000 (transition) and 4000 give starts 0, 5000 and 6000. If the
                // transition is longer than what precedes it, it begins at the current position,
                // since the unsigned subtraction would wrap.
                clip->setStartTime(transition && start >= clip->totalDuration() ? start - clip->totalDuration() : start);
                if (!transition)
                    start += clip->totalDuration();
            }
        publish();
    }
    // Every track's clips, in track and index order, as the sequence manager's clip list.
    void publish()
    {
        // The list is rebuilt from all tracks, not just the changed one, because it replaces the
        // sequence manager's whole collection.
        std::vector<MediaClipPtr> all;
        for (const auto& track : tracks)
            for (std::size_t i = 0; i < track->size(); ++i)
                all.push_back(track->clipAt(i));
        sequence->setDataProvider(std::make_shared<applications::cinefold::data::MediaClipCollection>(all));
    }
    // Commands take shared ownership of a track, while callers here have only a reference, so the
    // owning pointer is found by address. A track outside this view gives null.
    std::shared_ptr<TimelineContainer> shared(Track& track)
    {
        for (const auto& owned : tracks)
            if (owned.get() == &track)
                return owned;
        return nullptr;
    }

    std::shared_ptr<platform::ui::UIComponent> content = std::make_shared<platform::ui::UIComponent>();
    // The order of adding decides the order of the published clips: video, then graphics, then
    // sound in the fixture.
    std::vector<std::shared_ptr<Track>> tracks;
    std::shared_ptr<applications::cinefold::managers::ISMILManager> sequence;
    // Not owned: it points at the factory's command manager and stays null until the fixture sets
    // it.
    CommandManager* manager = nullptr;
    std::vector<std::string> notes;
};

// Keeps the usage events.
class Tracker : public foundation::applications::cms::logging::IEventTracker {
public:
    void track(const std::string& category, const std::string& eventType, const platform::core::Variant& details) override
    {
        events.push_back({category + "/" + eventType, details});
    }
    std::vector<std::pair<std::string, platform::core::Variant>> events;
};

// The movie factory and its canvas bridge, a sequence layer of video, an overlapping sound layer and an
// overlapping graphics layer, each with its track, and the project document as the writer prints it.
class CommandTest : public bridgetest::BridgeTest {
protected:
    CommandTest()
    {
        using applications::cinefold::managers::LayerManager;
        video = std::make_shared<LayerData>("VIDEO_LAYER", "Video", false, true, std::vector<std::string>{}, 0x70B05C, false);
        sound = std::make_shared<LayerData>("AUDIO_LAYER", "Sound", true, true, std::vector<std::string>{}, 0xFF0055, false);
        graphics = std::make_shared<LayerData>("SVG_LAYER", "Graphics", true, false, std::vector<std::string>{}, 0x00FF2A, false);
        LayerManager::getInstance().setLayers({video, graphics, sound});
        // The managers are set before the tracks are added, because a re-layout publishes through
        // the sequence pointer without checking it.
        viewer->sequence = smil;
        viewer->manager = factory->commandManager().get();
        viewer->addChild(viewer->content);
        videoTrack = addTrack(video);
        graphicsTrack = addTrack(graphics);
        soundTrack = addTrack(sound);
        writer = std::make_unique<applications::cinefold::serialization::Serializer>();
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(tracker);
        // This switch is static and would outlast the test, so the destructor sets it back to
        // true.
        MediaClip::CORRECT_POSITION = false;
    }
    ~CommandTest() override
    {
        // Lets the tracks' layout animations end before the tracks go.
        clock.advance(2000);
        clock.runDeferred();
        viewer->removeTracks();
        MediaClip::CORRECT_POSITION = true;
        // The active clip, the tracker and the layer list live in shared instances, so they are
        // emptied to keep this test's objects out of the next one.
        applications::cinefold::data::ModelLocator::getInstance().setActiveClip(nullptr);
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(nullptr);
        applications::cinefold::managers::LayerManager::getInstance().setLayers({});
    }

    std::shared_ptr<Track> addTrack(const std::shared_ptr<LayerData>& layer) { return viewer->addTrack(layer); }
    // A clip of the content type placed on the track without a command.
    MediaClipPtr place(const std::shared_ptr<Track>& track, const std::string& name, const std::string& contentType,
        uint32_t start, uint32_t in, uint32_t out, const std::string& uid = {})
    {
        // Without a given uid the name supplies one: "pic_a" becomes "pic_a-uid", the form that
        // tests look for in the notes.
        auto made = std::make_shared<MediaClip>(name, uid.empty() ? name + "-uid" : uid);
        made->setContentType(contentType);
        return placeClip(track, made, start, in, out);
    }
    MediaClipPtr placeClip(const std::shared_ptr<Track>& track, const MediaClipPtr& made, uint32_t start, uint32_t in,
        uint32_t out)
    {
        // All fields are set before the clip is added, because adding it triggers the re-layout.
        // On a packed track that pass replaces the start, so callers can pass 0 there; on an
        // overlapping track the given start stays.
        made->setLayerId(track->resourceId());
        made->setLayerType(track->layerData()->type());
        made->setStartTime(start);
        made->setInPoint(in);
        made->setOutPoint(out);
        track->addItemAt(platform::core::Variant::native(std::make_shared<DataItem>(viewer.get(), made)));
        return made;
    }
    // The writer names a drawing's file resource afresh when the drawing was missing from its last write:
    // with maskDrawingNames such names compare equal.
    std::string document()
    {
        std::string text = writer->serialize();
        if (maskDrawingNames)
            text = std::regex_replace(text, std::regex("content_item_[0-9-]+_[0-9A-F-]+"), "content_item_*");
        return text;
    }
    CommandManager& manager() { return *factory->commandManager(); }

    // Invokes with every switch on; then the document after undo equals the one before and after redo the
    // one after execute.
    void expectByteExact(const std::shared_ptr<CommandBase>& command, const std::function<void()>& afterExecute = {})
    {
        // The sequence is execute, undo, redo, undo, so on return the command is undone and the
        // clips are back in their first state. A caller that wants the executed state must redo.
        const std::string before = document();
        manager().invokeCommand(command);
        const std::string executed = document();
        // A command that changed nothing would pass all the later comparisons, so a visible change
        // in the document is required here.
        EXPECT_NE(before, executed);
        if (afterExecute)
            afterExecute();
        // A failed ASSERT_TRUE leaves only this function, so the calling test still runs its
        // remaining checks.
        ASSERT_TRUE(manager().undo());
        EXPECT_EQ(before, document());
        ASSERT_TRUE(manager().redo());
        EXPECT_EQ(executed, document());
        // The second undo shows that redo left the command able to restore the old state once
        // more.
        ASSERT_TRUE(manager().undo());
        EXPECT_EQ(before, document());
    }

    test::RegistryScope registry;
    bool maskDrawingNames = false;
    std::shared_ptr<LayerData> video, sound, graphics;
    std::shared_ptr<Viewer> viewer = std::make_shared<Viewer>();
    std::shared_ptr<Track> videoTrack, graphicsTrack, soundTrack;
    std::unique_ptr<applications::cinefold::serialization::Serializer> writer;
    // Created with the members, before the constructor body hands it to the tracker factory.
    std::shared_ptr<Tracker> tracker = std::make_shared<Tracker>();
};

}  // namespace commandtest
