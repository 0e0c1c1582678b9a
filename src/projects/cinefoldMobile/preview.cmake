# The preview screens: the screen base that shows the active clip in a player, the trim player with its
# screen and form, and the base view factory that hands out that form. They stand on the screen base and
# the touch player, below the application's screens.
set(PREVIEW_FILES
    controllers/TrimPlayPauseImageController.cpp controllers/TrimPlayPauseImageController.h
    events/PreviewEvent.h
    factories/ViewFactory.cpp factories/ViewFactory.h
    models/TrimToken.h
    views/ICSTrimMediaPlayerController.cpp views/ICSTrimMediaPlayerController.h
    views/IPreviewViewForm.h
    views/ITrimMediaPlayerContext.h
    views/PreviewView.cpp views/PreviewView.h
    views/PreviewViewBase.cpp views/PreviewViewBase.h
    views/PreviewViewForm.cpp views/PreviewViewForm.h
    views/TrimMediaPlayer.cpp views/TrimMediaPlayer.h
    views/TrimMediaPlayerContext.h
    views/TrimMediaPlayerController.cpp views/TrimMediaPlayerController.h)
set(PREVIEW_SOURCES ${PREVIEW_FILES})
list(TRANSFORM PREVIEW_SOURCES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
add_library(projects_cinefoldMobile_preview STATIC ${PREVIEW_SOURCES})
target_include_directories(projects_cinefoldMobile_preview PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(projects_cinefoldMobile_preview PUBLIC camera_base projects_cinefoldMobile_player projects_cinefoldMobile android
    application_fileUploader applications_cinefold_player applications_cinefold_movie kernel gui foundation
    platform_media platform_ui platform_display platform_runtime platform_core)
