#pragma once

#include "platform/ui/IconItemRenderer.h"

#include <memory>

namespace platform::ui {
class Label;
}

namespace camera::views {

// A row of the device contacts: the contact's name in the left half and its e-mail address in the
// right half, 80 px high; a pressed or selected row is lit white at 20 % opacity.
class ContactRenderer : public platform::ui::IconItemRenderer {
    PLATFORM_CLASS_NAME("camera.views::ContactRenderer", platform::ui::IconItemRenderer)
public:
    static constexpr double ROW_HEIGHT = 80;
    static constexpr double HIGHLIGHT_ALPHA = 0.2;

    ContactRenderer();
    ~ContactRenderer() override;

    void setData(const platform::core::Variant& value) override;
    const std::shared_ptr<platform::ui::Label>& nameLabel() const { return m_name; }
    const std::shared_ptr<platform::ui::Label>& emailLabel() const { return m_email; }

protected:
    void createChildren() override;
    void measure() override;
    void drawBackground(double unscaledWidth, double unscaledHeight) override;
    void layoutContents(double unscaledWidth, double unscaledHeight) override;

private:
    void fill();

    std::shared_ptr<platform::ui::Label> m_name;
    std::shared_ptr<platform::ui::Label> m_email;
};

}  // namespace camera::views
