#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::display {

// The stage's display state changed: `fullScreen` tells whether the new state is a full-screen one.
// Does not bubble, not cancelable.
class FullScreenEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.display::FullScreenEvent", core::Event)
public:
    static inline const std::string FULL_SCREEN = "fullScreen";

    explicit FullScreenEvent(std::string type, bool fullScreen = false, bool bubbles = false, bool cancelable = false);

    bool fullScreen() const { return m_fullScreen; }

    std::shared_ptr<core::Event> clone() const override;
    std::string toString() const override;

private:
    bool m_fullScreen;
};

}  // namespace platform::display
