#pragma once

namespace applications::cms {

// The export poller as the session layer sees it.
class IExportManager {
public:
    virtual ~IExportManager() = default;
    // Asks once for the status of every export job of the signed-in user.
    virtual void startPolling() = 0;
    // While true the periodic status poll is skipped.
    virtual bool preventPollStatus() const = 0;
    virtual void setPreventPollStatus(bool value) = 0;
};

}  // namespace applications::cms
