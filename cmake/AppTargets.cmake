# Helpers that keep each area's CMakeLists short: sources are the files of the area's directory.

# app_library(<target> [DEPS targets...] [QT components...] [LIBS libraries...] [EXCLUDE subdirs...] [SKIP files...])
# A static library of every .cpp under the current directory; include root is src/. SKIP names files
# (relative to the directory) that belong to another target.
function(app_library target)
    cmake_parse_arguments(ARG "" "" "DEPS;QT;LIBS;PRIVATE_DEPS;EXCLUDE;SKIP" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    # EXCLUDE names subdirectories that are targets of their own.
    foreach(dir IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
        add_subdirectory("${dir}")
    endforeach()
    foreach(file IN LISTS ARG_SKIP)
        list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
    endforeach()
    add_library(${target} STATIC ${sources})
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
# One GoogleTest binary of every *.cpp under the current directory, registered with CTest.
function(app_tests target)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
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
