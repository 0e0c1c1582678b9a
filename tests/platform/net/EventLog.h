#pragma once

#include "platform/core/ErrorEvent.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/EventTypes.h"
#include "platform/core/HTTPStatusEvent.h"
#include "platform/core/ProgressEvent.h"
#include "platform/core/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace nettest {

using platform::core::EventTypes;

// Writes down the loading events of a dispatcher as short texts: "open", "progress 3/10",
// "responseStatus 200", "complete", "ioFailure Error #3001: ...".
class EventLog {
public:
    explicit EventLog(platform::core::EventDispatcher& target)
    {
        for (const auto& type : {EventTypes::OPEN, EventTypes::PROGRESS, EventTypes::RESPONSE_STATUS, EventTypes::COMPLETE,
                 EventTypes::IO_FAILURE, EventTypes::SECURITY_FAILURE})
            target.addEventListener(type, [this](platform::core::Event& event) { record(event); });
    }

    // Runs for every event after it was written down.
    std::function<void(platform::core::Event&)> onEvent;

    std::vector<std::string> entries;
    std::vector<platform::core::HTTPStatusEvent> statuses;
    std::vector<platform::core::ProgressEvent> progress;

    bool ended() const
    {
        for (const auto& e : entries)
            if (e == EventTypes::COMPLETE || e.starts_with(EventTypes::IO_FAILURE) || e.starts_with(EventTypes::SECURITY_FAILURE))
                return true;
        return false;
    }
    // The entries without the progress ones.
    std::vector<std::string> milestones() const
    {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (!e.starts_with(EventTypes::PROGRESS))
                out.push_back(e);
        return out;
    }

private:
    void record(platform::core::Event& event)
    {
        using namespace platform::core;
        std::string entry = event.type();
        if (auto* p = dynamic_cast<ProgressEvent*>(&event)) {
            entry += " " + numberToString(p->bytesLoaded()) + "/" + numberToString(p->bytesTotal());
            progress.push_back(*p);
        } else if (auto* s = dynamic_cast<HTTPStatusEvent*>(&event)) {
            entry += " " + std::to_string(s->status());
            statuses.push_back(*s);
        } else if (auto* e = dynamic_cast<ErrorEvent*>(&event)) {
            entry += " " + e->text();
        }
        entries.push_back(entry);
        if (onEvent)
            onEvent(event);
    }
};

}  // namespace nettest
