# The application controller and the screen navigation, above the screens. Their files lie in two
# folders; each folder's CMakeLists includes this file and leaves the files below out of its own target.
set(CAMERA_CONTROLLERS_CAMERA_FILES
    controllers/CMSController.cpp controllers/CMSController.h
    managers/ChangeViewManager.cpp managers/ChangeViewManager.h
    managers/CameraUploadManager.cpp managers/CameraUploadManager.h)
set(CAMERA_CONTROLLERS_CINEFOLD_FILES
    controllers/AbstractCommandablePopupController.cpp controllers/AbstractCommandablePopupController.h
    managers/ChangeViewManager.cpp managers/ChangeViewManager.h
    managers/UploadManager.cpp managers/UploadManager.h)

if(NOT TARGET camera_controllers)
    set(camera_controllers_sources "")
    foreach(file IN LISTS CAMERA_CONTROLLERS_CAMERA_FILES)
        list(APPEND camera_controllers_sources "${PROJECT_SOURCE_DIR}/src/camera/${file}")
    endforeach()
    foreach(file IN LISTS CAMERA_CONTROLLERS_CINEFOLD_FILES)
        list(APPEND camera_controllers_sources "${PROJECT_SOURCE_DIR}/src/projects/cinefoldMobile/${file}")
    endforeach()
    add_library(camera_controllers STATIC ${camera_controllers_sources})
    target_include_directories(camera_controllers PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(camera_controllers PUBLIC camera_screens camera_context camera_base camera projects_cinefoldMobile
        projects_cinefoldMobile_save android
        applications_contacts applications_cms applications_cinefold_controllers applications_cinefold_movie application_fileUploader kernel
        services_rpc foundation platform_net platform_ui platform_display platform_runtime platform_core)
endif()
