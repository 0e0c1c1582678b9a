#pragma once

#include "gui/interfaces/ILoader.h"
#include "platform/core/Variant.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/IItemRenderer.h"
#include "platform/ui/UIComponent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::display {
class PointerEvent;
class Shape;
}  // namespace platform::display
namespace kernel::dataModel {
class IBaseObject;
}
namespace gui::controls {
class UIBitmap;
}

namespace gui::controls::itemRenderers {

// The base of the thumbnail tiles: takes a data item, keeps hover and selection, reads its colours
// and sizes from styles once, redraws only when its size changed or a redraw is forced, snapshots
// itself as drag image and loads one thumbnail picture into the item's media model. Subclasses draw
// the tile and place its contents through drawBackground() and layoutContents().
class AbstractItemRenderer : public platform::ui::UIComponent,
                             public platform::ui::IItemRenderer,
                             public gui::interfaces::ILoader {
    PLATFORM_CLASS_NAME("gui.controls.itemRenderers::AbstractItemRenderer", platform::ui::UIComponent)
public:
    static inline const std::string DATA_CHANGE = "dataChange";

    // Host prefix put in front of relative thumbnail URLs; shared by every renderer.
    static inline std::string hostName;

    AbstractItemRenderer();
    ~AbstractItemRenderer() override;

    // The item shown: the wrapped object of a data item, else the value itself.
    platform::core::Variant data() const override { return m_data; }
    // Clears the loaded flag and dispatches "dataChange".
    void setData(const platform::core::Variant& value) override;
    // The item shown as a registry object, or null.
    std::shared_ptr<kernel::dataModel::IBaseObject> dataObject() const;

    bool selected() const override { return m_selected; }
    // A new value forces a redraw; the same value does nothing.
    void setSelected(bool value) override;
    // The data's index; for data that keeps none, the place a list gave (-1 until then).
    int itemIndex() const override;
    void setItemIndex(int value) override;
    bool showsCaret() const override { return m_showsCaret; }
    void setShowsCaret(bool value) override { m_showsCaret = value; }
    // Marks the item as being dragged; the base does not read it.
    bool dragging() const override { return m_dragging; }
    void setDragging(bool value) override { m_dragging = value; }
    std::string label() const override { return m_label; }
    void setLabel(const std::string& value) override { m_label = value; }

    // The image loader, or null once a thumbnail has loaded.
    std::shared_ptr<platform::net::PictureLoader> loader() const override { return m_loader; }
    bool loaded() const { return m_loaded; }
    bool hovered() const { return m_hovered; }

    // Forgets the remembered width and asks for a redraw (usable as an event handler).
    void forceInvaldation(platform::core::Event* event = nullptr);
    void forceInvaldation(platform::core::Event& event) { forceInvaldation(&event); }
    // Loads the thumbnail picture once in the renderer's life.
    void loadImage(const std::string& url);
    // Loads the waveform picture of a sound item; nothing in the base.
    virtual void loadWaveForm(const std::string& url) {}
    // The drag image of the tile in its unselected look.
    std::shared_ptr<gui::controls::UIBitmap> createProxy();

    // The style values, as read at child creation.
    uint32_t backgroundColor() const { return m_backgroundColor; }
    uint32_t borderWidth() const { return m_borderWidth; }
    uint32_t thumbnailWidth() const { return m_thumbnailWidth; }
    uint32_t thumbnailHeight() const { return m_thumbnailHeight; }
    uint32_t titleHeight() const { return m_titleHeight; }
    const platform::text::TextFormat& textFormat() const { return m_textFormat; }

protected:
    virtual std::shared_ptr<gui::controls::UIBitmap> createDragImage();
    virtual void loadComplete(platform::core::Event& event);
    virtual void loadFailed(platform::core::Event& event);
    virtual void drawBackground(double width, double height) {}
    virtual void layoutContents(double width, double height) {}
    virtual void mouseOverHandler(platform::display::PointerEvent& event);
    virtual void mouseOutHandler(platform::display::PointerEvent& event);
    virtual bool isMobile() const { return false; }

    void createChildren() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    // Reads the thirteen styles and builds the title format.
    void initStyles();

    platform::core::Variant m_data;
    double m_rememberedWidth = 0;
    double m_rememberedHeight = 0;
    std::shared_ptr<platform::display::Shape> m_backgroundFrame;
    std::shared_ptr<platform::display::Shape> m_borderFrame;
    uint32_t m_backgroundColor = 0x555555;
    uint32_t m_selectionColor = 0x888888;
    uint32_t m_rollOverColor = 0x666666;
    uint32_t m_borderColor = 0x0000FF;
    uint32_t m_borderSelectionColor = 0xFF0000;
    uint32_t m_borderRollOverColor = 0x00FF00;
    uint32_t m_borderAlpha = 1;
    uint32_t m_borderWidth = 1;
    uint32_t m_textColor = 0xFFFFFF;
    uint32_t m_textSize = 10;
    uint32_t m_thumbnailWidth = 72;
    uint32_t m_thumbnailHeight = 54;
    uint32_t m_titleHeight = 20;
    std::shared_ptr<platform::net::PictureLoader> m_loader;
    platform::text::TextFormat m_textFormat;
    bool m_loaded = false;
    bool m_selected = false;
    bool m_hovered = false;

private:
    void installHoverListeners();
    void stopListening();
    void onLoadFailed(platform::core::Event& event) { loadFailed(event); }
    void onLoadComplete(platform::core::Event& event) { loadComplete(event); }
    void onRollOver(platform::display::PointerEvent& event) { mouseOverHandler(event); }
    void onRollOut(platform::display::PointerEvent& event) { mouseOutHandler(event); }

    bool m_hoverListenersInstalled = false;
    bool m_stylesRead = false;
    bool m_showsCaret = false;
    bool m_dragging = false;
    int m_listIndex = -1;
    std::string m_label;
};

using AbstractItemRendererPtr = std::shared_ptr<AbstractItemRenderer>;

}  // namespace gui::controls::itemRenderers
