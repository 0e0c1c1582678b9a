#pragma once

#include "platform/ui/Group.h"

#include <memory>

namespace applications::cinefold::dialogs {

// A framed box with a glow and a vertical content group. Subclasses add their content to
// layoutComponent() after the base has made its children; the frame lies under the content.
class VerificationDialog : public platform::ui::Group {
    PLATFORM_CLASS_NAME("applications.cinefold.dialogs::VerificationDialog", platform::ui::Group)
public:
    static constexpr uint32_t FILL_COLOR = 0xFEFEFE;
    static constexpr uint32_t OUTLINE_COLOR = 0x999999;
    static constexpr double CORNER_RADIUS_X = 6;
    static constexpr double CORNER_RADIUS_Y = 0;

    VerificationDialog();

    // Null before child creation.
    const std::shared_ptr<platform::ui::UIComponent>& backgroundComponent() const { return m_backgroundComponent; }
    const std::shared_ptr<platform::ui::Group>& layoutComponent() const { return m_layoutComponent; }

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    // The glow around the panel.
    virtual void addFilters();
    // A component filling the whole panel, on which the frame is drawn.
    virtual std::shared_ptr<platform::ui::UIComponent> generateBackgroundComponent();
    // A full-width vertical group with padding 10 and a gap of 10.
    virtual std::shared_ptr<platform::ui::Group> generateLayoutComponent();

private:
    void drawBackground(double width, double height);

    std::shared_ptr<platform::ui::UIComponent> m_backgroundComponent;
    std::shared_ptr<platform::ui::Group> m_layoutComponent;
};

}  // namespace applications::cinefold::dialogs
