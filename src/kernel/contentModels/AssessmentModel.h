#pragma once

#include "kernel/contentModels/AbstractMediaModel.h"

#include <memory>
#include <string>

namespace kernel::contentModels {

class ManifestPageModel;
class SVGModel;

// A question, shown by a related drawing. The related models stay owned by the registry.
class AssessmentModel : public AbstractMediaModel {
    PLATFORM_CLASS_NAME("kernel.contentModels::AssessmentModel", AbstractMediaModel)
public:
    // Also marks the related drawing.
    void setHasChanged(bool changed) override;

    std::shared_ptr<SVGModel> relatedDrawing() const { return m_relatedDrawing.lock(); }
    void setRelatedDrawing(const std::shared_ptr<SVGModel>& drawing) { m_relatedDrawing = drawing; }
    std::shared_ptr<ManifestPageModel> relatedDrawingMPM() const { return m_relatedDrawingMPM.lock(); }
    void setRelatedDrawingMPM(const std::shared_ptr<ManifestPageModel>& page) { m_relatedDrawingMPM = page; }
    const std::string& shapeCanvasUID() const { return m_shapeCanvasUID; }
    void setShapeCanvasUID(const std::string& uid) { m_shapeCanvasUID = uid; }

protected:
    using AbstractMediaModel::AbstractMediaModel;

private:
    std::weak_ptr<SVGModel> m_relatedDrawing;
    std::weak_ptr<ManifestPageModel> m_relatedDrawingMPM;
    std::string m_shapeCanvasUID;
};

}  // namespace kernel::contentModels
