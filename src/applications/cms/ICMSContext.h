#pragma once

#include "applications/cms/models/AbstractCMSContext.h"

#include <memory>

namespace applications::cms {

// The workspace context as the application root hands it out.
using ICMSContext = models::AbstractCMSContext;
using ICMSContextPtr = std::shared_ptr<ICMSContext>;

}  // namespace applications::cms
