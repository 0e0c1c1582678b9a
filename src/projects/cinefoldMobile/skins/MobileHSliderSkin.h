#pragma once

#include "platform/ui/HSliderSkin.h"

#include <cstdint>
#include <memory>

namespace platform::display {
class Shape;
}

namespace projects::cinefoldMobile::skins {

// The application's horizontal slider: a background ("backgroundColor", "backgroundAlpha"), the track
// in MobileHSliderTrackSkin, when the style "showtrackHighlight" is true the track highlight (part
// "trackHighLight", in MobileHSliderTrackHighlightSkin or the class "trackHighlightSkinClass" names),
// the thumb in MobileSliderThumbSkin 1 px lower than centred, and the value tip. The track and the
// highlight take the slider's track styles.
class MobileHSliderSkin : public platform::ui::HSliderSkin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobileHSliderSkin", platform::ui::HSliderSkin)
public:
    static constexpr double THUMB_OFFSET = 1;
    static constexpr uint32_t DEFAULT_BACKGROUND_COLOR = 0xEEEEEE;
    static constexpr double DEFAULT_BACKGROUND_ALPHA = 1;

    MobileHSliderSkin();
    ~MobileHSliderSkin() override;

    // The highlight part, or null when the style does not ask for it.
    const std::shared_ptr<platform::ui::Button>& trackHighlight() const { return m_highlight; }
    uint32_t backgroundColor() const;
    double backgroundAlpha() const;

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void styleChanged(const std::string& styleProp) override;
    std::shared_ptr<platform::ui::ClassFactory> trackSkinClass() const override;
    std::shared_ptr<platform::ui::ClassFactory> thumbSkinClass() const override;
    virtual std::shared_ptr<platform::ui::ClassFactory> trackHighlightSkinClass() const;
    void layoutContents(double unscaledWidth, double unscaledHeight) override;

private:
    void passTrackStyles();

    std::shared_ptr<platform::display::Shape> m_background;
    std::shared_ptr<platform::ui::Button> m_highlight;
};

}  // namespace projects::cinefoldMobile::skins
