#pragma once

#include "kernel/contentModels/SVGModel.h"

namespace kernel::contentModels {

// A drawing that holds a theme.
class ThemeModel : public SVGModel {
    PLATFORM_CLASS_NAME("kernel.contentModels::ThemeModel", SVGModel)
protected:
    using SVGModel::SVGModel;
};

}  // namespace kernel::contentModels
