#pragma once

#include "../bridge/BridgeFixture.h"

#include "applications/cinefold/commands/timeline/DeleteItemCommand.h"
#include "applications/cinefold/commands/timeline/NewItemCommand.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cinefold/timeline/TimelineContainer.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/IEventTracker.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "gui/controls/media/MediaInfo.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"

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

// A layer's track: its items in index order; every change is re-laid by the tracks view.
class Track : public TimelineContainer {
public:
    Track(Viewer* viewer, std::shared_ptr<LayerData> layer) : m_viewer(viewer), m_layer(std::move(layer)) {}

    std::vector<Item> dataProvider() const override { return items; }
    std::string resourceId() const override { return m_layer->id(); }
    bool overlapping() const override { return m_layer->overlapping(); }
    std::shared_ptr<LayerData> layerData() const override { return m_layer; }
    applications::cinefold::timeline::ITimelineResourceViewer* resourceViewer() const override;

    void addItemAt(const Item& item, int32_t index, const Bitmap& thumbnail, const std::optional<Bytes>& waveform,
        const std::string& waveformURL) override
    {
        const auto at = std::clamp<int32_t>(index, 0, static_cast<int32_t>(items.size()));
        items.insert(items.begin() + at, item);
        thumbnails.push_back(thumbnail);
        waveformURLs.push_back(waveformURL);
        updateItems();
    }
    void removeItemAt(int32_t index) override
    {
        if (index < 0 || index >= static_cast<int32_t>(items.size()))
            return;
        items.erase(items.begin() + index);
        updateItems();
    }
    void moveItem(int32_t from, int32_t to) override
    {
        if (from < 0 || from >= static_cast<int32_t>(items.size()))
            return;
        auto item = items[static_cast<std::size_t>(from)];
        items.erase(items.begin() + from);
        items.insert(items.begin() + std::clamp<int32_t>(to, 0, static_cast<int32_t>(items.size())), item);
        updateItems();
    }
    void updateItems() override;
    void inPointThumbnail(int32_t index, const Bitmap& bitmap) override { inPointThumbnails.push_back({index, bitmap}); }

    MediaClipPtr clipAt(std::size_t index) const { return std::dynamic_pointer_cast<MediaClip>(items.at(index)->data()); }
    std::vector<std::string> uids() const
    {
        std::vector<std::string> out;
        for (const auto& item : items)
            out.push_back(item->uid());
        return out;
    }

    std::vector<Item> items;
    std::vector<Bitmap> thumbnails;
    std::vector<std::string> waveformURLs;
    std::vector<std::pair<int32_t, Bitmap>> inPointThumbnails;
    int relayouts = 0;

private:
    Viewer* m_viewer;
    std::shared_ptr<LayerData> m_layer;
};

