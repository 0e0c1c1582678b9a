#pragma once

#include "platform/ui/IItemRenderer.h"
#include "platform/ui/UIComponent.h"

#include <memory>
#include <string>

namespace platform::ui {

class Label;

// The toolkit's list row: shows its label in a Label, padded, centred vertically, over a background
// that marks the selected and the pressed row. Subclasses draw their own background, place their own
// parts and read their data by overriding the hooks below.
class ItemRenderer : public UIComponent, public IItemRenderer {
    PLATFORM_CLASS_NAME("platform.ui::ItemRenderer", UIComponent)
public:
    // Renderer states.
    static inline const std::string NORMAL = "normal";
    static inline const std::string SELECTED = "selected";
    static inline const std::string DOWN = "down";
    static inline const std::string DOWN_AND_SELECTED = "downAndSelected";

    // Styles of the background, with their defaults.
    static inline const std::string SELECTION_COLOR_STYLE = "selectionColor";
    static inline const std::string DOWN_COLOR_STYLE = "downColor";
    static constexpr uint32_t DEFAULT_SELECTION_COLOR = 0xA8C6EE;
    static constexpr uint32_t DEFAULT_DOWN_COLOR = 0x7FA4D6;
    static constexpr double PADDING = 5;

    ItemRenderer();
    ~ItemRenderer() override;

    core::Variant data() const override { return m_data; }
    void setData(const core::Variant& value) override;
    int itemIndex() const override { return m_itemIndex; }
    void setItemIndex(int value) override;
    bool selected() const override { return m_selected; }
    void setSelected(bool value) override;
    bool showsCaret() const override { return m_showsCaret; }
    void setShowsCaret(bool value) override;
    bool dragging() const override { return m_dragging; }
    void setDragging(bool value) override;
    std::string label() const override { return m_label; }
    void setLabel(const std::string& value) override;

    // Whether the row is pressed; its list sets it while the pointer is held on it.
    bool down() const { return m_down; }
    virtual void setDown(bool value);
    // NORMAL, SELECTED, DOWN or DOWN_AND_SELECTED.
    const std::string& rendererState() const;

    // The text part; null before the children are created.
    const std::shared_ptr<Label>& labelDisplay() const { return m_labelDisplay; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    // Draws under the contents; the drawing surface was cleared and holds a transparent fill of the
    // whole row, so that the row takes taps everywhere. The base fills the selected or pressed row.
    virtual void drawBackground(double unscaledWidth, double unscaledHeight);
    // Sizes and places the parts.
    virtual void layoutContents(double unscaledWidth, double unscaledHeight);
    // After the selected or pressed state changed; the base redraws.
    virtual void rendererStateChanged();

private:
    core::Variant m_data;
    int m_itemIndex = -1;
    bool m_selected = false;
    bool m_showsCaret = false;
    bool m_dragging = false;
    bool m_down = false;
    std::string m_label;
    std::shared_ptr<Label> m_labelDisplay;
};

using ItemRendererPtr = std::shared_ptr<ItemRenderer>;

}  // namespace platform::ui
