#pragma once

#include "platform/core/Variant.h"
#include "platform/runtime/Easing.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace applications::common::gui::controls::animation::data {

class AnimationParameter;
class IAnimationModel;

using AnimationParameterPtr = std::shared_ptr<AnimationParameter>;
using IAnimationModelPtr = std::shared_ptr<IAnimationModel>;
// One entry of a model's parameters: an animated property, or, in a two-part kind, one of its part models.
using ModelParameter = std::variant<AnimationParameterPtr, IAnimationModelPtr>;
using ModelParameters = std::vector<ModelParameter>;
using ModelParametersPtr = std::shared_ptr<const ModelParameters>;

// An animation kind: which shape properties move and between which values. Its type name is its
// identifier in drawing documents and the key of its caption.
class IAnimationModel {
public:
    virtual ~IAnimationModel() = default;

    virtual const std::string& type() const = 0;
    virtual void setType(std::string value) = 0;
    // The animated properties in order; a two-part kind holds its part models in playing order instead.
    virtual const ModelParametersPtr& parameters() const = 0;
    virtual void setParameters(ModelParametersPtr value) = 0;
    // A picture to show with the caption; null for none.
    virtual const platform::core::Variant& icon() const = 0;
    virtual void setIcon(platform::core::Variant value) = 0;
    virtual const std::string& caption() const = 0;
    virtual void setCaption(std::string value) = 0;
    virtual bool motionBlur() const = 0;
    virtual void setMotionBlur(bool value) = 0;
    // Empty for none. Descriptive only: the player moves every kind on the tweens' default curve.
    virtual const platform::runtime::EasingFunction& easing() const = 0;
    virtual void setEasing(platform::runtime::EasingFunction value) = 0;
    // True for a kind that makes its shape appear.
    virtual bool enter() const = 0;
    virtual void setEnter(bool value) = 0;

    // The animated properties alone (empty for a two-part kind), and the part models alone.
    std::vector<AnimationParameterPtr> animatedParameters() const;
    std::vector<IAnimationModelPtr> partModels() const;
};

}  // namespace applications::common::gui::controls::animation::data
