#pragma once

#include "applications/cinefold/views/timeline/IRulerViewerBase.h"

namespace applications::cinefold::views {

// The editor's ruler viewer adds nothing to the base contract.
using IRulerViewer = IRulerViewerBase;

}  // namespace applications::cinefold::views
