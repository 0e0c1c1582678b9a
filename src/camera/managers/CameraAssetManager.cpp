/*
 * Builds the mobile video object for a stream after turning the requested size into whole numbers.
 */
#include "camera/managers/CameraAssetManager.h"

#include "applications/mobile/video/ContentVideoBaseMobile.h"

#include <cmath>

namespace camera::managers {

std::shared_ptr<kernel::content::IContentVideo> CameraAssetManager::createContentVideo(bool,
    const std::string& logicalName, const std::shared_ptr<kernel::content::Stream>& stream, double width, double height)
{
    // NaN needs its own test because NaN <= 0 is false: NaN, 0 or -5 gives 320, while 640.9 is cut
    // to 640.
    const int w = std::isnan(width) || width <= 0 ? 320 : static_cast<int>(width);
    const int h = std::isnan(height) || height <= 0 ? 240 : static_cast<int>(height);
    return std::make_shared<applications::mobile::video::ContentVideoBaseMobile>(logicalName, stream, w, h);
}

}  // namespace camera::managers
