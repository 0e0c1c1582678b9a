/*
 * Sorts a kind's mixed parameter list by what each entry holds, giving plain parameters and nested
 * part models as separate vectors in list order.
 */
#include "applications/common/gui/controls/animation/data/IAnimationModel.h"

namespace applications::common::gui::controls::animation::data {

std::vector<AnimationParameterPtr> IAnimationModel::animatedParameters() const
{
    std::vector<AnimationParameterPtr> found;
    // A kind without a list yields an empty vector, and null entries are dropped, so callers need
    // not check the pointers.
    if (const auto& list = parameters())
        for (const auto& entry : *list)
            if (const auto* parameter = std::get_if<AnimationParameterPtr>(&entry); parameter && *parameter)
                found.push_back(*parameter);
    return found;
}

std::vector<IAnimationModelPtr> IAnimationModel::partModels() const
{
    std::vector<IAnimationModelPtr> found;
    if (const auto& list = parameters())
        for (const auto& entry : *list)
            if (const auto* part = std::get_if<IAnimationModelPtr>(&entry); part && *part)
                found.push_back(*part);
    return found;
}

}  // namespace applications::common::gui::controls::animation::data
