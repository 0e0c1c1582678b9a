#pragma once

#include "applications/cinefold/controls/timeline/ITimelineContainer.h"

namespace platform::ui {
class DragEvent;
}

namespace applications::cinefold::timeline {

// A track that can take over a drop that another track refused.
class ISimpleTimelineContainer : public ITimelineContainer {
public:
    virtual void acceptDrop(platform::ui::DragEvent& event) = 0;
    virtual void acceptDropOver(platform::ui::DragEvent& event) = 0;
    virtual bool usePreciseDrop() const = 0;
    virtual void setUsePreciseDrop(bool value) = 0;
};

}  // namespace applications::cinefold::timeline
