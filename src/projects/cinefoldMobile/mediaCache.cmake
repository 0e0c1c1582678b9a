# The offline media cache and its downloads: the caching asset manager of the theme catalogue, the
# process-wide asset manager with its video stream, and the file downloads under them. They sit on the
# kernel and the media URL proxy, below the application's upload parts, so they are a target of their own.
set(MEDIA_CACHE_FILES
    managers/CacheFileNames.cpp managers/CacheFileNames.h
    managers/FileDownloadManager.cpp managers/FileDownloadManager.h
    managers/FileDownloader.cpp managers/FileDownloader.h
    managers/MobileAssetManager.cpp managers/MobileAssetManager.h
    managers/MobileDownloadObject.h)
set(MEDIA_CACHE_SOURCES ${MEDIA_CACHE_FILES})
list(TRANSFORM MEDIA_CACHE_SOURCES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
list(APPEND MEDIA_CACHE_SOURCES
    "${PROJECT_SOURCE_DIR}/src/camera/managers/CameraAssetManager.cpp"
    "${PROJECT_SOURCE_DIR}/src/camera/managers/CameraAssetManager.h"
    "${PROJECT_SOURCE_DIR}/src/applications/mobile/video/ContentVideoBaseMobile.cpp"
    "${PROJECT_SOURCE_DIR}/src/applications/mobile/video/ContentVideoBaseMobile.h")
add_library(projects_cinefoldMobile_cache STATIC ${MEDIA_CACHE_SOURCES})
target_include_directories(projects_cinefoldMobile_cache PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(projects_cinefoldMobile_cache PUBLIC applications_cinefold_proxy kernel services_rpc foundation
    platform_files platform_net platform_runtime platform_core)

# The application's theme catalogue over the offline caches: the stored themes package and the
# caching asset manager for theme media.
set(THEMES_CACHE_FILES managers/MobileThemesManager.cpp managers/MobileThemesManager.h)
set(THEMES_CACHE_SOURCES ${THEMES_CACHE_FILES})
list(TRANSFORM THEMES_CACHE_SOURCES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
add_library(projects_cinefoldMobile_themes STATIC ${THEMES_CACHE_SOURCES})
target_include_directories(projects_cinefoldMobile_themes PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(projects_cinefoldMobile_themes PUBLIC projects_cinefoldMobile_cache applications_cinefold_themes
    kernel foundation platform_files platform_core)
