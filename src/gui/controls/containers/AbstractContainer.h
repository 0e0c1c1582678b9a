#pragma once

#include "foundation/utils/ArrayList.h"
#include "gui/controls/layout/LayoutAnimator.h"
#include "platform/codecs/Bytes.h"
#include "platform/core/Variant.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/UIComponent.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
}

namespace gui::controls::containers {

// The base of the animated item containers: one renderer per item of the data provider, kept in the
// order of the data and laid out by the layout tween in rows that fill the width. Raises
// "animationEnd" each time the tween engine stops, once per layout invalidation since the last stop.
class AbstractContainer : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("gui.controls.containers::AbstractContainer", platform::ui::UIComponent)
public:
    static constexpr double DEFAULT_PADDING_WIDTH = 40;
    static constexpr double DEFAULT_HGAP = 4;
    static constexpr double DEFAULT_VGAP = 4;
    static constexpr uint32_t NO_ROW_LIMIT = std::numeric_limits<uint32_t>::max();

    using DataProvider = foundation::utils::ArrayList<platform::core::Variant>;
    using DataProviderPtr = std::shared_ptr<DataProvider>;
    using BitmapDataPtr = std::shared_ptr<platform::display::BitmapData>;

    AbstractContainer();
    ~AbstractContainer() override;

    const DataProviderPtr& dataProvider() const { return m_dataProvider; }
    // Another list is stored and committed later; the same list does nothing.
    void setDataProvider(DataProviderPtr value);
    const platform::ui::ClassFactoryPtr& itemRenderer() const { return m_itemRenderer; }
    // Removes every renderer at once; new ones are made at the next commit.
    void setItemRenderer(platform::ui::ClassFactoryPtr value);
    bool allowMultipleSelection() const { return m_allowMultipleSelection; }
    void setAllowMultipleSelection(bool value) { m_allowMultipleSelection = value; }
    double horizontalGap() const { return m_horizontalGap; }
    void setHorizontalGap(double value) { m_horizontalGap = value; }
    double verticalGap() const { return m_verticalGap; }
    void setVerticalGap(double value) { m_verticalGap = value; }
    // Runs the layout and registers the targets without starting the engine.
    void invalidateLayout();
    int selectedRendererIndex() const;
    // Sets the data's selection flags (the index asked for on, the others off) and redraws every
    // renderer; an index outside the renderers keeps the old one.
    virtual void setSelectedRendererIndex(int index);
    void setApplicationState(const std::string& value) { m_applicationState = value; }
    const std::string& applicationState() const { return m_applicationState; }
    // The renderer at the index, or null. A subclass may leave an item's renderer unmade until it is asked for:
    // it is made here then; a made one is brought up to date first (rendererAskedFor).
    platform::ui::UIComponentPtr rendererForItem(int index) const;
    // The renderer at the index as it stands: null while it is unmade.
    platform::ui::UIComponentPtr madeRendererAt(int index) const;
    // Hook for showing an item's picture; nothing in the base.
    virtual void updateThumb(int index, const BitmapDataPtr& picture = nullptr,
        const platform::codecs::Bytes& bytes = {}, const std::string& waveformURL = "");
    // NO_ROW_LIMIT while no limit has been set.
    uint32_t maxRowLength() const;
    void setMaxRowLength(uint32_t value);
    void removeRendererAt(int index);
    int numRenderers() const { return static_cast<int>(indexToRenderer.size()); }

    // Public: subclasses and owners reach the tween through it.
    std::unique_ptr<gui::controls::layout::LayoutAnimator> animator;

protected:
    // Makes the renderer of an item whose slot was left empty; none in the base, which makes every renderer.
    virtual platform::ui::UIComponentPtr makeRenderer(int index) { return nullptr; }
    // A made renderer is handed out by rendererForItem: a subclass that leaves some unplaced places it here.
    virtual void rendererAskedFor(int index) {}
    virtual void createItemRenderers();
    virtual void itemAdded(const platform::core::Variant& item, int index, bool invalidate = true);
    virtual void itemRemoved(const platform::core::Variant& item, int index, bool invalidate = true);
    virtual void setUpItemRenderer(
        const platform::ui::UIComponentPtr& renderer, int index, const platform::core::Variant& item);
    virtual void generateLayout();
    // The animator's target of a renderer, starting where the renderer is now and ending at its own
    // size; null when the animator gives none.
    layout::LayoutTarget* targetFromCurrentPlace(const platform::ui::UIComponentPtr& renderer);
    virtual void layoutContents(double width, double height);
    virtual void drawBackground(double width, double height);
    virtual void drawBorder(double width, double height) {}
    virtual void getStyles();
    double getRendererWidth();
    double getRendererHeight();
    // Forgets the last width, so that background and border are drawn again.
    void invalidateDisplay();
    int numElements() const;
    // Removes every renderer, from the last down.
    void removeAllRenderers();

    void createChildren() override;
    void measure() override;
    void commitProperties() override;
    void styleChanged(const std::string& styleProp) override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    bool m_dataProviderChanged = false;
    double _selectedRendererIndex = std::numeric_limits<double>::quiet_NaN();
    std::string m_applicationState;
    bool m_itemRendererChanged = false;
    uint32_t m_rowLength = 3;
    double _maxRowLength = std::numeric_limits<double>::max();
    double _paddingWidth = DEFAULT_PADDING_WIDTH;
    double m_horizontalGap = 0;
    double m_verticalGap = 0;
    std::vector<platform::ui::UIComponentPtr> indexToRenderer;

private:
    void animationEnded();

    double m_rendererWidth = std::numeric_limits<double>::quiet_NaN();
    double m_rendererHeight = std::numeric_limits<double>::quiet_NaN();
    double m_lastWidth = 0;
    double m_lastHeight = 0;
    platform::ui::ClassFactoryPtr m_itemRenderer;
    bool m_allowMultipleSelection = false;
    DataProviderPtr m_dataProvider = std::make_shared<DataProvider>();
    // The finish callback outlives the container inside the engine; it checks this first.
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

using AbstractContainerPtr = std::shared_ptr<AbstractContainer>;

}  // namespace gui::controls::containers
