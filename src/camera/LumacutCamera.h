#pragma once

#include "camera/LumacutCameraBase.h"

#include <string>

namespace camera {

// The root with its look: the application's style sheet, and the layout sizes raised on 320 dpi screens.
class LumacutCamera : public LumacutCameraBase {
    PLATFORM_CLASS_NAME("camera::LumacutCamera", LumacutCameraBase)
public:
    // The folder of the style sheet and its pictures; set before the root is made.
    static inline std::string RESOURCE_FOLDER;
    static inline const std::string STYLE_SHEET = "LumacutCamera.css";

    LumacutCamera() = default;
    ~LumacutCamera() override;

    // The sizes of 320 dpi screens; the framework's header height follows the raised value.
    static void applyDensityOverrides();

protected:
    void construct() override;

private:
    void onInitialize(platform::core::Event& event);
};

}  // namespace camera
