#include "platform/ui/SkinnableDataContainer.h"

#include "platform/core/Error.h"
#include "platform/ui/IItemRenderer.h"
#include "platform/ui/LayoutBase.h"
#include "platform/ui/SkinnableDataContainerSkin.h"

namespace platform::ui {

using core::Variant;

SkinnableDataContainer::SkinnableDataContainer() = default;

SkinnableDataContainer::~SkinnableDataContainer()
{
    if (!m_dataGroup)
        return;
    m_dataGroup->setRendererUpdateDelegate(nullptr);
    for (int i = 0; i < m_dataGroup->numElements(); ++i)
        if (auto renderer = m_dataGroup->getElementAt(i); renderer->owner() == this)
            renderer->setOwner(nullptr);
}

const std::shared_ptr<ClassFactory>& SkinnableDataContainer::defaultSkinClass()
{
    static const auto factory = std::make_shared<ClassFactory>(
        "platform.ui.SkinnableDataContainerSkin", [] { return std::make_shared<SkinnableDataContainerSkin>(); });
    return factory;
}

void SkinnableDataContainer::createChildren()
{
    if (getStyle(SKIN_CLASS).isUnset())
        setStyle(SKIN_CLASS, defaultSkinClass());
    SkinnableComponent::createChildren();
}

void SkinnableDataContainer::setDataProvider(std::shared_ptr<core::ObservableList> provider)
{
    m_dataProvider = std::move(provider);
    if (m_dataGroup)
        m_dataGroup->setDataProvider(m_dataProvider);
}

void SkinnableDataContainer::setItemRenderer(std::shared_ptr<ClassFactory> factory)
{
    m_itemRenderer = std::move(factory);
    if (m_dataGroup)
        m_dataGroup->setItemRenderer(m_itemRenderer);
}

void SkinnableDataContainer::setItemRendererFunction(DataGroup::RendererFunction function)
{
    m_rendererFunction = std::move(function);
    if (m_dataGroup)
        m_dataGroup->setItemRendererFunction(m_rendererFunction);
}

std::shared_ptr<LayoutBase> SkinnableDataContainer::layout() const
{
    if (m_layout)
        return m_layout;
    return m_dataGroup ? m_dataGroup->layout() : nullptr;
}

void SkinnableDataContainer::setLayout(std::shared_ptr<LayoutBase> layout)
{
    if (layout == m_layout)
        return;
    if (layout && layout->target() && layout->target() != m_dataGroup.get())
        throw Error("the layout already serves another group");
    m_layout = std::move(layout);
    if (!m_dataGroup)
        return;
    if (m_layout) {
        if (!m_skinLayout)
            m_skinLayout = m_dataGroup->layout();
        m_dataGroup->setLayout(m_layout);
    } else {
        m_dataGroup->setLayout(std::move(m_skinLayout));
        m_skinLayout.reset();
    }
}

void SkinnableDataContainer::setLabelField(const std::string& value)
{
    if (value == m_labelField)
        return;
    m_labelField = value;
    relabel();
}

void SkinnableDataContainer::setLabelFunction(LabelFunction function)
{
    m_labelFunction = std::move(function);
    relabel();
}

std::string SkinnableDataContainer::itemToLabel(const Variant& item) const
{
    return DataGroup::labelOf(item, m_labelField, m_labelFunction);
}

void SkinnableDataContainer::updateRenderer(UIComponent& renderer, int itemIndex, const Variant& data)
{
    DataGroup::setUpRenderer(renderer, this, itemIndex, itemToLabel(data), data);
}

void SkinnableDataContainer::relabel()
{
    if (m_dataGroup)
        m_dataGroup->relabelRenderers();
}

std::vector<SkinPartInfo> SkinnableDataContainer::skinParts() const
{
    return {{DATA_GROUP, false}};
}

void SkinnableDataContainer::partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName != DATA_GROUP)
        return;
    auto group = std::dynamic_pointer_cast<DataGroup>(instance);
    if (!group)
        return;
    m_dataGroup = group;
    group->setRendererUpdateDelegate(this);
    if (m_layout) {
        m_skinLayout = group->layout();
        group->setLayout(m_layout);
    }
    group->setItemRenderer(m_itemRenderer);
    group->setItemRendererFunction(m_rendererFunction);
    group->setDataProvider(m_dataProvider);
}

void SkinnableDataContainer::partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    SkinnableComponent::partRemoved(partName, instance);
    if (partName != DATA_GROUP || instance != m_dataGroup)
        return;
    auto group = std::move(m_dataGroup);
    m_dataGroup.reset();
    group->setDataProvider(nullptr);
    group->setRendererUpdateDelegate(nullptr);
    if (m_layout && group->layout() == m_layout) {
        group->setLayout(std::move(m_skinLayout));
        m_skinLayout.reset();
    }
}

}  // namespace platform::ui
