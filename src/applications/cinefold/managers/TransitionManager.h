#pragma once

#include "kernel/transitions/ITransitionManager.h"
#include "platform/core/EventDispatcher.h"
#include "platform/runtime/CallHandle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class DisplayObject;
class Shape;
}
namespace kernel::assets {
class AssetManager;
}
namespace kernel::content {
class MediaClip;
class NewContentImage;
}
namespace kernel::contentModels {
class AbstractMediaModel;
}
namespace kernel::filters {
class IFilterManager;
}
namespace kernel::transitions {
class TransitionMediaClip;
}
namespace applications::cinefold::views {
class CompositeMediaContainer;
}

namespace applications::cinefold::managers {

class ISMILManager;

// Draws a transition clip of the layered preview between the displays of its two neighbours: seeks both
// sides to the frames of the playhead, hands them to the clip's effect with a progress from 0 to 1, plays
// and stops them with the player, and keeps the picture right on resizes and neighbour changes. A missing
// side is a black rectangle; a source on both sides of the cut gets a second instance (a clone) as its
// right side, and playback is handed back from the clone to the source once the source has caught up.
class TransitionManager final : public platform::core::EventDispatcher,
                                public virtual kernel::transitions::ITransitionManager {
    PLATFORM_CLASS_NAME("applications.cinefold.managers::TransitionManager", platform::core::EventDispatcher)
public:
    using DisplayPtr = std::shared_ptr<platform::display::DisplayObject>;
    using ClipPtr = std::shared_ptr<kernel::transitions::TransitionMediaClip>;
    using MediaClipPtr = std::shared_ptr<kernel::content::MediaClip>;

    static inline const std::string PREVIEW_SELECTOR = "#transitionsPreview";
    static inline const std::string CLONE_LOAD_ERROR = "{TRANSITION_CLONE_LOAD_ERROR} Could not load asset with logicalName: ";
    // While playing over a stalled right video, the transition stream still advances this much per update.
    static constexpr uint32_t MINIMUM_STEP_MS = 10;

    TransitionManager();
    ~TransitionManager() override;
    TransitionManager(const TransitionManager&) = delete;
    TransitionManager& operator=(const TransitionManager&) = delete;

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::core::EventDispatcher)

    void previewTransition(const ClipPtr& clip) override;
    void playTransition(const ClipPtr& clip, double position) override;
    void stopTransition() override;
    void applyTransition(const ClipPtr& clip, double position, bool waitForSeek = true, bool seek = true) override;
    // The target is the display whose notices stop being watched; by default the transition stream.
    void removeTransition(const std::shared_ptr<void>& target = nullptr) override;
    void checkForClone(const ClipPtr& clip) override;
    void loadAssetToTransition(const std::string& logicalName) override;
    void onSwfTransitionLoaded(platform::core::Event& event) override;
    bool isActive() const override { return m_isActive; }
    void setIsActive(bool value) override { m_isActive = value; }
    bool isSeeking() const override { return m_seekingCount > 0; }

    // Draws on the container while its player keeps it, and follows its resizes.
    void setMediaContainer(std::shared_ptr<views::CompositeMediaContainer> container);
    void setFilterManager(std::shared_ptr<kernel::filters::IFilterManager> manager) { m_filterManager = std::move(manager); }
    void setUseKeyframes(bool value) { m_useKeyframes = value; }
    bool ignoreRemoveChild() const { return m_ignoreRemoveChild; }
    void setIgnoreRemoveChild(bool value) { m_ignoreRemoveChild = value; }

    const ClipPtr& currentClip() const { return m_currentClip; }
    const DisplayPtr& leftTarget() const { return m_leftTarget; }
    const DisplayPtr& rightTarget() const { return m_rightTarget; }
    const DisplayPtr& cloneTarget() const { return m_cloneTarget; }
    std::shared_ptr<platform::display::DisplayObject> defaultTarget() const;
    // The clone prepared for a transition clip, or none.
    DisplayPtr preparedClone(const ClipPtr& clip) const;
    double lastProgress() const { return m_oldPosition; }
    bool switchingClone() const { return m_switchingClone; }
    bool hasPendingRequest() const { return m_modelLoadObject.has_value(); }

private:
    struct ModelLoadObject {
        ClipPtr clip;
        double position = 0;
        bool waitForSeek = true;
        bool seek = true;
    };

    void setCurrentClip(const ClipPtr& clip);
    uint32_t length() const;

