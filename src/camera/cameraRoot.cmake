# The application root: the root and its look, the start-up controller, the header, the form factory
# and the seams to the screens and the theme catalogue. It links every other target of the application.
set(CAMERA_ROOT_CAMERA_FILES
    LumacutCameraBase.cpp LumacutCameraBase.h
    LumacutCamera.cpp LumacutCamera.h
    controllers/LumacutCameraController.cpp controllers/LumacutCameraController.h
    factories/RootFactories.cpp factories/RootFactories.h
    views/HeaderView.cpp views/HeaderView.h)
set(CAMERA_ROOT_CINEFOLD_FILES
    factories/FormFactory.cpp factories/FormFactory.h)

if(NOT TARGET camera_root)
    set(camera_root_sources "")
    foreach(file IN LISTS CAMERA_ROOT_CAMERA_FILES)
        list(APPEND camera_root_sources "${PROJECT_SOURCE_DIR}/src/camera/${file}")
    endforeach()
    foreach(file IN LISTS CAMERA_ROOT_CINEFOLD_FILES)
        list(APPEND camera_root_sources "${PROJECT_SOURCE_DIR}/src/projects/cinefoldMobile/${file}")
    endforeach()
    add_library(camera_root STATIC ${camera_root_sources})
    target_include_directories(camera_root PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(camera_root PUBLIC camera_base camera_context camera projects_cinefoldMobile
        projects_cinefoldMobile_cache projects_cinefoldMobile_themes applications_cinefold_controllers applications_cms applications_mobile android
        application_fileUploader services_rpc kernel gui foundation platform_ui platform_device platform_display
        applications_cinefold_themes applications_cinefold_movie platform_logging platform_runtime platform_core)
    # The workspace controllers and the screens, once their targets exist.
    target_link_libraries(camera_root PUBLIC $<TARGET_NAME_IF_EXISTS:camera_controllers>
        $<TARGET_NAME_IF_EXISTS:camera_screens> $<TARGET_NAME_IF_EXISTS:camera_control_skins>)
endif()

# The screen navigation sets the timeline view model's active clip.
if(TARGET camera_controllers)
    target_link_libraries(camera_controllers PUBLIC applications_cinefold_movie)
endif()
