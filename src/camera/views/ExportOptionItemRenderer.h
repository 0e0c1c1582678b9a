#pragma once

#include "camera/views/ExportOption.h"
#include "platform/ui/UIComponent.h"

#include <memory>

namespace gui::controls {
class PreloadingAnimatedSprite;
}
namespace platform::ui {
class Button;
class CheckBox;
}  // namespace platform::ui

namespace camera::views {

// One row of the share screen's export options: the option's check box, and once its connection's
// state is known either a "SharePrivately" box (a connected video service) or a Connect button (an
// unconnected service); a spinner turns while the state is still unknown.
class ExportOptionItemRenderer : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("camera.views::ExportOptionItemRenderer", platform::ui::UIComponent)
public:
    static constexpr double SIDE_MARGIN = 10;

    ExportOptionItemRenderer();
    ~ExportOptionItemRenderer() override;

    const ExportOptionPtr& data() const { return m_data; }
    void setData(ExportOptionPtr value);
    // Leaves the Connect button out.
    bool hideConnect() const { return m_hideConnect; }
    void setHideConnect(bool value);

    const std::shared_ptr<platform::ui::CheckBox>& checkBox() const { return m_checkBox; }
    // Null until the option offers a private choice.
    const std::shared_ptr<platform::ui::CheckBox>& privateBox() const { return m_privateBox; }
    // Null while no Connect button is shown.
    std::shared_ptr<platform::ui::Button> connectButton() const;
    // Null while the connection's state is known.
    std::shared_ptr<gui::controls::PreloadingAnimatedSprite> spinner() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void onOptionChange(platform::core::Event& event);
    void onCheckBoxChange(platform::core::Event& event);
    void onPrivateCommitted(platform::core::Event& event);
    void onConnect(platform::core::Event& event);
    // The private box or the Connect button, whichever is shown.
    platform::ui::UIComponent* sideControl() const;

    ExportOptionPtr m_data;
    bool m_hideConnect = false;
    std::shared_ptr<platform::ui::CheckBox> m_checkBox;
    std::shared_ptr<platform::ui::CheckBox> m_privateBox;
    std::shared_ptr<platform::ui::Button> m_connect;
    bool m_connectShown = false;
    std::shared_ptr<gui::controls::PreloadingAnimatedSprite> m_spinner;
    bool m_spinnerShown = false;
};

}  // namespace camera::views
