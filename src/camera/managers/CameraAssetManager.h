#pragma once

#include "kernel/assets/AssetManager.h"

namespace camera::managers {

// The application's process-wide asset manager: every video it makes is the minimal stream, and none loops.
class CameraAssetManager : public kernel::assets::AssetManager {
    PLATFORM_CLASS_NAME("camera.managers::CameraAssetManager", kernel::assets::AssetManager)
public:
    CameraAssetManager() = default;

protected:
    std::shared_ptr<kernel::content::IContentVideo> createContentVideo(bool loopable, const std::string& logicalName,
        const std::shared_ptr<kernel::content::Stream>& stream, double width, double height) override;
};

}  // namespace camera::managers
