#pragma once

#include "platform/core/EventDispatcher.h"

#include <string>

namespace platform::ui {

// One custom entry of a context menu: a caption and whether it can be chosen. Choosing it dispatches
// "menuItemChosen" (ContextMenuEvent) on the item. Held by std::shared_ptr.
class ContextMenuItem : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.ui::ContextMenuItem", core::EventDispatcher)
public:
    explicit ContextMenuItem(std::string caption, bool enabled = true)
        : m_caption(std::move(caption)), m_enabled(enabled)
    {
    }

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption) { m_caption = std::move(caption); }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool value) { m_enabled = value; }

private:
    std::string m_caption;
    bool m_enabled;
};

}  // namespace platform::ui
