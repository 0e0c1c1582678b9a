#pragma once

#include "applications/mobile/views/MobileFileUploadProgressItemRenderer.h"

namespace camera::views {

// The application's upload row: UPLOAD_PROGRESS_ITEM_HEIGHT high, with wider size and state labels.
class UploadProgressItemRenderer : public applications::mobile::views::MobileFileUploadProgressItemRenderer {
    PLATFORM_CLASS_NAME("camera.views::UploadProgressItemRenderer",
        applications::mobile::views::MobileFileUploadProgressItemRenderer)
public:
    UploadProgressItemRenderer() = default;

protected:
    double rowHeight() const override;
    double sizeLabelWidth() const override { return 120; }
    double stateLabelWidth() const override;  // "Uploading (100%)" and the error texts fit
};

}  // namespace camera::views
