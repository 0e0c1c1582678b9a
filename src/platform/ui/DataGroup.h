#pragma once

#include "platform/core/ObservableList.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Group.h"
#include "platform/ui/IItemRendererOwner.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

// A group that shows each item of its data provider through an item renderer, one renderer per item
// and in the items' order; its elements are those renderers and nothing else. A renderer comes from
// the renderer function when it gives a factory for the item, else from itemRenderer, else it is an
// ItemRenderer. Renderers follow the provider's changes: additions, removals, replacements and moves
// touch only the renderers concerned; after a reset or a refresh the renderers of items still shown
// are kept. A new provider or renderer factory rebuilds every renderer at the next property commit
// and scrolls back to the start. The layout is vertical (no gap, rows as wide as the group) unless
// set otherwise.
class DataGroup : public Group, public IItemRendererOwner {
    PLATFORM_CLASS_NAME("platform.ui::DataGroup", Group)
public:
    using RendererFunction = std::function<std::shared_ptr<ClassFactory>(const core::Variant& item)>;

    DataGroup();
    ~DataGroup() override;

    const std::shared_ptr<core::ObservableList>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::shared_ptr<core::ObservableList> provider);

    const std::shared_ptr<ClassFactory>& itemRenderer() const { return m_itemRenderer; }
    void setItemRenderer(std::shared_ptr<ClassFactory> factory);
    const RendererFunction& itemRendererFunction() const { return m_rendererFunction; }
    void setItemRendererFunction(RendererFunction function);

    // Who sets up the renderers; null: the group itself (renderers owned by the group, labelled by
    // the item's text form).
    IItemRendererOwner* rendererUpdateDelegate() const { return m_delegate; }
    void setRendererUpdateDelegate(IItemRendererOwner* delegate) { m_delegate = delegate; }

    // The renderer of the item at `index`; null outside the items or while a rebuild is pending.
    std::shared_ptr<UIComponent> rendererAt(int index) const;
    int numRenderers() const { return static_cast<int>(m_renderers.size()); }
    // The index of the renderer that is or holds `object`, or -1.
    int rendererIndexOf(const display::DisplayObject* object) const;
    // Whether renderers wait for a rebuild at the next commit.
    bool rebuildPending() const { return m_rebuildPending; }

    // The text form of the item; "" for null and undefined.
    std::string itemToLabel(const core::Variant& item) const override;
    // Owner, index, label and data (the last three for data and item renderers).
    void updateRenderer(UIComponent& renderer, int itemIndex, const core::Variant& data) override;

    // Labels every renderer again through the renderers' owner.
    void relabelRenderers();
    // The text of an item: the label function's, else the item's `labelField`, else its text form; ""
    // for null and undefined.
    static std::string labelOf(const core::Variant& item, const std::string& labelField,
        const std::function<std::string(const core::Variant&)>& labelFunction);
    // Gives a renderer its owner, and an item or data renderer its index, label and data.
    static void setUpRenderer(UIComponent& renderer, display::DisplayObjectContainer* owner, int itemIndex,
        const std::string& label, const core::Variant& data);

protected:
    void commitProperties() override;

private:
    void onCollectionChange(core::Event& event);
    void rebuild(bool keepUnchanged);
    std::shared_ptr<UIComponent> createRenderer(const core::Variant& item) const;
    void addRendererAt(const core::Variant& item, int index);
    void removeRendererAt(int index);
    void setUp(int index);
    void reindexFrom(int index);
    IItemRendererOwner& owner() { return m_delegate ? *m_delegate : *this; }

    std::shared_ptr<core::ObservableList> m_dataProvider;
    std::shared_ptr<ClassFactory> m_itemRenderer;
    RendererFunction m_rendererFunction;
    IItemRendererOwner* m_delegate = nullptr;
    std::vector<std::shared_ptr<UIComponent>> m_renderers;
    std::vector<core::Variant> m_items;  // the item each renderer shows
    bool m_rebuildPending = false;
    bool m_scrollResetPending = false;
};

using DataGroupPtr = std::shared_ptr<DataGroup>;

}  // namespace platform::ui
