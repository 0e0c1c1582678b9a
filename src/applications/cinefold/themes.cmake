# Themes: the package's records, the theme catalogue and the change-theme command.
app_layer(applications_cinefold_themes
    FILES commands/ChangeThemeCommand.cpp commands/ChangeThemeCommand.h
        data/IThemeData.h data/ThemeData.cpp data/ThemeData.h data/ThemeGroup.cpp data/ThemeGroup.h
        events/ThemesEvent.h managers/ThemesManager.cpp managers/ThemesManager.h
    DEPS applications_cinefold_images applications_cinefold_movie riaFramework_filters services_rpc kernel foundation
        platform_display platform_runtime platform_core)
