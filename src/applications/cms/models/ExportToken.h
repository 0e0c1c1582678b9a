#pragma once

#include "platform/core/EventDispatcher.h"

#include <string>

namespace applications::cms::models {

// One movie export job as the workspace sees it. The export services supply the job class; it
// notifies "propertyChange" named "progress", "done" or "status" when one of them changes.
class ExportToken : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cms.models::ExportToken", platform::core::EventDispatcher)
public:
    ~ExportToken() override = default;

    // Empty until the server has given the job an id.
    virtual std::string id() const = 0;
    // Percent done, 0 to 100.
    virtual double progress() const = 0;
    virtual bool done() const = 0;
};

}  // namespace applications::cms::models
