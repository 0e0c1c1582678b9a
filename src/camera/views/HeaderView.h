#pragma once

#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"

#include "platform/core/Variant.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::ui {
class Button;
class Group;
class Image;
class Label;
}  // namespace platform::ui

namespace camera::views {

class MobileMenuWithOwner;

// The strip across the top of the application: the logo (which leads home), the current project's
// name, the add-media, invite and upload buttons (hidden on HOME), the selection marker under the
// button of the screen shown, and the menu button with Home, SignOut and Exit.
class HeaderView : public projects::cinefoldMobile::views::CustomNavigatorContent {
    PLATFORM_CLASS_NAME("camera.views::HeaderView", projects::cinefoldMobile::views::CustomNavigatorContent)
public:
    using TapHandler = std::function<void()>;
    using ButtonMaker = std::function<std::shared_ptr<platform::ui::Button>()>;

    HeaderView();
    ~HeaderView() override;

    const std::shared_ptr<platform::ui::Group>& logoGroup() const { return m_logoGroup; }
    const std::shared_ptr<platform::ui::Label>& projectName() const { return m_projectName; }
    const std::shared_ptr<platform::ui::Button>& addMediaButton() const { return m_addMediaButton; }
    const std::shared_ptr<platform::ui::Button>& inviteButton() const { return m_inviteButton; }
    const std::shared_ptr<platform::ui::Button>& uploadProgressButton() const { return m_uploadProgressButton; }
    const std::shared_ptr<platform::ui::Button>& menuButton() const { return m_menuButton; }
    const std::shared_ptr<platform::ui::Image>& selectionMarker() const { return m_selectionImage; }
    const std::shared_ptr<platform::ui::Image>& stripBackground() const { return m_gradientImage; }
    const std::shared_ptr<platform::ui::Group>& selectionStrip() const { return m_selectionStrip; }
    const std::shared_ptr<MobileMenuWithOwner>& menu() const { return m_menu; }

protected:
    // A button of the given kind (a plain button when none is given), HEADER_BUTTON_SIZE square, with the
    // tap handler and the style name.
    virtual std::shared_ptr<platform::ui::Button> createActionButton(
        const std::string& styleName, TapHandler onTap, ButtonMaker kind = nullptr);

    void onContextInitialized(platform::core::Event* notice) override;
    void createChildren() override;

private:
    void changeView(int slot);
    void updateSelection();
    int selectedSlot() const;
    void onProjectChanged(platform::core::Event& event);
    void onUploadStateChanged(platform::core::Event& event);
    void onStackChange(platform::core::Event& event);
    void onStripValidated(platform::core::Event& event);
    void onLogoTap(platform::core::Event& event);
    void onMenuButtonTap();

    std::shared_ptr<platform::ui::Group> m_column;
    std::shared_ptr<platform::ui::Group> m_topRow;
    std::shared_ptr<platform::ui::Group> m_logoGroup;
    std::shared_ptr<platform::ui::Image> m_logo;
    std::shared_ptr<platform::ui::Label> m_projectName;
    std::shared_ptr<platform::ui::Button> m_addMediaButton;
    std::shared_ptr<platform::ui::Button> m_inviteButton;
    std::shared_ptr<platform::ui::Button> m_uploadProgressButton;
    std::shared_ptr<platform::ui::Button> m_menuButton;
    std::shared_ptr<platform::ui::Group> m_selectionStrip;
    std::shared_ptr<platform::ui::Image> m_gradientImage;
    std::shared_ptr<platform::ui::Image> m_selectionImage;
    std::shared_ptr<MobileMenuWithOwner> m_menu;
    std::weak_ptr<platform::core::IEventDispatcher> m_stack;
    std::weak_ptr<platform::core::IEventDispatcher> m_watchedContext;
};

}  // namespace camera::views
