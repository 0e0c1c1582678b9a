#pragma once

#include "foundation/applications/cms/logging/IEventTracker.h"

namespace foundation::applications::cms::logging {

// Drops every event.
class NoTracking : public IEventTracker {
public:
    void track(const std::string&, const std::string&, const platform::core::Variant& = {}) override {}
};

}  // namespace foundation::applications::cms::logging
