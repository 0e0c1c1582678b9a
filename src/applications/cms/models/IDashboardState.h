#pragma once

namespace applications::cms::models {

// Pauses and resumes the sync of the dashboard record.
class IDashboardState {
public:
    virtual ~IDashboardState() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

}  // namespace applications::cms::models
