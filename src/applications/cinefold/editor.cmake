# The timeline editor: editor states, clip renderers, trim handles, envelopes, the layer tracks, the edit
# commands, the movie editor factory with its canvas bridge, sequence loading, the timeline controller and the
# tracks view, header column, controls bar, ruler and playhead. It lies above the drawing framework, the movie
# model, the project document and the layered player; none of them links it.
app_layer(applications_cinefold_timeline
    FOLDERS itemRenderer factory utils controls/levelLine controls/layerSoundControl controls/timeline
        commands/timeline controllers/timeline managers/timeline data/timeline events/timeline gui/timeline
        views/timeline
    FILES data/CinefoldStates.h events/ContextEvent.cpp events/ContextEvent.h
    DEPS applications_cinefold_transitions applications_cinefold_player applications_cinefold_document
        applications_cinefold_proxy applications_cinefold_themes applications_cinefold_images
        applications_cinefold_movie applications_common riaFramework riaFramework_filters TransformTool applications_cms gui kernel services_rpc foundation platform_ui
        platform_display platform_media platform_vector platform_xml platform_runtime platform_core)
