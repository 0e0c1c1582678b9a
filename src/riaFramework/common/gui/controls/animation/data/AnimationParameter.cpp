/*
 * Makes an animated property from a name and two value functions, which are stored uncalled, so an
 * empty function is accepted here and throws std::bad_function_call only when invoked.
 */
#include "riaFramework/common/gui/controls/animation/data/AnimationParameter.h"

namespace applications::common::gui::controls::animation::data {

AnimationParameterPtr AnimationParameter::create(std::string parameter, Function start, Function end)
{
    auto made = std::make_shared<AnimationParameter>();
    made->m_parameter = std::move(parameter);
    made->m_start = std::move(start);
    made->m_end = std::move(end);
    return made;
}

}  // namespace applications::common::gui::controls::animation::data
