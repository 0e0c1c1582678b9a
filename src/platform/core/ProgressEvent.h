#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::core {

// Progress of a load or transfer in bytes; the total is 0 while unknown.
class ProgressEvent : public Event {
    PLATFORM_CLASS_NAME("platform.core::ProgressEvent", Event)
public:
    static inline const std::string PROGRESS = "progress";

    explicit ProgressEvent(std::string type, double bytesLoaded = 0, double bytesTotal = 0, bool bubbles = false,
        bool cancelable = false);

    double bytesLoaded() const { return m_bytesLoaded; }
    void setBytesLoaded(double bytes) { m_bytesLoaded = bytes; }
    double bytesTotal() const { return m_bytesTotal; }
    void setBytesTotal(double bytes) { m_bytesTotal = bytes; }

    std::shared_ptr<Event> clone() const override;
    // "[ProgressEvent type="progress" ... bytesLoaded=10 bytesTotal=100]"
    std::string toString() const override;

private:
    double m_bytesLoaded;
    double m_bytesTotal;
};

}  // namespace platform::core
