# The touch preview player (view, controller, context, controls and their skins) and the application's
# theme preview controller. They stand on the layered player and the theme catalogue, below the screens.
set(PLAYER_FILES
    controllers/AddwellThemesController.cpp controllers/AddwellThemesController.h
    views/IMobileMediaPlayerContext.h
    views/MobileMediaPlayer.cpp views/MobileMediaPlayer.h
    views/MobileMediaPlayerContext.cpp views/MobileMediaPlayerContext.h
    views/MobileMediaPlayerController.cpp views/MobileMediaPlayerController.h
    views/MobileMediaPlayerControllerViewer.cpp views/MobileMediaPlayerControllerViewer.h
    views/ThemeItemRenderer.cpp views/ThemeItemRenderer.h
    views/skins/BaseMediaPlayerControllerViewerSkin.cpp views/skins/BaseMediaPlayerControllerViewerSkin.h
    views/skins/MobileMediaPlayerControllerViewerSkin.cpp views/skins/MobileMediaPlayerControllerViewerSkin.h)
add_library(projects_cinefoldMobile_player STATIC ${PLAYER_FILES})
target_include_directories(projects_cinefoldMobile_player PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(projects_cinefoldMobile_player PUBLIC applications_cinefold_transitions applications_cinefold_player applications_cinefold_themes
    applications_mobile_controls services_rpc kernel gui foundation platform_ui platform_display platform_runtime platform_core)
