#pragma once

#include "applications/mobile/views/MobileStorageView.h"

namespace camera::views {

// The application's storage gauge: its label reads the caption "StorageUsed" with the fill level in
// percent, to two decimal places.
class StorageView : public applications::mobile::views::MobileStorageView {
    PLATFORM_CLASS_NAME("camera.views::StorageView", applications::mobile::views::MobileStorageView)
public:
    StorageView() = default;

    std::string storageInfo() const override;
};

}  // namespace camera::views
