# The layered preview player: its contracts, state, surface, controllers, play/pause overlay and the theme
# preview controller base. It lies above the movie model, which reaches it only through the contracts.
# views/timeline/ belongs to the timeline editor.
file(GLOB player_views CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" views/*.cpp views/*.h)
app_layer(applications_cinefold_player
    FILES ${player_views}
        controllers/IThemesController.h
        controllers/MobilePlayPauseImageController.cpp controllers/MobilePlayPauseImageController.h
        controllers/PlayPauseImageController.cpp controllers/PlayPauseImageController.h
        controllers/ThemesControllerBase.cpp controllers/ThemesControllerBase.h
        events/TransitionEvent.h events/UpdateableFilterEvent.h
    DEPS applications_cinefold_document applications_cinefold_themes applications_cinefold_images applications_cinefold_movie
        applications_mobile_controls riaFramework applications_cms gui kernel foundation platform_ui platform_display
        platform_media platform_runtime platform_core)
