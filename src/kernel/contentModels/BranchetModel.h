#pragma once

#include "kernel/contentModels/AbstractMediaModel.h"

namespace kernel::contentModels {

// An item of a branching presentation.
class BranchetModel : public AbstractMediaModel {
    PLATFORM_CLASS_NAME("kernel.contentModels::BranchetModel", AbstractMediaModel)
protected:
    using AbstractMediaModel::AbstractMediaModel;
};

}  // namespace kernel::contentModels
