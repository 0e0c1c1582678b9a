#pragma once

#include "gui/controls/itemRenderers/AbstractItemRenderer.h"

#include <memory>
#include <string>

namespace platform::display {
class Bitmap;
class BitmapData;
class Sprite;
}  // namespace platform::display

namespace gui::controls::itemRenderers {

// The framed thumbnail tile of the animated containers: one picture fitted into the thumbnail area,
// selection and hover shown by the background and border colours.
class SequenceItemRenderer : public AbstractItemRenderer {
    PLATFORM_CLASS_NAME("gui.controls.itemRenderers::SequenceItemRenderer", AbstractItemRenderer)
public:
    SequenceItemRenderer() = default;

    // Measures now.
    void doMeasure() { measure(); }
    // Hook for a title; nothing here.
    virtual void updateTitle(const std::string& text) {}
    // Draws the border in the selection colour (on), else the hover or plain border colour.
    void drawSelection(bool on);
    // Shows the picture fitted into the thumbnail area, centred.
    void setThumbBitmap(const std::shared_ptr<platform::display::BitmapData>& pixels);
    // The picture shown, or null.
    std::shared_ptr<platform::display::Bitmap> thumbnail() const;
    // The owner's gaps when it is an animated container, else 0.
    double horizontalGap() const;
    double verticalGap() const;
    bool preventUpdate() const { return m_preventUpdate; }
    void setPreventUpdate(bool value) { m_preventUpdate = value; }

    // Whether the tile shows as selected: its own state or its data's selection flag.
    bool showsSelected() const;

protected:
    void commitProperties() override;
    void createChildren() override;
    void drawBackground(double width, double height) override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void loadComplete(platform::core::Event& event) override;

    std::shared_ptr<platform::display::Sprite> m_thumbnailHolder;

private:
    bool m_preventUpdate = false;
};

using SequenceItemRendererPtr = std::shared_ptr<SequenceItemRenderer>;

}  // namespace gui::controls::itemRenderers
