#include "platform/ui/ValidationResultEvent.h"

namespace platform::ui {

ValidationResultEvent::ValidationResultEvent(std::string type, std::string field, std::vector<ValidationResult> results)
    : core::Event(std::move(type)), m_field(std::move(field)), m_results(std::move(results))
{
}

std::string ValidationResultEvent::message() const
{
    std::string out;
    for (const auto& r : m_results) {
        if (!r.isError)
            continue;
        if (!out.empty())
            out += "\n";
        out += r.errorMessage;
    }
    return out;
}

std::shared_ptr<core::Event> ValidationResultEvent::clone() const
{
    auto copy = std::make_shared<ValidationResultEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace platform::ui
