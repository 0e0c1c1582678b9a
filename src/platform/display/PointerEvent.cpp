#include "platform/display/PointerEvent.h"

#include "platform/core/Text.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/KeyboardEvent.h"

#include <cmath>
#include <limits>

namespace platform::display {

PointerEvent::PointerEvent(std::string type, double localX, double localY)
    : PointerEvent(type, bubblesByDefault(type), false, localX, localY)
{
}

PointerEvent::PointerEvent(std::string type, bool bubbles, bool cancelable, double localX, double localY)
    : Event(std::move(type), bubbles, cancelable), m_localX(localX), m_localY(localY)
{
}

std::shared_ptr<PointerEvent> PointerEvent::make(std::string type, double localX, double localY)
{
    return std::make_shared<PointerEvent>(std::move(type), localX, localY);
}

bool PointerEvent::bubblesByDefault(const std::string& type)
{
    return type != POINTER_ENTER && type != POINTER_LEAVE;
}

double PointerEvent::stageX() const
{
    if (m_hasStagePosition)
        return m_stageX;
    if (const auto* object = dynamic_cast<const DisplayObject*>(target()))
        return object->localToGlobal({m_localX, m_localY}).x;
    return std::numeric_limits<double>::quiet_NaN();
}

double PointerEvent::stageY() const
{
    if (m_hasStagePosition)
        return m_stageY;
    if (const auto* object = dynamic_cast<const DisplayObject*>(target()))
        return object->localToGlobal({m_localX, m_localY}).y;
    return std::numeric_limits<double>::quiet_NaN();
}

void PointerEvent::setStagePosition(double x, double y)
{
    m_stageX = x;
    m_stageY = y;
    m_hasStagePosition = true;
}

void PointerEvent::setModifiers(uint32_t modifiers)
{
    m_shiftKey = modifiers & runtime::KeyboardEvent::SHIFT;
    m_ctrlKey = modifiers & runtime::KeyboardEvent::CONTROL;
    m_altKey = modifiers & runtime::KeyboardEvent::ALT;
}

std::shared_ptr<core::Event> PointerEvent::clone() const
{
    auto copy = std::make_shared<PointerEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string PointerEvent::toString() const
{
    return formatToString(classInfo().shortName(),
        "localX=" + core::numberToString(m_localX) + " localY=" + core::numberToString(m_localY)
            + " stageX=" + core::numberToString(stageX()) + " stageY=" + core::numberToString(stageY())
            + " buttonDown=" + (m_buttonDown ? "true" : "false") + " delta=" + std::to_string(m_delta));
}

}  // namespace platform::display
