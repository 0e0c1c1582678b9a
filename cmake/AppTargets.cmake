# Helpers that keep each area's CMakeLists short: sources are the files of the area's directory.

# app_library(<target> [DEPS targets...] [QT components...] [LIBS libraries...] [EXCLUDE subdirs...])
# A static library of every .cpp and .h under the current directory; include root is src/. Files that a
# target of app_layer already took are left out.
function(app_library target)
    cmake_parse_arguments(ARG "" "" "DEPS;QT;LIBS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    # EXCLUDE names subdirectories that are targets of their own.
    foreach(dir IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
        add_subdirectory("${dir}")
    endforeach()
    get_property(taken GLOBAL PROPERTY APP_LAYER_SOURCES)
    if(taken)
        list(REMOVE_ITEM sources ${taken})
    endif()
    app_link(${target} STATIC "${sources}" ${ARGN})
endfunction()

# app_layer(<target> [FOLDERS subdirs...] [FILES files...] [DEPS targets...] [QT components...] [LIBS libraries...])
# A static library of every .cpp and .h under the named subfolders and of the named files, relative to the
# current directory and under it: one layer of a folder whose subfolders hold the code of several layers.
# The folder's app_library targets, defined after it, leave these files out.
function(app_layer target)
    cmake_parse_arguments(ARG "" "" "FOLDERS;FILES;DEPS;QT;LIBS;PRIVATE_DEPS" ${ARGN})
    set(files ${ARG_FILES})
    foreach(dir IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
            "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h")
        list(APPEND files ${found})
    endforeach()
    app_take(sources ${files})
    app_link(${target} STATIC "${sources}" DEPS ${ARG_DEPS} QT ${ARG_QT} LIBS ${ARG_LIBS} PRIVATE_DEPS ${ARG_PRIVATE_DEPS})
endfunction()

# app_take(<out> files...): the named files, relative to the current directory and under it, as absolute
# paths in <out>, taken from the glob of the folder's app_library targets defined after.
function(app_take out)
    set(paths "")
    foreach(file IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE path)
        cmake_path(IS_PREFIX CMAKE_CURRENT_SOURCE_DIR "${path}" NORMALIZE inside)
        if(NOT inside OR NOT EXISTS "${path}")
            message(FATAL_ERROR "${file} is no file under ${CMAKE_CURRENT_SOURCE_DIR}")
        endif()
        list(APPEND paths "${path}")
    endforeach()
    set_property(GLOBAL APPEND PROPERTY APP_LAYER_SOURCES ${paths})
    set(${out} ${paths} PARENT_SCOPE)
endfunction()

# The library itself, its include root and its links (the arguments of app_library).
function(app_link target type sources)
    cmake_parse_arguments(ARG "" "" "DEPS;QT;LIBS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
    add_library(${target} ${type} ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_DEPS})
    foreach(component IN LISTS ARG_QT)
        target_link_libraries(${target} PRIVATE Qt6::${component})
    endforeach()
    if(ARG_QT)
        set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
endfunction()

# app_tests(<target> [LIBS libraries...])
# One GoogleTest binary of every *.cpp under the current directory, registered with CTest. A subfolder with a
# CMakeLists.txt of its own is a binary of its own: its files are left out here and the folder is added.
function(app_tests target)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
    list(SORT own_lists)
    set(own_dirs "")
    foreach(list_file IN LISTS own_lists)
        get_filename_component(dir "${list_file}" DIRECTORY)
        set(nested FALSE)
        foreach(outer IN LISTS own_dirs)
            string(FIND "${dir}/" "${outer}/" at)
            if(at EQUAL 0)
                set(nested TRUE)
            endif()
        endforeach()
        list(FILTER sources EXCLUDE REGEX "^${dir}/")
        if(NOT nested)
            list(APPEND own_dirs "${dir}")
            add_subdirectory("${dir}")
        endif()
    endforeach()
    add_executable(${target} ${sources})
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock test_support_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Adds every immediate subdirectory that has a CMakeLists.txt.
function(app_add_subdirectories)
    file(GLOB children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
            add_subdirectory("${child}")
        endif()
    endforeach()
endfunction()
