#pragma once

#include "platform/core/Event.h"

#include <string>

namespace applications::cms::events {

class DashboardStateEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cms.events::DashboardStateEvent", platform::core::Event)
public:
    static inline const std::string DASHBOARD_UPDATED = "dashboardUpdated";

    explicit DashboardStateEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }
};

}  // namespace applications::cms::events
