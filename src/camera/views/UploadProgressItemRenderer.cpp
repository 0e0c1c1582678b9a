#include "camera/views/UploadProgressItemRenderer.h"

#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

namespace camera::views {

double UploadProgressItemRenderer::rowHeight() const
{
    return projects::cinefoldMobile::utils::LumacutCameraSettings::UPLOAD_PROGRESS_ITEM_HEIGHT;
}

}  // namespace camera::views
