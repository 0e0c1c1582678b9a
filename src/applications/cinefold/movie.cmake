# The movie model: layers, the sequence-manager contract, the timeline view model, transition effects, the
# export vocabulary and imported comic images, with the contracts of the editors that fill its dormant paths.
set(MOVIE_SOURCES
    controls/comiqoImporter/ComiqoImports.cpp controls/comiqoImporter/ComiqoImports.h
    data/LayerData.cpp data/LayerData.h
    data/MediaClipCollection.cpp data/MediaClipCollection.h
    data/ModelLocator.cpp data/ModelLocator.h
    enums/ExportTypes.h
    enums/SMILNamespaces.h
    events/SMILManagerEvent.cpp events/SMILManagerEvent.h
    events/SelectionEvent.cpp events/SelectionEvent.h
    events/TimelineEvent.cpp events/TimelineEvent.h
    managers/ISMILManager.h
    managers/LayerManager.cpp managers/LayerManager.h
    managers/SMILManagerBase.cpp managers/SMILManagerBase.h
    managers/SMILManagerConstants.h
    managers/SMILManagerRegistry.cpp managers/SMILManagerRegistry.h
    timeline/CinefoldController.h
    timeline/CinefoldFactory.h
    timeline/ITimelineEditor.h
    timeline/MediaClipChangeEvent.h
    timeline/MovieSlideManager.h
    timeline/TimelineContainer.h
    timeline/UsedClipsManager.cpp timeline/UsedClipsManager.h
    timeline/VideoFrameSteps.h
    transitions/TransitionRegistry.cpp transitions/TransitionRegistry.h
    transitions/types/AnimationLoadInfo.h
    transitions/types/BasicTransition.cpp transitions/types/BasicTransition.h
    transitions/types/SWFTransition.cpp transitions/types/SWFTransition.h)
# The drawing framework's contracts that the movie model and the editors meet through, header-only so that the
# framework's own target can take them over.
set(MOVIE_DRAWING_CONTRACTS
    controllers/IEditorController.h
    data/LayerObject.h
    data/SlideData.h
    enums/ArrangeActions.h
    enums/Effects.h
    events/SelectionEvent.h
    events/SlideEvent.h
    factories/FrameworkFactory.h
    loaders/ContentDrawingLoader.h
    managers/ISelectionManager.h
    managers/SlideManager.h
    serialization/Deserializer.h
    serialization/Serializer.h
    utils/Random.h
    views/ArtCanvas.h)
list(TRANSFORM MOVIE_DRAWING_CONTRACTS PREPEND "${PROJECT_SOURCE_DIR}/src/riaFramework/")
add_library(applications_cinefold_movie STATIC ${MOVIE_SOURCES} ${MOVIE_DRAWING_CONTRACTS})
target_include_directories(applications_cinefold_movie PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(applications_cinefold_movie PUBLIC export_ids gui kernel services_rpc foundation platform_ui
    platform_display platform_media platform_xml platform_runtime platform_core)
