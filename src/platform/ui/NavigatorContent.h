#pragma once

#include "platform/ui/Group.h"

#include <memory>
#include <string>

namespace platform::ui {

// A page of a view stack or of a tab bar: a group with a name (the display object's) and a label, the
// caption a tab bar shows for it.
class NavigatorContent : public Group {
    PLATFORM_CLASS_NAME("platform.ui::NavigatorContent", Group)
public:
    NavigatorContent() = default;

    const std::string& label() const { return m_label; }
    void setLabel(const std::string& value) { m_label = value; }

private:
    std::string m_label;
};

using NavigatorContentPtr = std::shared_ptr<NavigatorContent>;

}  // namespace platform::ui
