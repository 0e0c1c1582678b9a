# The files of the screens, the sign-in forms, their controls and the view factory (target camera_screens)
# and of the control skins (target camera_control_skins), by directory; each directory's own target
# leaves them out. Paths are relative to their directory.
set(SCREENS_CAMERA_FILES
    factories/CameraViewFactory
    skins/NewProjectItemRenderer
    views/AddMediaView
    views/ContactRenderer
    views/ContactsInviteView
    views/EmailsInviteView
    views/ExportOption
    views/ExportOptionItemRenderer
    views/HomeScreenView
    views/InviteView
    views/LoginForm
    views/ProjectItemRenderer
    views/ProjectList
    views/ShareView
    views/StorageView
    views/ThemesView
    views/UploadProgressItemRenderer
    views/UploadProgressView
    views/UsersInviteView)
set(SCREENS_CINEFOLDMOBILE_FILES
    components/DefaultTextController
    components/Dots
    components/ProjectList
    components/WizardButton
    dashboard/DashboardSettings
    dashboard/NewProjectItemRenderer
    dashboard/ProjectItemRendererButton
    forms/LoginForm
    forms/SSOLoginForm)
set(CONTROL_SKINS_CINEFOLDMOBILE_FILES
    skins/MobileButtonBarButtonSkin
    skins/MobileFirstButtonBarButtonSkin
    skins/MobileLastButtonBarButtonSkin
    skins/MobileHSliderTrackHighlightSkin
    skins/MobileHSliderTrackSkin
    skins/MobileSliderThumbSkin
    skins/SkinStyles)
set(SCREENS_MOBILE_FILES
    managers/IMobileContactsManager
    managers/MobileContactsManager
    views/MobileFileUploadProgress
    views/MobileFileUploadProgressItemRenderer
    views/MobileStorageView
    views/MobileUploadButtonsView
    views/UploadProgress)

# screens_sources(<out> <directory> <classes...>): the .h and .cpp of each class under the directory ("" for
# paths relative to it).
function(screens_sources out directory)
    set(files "")
    foreach(class IN LISTS ARGN)
        if(directory)
            list(APPEND files "${directory}/${class}.h" "${directory}/${class}.cpp")
        else()
            list(APPEND files "${class}.h" "${class}.cpp")
        endif()
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()
