#include "platform/ui/SkinnableComponent.h"

#include "platform/core/Error.h"
#include "platform/ui/SkinState.h"

namespace platform::ui {

std::shared_ptr<display::DisplayObject> SkinnableComponent::skinPart(const std::string& name) const
{
    auto it = m_parts.find(name);
    return it == m_parts.end() ? nullptr : it->second;
}

void SkinnableComponent::invalidateSkinState()
{
    m_skinStateInvalid = true;
    invalidateProperties();
}

void SkinnableComponent::setEnabled(bool value)
{
    const bool changed = enabled() != value;
    UIComponent::setEnabled(value);
    if (changed)
        invalidateSkinState();
}

std::string SkinnableComponent::getCurrentSkinState() const
{
    return enabled() ? SkinState::NORMAL : SkinState::DISABLED;
}

void SkinnableComponent::createChildren()
{
    UIComponent::createChildren();
    attachSkin();
}

void SkinnableComponent::attachSkin()
{
    auto factory = getStyle(SKIN_CLASS).classFactory();
    m_skinFactory = factory;
    if (!factory)
        return;
    auto made = factory->newInstance();
    auto skin = std::dynamic_pointer_cast<Skin>(made);
    if (!skin)
        throw Error("the skin class " + factory->name() + " does not make a skin");
    m_skin = skin;
    skin->setHostComponent(this);
    skin->setOwner(this);
    addChildAt(skin, 0);
    skin->initialize();
    for (const auto& part : skinParts()) {
        auto instance = skin->findPart(part.name);
        if (!instance) {
            if (part.required) {
                detachSkin();
                throw Error("Required skin part " + part.name + " cannot be found.");
            }
            continue;
        }
        m_parts[part.name] = instance;
        partAdded(part.name, instance);
    }
    invalidateSkinState();
    invalidateSize();
    invalidateDisplayList();
}

void SkinnableComponent::detachSkin()
{
    if (!m_skin)
        return;
    auto parts = std::move(m_parts);
    m_parts.clear();
    for (const auto& [name, instance] : parts)
        partRemoved(name, instance);
    auto skin = std::move(m_skin);
    m_skin.reset();
    skin->setHostComponent(nullptr);
    if (skin->parent() == this)
        removeChild(skin);
}

void SkinnableComponent::commitProperties()
{
    UIComponent::commitProperties();
    if (m_skinChanged) {
        m_skinChanged = false;
        if (getStyle(SKIN_CLASS).classFactory() != m_skinFactory) {
            detachSkin();
            attachSkin();
        }
    }
    if (m_skinStateInvalid) {
        m_skinStateInvalid = false;
        if (m_skin && !m_skin->states().empty())
            m_skin->setCurrentState(getCurrentSkinState());
    }
}

void SkinnableComponent::measure()
{
    if (!m_skin) {
        UIComponent::measure();
        return;
    }
    setMeasuredWidth(m_skin->getExplicitOrMeasuredWidth());
    setMeasuredHeight(m_skin->getExplicitOrMeasuredHeight());
    setMeasuredMinWidth(m_skin->minBoundsWidth());
    setMeasuredMinHeight(m_skin->minBoundsHeight());
}

void SkinnableComponent::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    if (m_skin) {
        m_skin->setActualSize(unscaledWidth, unscaledHeight);
        m_skin->move(0, 0);
    }
}

void SkinnableComponent::styleChanged(const std::string& styleProp)
{
    UIComponent::styleChanged(styleProp);
    if (styleProp.empty() || styleProp == SKIN_CLASS) {
        m_skinChanged = true;
        invalidateProperties();
    }
}

}  // namespace platform::ui
