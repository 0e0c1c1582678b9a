#include "foundation/utils/BasicEvent.h"

namespace foundation::utils {

BasicEvent::BasicEvent(std::string type, platform::core::Variant detail, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
    if (detail.toBoolean())
        m_detail = std::move(detail);
}

std::shared_ptr<BasicEvent> BasicEvent::make(std::string type, platform::core::Variant detail, bool bubbles,
    bool cancelable)
{
    return std::make_shared<BasicEvent>(std::move(type), std::move(detail), bubbles, cancelable);
}

std::shared_ptr<platform::core::Event> BasicEvent::clone() const
{
    auto copy = std::make_shared<BasicEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace foundation::utils
