#pragma once

#include "platform/core/ObservableList.h"
#include "platform/ui/DataGroup.h"
#include "platform/ui/IItemRendererOwner.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/UIComponent.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::ui {

class LayoutBase;

// A scrolling list of items with one selected item at most. The items show through the renderers of
// a data group (vertical unless another layout is set) inside a scroller; the renderers are owned by
// the list, labelled by labelFunction or the item's labelField, and told whether they are selected.
//
// Selection: a tap on a row selects it before the tap reaches the row's own parts and dispatches
// "change" (IndexChangeEvent) with the old and the new index; a tap on the selected row changes
// nothing. Selection set by code, or moved by changes of the data provider, dispatches no "change";
// every change of the selected index, by the user or not, dispatches "valueCommitted". Additions and
// removals before the selected item keep it selected; removing it, a reset or a new provider clears
// the selection; a refresh keeps the item when it is still shown.
//
// Scrolling: dragging the list past DRAG_THRESHOLD scrolls it along each axis whose scroll policy is
// not "off" and whose content is larger than the list, within the content; that press selects
// nothing. With the leading-edge snapping mode the drag comes to rest at the nearest row's leading
// edge. Scroll positions set by code are taken as they are.
class List : public UIComponent, public IItemRendererOwner {
    PLATFORM_CLASS_NAME("platform.ui::List", UIComponent)
public:
    static constexpr int NO_SELECTION = -1;
    static constexpr double DRAG_THRESHOLD = 8;
    using LabelFunction = std::function<std::string(const core::Variant& item)>;

    List();
    ~List() override;

    const std::shared_ptr<DataGroup>& dataGroup() const { return m_dataGroup; }
    const std::shared_ptr<Scroller>& scroller() const { return m_scroller; }

    // The data group's layout.
    const std::shared_ptr<LayoutBase>& layout() const;
    void setLayout(std::shared_ptr<LayoutBase> layout);

    const std::shared_ptr<core::ObservableList>& dataProvider() const { return m_dataGroup->dataProvider(); }
    void setDataProvider(std::shared_ptr<core::ObservableList> provider);
    const std::shared_ptr<ClassFactory>& itemRenderer() const { return m_dataGroup->itemRenderer(); }
    void setItemRenderer(std::shared_ptr<ClassFactory> factory);
    const DataGroup::RendererFunction& itemRendererFunction() const { return m_dataGroup->itemRendererFunction(); }
    void setItemRendererFunction(DataGroup::RendererFunction function);

    // "label" unless set.
    const std::string& labelField() const { return m_labelField; }
    void setLabelField(const std::string& value);
    const LabelFunction& labelFunction() const { return m_labelFunction; }
    void setLabelFunction(LabelFunction function);

    int selectedIndex() const { return m_selectedIndex; }
    // An index outside the items clears the selection.
    void setSelectedIndex(int index);
    // Undefined without a selection.
    core::Variant selectedItem() const;
    // An item the provider does not hold clears the selection.
    void setSelectedItem(const core::Variant& item);

    double horizontalScrollPosition() const;
    double verticalScrollPosition() const;
    void setHorizontalScrollPosition(double value);
    void setVerticalScrollPosition(double value);
    // ScrollPolicy values of the scroller; "off" also stops dragging along that axis.
    const std::string& horizontalScrollPolicy() const { return m_scroller->horizontalScrollPolicy(); }
    const std::string& verticalScrollPolicy() const { return m_scroller->verticalScrollPolicy(); }
    void setHorizontalScrollPolicy(const std::string& policy);
    void setVerticalScrollPolicy(const std::string& policy);

    // ScrollSnappingMode values; another text throws platform::Error.
    const std::string& scrollSnappingMode() const { return m_snappingMode; }
    void setScrollSnappingMode(const std::string& mode);

    // The renderer of the item at `index`, or null.
    std::shared_ptr<UIComponent> rendererAt(int index) const { return m_dataGroup->rendererAt(index); }

    // labelFunction, else the item's labelField, else its text form; "" for null and undefined.
    std::string itemToLabel(const core::Variant& item) const override;
    // Owner (the list), index, label, selected state and data.
    void updateRenderer(UIComponent& renderer, int itemIndex, const core::Variant& data) override;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void onCollectionChange(core::Event& event);
    void onPointerDown(core::Event& event);
    void onStagePointerMove(core::Event& event);
    void onStagePointerUp(core::Event& event);
    void onClick(core::Event& event);
    void onLeftStage(core::Event& event);
    void commitSelection(int index);
    void pushSelection();
    void relabel();
    void setPressed(int index);
    void endPress();
    void snap();
    bool canDragHorizontally() const;
    bool canDragVertically() const;

    std::shared_ptr<DataGroup> m_dataGroup;
    std::shared_ptr<Scroller> m_scroller;
    std::shared_ptr<core::ObservableList> m_listenedProvider;
    std::string m_labelField = "label";
    LabelFunction m_labelFunction;
    int m_selectedIndex = NO_SELECTION;
    core::Variant m_selectedItem;
    std::string m_snappingMode;

    // The press in progress.
    std::weak_ptr<display::DisplayObject> m_pressStage;
    double m_pressX = 0;
    double m_pressY = 0;
    double m_pressScrollH = 0;
    double m_pressScrollV = 0;
    int m_pressedIndex = NO_SELECTION;
    bool m_dragging = false;
    bool m_draggedH = false;
    bool m_draggedV = false;
    bool m_suppressClick = false;
};

using ListPtr = std::shared_ptr<List>;

}  // namespace platform::ui
