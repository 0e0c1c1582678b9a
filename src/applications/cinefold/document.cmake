# The project document (its writer and reader) and the movie project store, above the movie model and
# the theme catalogue.
set(DOCUMENT_SOURCES
    modules/CinefoldExporter.cpp modules/CinefoldExporter.h
    serialization/ExactClipTimes.h
    serialization/SerializationEvent.h
    serialization/Serializer.cpp serialization/Serializer.h
    )
add_library(applications_cinefold_document STATIC ${DOCUMENT_SOURCES})
target_include_directories(applications_cinefold_document PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(applications_cinefold_document PUBLIC applications_cinefold_themes applications_cinefold_movie
    riaFramework_filters kernel services_rpc foundation platform_ui platform_xml platform_core)
