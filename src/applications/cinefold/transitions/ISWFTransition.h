#pragma once

#include "kernel/transitions/ITransition.h"

namespace applications::cinefold::transitions {

// A transition effect drawn by a loaded animation asset: the image manager hands it its animation once
// the transition picture has loaded.
class ISWFTransition : public virtual kernel::transitions::ITransition {
public:
    // Whether its animation has been registered.
    virtual bool isLoaded() const = 0;
};

}  // namespace applications::cinefold::transitions
