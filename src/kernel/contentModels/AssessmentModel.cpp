#include "kernel/contentModels/AssessmentModel.h"

#include "kernel/contentModels/SVGModel.h"

namespace kernel::contentModels {

void AssessmentModel::setHasChanged(bool changed)
{
    AbstractMediaModel::setHasChanged(changed);
    if (auto drawing = relatedDrawing())
        drawing->setHasChanged(changed);
}

}  // namespace kernel::contentModels
