# The image manager: pictures into image streams fitted to a box.
app_layer(applications_cinefold_images
    FILES managers/ImageInfo.h managers/ImageManager.cpp managers/ImageManager.h
    DEPS applications_cinefold_movie applications_cinefold_gui kernel gui foundation platform_media platform_display
        platform_ui platform_core)
