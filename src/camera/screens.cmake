# The screens, the sign-in forms, their controls and the view factory, and below everything of the
# application the control skins, which the shell's bar and slider skins put on their parts.
set(screens_src "${PROJECT_SOURCE_DIR}/src")
screens_sources(screens_files "${screens_src}/camera" ${SCREENS_CAMERA_FILES})
screens_sources(screens_cm_files "${screens_src}/projects/cinefoldMobile" ${SCREENS_CINEFOLDMOBILE_FILES})
screens_sources(screens_mobile_files "${screens_src}/applications/mobile" ${SCREENS_MOBILE_FILES})
screens_sources(control_skins_files "${screens_src}/projects/cinefoldMobile" ${CONTROL_SKINS_CINEFOLDMOBILE_FILES})
list(APPEND screens_files ${screens_cm_files} ${screens_mobile_files})
list(FILTER screens_files INCLUDE REGEX ".")
foreach(list_name screens_files control_skins_files)
    set(existing "")
    foreach(file IN LISTS ${list_name})
        if(EXISTS "${file}")
            list(APPEND existing "${file}")
        endif()
    endforeach()
    set(${list_name} ${existing})
endforeach()

add_library(camera_control_skins STATIC ${control_skins_files})
target_include_directories(camera_control_skins PUBLIC "${screens_src}")
target_link_libraries(camera_control_skins PUBLIC platform_ui platform_display platform_core)

add_library(camera_screens STATIC ${screens_files})
target_include_directories(camera_screens PUBLIC "${screens_src}")
target_link_libraries(camera_screens PUBLIC camera_context camera_base camera_control_skins applications_contacts application_fileUploader
    applications_cms gui foundation platform_ui platform_device platform_display platform_core platform_runtime)
# The themes screen is a preview screen over the touch player.
target_link_libraries(camera_screens PUBLIC projects_cinefoldMobile_preview)
