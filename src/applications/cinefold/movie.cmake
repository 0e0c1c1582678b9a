# The movie model: layers, the sequence-manager contract, the timeline view model, transition effects, the
# export vocabulary and imported comic images, with the contracts of the editors that fill its dormant paths.
app_layer(applications_cinefold_movie
    FOLDERS controls/comiqoImporter enums timeline transitions
    FILES data/LayerData.cpp data/LayerData.h
        data/MediaClipCollection.cpp data/MediaClipCollection.h
        data/ModelLocator.cpp data/ModelLocator.h
        events/SMILManagerEvent.cpp events/SMILManagerEvent.h
        events/SelectionEvent.cpp events/SelectionEvent.h
        events/TimelineEvent.cpp events/TimelineEvent.h
        managers/ISMILManager.h
        managers/LayerManager.cpp managers/LayerManager.h
        managers/SMILManagerBase.cpp managers/SMILManagerBase.h
        managers/SMILManagerConstants.h
        managers/SMILManagerRegistry.cpp managers/SMILManagerRegistry.h
    DEPS riaFramework exportIds gui kernel services_rpc foundation platform_ui platform_display platform_media
        platform_xml platform_runtime platform_core)
