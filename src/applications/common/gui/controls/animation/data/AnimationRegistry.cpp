#include "applications/common/gui/controls/animation/data/AnimationRegistry.h"

#include "applications/common/gui/controls/animation/data/AnimationModel.h"

namespace applications::common::gui::controls::animation::data {

namespace {

std::shared_ptr<AnimationRegistry>& current()
{
    static std::shared_ptr<AnimationRegistry> registry;
    return registry;
}

}  // namespace

const std::vector<std::string>& AnimationRegistry::ENTER_TYPES()
{
    static const std::vector<std::string> types{FLY_IN_FROM_LEFT, FLY_IN_FROM_RIGHT, FLY_IN_FROM_BOTTOM,
        FLY_IN_FROM_TOP, ZOOM_IN, STRETCH_IN, FADE_IN, ROTATE_IN, HORIZONTAL_FLIP_IN, VERTICAL_FLIP_IN, ZOOM_IN_OUT};
    return types;
}

const std::vector<std::string>& AnimationRegistry::EXIT_TYPES()
{
    static const std::vector<std::string> types{FLY_OUT_TO_LEFT, FLY_OUT_TO_RIGHT, FLY_OUT_TO_BOTTOM, FLY_OUT_TO_TOP,
        ZOOM_OUT, STRETCH_OUT, FADE_OUT, ROTATE_OUT, HORIZONTAL_FLIP_OUT, VERTICAL_FLIP_OUT, ZOOM_OUT_IN};
    return types;
}

const std::shared_ptr<AnimationRegistry>& AnimationRegistry::instance()
{
    auto& registry = current();
    if (!registry)
        registry = std::make_shared<AnimationRegistry>();
    return registry;
}

void AnimationRegistry::setInstance(std::shared_ptr<AnimationRegistry> registry)
{
    current() = std::move(registry);
}

AnimationRegistry::AnimationRegistry()
{
    // The two-part zoom pulse of the enter list leaves its shape as it was: it is no enter kind.
    for (const auto& type : ENTER_TYPES())
        m_enterAnimations.push_back(AnimationModel::create(type, type != ZOOM_IN_OUT));
    for (const auto& type : EXIT_TYPES())
        m_exitAnimations.push_back(AnimationModel::create(type, false));
}

IAnimationModelPtr AnimationRegistry::getModelByType(const std::string& type) const
{
    for (const auto* list : {&m_enterAnimations, &m_exitAnimations})
        for (const auto& model : *list)
            if (model->type() == type)
                return model;
    return nullptr;
}

}  // namespace applications::common::gui::controls::animation::data
