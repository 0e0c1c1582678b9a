#include "platform/ui/DataGroup.h"

#include "platform/core/CollectionEvent.h"
#include "platform/core/Error.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/IItemRenderer.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/VerticalLayout.h"

#include <algorithm>

namespace platform::ui {

using core::CollectionEvent;
using core::Variant;

DataGroup::DataGroup()
{
    auto layout = std::make_shared<VerticalLayout>();
    layout->setGap(0);
    layout->setHorizontalAlign(HorizontalAlign::JUSTIFY);
    setLayout(layout);
}

DataGroup::~DataGroup()
{
    if (m_dataProvider)
        m_dataProvider->removeEventListener(CollectionEvent::COLLECTION_CHANGE, this, &DataGroup::onCollectionChange);
    for (const auto& renderer : m_renderers)
        if (renderer->owner() == this)
            renderer->setOwner(nullptr);
}

void DataGroup::setDataProvider(std::shared_ptr<core::ObservableList> provider)
{
    if (provider == m_dataProvider)
        return;
    if (m_dataProvider)
        m_dataProvider->removeEventListener(CollectionEvent::COLLECTION_CHANGE, this, &DataGroup::onCollectionChange);
    m_dataProvider = std::move(provider);
    if (m_dataProvider)
        m_dataProvider->addEventListener(CollectionEvent::COLLECTION_CHANGE, this, &DataGroup::onCollectionChange);
    m_rebuildPending = true;
    m_scrollResetPending = true;
    invalidateProperties();
}

void DataGroup::setItemRenderer(std::shared_ptr<ClassFactory> factory)
{
    if (factory == m_itemRenderer)
        return;
    m_itemRenderer = std::move(factory);
    m_rebuildPending = true;
    invalidateProperties();
}

void DataGroup::setItemRendererFunction(RendererFunction function)
{
    m_rendererFunction = std::move(function);
    m_rebuildPending = true;
    invalidateProperties();
}

std::shared_ptr<UIComponent> DataGroup::rendererAt(int index) const
{
    if (m_rebuildPending || index < 0 || index >= numRenderers())
        return nullptr;
    return m_renderers[static_cast<std::size_t>(index)];
}

int DataGroup::rendererIndexOf(const display::DisplayObject* object) const
{
    if (m_rebuildPending)
        return -1;
    while (object && object->parent() != this)
        object = object->parent();
    if (!object)
        return -1;
    for (std::size_t i = 0; i < m_renderers.size(); ++i)
        if (m_renderers[i].get() == object)
            return static_cast<int>(i);
    return -1;
}

std::string DataGroup::itemToLabel(const Variant& item) const
{
    if (item.isNullOrUndefined())
        return {};
    return item.isString() ? item.asString() : item.toString();
}

void DataGroup::updateRenderer(UIComponent& renderer, int itemIndex, const Variant& data)
{
    setUpRenderer(renderer, this, itemIndex, itemToLabel(data), data);
}

void DataGroup::setUpRenderer(UIComponent& renderer, display::DisplayObjectContainer* owner, int itemIndex,
    const std::string& label, const Variant& data)
{
    renderer.setOwner(owner);
    if (auto* item = dynamic_cast<IItemRenderer*>(&renderer)) {
        item->setItemIndex(itemIndex);
        item->setLabel(label);
    }
    if (auto* dataRenderer = dynamic_cast<IDataRenderer*>(&renderer))
        dataRenderer->setData(data);
}

void DataGroup::relabelRenderers()
{
    for (const auto& renderer : m_renderers)
        if (auto* item = dynamic_cast<IItemRenderer*>(renderer.get()))
            item->setLabel(owner().itemToLabel(item->data()));
}

std::string DataGroup::labelOf(const Variant& item, const std::string& labelField,
    const std::function<std::string(const Variant&)>& labelFunction)
{
    if (labelFunction)
        return labelFunction(item);
    if (item.isNullOrUndefined())
        return {};
    if (item.isObject() && !labelField.empty() && item.has(labelField)) {
        const Variant label = item.get(labelField);
        if (label.isNullOrUndefined())
            return {};
        return label.isString() ? label.asString() : label.toString();
    }
    return item.isString() ? item.asString() : item.toString();
}

void DataGroup::commitProperties()
{
    Group::commitProperties();
    if (m_rebuildPending)
        rebuild(false);
    if (m_scrollResetPending) {
        m_scrollResetPending = false;
        setHorizontalScrollPosition(0);
        setVerticalScrollPosition(0);
    }
}

std::shared_ptr<UIComponent> DataGroup::createRenderer(const Variant& item) const
{
    std::shared_ptr<ClassFactory> factory = m_rendererFunction ? m_rendererFunction(item) : nullptr;
    if (!factory)
        factory = m_itemRenderer;
    if (!factory)
        return std::make_shared<ItemRenderer>();
    auto renderer = factory->newInstanceAs<UIComponent>();
    if (!renderer)
        throw Error("the item renderer of " + factory->name() + " is not a UI component");
    return renderer;
}

void DataGroup::addRendererAt(const Variant& item, int index)
{
    auto renderer = createRenderer(item);
    m_renderers.insert(m_renderers.begin() + index, renderer);
    m_items.insert(m_items.begin() + index, item);
    addElementAt(renderer, index);
}

void DataGroup::removeRendererAt(int index)
{
    auto renderer = m_renderers[static_cast<std::size_t>(index)];
    m_renderers.erase(m_renderers.begin() + index);
    m_items.erase(m_items.begin() + index);
    if (getElementIndex(renderer.get()) >= 0)
        removeElement(renderer);
    renderer->setOwner(nullptr);
}

void DataGroup::setUp(int index)
{
    const auto i = static_cast<std::size_t>(index);
    owner().updateRenderer(*m_renderers[i], index, m_items[i]);
}

void DataGroup::reindexFrom(int index)
{
    for (int i = std::max(0, index); i < numRenderers(); ++i)
        if (auto* item = dynamic_cast<IItemRenderer*>(m_renderers[static_cast<std::size_t>(i)].get()))
            item->setItemIndex(i);
}

void DataGroup::rebuild(bool keepUnchanged)
{
    m_rebuildPending = false;
    const std::vector<Variant> items = m_dataProvider ? m_dataProvider->toArray() : std::vector<Variant>{};
    std::vector<std::shared_ptr<UIComponent>> kept(items.size());
    if (keepUnchanged) {
        std::vector<bool> used(m_renderers.size(), false);
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t j = 0; j < m_renderers.size(); ++j)
                if (!used[j] && Variant::strictEquals(m_items[j], items[i])) {
                    used[j] = true;
                    kept[i] = m_renderers[j];
                    break;
                }
        for (int j = numRenderers() - 1; j >= 0; --j)
            if (!used[static_cast<std::size_t>(j)])
                removeRendererAt(j);
    } else {
        while (!m_renderers.empty())
            removeRendererAt(numRenderers() - 1);
    }
    // Kept renderers move into their new places; new ones are made where none is kept.
    std::vector<std::shared_ptr<UIComponent>> renderers(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        if (kept[i]) {
            setElementIndex(kept[i], index);
            renderers[i] = kept[i];
        } else {
            renderers[i] = createRenderer(items[i]);
            addElementAt(renderers[i], index);
        }
    }
    m_renderers = std::move(renderers);
    m_items = items;
    for (int i = 0; i < numRenderers(); ++i)
        setUp(i);
}

