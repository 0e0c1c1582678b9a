#include "platform/ui/ButtonBarSkin.h"

#include "platform/ui/ButtonBarHorizontalLayout.h"

namespace platform::ui {

ButtonBarSkin::ButtonBarSkin() = default;

ButtonBarSkin::~ButtonBarSkin() = default;

void ButtonBarSkin::createChildren()
{
    Skin::createChildren();
    m_dataGroup = std::make_shared<Group>();
    m_dataGroup->setLayout(std::make_shared<ButtonBarHorizontalLayout>());
    m_dataGroup->setPercentWidth(100);
    m_dataGroup->setPercentHeight(100);
    addElement(m_dataGroup);
    setPart("dataGroup", m_dataGroup);
}

}  // namespace platform::ui
