#pragma once

#include "exportIds/ExportTypes.h"

namespace applications::cinefold::enums {

// The destinations of an exported movie, as the export request names them.
using ExportTypes = exportIds::ExportTypes;

}  // namespace applications::cinefold::enums
