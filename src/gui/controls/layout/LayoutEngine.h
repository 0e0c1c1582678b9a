#pragma once

#include "gui/controls/layout/LayoutTarget.h"
#include "platform/core/ClassName.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform::core {
class Event;
}
namespace platform::display {
class Shape;
}
namespace platform::ui {
class UIComponent;
}

namespace gui::controls::layout {

// Steps every registered layout target by a fixed share of its way on each frame, grows new items out
// of their centre, and stops listening to frames after the first frame in which nothing moved.
class LayoutEngine {
    PLATFORM_CLASS_NAME("gui.controls.layout::LayoutEngine")
public:
    static constexpr double TRANSLATE_TOLERANCE = 0.5;
    static constexpr double SCALE_TOLERANCE = 0.1;
    static constexpr double SIZE_TOLERANCE = 0.5;
    static inline const std::string EVENT_ONCOMPLETE = "OnComplete";
    static inline const std::string EVENT_ONUPDATE = "OnUpdate";
    static inline const std::string EVENT_CONTINUOUS_CALLBACK = "continuous_callback";
    // New items jump to their place instead of growing in.
    static inline bool SKIP_TWEENING_STATE_ADDED = false;

    // Continuous handlers get the item just stepped; the others get null.
    using Handler = std::function<void(platform::ui::UIComponent* item)>;

    LayoutEngine();
    ~LayoutEngine();
    LayoutEngine(const LayoutEngine&) = delete;
    LayoutEngine& operator=(const LayoutEngine&) = delete;

    static LayoutEngine& getInstance();
    // The same engine, shared (held by those that keep it).
    static std::shared_ptr<LayoutEngine> sharedInstance();
    // A fresh engine on next use (tests); holders of the old one keep it.
    static void resetInstance();

    // True while the engine ticks.
    bool animating() const;
    // Registers a target; one without an item is ignored. A speed (a number) is stored in the target.
    void addChild(const LayoutTargetPtr& target, std::optional<double> speed = std::nullopt, bool force = false);
    // Duplicates are kept: a handler added twice runs twice.
    void addCallbackHandler(const std::string& kind, Handler handler);
    void addCallbackHandler(const std::string& kind, std::function<void()> handler);
    // Animated: begin ticking; otherwise place every active target at once and stop.
    void start(bool animate = true);

    // Whether the target is in the engine's list.
    bool isLinked(const LayoutTarget* target) const { return m_masterList.count(target) != 0; }

private:
    struct Linked {
        LayoutTargetPtr target;
        bool itemCacheAsBitmap = false;
    };

    void onFrame(platform::core::Event& event);
    void renderFrame();
    void renderFrameWithoutAnimation();
    void stopTimer();
    void link(const LayoutTargetPtr& target);
    void linkPending();
    void unlink(LayoutTarget* target);
    void activate(LayoutTarget& target);
    void finish(LayoutTarget& target);
    void restoreCaching(LayoutTarget& target, platform::ui::UIComponent& item);
    void callback(const std::string& kind);

    LayoutTarget* _firstChild = nullptr;
    std::unordered_map<const LayoutTarget*, Linked> m_masterList;
    std::unordered_set<LayoutTarget*> m_gc;
    std::unordered_set<LayoutTarget*> m_isRevealing;
    std::vector<LayoutTargetPtr> m_temp;
    std::map<std::string, std::vector<Handler>> m_callbackHandlers;
    // The item just stepped, during its continuous handlers only.
    std::shared_ptr<platform::ui::UIComponent> m_parameter;
    std::shared_ptr<platform::display::Shape> m_frameReceiver;
    bool m_ticking = false;
};

}  // namespace gui::controls::layout
