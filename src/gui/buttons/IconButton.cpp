#include "gui/buttons/IconButton.h"

#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/DisplayObjectContainer.h"

namespace gui::buttons {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

IconButton::IconButton()
{
    setUseHandCursor(true);
}

platform::ui::ClassFactoryPtr IconButton::icon() const
{
    return getStyle(ICON).classFactory();
}

void IconButton::setIcon(const platform::ui::ClassFactoryPtr& value)
{
    const auto old = icon();
    if (old == value)
        return;
    setStyle(ICON, platform::ui::StyleValue(value));
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(this, ICON,
        platform::core::Variant::native(old), platform::core::Variant::native(value)));
}

void IconButton::setEnabled(bool value)
{
    if (value == enabled())
        return;
    SkinnableComponent::setEnabled(value);
    setUseHandCursor(value);
}

std::vector<platform::ui::SkinPartInfo> IconButton::skinParts() const
{
    return {{ICON_DISPLAY, false}, {LABEL_DISPLAY, false}};
}

void IconButton::createChildren()
{
    // The styles are in place from here on.
    setMinWidth(MIN_WIDTH);
    SkinnableComponent::createChildren();
}

void IconButton::partAdded(const std::string& partName, const std::shared_ptr<DisplayObject>& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName == ICON_DISPLAY) {
        m_shownIcon.reset();
        showIcon();
    }
}

void IconButton::partRemoved(const std::string& partName, const std::shared_ptr<DisplayObject>& instance)
{
    if (partName == ICON_DISPLAY && m_iconInstance) {
        if (auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(instance);
            holder && m_iconInstance->parent() == holder.get())
            holder->removeChild(m_iconInstance.get());
        m_iconInstance.reset();
        m_shownIcon.reset();
    }
    SkinnableComponent::partRemoved(partName, instance);
}

void IconButton::styleChanged(const std::string& styleProp)
{
    SkinnableComponent::styleChanged(styleProp);
    if (styleProp.empty() || styleProp == ICON)
        showIcon();
}

void IconButton::showIcon()
{
    auto holder = skinPartAs<DisplayObjectContainer>(ICON_DISPLAY);
    const auto cls = icon();
    if (!holder || cls == m_shownIcon)
        return;
    if (m_iconInstance && m_iconInstance->parent() == holder.get())
        holder->removeChild(m_iconInstance.get());
    m_iconInstance.reset();
    m_shownIcon = cls;
    if (cls) {
        m_iconInstance = cls->newInstance();
        if (m_iconInstance)
            holder->addChild(m_iconInstance);
    }
}

}  // namespace gui::buttons
