#pragma once

#include "platform/core/ClassName.h"

#include <memory>

namespace platform::display {
class DisplayObjectContainer;
}
namespace platform::ui {
class UIComponent;
}

namespace foundation::utils {

// Shows one component alone over the whole application, centred and fitted on a dark backdrop, and
// puts it back in its parent when full screen ends.
class FullscreenUtil {
    PLATFORM_CLASS_NAME("foundation.utils::FullscreenUtil")
public:
    static constexpr uint32_t BACKDROP_COLOR = 0x181818;

    FullscreenUtil() = delete;

    // The application's top-level container; when none is set, the component's stage serves.
    static void setParentDisplay(const std::shared_ptr<platform::display::DisplayObjectContainer>& parent);
    static std::shared_ptr<platform::display::DisplayObjectContainer> parentDisplay();

    // Does nothing while full screen is on. When full screen is refused the component stays where it is.
    static void showComponentInFullscreen(const std::shared_ptr<platform::ui::UIComponent>& component);

    // The component shown now, or null.
    static std::shared_ptr<platform::ui::UIComponent> shownComponent();
    // The backdrop that holds the shown component (made on first use).
    static const std::shared_ptr<platform::ui::UIComponent>& holder();
};

}  // namespace foundation::utils
