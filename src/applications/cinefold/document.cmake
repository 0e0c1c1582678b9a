# The project document (its writer and reader) and the movie project store, above the movie model and
# the theme catalogue.
app_layer(applications_cinefold_document
    FOLDERS modules serialization
    DEPS applications_cinefold_themes applications_cinefold_movie riaFramework_filters kernel services_rpc foundation
        platform_ui platform_xml platform_core)
