# The layered preview player: its contracts, state, surface, controllers, play/pause overlay and the theme
# preview controller base. It lies above the movie
# model, which reaches it only through the contracts.
set(PLAYER_SOURCES
    controllers/IThemesController.h
    controllers/MobilePlayPauseImageController.cpp controllers/MobilePlayPauseImageController.h
    controllers/PlayPauseImageController.cpp controllers/PlayPauseImageController.h
    controllers/ThemesControllerBase.cpp controllers/ThemesControllerBase.h
    events/TransitionEvent.h
    events/UpdateableFilterEvent.h
    views/CompositeMediaContainer.cpp views/CompositeMediaContainer.h
    views/CompositeMediaPlayerController.cpp views/CompositeMediaPlayerController.h
    views/CompositeMediaPlayerContext.cpp views/CompositeMediaPlayerContext.h
    views/ICompositeMediaContainer.h
    views/ICompositeMediaControllerViewer.h
    views/ICompositeMediaPlayer.h
    views/ICompositeMediaPlayerContext.h
    views/ICompositeMediaPlayerController.h
    views/IPlayPauseImageController.h
    views/ISimpleCompositeMediaPlayerController.h
    views/SimpleCompositeMediaContainer.cpp views/SimpleCompositeMediaContainer.h
    views/SimpleCompositeMediaPlayerController.cpp views/SimpleCompositeMediaPlayerController.h)
add_library(applications_cinefold_player STATIC ${PLAYER_SOURCES})
target_include_directories(applications_cinefold_player PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(applications_cinefold_player PUBLIC applications_cinefold_themes applications_cinefold_images applications_cinefold_movie applications_mobile_controls
    applications_cms gui kernel foundation platform_ui platform_display platform_media platform_runtime platform_core)
