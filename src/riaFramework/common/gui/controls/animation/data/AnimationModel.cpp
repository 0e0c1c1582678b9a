/*
 * Builds a model in one call by filling a default-constructed object from the arguments.
 */
#include "riaFramework/common/gui/controls/animation/data/AnimationModel.h"

namespace applications::common::gui::controls::animation::data {

std::shared_ptr<AnimationModel> AnimationModel::create(std::string type, std::string caption,
    platform::core::Variant icon, ModelParametersPtr parameters, bool motionBlur,
    platform::runtime::EasingFunction easing, bool enter)
{
    auto model = std::make_shared<AnimationModel>();
    model->m_type = std::move(type);
    model->m_caption = std::move(caption);
    model->m_icon = std::move(icon);
    // A null list is ignored, so the model keeps the empty list it was constructed with and
    // parameters() is not null after create().
    if (parameters)
        model->m_parameters = std::move(parameters);
    model->m_motionBlur = motionBlur;
    model->m_easing = std::move(easing);
    model->m_enter = enter;
    return model;
}

}  // namespace applications::common::gui::controls::animation::data