// The tracks view as the commands call it: every call is noted; the re-layout numbers the clips, packs a
// sequence track end to end, links the neighbours on the video layer and hands all clips to the sequence
// manager; deletion and creation go through unrecorded or recorded commands on the command manager.
class Viewer : public platform::core::EventDispatcher,
               public applications::cinefold::timeline::ITimelineResourceViewer {
public:
    std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const override { return nullptr; }

    void updateTrackBar(const MediaClipPtr& clip, int32_t position, int32_t direction) override
    {
        calls.push_back("updateTrackBar " + std::to_string(position) + " " + std::to_string(direction));
        if (direction < 0)
            clip->setInPoint(static_cast<uint32_t>(position));
        else
            clip->setOutPoint(static_cast<uint32_t>(position));
    }
    void updateItems() override
    {
        calls.push_back("updateItems");
        for (auto* track : tracks)
            relayout(*track);
    }
    void removeMediaElement(const std::string& logicalName) override { calls.push_back("removeElement " + logicalName); }
    void deleteClip(const MediaClipPtr& clip, bool record, TimelineContainer* container) override
    {
        auto* track = static_cast<Track*>(container);
        calls.push_back("deleteClip " + clip->uid());
        int32_t index = -1;
        for (std::size_t i = 0; i < track->items.size(); ++i)
            if (track->items[i]->data() == clip)
                index = static_cast<int32_t>(i);
        if (index < 0)
            return;
        if (track->layerData()->type() == "VIDEO_LAYER" && static_cast<std::size_t>(index) + 1 < track->items.size()) {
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
        calls.push_back("createClip " + media.logicalName);
        Track* track = nullptr;
        for (auto* candidate : tracks)
            if (candidate->resourceId() == layerId)
                track = candidate;
        if (!track)
            return nullptr;
        MediaClipPtr clip = media.logicalName.rfind("transition_", 0) == 0
            ? std::make_shared<kernel::transitions::TransitionMediaClip>(media.logicalName)
            : std::make_shared<MediaClip>(media.logicalName);
        clip->setLabel(media.title);
        clip->setLayerId(layerId);
        clip->setLayerType(track->layerData()->type());
        clip->setStartTime(startTime);
        const bool transition = std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(clip) != nullptr;
        clip->setOutPoint(transition ? kernel::transitions::TransitionMediaClip::DEFAULT_DURATION
                                     : static_cast<uint32_t>(duration));
        manager->invokeCommand(
            std::make_shared<applications::cinefold::commands::NewItemCommand>(shared(*track), clip, index), true, true,
            record);
        return clip;
    }
    void refreshMediaPlayer(TimelineContainer*, const MediaClipPtr& clip) override
    {
        calls.push_back("refreshMediaPlayer " + clip->uid());
    }
    void applyEffects() override { calls.push_back("applyEffects"); }

    void relayout(Track& track)
    {
        ++track.relayouts;
        uint32_t start = 0;
        std::vector<MediaClipPtr> clips;
        for (std::size_t i = 0; i < track.items.size(); ++i) {
            const auto clip = track.clipAt(i);
            clip->setIndex(static_cast<uint32_t>(i));
            clips.push_back(clip);
        }
        if (track.layerData()->type() == "VIDEO_LAYER")
            for (std::size_t i = 0; i < clips.size(); ++i) {
                clips[i]->setLeftClip(i > 0 ? clips[i - 1] : nullptr);
                clips[i]->setRightClip(i + 1 < clips.size() ? clips[i + 1] : nullptr);
            }
        if (!track.overlapping())
            for (const auto& clip : clips) {
                const bool transition = std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(clip) != nullptr;
                clip->setStartTime(transition && start >= clip->totalDuration() ? start - clip->totalDuration() : start);
                if (!transition)
                    start += clip->totalDuration();
            }
        publish();
    }
    // Every track's clips, in track and index order, as the sequence manager's clip list.
    void publish()
    {
        std::vector<MediaClipPtr> all;
        for (auto* track : tracks)
            for (std::size_t i = 0; i < track->items.size(); ++i)
                all.push_back(track->clipAt(i));
        sequence->setDataProvider(std::make_shared<applications::cinefold::data::MediaClipCollection>(all));
    }
    std::shared_ptr<TimelineContainer> shared(Track& track)
    {
        for (const auto& owned : owners)
            if (owned.get() == &track)
                return owned;
        return nullptr;
    }

    std::vector<Track*> tracks;
    std::vector<std::shared_ptr<TimelineContainer>> owners;
    std::shared_ptr<applications::cinefold::managers::ISMILManager> sequence;
    CommandManager* manager = nullptr;
    std::vector<std::string> calls;
};

inline applications::cinefold::timeline::ITimelineResourceViewer* Track::resourceViewer() const { return m_viewer; }
inline void Track::updateItems() { m_viewer->relayout(*this); }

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
        viewer->sequence = smil;
        viewer->manager = factory->commandManager().get();
        videoTrack = addTrack(video);
        graphicsTrack = addTrack(graphics);
        soundTrack = addTrack(sound);
        writer = std::make_unique<applications::cinefold::serialization::Serializer>();
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(tracker);
        MediaClip::CORRECT_POSITION = false;
    }
    ~CommandTest() override
    {
        MediaClip::CORRECT_POSITION = true;
        applications::cinefold::data::ModelLocator::getInstance().setActiveClip(nullptr);
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(nullptr);
        applications::cinefold::managers::LayerManager::getInstance().setLayers({});
    }

    std::shared_ptr<Track> addTrack(const std::shared_ptr<LayerData>& layer)
    {
        auto track = std::make_shared<Track>(viewer.get(), layer);
        viewer->tracks.push_back(track.get());
        viewer->owners.push_back(track);
        return track;
    }
    // A clip of the content type placed on the track without a command.
    MediaClipPtr place(const std::shared_ptr<Track>& track, const std::string& name, const std::string& contentType,
        uint32_t start, uint32_t in, uint32_t out, const std::string& uid = {})
    {
        auto made = std::make_shared<MediaClip>(name, uid.empty() ? name + "-uid" : uid);
        made->setContentType(contentType);
        return placeClip(track, made, start, in, out);
    }
    MediaClipPtr placeClip(const std::shared_ptr<Track>& track, const MediaClipPtr& made, uint32_t start, uint32_t in,
        uint32_t out)
    {
        made->setLayerId(track->resourceId());
        made->setLayerType(track->layerData()->type());
        made->setStartTime(start);
        made->setInPoint(in);
        made->setOutPoint(out);
        track->items.push_back(std::make_shared<DataItem>(viewer.get(), made));
        viewer->relayout(*track);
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
        const std::string before = document();
        manager().invokeCommand(command);
        const std::string executed = document();
        EXPECT_NE(before, executed);
        if (afterExecute)
            afterExecute();
        ASSERT_TRUE(manager().undo());
        EXPECT_EQ(before, document());
        ASSERT_TRUE(manager().redo());
        EXPECT_EQ(executed, document());
        ASSERT_TRUE(manager().undo());
        EXPECT_EQ(before, document());
    }

    test::RegistryScope registry;
    bool maskDrawingNames = false;
    std::shared_ptr<LayerData> video, sound, graphics;
    std::shared_ptr<Viewer> viewer = std::make_shared<Viewer>();
    std::shared_ptr<Track> videoTrack, graphicsTrack, soundTrack;
    std::unique_ptr<applications::cinefold::serialization::Serializer> writer;
    std::shared_ptr<Tracker> tracker = std::make_shared<Tracker>();
};

}  // namespace commandtest
