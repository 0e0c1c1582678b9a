#include "applications/common/gui/controls/animation/data/Animation.h"

#include "platform/runtime/UID.h"

namespace applications::common::gui::controls::animation::data {

Animation::Animation()
    : uid(platform::runtime::UID::create())
{
}

std::shared_ptr<Animation> Animation::clone() const
{
    auto copy = std::make_shared<Animation>();
    copy->model = model;
    copy->mode = mode;
    copy->delay = delay;
    copy->duration = duration;
    copy->active = active;
    return copy;
}

}  // namespace applications::common::gui::controls::animation::data
