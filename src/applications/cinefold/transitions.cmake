# The transition player of the layered preview: it draws a transition clip between its neighbours' displays
# on the player's surface. Only a host with a movie editor factory makes one.
add_library(applications_cinefold_transitions STATIC
    managers/TransitionManager.cpp managers/TransitionManager.h)
target_include_directories(applications_cinefold_transitions PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(applications_cinefold_transitions PUBLIC applications_cinefold_player applications_cinefold_images
    applications_cinefold_movie applications_cms services_rpc kernel foundation platform_ui platform_display platform_media
    platform_runtime platform_core)
