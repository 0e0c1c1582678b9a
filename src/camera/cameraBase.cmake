# The shell's lowest layer: layout sizes, slot constants, the screen stack and screen base, the view
# factory contract, the mobile controller, the root's interfaces and the shell skins. Its files lie in
# three folders; each folder's CMakeLists includes this file and leaves the files below out of its own
# target. The target itself is defined once.
set(CAMERA_BASE_CAMERA_FILES
    ILumacutCamera.h
    controllers/ILumacutCameraController.h)
set(CAMERA_BASE_MOBILE_FILES
    IMobileApplication.h
    controllers/IMobileController.h
    controllers/MobileController.cpp controllers/MobileController.h)
file(GLOB CAMERA_BASE_CINEFOLD_SKINS RELATIVE "${PROJECT_SOURCE_DIR}/src/projects/cinefoldMobile" CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/src/projects/cinefoldMobile/skins/Mobile*Skin.*"
    "${PROJECT_SOURCE_DIR}/src/projects/cinefoldMobile/skins/IconButtonSkin.*"
    "${PROJECT_SOURCE_DIR}/src/projects/cinefoldMobile/skins/MenuSkin.*"
    "${PROJECT_SOURCE_DIR}/src/projects/cinefoldMobile/skins/LinkSkin.*"
    "${PROJECT_SOURCE_DIR}/src/projects/cinefoldMobile/skins/WizardButtonSkin.*"
    "${PROJECT_SOURCE_DIR}/src/projects/cinefoldMobile/skins/ExportFormSkin.*"
    "${PROJECT_SOURCE_DIR}/src/projects/cinefoldMobile/skins/ShellStyles.*")
# The button-bar and slider part skins of the invite screen belong to the screens.
list(FILTER CAMERA_BASE_CINEFOLD_SKINS EXCLUDE REGEX "ButtonBarButtonSkin|SliderThumbSkin|SliderTrackSkin|TrackHighlightSkin")
set(CAMERA_BASE_CINEFOLD_FILES
    ${CAMERA_BASE_CINEFOLD_SKINS}
    utils/LumacutCameraConstants.h
    utils/LumacutCameraSettings.cpp utils/LumacutCameraSettings.h
    utils/FullscreenManager.cpp utils/FullscreenManager.h
    views/TempViewStack.cpp views/TempViewStack.h
    views/CustomNavigatorContent.cpp views/CustomNavigatorContent.h
    factories/IViewFactory.h
    components/IWorkingButton.h components/IWizardButton.h)

if(NOT TARGET camera_base)
    set(camera_base_sources "")
    foreach(file IN LISTS CAMERA_BASE_CAMERA_FILES)
        list(APPEND camera_base_sources "${PROJECT_SOURCE_DIR}/src/camera/${file}")
    endforeach()
    foreach(file IN LISTS CAMERA_BASE_MOBILE_FILES)
        list(APPEND camera_base_sources "${PROJECT_SOURCE_DIR}/src/applications/mobile/${file}")
    endforeach()
    foreach(file IN LISTS CAMERA_BASE_CINEFOLD_FILES)
        list(APPEND camera_base_sources "${PROJECT_SOURCE_DIR}/src/projects/cinefoldMobile/${file}")
    endforeach()
    add_library(camera_base STATIC ${camera_base_sources})
    target_include_directories(camera_base PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(camera_base PUBLIC camera_control_skins applications_cinefold_controllers applications_cms applications_cinefold gui foundation platform_ui
        platform_device platform_display platform_text platform_runtime platform_core)
endif()
