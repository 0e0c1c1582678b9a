#pragma once

#include "camera/views/MobileMenu.h"

#include <memory>

namespace platform::display {
class Stage;
}

namespace camera::views {

// A menu that drops under its owner at the right edge of the application window, and closes at the
// next tap anywhere or at the back key, which it keeps from every other listener.
class MobileMenuWithOwner : public MobileMenu {
    PLATFORM_CLASS_NAME("camera.views::MobileMenuWithOwner", MobileMenu)
public:
    MobileMenuWithOwner();
    ~MobileMenuWithOwner() override;

    std::shared_ptr<platform::ui::UIComponent> menuOwner() const { return m_menuOwner.lock(); }
    void setMenuOwner(const std::shared_ptr<platform::ui::UIComponent>& owner) { m_menuOwner = owner; }

    // Visible and in the layout; with an owner, in the window's top layer under the owner, right-aligned.
    void show();
    // Stops listening to the stage, invisible and out of the layout, out of the top layer.
    void hide();

private:
    void onValidated(platform::core::Event& event);
    void onStageTap(platform::core::Event& event);
    void onStageKeyDown(platform::core::Event& event);
    void stopListening();

    std::weak_ptr<platform::ui::UIComponent> m_menuOwner;
    std::weak_ptr<platform::display::DisplayObject> m_listenedStage;
};

}  // namespace camera::views
