/*
 * Declares the loading skin together with its box constants and the two factory methods through
 * which a subclass can swap the spinner or the title field. The skin shares ownership of both
 * children but merely points at the host it listens to.
 */
#pragma once

#include "platform/ui/SkinnableContainerSkin.h"

#include <cstdint>
#include <memory>

namespace gui::controls {
class PreloadingAnimatedSprite;
}
namespace platform::ui {
class StyleableTextField;
}

namespace projects::cinefoldMobile::skins {

// The look of the loading blocker: a turning spinner and the blocker's title beside it, 400 by 120
// unless the host sizes it otherwise.
class MobileLoadingSkin : public platform::ui::SkinnableContainerSkin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobileLoadingSkin", platform::ui::SkinnableContainerSkin)
public:
    static constexpr double MEASURED_WIDTH = 400;
    static constexpr double MEASURED_HEIGHT = 120;
    static constexpr uint32_t BOX_COLOR = 0xF4F6F8;
    // Slightly below 1, so a little of what lies behind the box shows through.
    static constexpr double BOX_ALPHA = 0.95;
    static constexpr uint32_t BOX_BORDER_COLOR = 0x8FA3B5;
    static constexpr double BOX_CORNER = 16;

    MobileLoadingSkin();
    ~MobileLoadingSkin() override;

    void setHostComponent(platform::ui::SkinnableComponent* host) override;

    // Null until createChildren has run, as is the label below.
    const std::shared_ptr<gui::controls::PreloadingAnimatedSprite>& preloader() const { return m_preloader; }
    const std::shared_ptr<platform::ui::StyleableTextField>& labelDisplay() const { return m_label; }

protected:
    // Called by createChildren, which adds the result as a child. Layout uses it without a null
    // check, so an override must return an object.
    virtual std::shared_ptr<gui::controls::PreloadingAnimatedSprite> createPreloader();
    // Called by createChildren, which puts the result into the content group; layout needs it to
    // be non-null too.
    virtual std::shared_ptr<platform::ui::StyleableTextField> createLabel();

    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void drawBox(double width, double height);
    void onHostPropertyChange(platform::core::Event& event);
    void watchHost(platform::ui::SkinnableComponent* host);

    std::shared_ptr<gui::controls::PreloadingAnimatedSprite> m_preloader;
    std::shared_ptr<platform::ui::StyleableTextField> m_label;
    // Not owned. Non-null exactly while the property listener is registered, and so null for a
    // host that is not a Loading.
    platform::ui::SkinnableComponent* m_watched = nullptr;
};

}  // namespace projects::cinefoldMobile::skins