    // The sides.
    void initializeClip(const ClipPtr& clip);
    void initializeView();
    DisplayPtr getContentForClip(const MediaClipPtr& clip);
    DisplayPtr createContentForClip(const ClipPtr& clip);
    void copyTargetToDefault(const DisplayPtr& source, int offset = 0);
    void removeClone();
    uint32_t getNearestPosition(const MediaClipPtr& clip, uint32_t time, int direction = 1) const;
    // True when a request must wait for the neighbours' models.
    bool checkTargetsModel(const ClipPtr& clip);
    void onModelLoaded(platform::core::Event& event);

    // Settling and applying.
    void settle(platform::core::IEventDispatcher* reported);
    void onSeekComplete(platform::core::Event& event);
    void onSeekFailed(platform::core::Event& event);
    void applyTransitionAfterLoading(platform::core::Event& event);
    void apply(double progress);
    // Side 0 is the left one, 1 the right one.
    void watchSeek(int index, const DisplayPtr& side);
    // False when the side was not watched.
    bool unwatchSeek(platform::core::IEventDispatcher* side);
    bool unwatchLoading(platform::core::IEventDispatcher* side);
    void clearWaits();

    // The transition stream's notices.
    void onContentShown(platform::core::Event& event);
    void onContentHidden(platform::core::Event& event);
    void onContentPause(platform::core::Event& event);
    void unwatchContent(platform::core::IEventDispatcher& content);

    // Clone hand-over and loading.
    void startCloneHandOver();
    void onHandOverPosition(platform::core::Event& event);
    void onHandOverShown(platform::core::Event& event);
    void finishHandOver();
    struct CloneLoad {
        std::weak_ptr<platform::display::DisplayObject> clone;
        std::string logicalName;
        std::string url;
    };
    void watchCloneLoad(const DisplayPtr& clone, const std::string& logicalName, const std::string& url, bool video);
    void unwatchCloneLoad(platform::core::IEventDispatcher& clone);
    std::optional<CloneLoad> takeCloneLoad(platform::core::IEventDispatcher* dispatcher);
    void onVideoCloneLoaded(platform::core::Event& event);
    void onVideoCloneFailed(platform::core::Event& event);
    void onImageCloneLoaded(platform::core::Event& event);

    void onResize(platform::core::Event& event);
    void onNeighbourChanged(platform::core::Event& event);
    void resizeObject(const DisplayPtr& display);
    void fitSamples();
    bool wholeSequencePlaying() const;

    // The player owns its surface, which holds this manager's factory.
    std::weak_ptr<views::CompositeMediaContainer> m_mediaContainer;
    ClipPtr m_currentClip;
    std::shared_ptr<kernel::content::NewContentImage> m_currentContent;
    DisplayPtr m_leftTarget;
    DisplayPtr m_rightTarget;
    DisplayPtr m_cloneTarget;
    std::shared_ptr<platform::display::Shape> m_defaultTarget;
    DisplayPtr m_leftPreview;
    DisplayPtr m_rightPreview;
    bool m_isPlaying = false;
    bool m_contentShowed = false;
    std::shared_ptr<kernel::filters::IFilterManager> m_filterManager;
    bool m_useKeyframes = true;
    double m_oldPosition = 0;
    bool m_isActive = true;
    bool m_ignoreRemoveChild = false;
    bool m_switchingClone = false;
    int32_t m_seekingCount = 0;
    double m_position = 0;
    std::map<std::shared_ptr<kernel::contentModels::AbstractMediaModel>, bool> m_modelsLoadMap;
    std::optional<ModelLoadObject> m_modelLoadObject;
    std::shared_ptr<kernel::assets::AssetManager> m_assetManager;
    std::map<ClipPtr, DisplayPtr> m_clonedTransitions;
    std::shared_ptr<ISMILManager> m_smilManager;

    // What the manager listens on, so that it can stop listening.
    std::weak_ptr<platform::display::DisplayObject> m_seekWatched[2];
    std::weak_ptr<platform::display::DisplayObject> m_loadWatched[2];
    std::weak_ptr<platform::display::DisplayObject> m_watchedContent;
    std::weak_ptr<platform::display::DisplayObject> m_handOverStream;
    std::map<const platform::display::DisplayObject*, CloneLoad> m_cloneLoads;
    platform::runtime::CallHandle m_handOverTimer;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

}  // namespace applications::cinefold::managers
