#pragma once

#include "platform/ui/Skin.h"

#include <memory>

namespace platform::ui {

// The default look of a skinnable container: a content group ("contentGroup") over the whole skin.
class SkinnableContainerSkin : public Skin {
    PLATFORM_CLASS_NAME("platform.ui::SkinnableContainerSkin", Skin)
public:
    SkinnableContainerSkin();
    ~SkinnableContainerSkin() override;

    const std::shared_ptr<Group>& contentGroup() const { return m_contentGroup; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<Group> m_contentGroup;
};

}  // namespace platform::ui
