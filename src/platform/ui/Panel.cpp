#include "platform/ui/Panel.h"

#include "platform/ui/Label.h"
#include "platform/ui/PanelSkin.h"

namespace platform::ui {

Panel::Panel() = default;

Panel::~Panel() = default;

const std::shared_ptr<ClassFactory>& Panel::defaultSkinClass()
{
    static const auto factory =
        std::make_shared<ClassFactory>("platform.ui.PanelSkin", [] { return std::make_shared<PanelSkin>(); });
    return factory;
}

void Panel::setTitle(const std::string& value)
{
    if (value == m_title)
        return;
    m_title = value;
    if (m_titleDisplay)
        m_titleDisplay->setText(value);
    invalidateSize();
    invalidateDisplayList();
}

void Panel::setControlBarContent(std::vector<std::shared_ptr<UIComponent>> content)
{
    if (m_controlBarGroup)
        for (const auto& element : m_controlBarContent)
            if (m_controlBarGroup->getElementIndex(element.get()) >= 0)
                m_controlBarGroup->removeElement(element);
    m_controlBarContent = std::move(content);
    fillControlBar();
    invalidateSize();
    invalidateDisplayList();
}

void Panel::fillControlBar()
{
    if (!m_controlBarGroup)
        return;
    for (const auto& element : m_controlBarContent)
        if (element)
            m_controlBarGroup->addElement(element);
}

std::vector<SkinPartInfo> Panel::skinParts() const
{
    auto parts = SkinnableContainer::skinParts();
    parts.push_back({TITLE_DISPLAY, false});
    parts.push_back({CONTROL_BAR_GROUP, false});
    return parts;
}

void Panel::partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    SkinnableContainer::partAdded(partName, instance);
    if (partName == TITLE_DISPLAY) {
        m_titleDisplay = std::dynamic_pointer_cast<Label>(instance);
        if (m_titleDisplay)
            m_titleDisplay->setText(m_title);
    } else if (partName == CONTROL_BAR_GROUP) {
        m_controlBarGroup = std::dynamic_pointer_cast<Group>(instance);
        fillControlBar();
    }
}

void Panel::partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    SkinnableContainer::partRemoved(partName, instance);
    if (partName == TITLE_DISPLAY && instance == m_titleDisplay) {
        m_titleDisplay.reset();
    } else if (partName == CONTROL_BAR_GROUP && instance == m_controlBarGroup) {
        auto group = std::move(m_controlBarGroup);
        m_controlBarGroup.reset();
        for (const auto& element : m_controlBarContent)
            if (element && group->getElementIndex(element.get()) >= 0)
                group->removeElement(element);
    }
}

}  // namespace platform::ui
