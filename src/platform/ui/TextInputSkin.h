#pragma once

#include "platform/ui/Skin.h"

#include <cstdint>
#include <memory>

namespace platform::display {
class Shape;
}
namespace platform::text {
class TextField;
}

namespace platform::ui {

class Label;

// The default look of text inputs: a white box with a border holding the editable field (part
// "textDisplay") and the prompt (part "promptDisplay") over the same area. States: normal, disabled.
class TextInputSkin : public Skin {
    PLATFORM_CLASS_NAME("platform.ui::TextInputSkin", Skin)
public:
    static constexpr double PADDING = 2;
    static constexpr double DEFAULT_WIDTH = 150;
    static constexpr uint32_t BACKGROUND_COLOR = 0xFFFFFF;
    static constexpr uint32_t DISABLED_BACKGROUND_COLOR = 0xEEEEEE;
    static constexpr uint32_t BORDER_COLOR = 0x696969;
    static constexpr uint32_t PROMPT_COLOR = 0x767676;  // over 4.5:1 on the white box

    TextInputSkin();
    ~TextInputSkin() override;

    const std::shared_ptr<text::TextField>& textDisplay() const { return m_field; }
    const std::shared_ptr<Label>& promptDisplay() const { return m_prompt; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    // The prompt's height inside a text area of height `available`.
    virtual double promptHeight(double available) const;

private:
    std::shared_ptr<display::Shape> m_background;
    std::shared_ptr<text::TextField> m_field;
    std::shared_ptr<Label> m_prompt;
    bool m_disabled = false;
};

}  // namespace platform::ui
