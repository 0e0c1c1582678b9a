/*
 * Carries a web view's address and page title through event dispatch.
 */
#include "platform/device/WebViewEvent.h"

namespace platform::device {

WebViewEvent::WebViewEvent(std::string type, std::string location, std::string title)
    : Event(std::move(type)), m_location(std::move(location)), m_title(std::move(title))
{
}

std::shared_ptr<core::Event> WebViewEvent::clone() const
{
    auto copy = std::make_shared<WebViewEvent>(*this);
    // The copy constructor takes the dispatch state along; clearing it lets the copy be dispatched
    // afresh.
    copy->resetDispatchState();
    return copy;
}

std::string WebViewEvent::toString() const
{
    return formatToString(classInfo().shortName(), "location=\"" + m_location + "\" title=\"" + m_title + "\"");
}

}  // namespace platform::device
