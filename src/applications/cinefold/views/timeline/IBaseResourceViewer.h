#pragma once

#include "applications/cinefold/views/timeline/IDragView.h"

namespace applications::cinefold::views {

// The tracks view as its parts know it: what a drag handler needs of it, and nothing more.
class IBaseResourceViewer : public IDragView {};

}  // namespace applications::cinefold::views
