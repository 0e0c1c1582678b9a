#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::ui {

// "resize": a component's actual size changed; it carries the size it had before.
class ResizeEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.ui::ResizeEvent", core::Event)
public:
    static inline const std::string RESIZE = "resize";

    explicit ResizeEvent(std::string type = RESIZE, double oldWidth = 0, double oldHeight = 0);

    double oldWidth() const { return m_oldWidth; }
    double oldHeight() const { return m_oldHeight; }

    std::shared_ptr<core::Event> clone() const override;
    std::string toString() const override;

private:
    double m_oldWidth;
    double m_oldHeight;
};

}  // namespace platform::ui