void DataGroup::onCollectionChange(core::Event& event)
{
    if (m_rebuildPending)
        return;
    auto& change = static_cast<CollectionEvent&>(event);
    const std::string& kind = change.kind();
    const int location = change.location();
    const int count = static_cast<int>(change.items().size());
    if (kind == CollectionEvent::ADD && location >= 0 && location <= numRenderers()) {
        for (int j = 0; j < count; ++j)
            addRendererAt(change.items()[static_cast<std::size_t>(j)], location + j);
        for (int j = 0; j < count; ++j)
            setUp(location + j);
        reindexFrom(location + count);
    } else if (kind == CollectionEvent::REMOVE && location >= 0 && location + count <= numRenderers()) {
        for (int j = 0; j < count; ++j)
            removeRendererAt(location);
        reindexFrom(location);
    } else if (kind == CollectionEvent::REPLACE && location >= 0 && location + count <= numRenderers()) {
        for (int j = 0; j < count; ++j) {
            const Variant& entry = change.items()[static_cast<std::size_t>(j)];
            auto property = entry.asNative<core::PropertyChangeEvent>();
            const Variant item = property ? property->newValue() : entry;
            removeRendererAt(location + j);
            addRendererAt(item, location + j);
            setUp(location + j);
        }
    } else if (kind == CollectionEvent::MOVE && location >= 0 && location < numRenderers()
        && change.oldLocation() >= 0 && change.oldLocation() < numRenderers()) {
        const int from = change.oldLocation();
        auto renderer = m_renderers[static_cast<std::size_t>(from)];
        const Variant item = m_items[static_cast<std::size_t>(from)];
        m_renderers.erase(m_renderers.begin() + from);
        m_items.erase(m_items.begin() + from);
        m_renderers.insert(m_renderers.begin() + location, renderer);
        m_items.insert(m_items.begin() + location, item);
        setElementIndex(renderer, location);
        reindexFrom(std::min(from, location));
    } else if (kind == CollectionEvent::UPDATE) {
        if (location >= 0 && location < numRenderers())
            setUp(location);
    } else {
        // A reset, a refresh, or a change that does not fit the renderers held.
        rebuild(true);
    }
}

}  // namespace platform::ui
