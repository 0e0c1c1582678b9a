#pragma once

#include "platform/ui/SkinnableDataContainer.h"

#include <functional>
#include <memory>
#include <string>

namespace camera::views {

// One entry of a menu: its text, whether a tap runs it, and what it does.
struct MenuItem {
    std::string label;
    bool enabled = true;
    std::function<void(platform::core::Event& tap)> clickHandler;

    // The entry as a data-provider item.
    static platform::core::Variant make(std::string label, std::function<void(platform::core::Event&)> clickHandler,
        bool enabled = true);
};

// A drop-down menu: a data container of MenuItem entries in which a whole row is the tap target.
class MobileMenu : public platform::ui::SkinnableDataContainer {
    PLATFORM_CLASS_NAME("camera.views::MobileMenu", platform::ui::SkinnableDataContainer)
public:
    static inline const std::string NORMAL_STATE = "normal";

    MobileMenu();
    ~MobileMenu() override;

    void updateRenderer(platform::ui::UIComponent& renderer, int itemIndex, const platform::core::Variant& data) override;

protected:
    // Runs an enabled entry's handler; a failing handler is logged, never passed on.
    virtual void onItemTap(platform::core::Event& event);
};

}  // namespace camera::views
