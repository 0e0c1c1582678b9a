/*
 * Copies a finished gesture's three lists together, so that index i still means the same object,
 * before and after, in the clone.
 */
#include "TransformTool/Events/TransformCommandEvent.h"

namespace TransformTool::Events {

TransformCommandEvent::TransformCommandEvent(std::string type) : Event(std::move(type)) {}

std::shared_ptr<platform::core::Event> TransformCommandEvent::clone() const
{
    auto out = std::make_shared<TransformCommandEvent>(type());
    out->transformables = transformables;
    out->oldTransformDatas = oldTransformDatas;
    out->newTransformDatas = newTransformDatas;
    return out;
}

}  // namespace TransformTool::Events
