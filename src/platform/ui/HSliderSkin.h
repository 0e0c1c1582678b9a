#pragma once

#include "platform/ui/Skin.h"

#include <memory>

namespace platform::ui {

class Button;

// The default look of a horizontal slider: the track (a button in HSliderTrackSkin) across the whole
// width, the thumb (a button in HSliderThumbSkin) over it, both centred vertically, and the factory of
// the value tip (HSliderDataTip). Subclasses choose other kinds through the hooks. States: normal,
// disabled (drawn at alpha 0.5).
class HSliderSkin : public Skin {
    PLATFORM_CLASS_NAME("platform.ui::HSliderSkin", Skin)
public:
    HSliderSkin();
    ~HSliderSkin() override;

    const std::shared_ptr<Button>& track() const { return m_track; }
    const std::shared_ptr<Button>& thumb() const { return m_thumb; }
    // A new value tip at each use.
    const std::shared_ptr<ClassFactory>& dataTip() const { return m_dataTip; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;

    virtual std::shared_ptr<ClassFactory> trackSkinClass() const;
    virtual std::shared_ptr<ClassFactory> thumbSkinClass() const;
    virtual std::shared_ptr<ClassFactory> dataTipClass() const;

    // Sizes and places the track and the thumb vertically; the slider places the thumb horizontally.
    virtual void layoutContents(double unscaledWidth, double unscaledHeight);

private:
    std::shared_ptr<Button> m_track;
    std::shared_ptr<Button> m_thumb;
    std::shared_ptr<ClassFactory> m_dataTip;
};

}  // namespace platform::ui
