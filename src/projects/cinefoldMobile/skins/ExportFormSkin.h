#pragma once

#include "platform/ui/SkinnableContainerSkin.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
class Shape;
}

namespace projects::cinefoldMobile::skins {

// The full-screen look of an export form, laid out around the media player column at the top right: a
// dark background around the player's rectangle and under the header, the frame picture (the style
// "frameImage" of this skin's selector, drawn for a 514 by 282 player) scaled to the player size, the
// content at the left, and the large icon of the export's first destination ("<id>LargeIcon") centred
// in the player column.
class ExportFormSkin : public platform::ui::SkinnableContainerSkin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::ExportFormSkin", platform::ui::SkinnableContainerSkin)
public:
    static inline const std::string FRAME_STYLE = "frameImage";
    static constexpr uint32_t BACKGROUND_COLOR = 0x131313;
    static constexpr double FRAME_WIDTH = 514;
    static constexpr double FRAME_HEIGHT = 282;

    ExportFormSkin();
    ~ExportFormSkin() override;

    // The first destination id of a job's destination text ("" when there is none).
    static std::string firstDestination(const std::string& destination);

    const std::shared_ptr<platform::display::DisplayObject>& frame() const { return m_frame; }
    const std::shared_ptr<platform::display::DisplayObject>& destinationPicture() const { return m_destination; }
    // The style name of the destination picture now shown; empty for none.
    const std::string& destinationStyle() const { return m_destinationStyle; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void updateDestination();
    void drawBackground(double unscaledWidth, double unscaledHeight);

    std::shared_ptr<platform::display::Shape> m_background;
    std::shared_ptr<platform::display::DisplayObject> m_frame;
    std::shared_ptr<platform::display::DisplayObject> m_destination;
    std::string m_destinationStyle;
    double m_frameNaturalWidth = 0;
    double m_frameNaturalHeight = 0;
    double m_frameWidthFor = FRAME_WIDTH;
    double m_frameHeightFor = FRAME_HEIGHT;
};

}  // namespace projects::cinefoldMobile::skins
