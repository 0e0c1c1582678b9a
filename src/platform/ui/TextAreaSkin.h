#pragma once

#include "platform/ui/TextInputSkin.h"

namespace platform::ui {

// The default look of text areas: the text input's box holding a multi-line, wrapping field and a
// wrapped prompt over the same area. It measures DEFAULT_LINES lines of the host's font.
class TextAreaSkin : public TextInputSkin {
    PLATFORM_CLASS_NAME("platform.ui::TextAreaSkin", TextInputSkin)
public:
    static constexpr double DEFAULT_WIDTH = 200;
    static constexpr int DEFAULT_LINES = 4;

protected:
    void createChildren() override;
    void measure() override;
    double promptHeight(double available) const override { return available; }
};

}  // namespace platform::ui
