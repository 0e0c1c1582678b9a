#pragma once

#include "riaFramework/common/gui/controls/animation/data/IAnimationModel.h"
#include "riaFramework/common/gui/controls/animation/data/SequencialAnimationRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace riaFramework::data {
class IShape;
}

namespace applications::common::gui::controls::animation::data {

// The fixed vocabulary of shape animations: 11 enter kinds and 11 exit kinds, shared objects compared by
// identity. It is reached through its replaceable instance.
class AnimationRegistry {
public:
    using Models = std::vector<IAnimationModelPtr>;

    static inline const std::string FLY_IN_FROM_LEFT = "flyInFromLeft";
    static inline const std::string FLY_IN_FROM_RIGHT = "flyInFromRight";
    static inline const std::string FLY_IN_FROM_BOTTOM = "flyInFromBottom";
    static inline const std::string FLY_IN_FROM_TOP = "flyInFromTop";
    static inline const std::string ZOOM_IN = "zoomIn";
    static inline const std::string STRETCH_IN = "stretchIn";
    static inline const std::string FADE_IN = "fadeIn";
    static inline const std::string ROTATE_IN = "RotateIn";
    static inline const std::string HORIZONTAL_FLIP_IN = "HorizontalFlipIn";
    static inline const std::string VERTICAL_FLIP_IN = "VerticalFlipIn";
    static inline const std::string ZOOM_IN_OUT = "ZoomInOut";
    static inline const std::string FLY_OUT_TO_LEFT = "flyOutToLeft";
    static inline const std::string FLY_OUT_TO_RIGHT = "flyOutToRight";
    static inline const std::string FLY_OUT_TO_BOTTOM = "flyOutToBottom";
    static inline const std::string FLY_OUT_TO_TOP = "flyOutToTop";
    static inline const std::string ZOOM_OUT = "zoomOut";
    static inline const std::string STRETCH_OUT = "stretchOut";
    static inline const std::string FADE_OUT = "fadeOut";
    static inline const std::string ROTATE_OUT = "RotateOut";
    static inline const std::string HORIZONTAL_FLIP_OUT = "HorizontalFlipOut";
    static inline const std::string VERTICAL_FLIP_OUT = "VerticalFlipOut";
    static inline const std::string ZOOM_OUT_IN = "ZoomOutIn";

    // The type names of the enter kinds and of the exit kinds, in list order.
    static const std::vector<std::string>& ENTER_TYPES();
    static const std::vector<std::string>& EXIT_TYPES();

    // The current registry; the first read without one set makes one of this class.
    static const std::shared_ptr<AnimationRegistry>& instance();
    // Null goes back to making one on the next read.
    static void setInstance(std::shared_ptr<AnimationRegistry> registry);

    // How far a bubble's tail tip lies beyond the right (true) or left (false) edge of its box, and
    // beyond the bottom (true) or top (false) edge; 0 for every other shape.
    static double widthOffset(const riaFramework::data::IShape& shape, bool right = true);
    static double heightOffset(const riaFramework::data::IShape& shape, bool bottom = true);
    // True exactly for "ZoomInOut" and "ZoomOutIn".
    static bool isSequencialModel(const std::string& type);

    // Builds the sequential parts, then the enter and the exit kinds, looking up every caption once.
    AnimationRegistry();
    virtual ~AnimationRegistry() = default;

    // The first kind of the enter list, then of the exit list, whose type is exactly `type`; none otherwise.
    virtual IAnimationModelPtr getModelByType(const std::string& type) const;
    // The turns, flips and zoom pulses with their parts: kinds that leave their shape on the slide.
    bool isExcludedFromHide(const std::string& type) const;
    // The enter kinds followed by the exit kinds; one list, made on the first call.
    const Models& availableAnimations() const;
    const Models& enterAnimations() const { return m_enterAnimations; }
    const Models& exitAnimations() const { return m_exitAnimations; }
    const SequencialAnimationRegistry& sequencialRegistry() const { return m_sequencialRegistry; }

protected:
    SequencialAnimationRegistry m_sequencialRegistry;
    Models m_enterAnimations;
    Models m_exitAnimations;

private:
    mutable std::shared_ptr<Models> m_availableAnimations;
};

}  // namespace applications::common::gui::controls::animation::data
