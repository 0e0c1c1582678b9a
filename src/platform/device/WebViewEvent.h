#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::device {

// A notice of an embedded web view: its address changed, or a page finished loading.
class WebViewEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.device::WebViewEvent", core::Event)
public:
    static inline const std::string ADDRESS_CHANGED = "addressChanged";
    static inline const std::string PAGE_LOADED = "pageLoaded";

    // `location` is the view's address at the moment; `title` the loaded page's title.
    WebViewEvent(std::string type, std::string location, std::string title = {});

    const std::string& location() const { return m_location; }
    const std::string& title() const { return m_title; }

    std::shared_ptr<Event> clone() const override;
    // "[WebViewEvent type="addressChanged" ... location="..." title="..."]"
    std::string toString() const override;

private:
    std::string m_location;
    std::string m_title;
};

}  // namespace platform::device
