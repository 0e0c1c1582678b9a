#pragma once

namespace applications::cinefold::controllers {

// The controls bar as the timeline controller sees it: it enables and disables its buttons when told.
class ITimelineControllerViewer {
public:
    virtual ~ITimelineControllerViewer() = default;

    virtual void enableButtons(bool value) = 0;
    virtual void enablePlaybackButtons(bool value) = 0;
};

}  // namespace applications::cinefold::controllers
