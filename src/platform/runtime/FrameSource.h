#pragma once

#include "platform/core/IEventDispatcher.h"

#include <cstddef>
#include <memory>
#include <string>

namespace platform::runtime {

// The objects that receive "frame" once per frame, held weakly, in the order they subscribed.
// Display objects subscribe while they have a "frame" listener, shown or not.
class FrameSource {
public:
    static inline const std::string FRAME = "frame";

    // Adds `target` at the end; one already subscribed keeps its place.
    static void subscribe(const std::weak_ptr<core::IEventDispatcher>& target);
    static void unsubscribe(const core::IEventDispatcher* target);
    static bool isSubscribed(const core::IEventDispatcher* target);
    // Live subscribers.
    static std::size_t count();

    // Dispatches a fresh "frame" event on every live subscriber; what a listener throws is reported
    // as an uncaught failure and the broadcast goes on.
    static void broadcast();
};

}  // namespace platform::runtime
