/*
 * Gives the root its style sheet and, on 320 dpi screens, another set of layout sizes. construct
 * runs the base steps, then sets the sheet and listens for PRE_INIT, whose handler checks the
 * density and overwrites the shared settings.
 */
#include "camera/LumacutCamera.h"

#include "applications/cinefold/gui/Settings.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

#include "platform/device/Capabilities.h"

namespace camera {

LumacutCamera::~LumacutCamera()
{
    removeEventListener(PRE_INIT, this, &LumacutCamera::onInitialize);
}

void LumacutCamera::construct()
{
    LumacutCameraBase::construct();
    // With no folder set, the root gets no style sheet here; a folder "res" gives
    // "res/LumacutCamera.css".
    if (!RESOURCE_FOLDER.empty())
        setStyleSheetFile(RESOURCE_FOLDER + "/" + STYLE_SHEET);
    addEventListener(PRE_INIT, this, &LumacutCamera::onInitialize);
}

void LumacutCamera::onInitialize(platform::core::Event&)
{
    if (applicationDPI() == platform::device::DensityClass::DPI_320)
        applyDensityOverrides();
}

// The settings are static, so the new sizes hold for the whole process. The base class reads
// HEADER_HEIGHT when it builds its children and again at each layout.
void LumacutCamera::applyDensityOverrides()
{
    using projects::cinefoldMobile::utils::LumacutCameraSettings;
    using Settings = applications::cinefold::gui::Settings;
    LumacutCameraSettings::PROJECT_ITEM_WIDTH = 300;
    LumacutCameraSettings::MENU_WIDTH = 300;
    LumacutCameraSettings::HEADER_BUTTON_SIZE = 90;
    LumacutCameraSettings::HEADER_HEIGHT = 110;
    Settings::LIST_ITEM_HEIGHT = 80;
    LumacutCameraSettings::PROJECT_INNER_BUTTON_HEIGHT = 140;
    LumacutCameraSettings::WIZARD_BUTTON_WIDTH = 300;
    LumacutCameraSettings::WIZARD_BUTTON_HEIGHT = 80;
    Settings::FORM_HPADDING = 40;
    Settings::FORM_VGAP = 40;
    Settings::FORM_VPADDING = 40;
    LumacutCameraSettings::FORM_WIDTH = 850;
    LumacutCameraSettings::MAX_TEXT_INPUT_WIDTH = 470;
    LumacutCameraSettings::UPLOAD_PROGRESS_ITEM_HEIGHT = 100;
    // Menu rows and the export band follow the raised header.
    Settings::HEADER_HEIGHT = static_cast<uint32_t>(LumacutCameraSettings::HEADER_HEIGHT);
}

}  // namespace camera
