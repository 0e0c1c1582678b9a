/*
 * Holds one animation kind as plain fields behind the model interface, with a factory that fills
 * them together. The setters store what they are given without checks and without telling anyone,
 * so code that shares a model sees a change only when it reads again. label() and value() are
 * second names for the caption and the type, not separate state.
 */
#pragma once

#include "riaFramework/common/gui/controls/animation/data/IAnimationModel.h"

#include <memory>
#include <string>

namespace applications::common::gui::controls::animation::data {

// An animation kind of the registry.
class AnimationModel : public IAnimationModel {
public:
    static std::shared_ptr<AnimationModel> create(std::string type, std::string caption, platform::core::Variant icon,
        ModelParametersPtr parameters, bool motionBlur = false, platform::runtime::EasingFunction easing = {},
        bool enter = false);

    // The reference is to the member itself, so a later setType() changes what the caller sees;
    // copy the string to keep the old name.
    const std::string& type() const override { return m_type; }
    void setType(std::string value) override { m_type = std::move(value); }
    const ModelParametersPtr& parameters() const override { return m_parameters; }
    void setParameters(ModelParametersPtr value) override { m_parameters = std::move(value); }
    const platform::core::Variant& icon() const override { return m_icon; }
    void setIcon(platform::core::Variant value) override { m_icon = std::move(value); }
    const std::string& caption() const override { return m_caption; }
    void setCaption(std::string value) override { m_caption = std::move(value); }
    bool motionBlur() const override { return m_motionBlur; }
    void setMotionBlur(bool value) override { m_motionBlur = value; }
    const platform::runtime::EasingFunction& easing() const override { return m_easing; }
    void setEasing(platform::runtime::EasingFunction value) override { m_easing = std::move(value); }
    bool enter() const override { return m_enter; }
    void setEnter(bool value) override { m_enter = value; }

    // The caption and the type, as lists show them.
    const std::string& label() const { return m_caption; }
    const std::string& value() const { return m_type; }

private:
    std::string m_type;
    // Starts as an empty list, not null. The list is const because models may share it: to change
    // the parameters, set a new list. setParameters() does store a null.
    ModelParametersPtr m_parameters = std::make_shared<const ModelParameters>();
    platform::core::Variant m_icon = nullptr;
    std::string m_caption;
    bool m_motionBlur = false;
    platform::runtime::EasingFunction m_easing;
    bool m_enter = false;
};

}  // namespace applications::common::gui::controls::animation::data
