# Fails when LINKERS names any target that links LINKED, directly or through others.
if(LINKERS)
    message(FATAL_ERROR "${LINKED} is linked by: ${LINKERS}")
endif()
message(STATUS "nothing links ${LINKED} that must not")
