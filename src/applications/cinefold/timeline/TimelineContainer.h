#pragma once

namespace applications::cinefold::timeline {

// The track of one layer in the timeline editor.
class TimelineContainer {
public:
    virtual ~TimelineContainer() = default;
};

}  // namespace applications::cinefold::timeline
