# The application's context and the shared controls of its shell: the context with its events, the popup
# placement and the header menu. The forms, the working button and the command names sit lower, in
# projects_cinefoldMobile, where the shell skins reach them too.
set(CAMERA_CONTEXT_FILES
    events/ProjectEvent.h
    managers/PopupManager.cpp managers/PopupManager.h
    models/CMSContext.cpp models/CMSContext.h
    models/ICMSContext.h models/IContactsContext.h models/ISnapContext.h
    views/MenuItemRenderer.cpp views/MenuItemRenderer.h
    views/MobileMenu.cpp views/MobileMenu.h
    views/MobileMenuWithOwner.cpp views/MobileMenuWithOwner.h)
set(CAMERA_CONTEXT_SOURCES ${CAMERA_CONTEXT_FILES})
list(TRANSFORM CAMERA_CONTEXT_SOURCES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
add_library(camera_context STATIC ${CAMERA_CONTEXT_SOURCES})
target_include_directories(camera_context PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(camera_context PUBLIC camera_base projects_cinefoldMobile applications_cms applications_contacts applications_cinefold gui
    foundation platform_ui platform_display platform_runtime platform_core)
