#pragma once

#include "platform/ui/ClassFactory.h"
#include "platform/ui/SkinnableComponent.h"

#include <memory>
#include <string>

namespace gui::buttons {

// A button whose picture is its "icon" style. The skin may give an "iconDisplay" container, which shows
// one instance of the icon, and a "labelDisplay"; neither is required. The hand cursor shows exactly
// while the button is enabled.
class IconButton : public platform::ui::SkinnableComponent {
    PLATFORM_CLASS_NAME("gui.buttons::IconButton", platform::ui::SkinnableComponent)
public:
    static inline const std::string ICON = "icon";
    static inline const std::string ICON_DISPLAY = "iconDisplay";
    static inline const std::string LABEL_DISPLAY = "labelDisplay";
    static constexpr double MIN_WIDTH = 30;

    IconButton();

    platform::ui::ClassFactoryPtr icon() const;
    // Announces the change with "propertyChange".
    void setIcon(const platform::ui::ClassFactoryPtr& value);

    // Setting the current value does nothing.
    void setEnabled(bool value) override;

    const std::shared_ptr<platform::display::DisplayObject>& iconInstance() const { return m_iconInstance; }

protected:
    std::vector<platform::ui::SkinPartInfo> skinParts() const override;
    void createChildren() override;
    void partAdded(const std::string& partName, const std::shared_ptr<platform::display::DisplayObject>& instance) override;
    void partRemoved(const std::string& partName, const std::shared_ptr<platform::display::DisplayObject>& instance) override;
    void styleChanged(const std::string& styleProp) override;

private:
    void showIcon();

    std::shared_ptr<platform::display::DisplayObject> m_iconInstance;
    platform::ui::ClassFactoryPtr m_shownIcon;
};

}  // namespace gui::buttons
