#pragma once

#include "projects/cinefoldMobile/models/ShareToken.h"

#include <functional>
#include <memory>

namespace projects::cinefoldMobile::managers {

// Saves a share as a one-clip movie project: sets the token's savedEditId (none when nothing was saved)
// and fires "complete" on the token.
class ISaveManager {
public:
    virtual ~ISaveManager() = default;
    virtual void saveShare(const models::ShareTokenPtr& token) = 0;
};

// Where the share chain gets its save manager; the application root fills it at start.
class SaveManagers {
public:
    using Factory = std::function<std::shared_ptr<ISaveManager>()>;
    static Factory& factory()
    {
        static Factory made;
        return made;
    }
};

}  // namespace projects::cinefoldMobile::managers
