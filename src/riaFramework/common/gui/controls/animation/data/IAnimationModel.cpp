/*
 * Splits a model's mixed parameter list by entry type, keeping the order, so callers need not
 * handle the variant themselves.
 */
#include "riaFramework/common/gui/controls/animation/data/IAnimationModel.h"

namespace applications::common::gui::controls::animation::data {

namespace {

// The entries of the parameters that hold a T.
template <class T>
std::vector<std::shared_ptr<T>> entriesOf(const ModelParametersPtr& list)
{
    std::vector<std::shared_ptr<T>> found;
    // A null list gives an empty result. std::get_if returns null for an entry of the other type,
    // and an entry with a null pointer is skipped, so callers get no null items.
    if (list)
        for (const auto& entry : *list)
            if (const auto* item = std::get_if<std::shared_ptr<T>>(&entry); item && *item)
                found.push_back(*item);
    return found;
}

}  // namespace

std::vector<AnimationParameterPtr> IAnimationModel::animatedParameters() const
{
    return entriesOf<AnimationParameter>(parameters());
}

std::vector<IAnimationModelPtr> IAnimationModel::partModels() const
{
    return entriesOf<IAnimationModel>(parameters());
}

}  // namespace applications::common::gui::controls::animation::data
