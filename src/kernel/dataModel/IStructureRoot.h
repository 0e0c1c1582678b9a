#pragma once

#include "kernel/dataModel/IContentRevision.h"

namespace kernel::dataModel {

// Marks the root model of a content structure.
class IStructureRoot : public virtual IContentRevision {
};

}  // namespace kernel::dataModel
