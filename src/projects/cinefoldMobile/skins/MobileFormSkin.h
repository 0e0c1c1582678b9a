#pragma once

#include "projects/cinefoldMobile/skins/MobilePanelSkin.h"

#include <cstdint>
#include <memory>
#include <string>

namespace gui::forms {
class Form;
}
namespace platform::display {
class Bitmap;
}
namespace platform::ui {
class LayoutBase;
class StyleableTextField;
class VerticalLayout;
}  // namespace platform::ui

namespace projects::cinefoldMobile::skins {

// The look of every popup form: a description band coloured by the form's type, the form's content
// and, when the form shows one, a footer for its buttons. The form takes the size this skin measures.
class MobileFormSkin : public MobilePanelSkin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobileFormSkin", MobilePanelSkin)
public:
    static inline double FOOTER_HEIGHT = 70;
    static constexpr double CONTENT_GAP = 16;

    MobileFormSkin();
    ~MobileFormSkin() override;

    // The host as a form, or null.
    gui::forms::Form* host() const;
    // The footer group; null when the form showed no footer at child creation.
    const std::shared_ptr<platform::ui::Group>& controlBarGroup() const { return m_controlBarGroup; }
    // The band's measured height plus headerHeight(): where a form's own content may start.
    double fullHeaderHeight() const;
    // Whether the form has a description to show: its type is not "none" and its description is set and
    // not empty.
    bool hasDescription() const;

    // The band colour and description text colour of a form type.
    static uint32_t descriptionColorOf(const std::string& type);
    static uint32_t descriptionTextColorOf(const std::string& type);

    const std::shared_ptr<platform::ui::Group>& descriptionGroup() const { return m_descriptionGroup; }
    const std::shared_ptr<platform::ui::StyleableTextField>& descriptionText() const { return m_descriptionText; }
    const std::shared_ptr<platform::display::Bitmap>& triggerPicture() const { return m_triggerPicture; }

    // Overridable values.
    virtual double headerHeight() const { return 0; }
    virtual double hPadding() const;
    virtual double vPadding() const;
    virtual double vGap() const;
    virtual double footerHeight() const;
    uint32_t backgroundColor() const override { return 0xF3F3F3; }
    virtual uint32_t descriptionColor() const;
    virtual uint32_t descriptionTextColor() const;

protected:
    void setHostComponent(platform::ui::SkinnableComponent* host) override;
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void drawBackground(double unscaledWidth, double unscaledHeight) override;
    void styleChanged(const std::string& styleProp) override;

    virtual std::shared_ptr<platform::ui::LayoutBase> createLayout();
    virtual std::shared_ptr<platform::ui::StyleableTextField> createTextField();

private:
    void syncDescription();
    void updateTriggerPicture();
    double bandHeight() const;

    std::shared_ptr<platform::ui::Group> m_controlBarGroup;
    std::shared_ptr<platform::ui::Group> m_descriptionGroup;
    std::shared_ptr<platform::ui::StyleableTextField> m_descriptionText;
    std::shared_ptr<platform::display::Bitmap> m_triggerPicture;
};

}  // namespace projects::cinefoldMobile::skins
