#include "camera/views/UploadProgressItemRenderer.h"

#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

#include "platform/device/Capabilities.h"
#include "platform/ui/StyleManager.h"

namespace camera::views {

double UploadProgressItemRenderer::rowHeight() const
{
    return projects::cinefoldMobile::utils::LumacutCameraSettings::UPLOAD_PROGRESS_ITEM_HEIGHT;
}

double UploadProgressItemRenderer::stateLabelWidth() const
{
    // The texts are twice as wide at 320 dpi, the row is not.
    return platform::ui::StyleManager::instance().densityClass() >= platform::device::DensityClass::DPI_320 ? 360 : 300;
}

}  // namespace camera::views
