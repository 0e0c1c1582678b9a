#pragma once

#include "applications/common/gui/controls/animation/data/IAnimationModel.h"

#include <memory>
#include <string>
#include <vector>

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

    AnimationRegistry();
    virtual ~AnimationRegistry() = default;

    // The first kind of the enter list, then of the exit list, whose type is exactly `type`; none otherwise.
    virtual IAnimationModelPtr getModelByType(const std::string& type) const;
    const Models& enterAnimations() const { return m_enterAnimations; }
    const Models& exitAnimations() const { return m_exitAnimations; }

protected:
    Models m_enterAnimations;
    Models m_exitAnimations;
};

}  // namespace applications::common::gui::controls::animation::data
