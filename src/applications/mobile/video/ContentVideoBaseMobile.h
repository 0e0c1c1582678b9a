#pragma once

#include "kernel/content/ContentVideoBase.h"

#include <memory>
#include <string>

namespace applications::mobile::video {

// The minimal video stream of the application; it logs whether its address names a local file.
class ContentVideoBaseMobile : public kernel::content::ContentVideoBase {
    PLATFORM_CLASS_NAME("applications.mobile.video::ContentVideoBaseMobile", kernel::content::ContentVideoBase)
public:
    ContentVideoBaseMobile(std::string logicalName, kernel::content::StreamPtr stream, int width = 320, int height = 240);
};

}  // namespace applications::mobile::video
