#pragma once

#include "kernel/contentModels/AbstractManifestResourceModel.h"

namespace kernel::contentModels {

// The root of a split-screen structure.
class SplitScreenModel : public AbstractManifestResourceModel {
    PLATFORM_CLASS_NAME("kernel.contentModels::SplitScreenModel", AbstractManifestResourceModel)
protected:
    using AbstractManifestResourceModel::AbstractManifestResourceModel;
};

}  // namespace kernel::contentModels
