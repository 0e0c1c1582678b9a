#pragma once

#include "applications/common/gui/controls/animation/data/IAnimationModel.h"

#include <memory>
#include <string>

namespace applications::common::gui::controls::animation::data {

// An animation kind of the registry.
class AnimationModel : public IAnimationModel {
public:
    static std::shared_ptr<AnimationModel> create(std::string type, bool enter = false)
    {
        auto model = std::make_shared<AnimationModel>();
        model->m_type = std::move(type);
        model->m_enter = enter;
        return model;
    }

    const std::string& type() const override { return m_type; }
    void setType(std::string value) { m_type = std::move(value); }
    bool enter() const override { return m_enter; }
    void setEnter(bool value) { m_enter = value; }
    // The type, as lists show it.
    const std::string& value() const { return m_type; }

private:
    std::string m_type;
    bool m_enter = false;
};

}  // namespace applications::common::gui::controls::animation::data
