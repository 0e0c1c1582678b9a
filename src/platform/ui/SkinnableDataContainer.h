#pragma once

#include "platform/core/ObservableList.h"
#include "platform/ui/DataGroup.h"
#include "platform/ui/IItemRendererOwner.h"
#include "platform/ui/SkinnableComponent.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::ui {

class LayoutBase;

// A skinnable component that shows the items of its data provider through item renderers in its
// skin's part "dataGroup" (optional). The provider, renderer factory, renderer function and layout
// may be set before the skin has its data group; they go there when it arrives, and on to the next
// skin's group when the skin is replaced. The container sets up the renderers: it owns them, labels
// them by labelFunction or the item's labelField, and gives them their index and data; a subclass
// adds its own set-up after the container's in updateRenderer. Without a "skinClass" style it takes
// SkinnableDataContainerSkin.
class SkinnableDataContainer : public SkinnableComponent, public IItemRendererOwner {
    PLATFORM_CLASS_NAME("platform.ui::SkinnableDataContainer", SkinnableComponent)
public:
    static inline const std::string DATA_GROUP = "dataGroup";
    using LabelFunction = std::function<std::string(const core::Variant& item)>;

    SkinnableDataContainer();
    ~SkinnableDataContainer() override;

    // The skin's data group, or null.
    const std::shared_ptr<DataGroup>& dataGroup() const { return m_dataGroup; }

    const std::shared_ptr<core::ObservableList>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::shared_ptr<core::ObservableList> provider);
    const std::shared_ptr<ClassFactory>& itemRenderer() const { return m_itemRenderer; }
    void setItemRenderer(std::shared_ptr<ClassFactory> factory);
    const DataGroup::RendererFunction& itemRendererFunction() const { return m_rendererFunction; }
    void setItemRendererFunction(DataGroup::RendererFunction function);
    // The layout set on the container, else the data group's own; null when there is neither.
    std::shared_ptr<LayoutBase> layout() const;
    void setLayout(std::shared_ptr<LayoutBase> layout);

    // "label" unless set.
    const std::string& labelField() const { return m_labelField; }
    void setLabelField(const std::string& value);
    const LabelFunction& labelFunction() const { return m_labelFunction; }
    void setLabelFunction(LabelFunction function);

    // labelFunction, else the item's labelField, else its text form; "" for null and undefined.
    std::string itemToLabel(const core::Variant& item) const override;
    // Owner (the container), index, label and data.
    void updateRenderer(UIComponent& renderer, int itemIndex, const core::Variant& data) override;

    // The factory of SkinnableDataContainerSkin.
    static const std::shared_ptr<ClassFactory>& defaultSkinClass();

protected:
    std::vector<SkinPartInfo> skinParts() const override;
    void partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    void partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    void createChildren() override;

private:
    void relabel();

    std::shared_ptr<DataGroup> m_dataGroup;
    std::shared_ptr<core::ObservableList> m_dataProvider;
    std::shared_ptr<ClassFactory> m_itemRenderer;
    DataGroup::RendererFunction m_rendererFunction;
    std::shared_ptr<LayoutBase> m_layout;
    std::shared_ptr<LayoutBase> m_skinLayout;  // the data group's own layout, while the container's serves
    std::string m_labelField = "label";
    LabelFunction m_labelFunction;
};

using SkinnableDataContainerPtr = std::shared_ptr<SkinnableDataContainer>;

}  // namespace platform::ui
