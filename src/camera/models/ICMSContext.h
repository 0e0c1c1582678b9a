#pragma once

#include "applications/cms/models/ICMSContextM.h"
#include "applications/cms/models/ISocialConnectionContext.h"
#include "camera/models/IContactsContext.h"
#include "camera/models/ISnapContext.h"
#include "projects/cinefoldMobile/models/ShareToken.h"

namespace camera::models {

// The application's full context type: the mobile workspace facet (current project included), the device
// contacts, the four social connections, the share snapshot and the share request under way.
class ICMSContext : public applications::cms::models::ICMSContextM,
                    public IContactsContext,
                    public applications::cms::models::ISocialConnectionContext,
                    public ISnapContext {
public:
    // Null while no share is under way.
    virtual const projects::cinefoldMobile::models::ShareTokenPtr& currentShare() const = 0;
    virtual void setCurrentShare(projects::cinefoldMobile::models::ShareTokenPtr value) = 0;
};

}  // namespace camera::models
