#pragma once

#include "camera/views/ExportOption.h"
#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"

#include <array>
#include <memory>
#include <string>

namespace platform::ui {
class Group;
class Image;
class Label;
class TextArea;
class TextInput;
class UIComponent;
}  // namespace platform::ui
namespace projects::cinefoldMobile::components {
class Dots;
class WizardButton;
}  // namespace projects::cinefoldMobile::components
namespace projects::cinefoldMobile::models {
class ShareToken;
}

namespace camera::views {

class ExportOptionItemRenderer;

// The second step of a themed share: the snapshot under a message bubble for the social networks, the
// movie's name and the export options (the service's own channel, YouTube, Vimeo, and announcements on
// Facebook and Twitter). Publish hands the share with its export request to the share bridge; Back
// returns to the themes screen. Built once; the choices stay from one share to the next.
class ShareView : public projects::cinefoldMobile::views::CustomNavigatorContent {
    PLATFORM_CLASS_NAME("camera.views::ShareView", projects::cinefoldMobile::views::CustomNavigatorContent)
public:
    enum OptionIndex { LUMACUT, YOUTUBE, VIMEO, FACEBOOK, TWITTER, OPTION_COUNT };
    static constexpr double PADDING = 25;
    static constexpr double MESSAGE_HEIGHT = 120;
    static constexpr double TOP_ROW_MAX_HEIGHT = 300;
    static constexpr uint32_t BUBBLE_COLOR = 0xFFFFFF;

    ShareView();
    ~ShareView() override;

    const std::string& defaultMessage() const { return m_defaultMessage; }
    // Null until the context is attached.
    const ExportOptionPtr& option(OptionIndex index) const { return m_options[index]; }
    const std::shared_ptr<ExportOptionItemRenderer>& row(OptionIndex index) const { return m_rows[index]; }
    const std::shared_ptr<platform::ui::TextArea>& messageBox() const { return m_messageBox; }
    const std::shared_ptr<platform::ui::TextInput>& nameInput() const { return m_nameInput; }
    const std::shared_ptr<platform::ui::Image>& picture() const { return m_picture; }
    const std::shared_ptr<projects::cinefoldMobile::components::WizardButton>& backButton() const { return m_back; }
    const std::shared_ptr<projects::cinefoldMobile::components::WizardButton>& publishButton() const { return m_publish; }

    // Re-evaluates every option and the message box and Publish states.
    void refresh();

protected:
    void onContextInitialized(platform::core::Event* notice) override;
    void createChildren() override;

private:
    void buildOptions();
    void addRows();
    bool chosen(OptionIndex index) const;
    bool publicVideoChosen() const;
    void onOptionChange(platform::core::Event& event);
    void refreshFor(const ExportOption* source, const std::string& change);
    void onSnapshotCaptured(platform::core::Event& event);
    void showSnapshot();
    void onMessageFocusIn(platform::core::Event& event);
    void onMessageFocusOut(platform::core::Event& event);
    bool fromMessageField(const platform::core::Event& event) const;
    void onBack(platform::core::Event& event);
    void onPublish(platform::core::Event& event);

    std::string m_defaultMessage;
    std::array<ExportOptionPtr, OPTION_COUNT> m_options;
    std::array<std::shared_ptr<ExportOptionItemRenderer>, OPTION_COUNT> m_rows;
    std::shared_ptr<platform::ui::Image> m_picture;
    std::shared_ptr<platform::ui::TextArea> m_messageBox;
    std::shared_ptr<platform::ui::UIComponent> m_pointer;
    std::shared_ptr<platform::ui::Label> m_nameLabel;
    std::shared_ptr<platform::ui::TextInput> m_nameInput;
    std::shared_ptr<platform::ui::Group> m_optionList;
    std::shared_ptr<projects::cinefoldMobile::components::WizardButton> m_back;
    std::shared_ptr<projects::cinefoldMobile::components::WizardButton> m_publish;
    std::shared_ptr<projects::cinefoldMobile::components::Dots> m_dots;
    // The share the message box was last reset for; a new one resets it.
    std::weak_ptr<projects::cinefoldMobile::models::ShareToken> m_messageShare;
    std::weak_ptr<platform::core::EventDispatcher> m_listenedContext;
};

}  // namespace camera::views
