# The transition player of the layered preview: it draws a transition clip between its neighbours' displays
# on the player's surface. Only a host with a movie editor factory makes one.
app_layer(applications_cinefold_transitions
    FILES managers/TransitionManager.cpp managers/TransitionManager.h
    DEPS applications_cinefold_player applications_cinefold_images applications_cinefold_movie applications_cms
        services_rpc kernel foundation platform_ui platform_display platform_media platform_runtime platform_core)
