#include "platform/ui/SkinnableContainerSkin.h"

namespace platform::ui {

SkinnableContainerSkin::SkinnableContainerSkin() = default;

SkinnableContainerSkin::~SkinnableContainerSkin() = default;

void SkinnableContainerSkin::createChildren()
{
    Skin::createChildren();
    m_contentGroup = std::make_shared<Group>();
    m_contentGroup->setPercentWidth(100);
    m_contentGroup->setPercentHeight(100);
    addElement(m_contentGroup);
    setPart("contentGroup", m_contentGroup);
}

}  // namespace platform::ui
