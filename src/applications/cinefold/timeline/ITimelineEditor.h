#pragma once

#include <memory>

namespace kernel::transitions {
class ITransitionManager;
}

namespace applications::cinefold::timeline {

// The resource viewer of the timeline editor: its preview draws transitions through this manager.
class ITimelineResourceViewer {
public:
    virtual ~ITimelineResourceViewer() = default;

    virtual std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const = 0;
};

// The timeline editor as commands see it.
class ITimelineEditor {
public:
    virtual ~ITimelineEditor() = default;

    virtual std::shared_ptr<ITimelineResourceViewer> resourceViewer() const = 0;
};

}  // namespace applications::cinefold::timeline
