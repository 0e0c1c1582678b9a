#pragma once

#include <memory>

namespace applications::cinefold::controllers {

// The social connection manager as the application controller holds it.
class ISocialConnectionManager {
public:
    virtual ~ISocialConnectionManager() = default;

    // Reloads the state of the four social connections; with onlyNotUpdated, only those never loaded.
    virtual void refreshSocialConnections(bool onlyNotUpdated = false) = 0;
};

using ISocialConnectionManagerPtr = std::shared_ptr<ISocialConnectionManager>;

}  // namespace applications::cinefold::controllers
