#pragma once

#include "platform/ui/IDataRenderer.h"
#include "platform/ui/UIComponent.h"

#include <memory>

namespace platform::ui {

class Label;

// The value tip of a slider: its data's text in white on a dark rounded box.
class HSliderDataTip : public UIComponent, public IDataRenderer {
    PLATFORM_CLASS_NAME("platform.ui::HSliderDataTip", UIComponent)
public:
    static constexpr double PADDING = 6;
    static constexpr uint32_t BACKGROUND_COLOR = 0x333333;

    HSliderDataTip();
    ~HSliderDataTip() override;

    core::Variant data() const override { return m_data; }
    void setData(const core::Variant& value) override;

    const std::shared_ptr<Label>& labelDisplay() const { return m_label; }

protected:
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    core::Variant m_data;
    std::shared_ptr<Label> m_label;
};

}  // namespace platform::ui
