#pragma once

#include "platform/ui/Skin.h"

#include <memory>

namespace platform::ui {

class DataGroup;

// The default look of a skinnable data container: a data group ("dataGroup") over the whole skin.
class SkinnableDataContainerSkin : public Skin {
    PLATFORM_CLASS_NAME("platform.ui::SkinnableDataContainerSkin", Skin)
public:
    SkinnableDataContainerSkin();
    ~SkinnableDataContainerSkin() override;

    const std::shared_ptr<DataGroup>& dataGroup() const { return m_dataGroup; }

protected:
    void createChildren() override;
    // The data group's layout; null (the base) keeps the data group's own, vertical with no gap.
    virtual std::shared_ptr<LayoutBase> createLayout();

private:
    std::shared_ptr<DataGroup> m_dataGroup;
};

}  // namespace platform::ui
