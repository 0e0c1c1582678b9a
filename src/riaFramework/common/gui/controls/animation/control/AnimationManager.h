#pragma once

#include "riaFramework/common/gui/controls/animation/control/IAnimationManager.h"
#include "riaFramework/common/gui/controls/animation/data/IAnimation.h"
#include "riaFramework/common/gui/controls/animation/data/IAnimationGroup.h"
#include "riaFramework/common/gui/controls/animation/data/IAnimationTimeline.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/WeakMap.h"
#include "platform/display/geom/Matrix.h"
#include "platform/display/geom/Rectangle.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform::display {
class Sprite;
}
namespace platform::runtime {
class Tween;
class TweenSequence;
}
namespace riaFramework::data {
class ShapeBasic;
}
namespace riaFramework::managers {
class SlideManager;
}

namespace applications::common::gui::controls::animation::control {

// Plays the enter and exit animations of shapes: tweens move the properties that each animation's kind
// names from their start to their end values, every animating shape is redrawn once a frame, and when
// the last animation of a shape ends the shape gets back its position, size, opacity, rotation and
// transform and is shown or hidden by its kind. Raises "animationFinished" on the first frame on which
// no shape animates any more. Times are whole milliseconds; the area is the slide rectangle the kinds
// measure against, (0, 0, 800, 600) when none is given.
class AnimationManager : public platform::core::EventDispatcher, public IAnimationManager {
    PLATFORM_CLASS_NAME(
        "applications.common.gui.controls.animation.control::AnimationManager", platform::core::EventDispatcher)
public:
    using Area = platform::display::geom::Rectangle;
    using TweenPtr = std::shared_ptr<platform::runtime::Tween>;
    using ShapePtr = std::shared_ptr<riaFramework::data::ShapeBasic>;

    // On while slides are shown in a player: a shape that has left the slide is then restored without a
    // redraw before it is hidden. The canvas also sizes its mask by it.
    static inline bool PLAYER_MODE = false;

    // The current player, made on the first read.
    static const std::shared_ptr<AnimationManager>& instance();
    // Null goes back to making one on the next read.
    static void setInstance(std::shared_ptr<AnimationManager> player);

    AnimationManager();
    // Stops every tween without callbacks.
    ~AnimationManager() override;

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::core::EventDispatcher)

    // Gives the current slide, whose canvas holds the shapes' views. Held weakly.
    void setSlideManager(const std::shared_ptr<riaFramework::managers::SlideManager>& slideManager);
    bool resetOnEnd() const { return m_resetOnEnd; }
    // On: a shape whose last tween ends is restored at once, with a redraw.
    void setResetOnEnd(bool value) { m_resetOnEnd = value; }
    bool isAnimating() const override { return !m_tweensMap.empty(); }

    // Every timeline of the group, all starting now.
    void animateGroup(const data::IAnimationGroupPtr& group, const std::optional<Area>& area = std::nullopt);
    // The animations of the timeline placed by their modes: "after-previous" starts when everything placed
    // before it has ended, "with-previous" together with the animation before it; each after its delay.
    // A two-part animation is placed like any other, its parts one after the other.
    void animateTimeline(const data::IAnimationTimelinePtr& timeline, const std::optional<Area>& area = std::nullopt);
    // One animation, `offset` ms later than its delay. With `startNow` the start values are written at
    // once, otherwise when the tween starts. An animation still running or waiting is finished at once
    // instead, and none is returned; so is a two-part animation, played as its parts.
    TweenPtr animate(const data::IAnimationPtr& animation, const std::optional<Area>& area = std::nullopt,
        double offset = 0, bool startNow = true);
    // The parts of a two-part animation, each standing alone, one after the other.
    void animateSequentialAnimation(const data::IAnimationPtr& animation, const std::optional<Area>& area = std::nullopt,
        double offset = 0, bool startNow = true);
    // Stops everything and restores and redraws every shape.
    void resetAllTargets();

private:
    // The values a shape had before its first animation.
    struct SavedValues {
        ShapePtr shape;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        double opacity = 1;
        double rotation = 0;
        std::optional<platform::display::geom::Matrix> matrix;
        bool showTarget = false;
    };
    // Start values written when the tween starts.
    struct LateStart {
        ShapePtr shape;
        std::vector<std::string> names;
        std::vector<double> values;
    };
    struct ShapeTweens {
        ShapePtr shape;
        std::vector<TweenPtr> tweens;
    };

    // The tween made for the animation, `startNow` off, with its late start values kept.
    TweenPtr play(const data::IAnimationPtr& animation, const Area& area, double offset, bool startNow);
    // Places the parts of a two-part animation in the sequence of a timeline; the running value P after it.
    std::optional<double> placeParts(const data::IAnimationPtr& animation, const Area& area, double offset,
        platform::runtime::TweenSequence& sequence, std::vector<TweenPtr>& laterParts);
    void saveOriginalValues(const ShapePtr& shape);
    void onInit(const std::shared_ptr<LateStart>& record, const TweenPtr& tween);
    void onEnterFrame(platform::core::Event& event);
    void onComplete(platform::runtime::Tween& tween, const ShapePtr& shape);
    void removeAnimationFromMap(const TweenPtr& tween);
    void resetToOriginalValues(const ShapePtr& shape, const data::IAnimationPtr& animation = nullptr);
    bool updateShapePosition(const data::IAnimationPtr& animation) const;
    static void updateShape(const ShapePtr& shape);
    static void updateAnimationParameter(const ShapePtr& shape, bool animating);
    void setViewVisible(const ShapePtr& shape, bool visible) const;
    void attachFrame();
    void detachFrame();

    ShapeTweens* tweensOf(const riaFramework::data::ShapeBasic* shape);
    void dropTweens(const riaFramework::data::ShapeBasic* shape);

    bool m_resetOnEnd = false;
    std::weak_ptr<riaFramework::managers::SlideManager> m_slideManager;
    std::map<const riaFramework::data::ShapeBasic*, std::vector<TweenPtr>> m_sequencialTweensMap;
    std::vector<ShapeTweens> m_tweensMap;
    std::shared_ptr<platform::display::Sprite> m_frameSource;
    bool m_frameAttached = false;
    std::map<const riaFramework::data::ShapeBasic*, SavedValues> m_originalTargetValues;
    std::map<const platform::runtime::Tween*, std::shared_ptr<LateStart>> m_startParameters;
    std::vector<std::pair<data::IAnimationPtr, TweenPtr>> m_tweenMap;
    // The shapes ever restored, held weakly: a slide's shapes leave with the slide.
    platform::core::WeakMap<bool> m_allUsedTargets;
};

}  // namespace applications::common::gui::controls::animation::control
