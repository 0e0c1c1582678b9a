#include "platform/ui/SkinnableDataContainerSkin.h"

#include "platform/ui/DataGroup.h"

namespace platform::ui {

SkinnableDataContainerSkin::SkinnableDataContainerSkin() = default;

SkinnableDataContainerSkin::~SkinnableDataContainerSkin() = default;

std::shared_ptr<LayoutBase> SkinnableDataContainerSkin::createLayout()
{
    return nullptr;
}

void SkinnableDataContainerSkin::createChildren()
{
    Skin::createChildren();
    m_dataGroup = std::make_shared<DataGroup>();
    m_dataGroup->setPercentWidth(100);
    m_dataGroup->setPercentHeight(100);
    if (auto layout = createLayout())
        m_dataGroup->setLayout(std::move(layout));
    addElement(m_dataGroup);
    setPart("dataGroup", m_dataGroup);
}

}  // namespace platform::ui
