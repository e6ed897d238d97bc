# How a folder of src/ becomes its targets. Files are globbed (CONFIGURE_DEPENDS),
# so a file added to a folder joins its layer at the next build.
#
#   horunda_core(<folder> LINKS <targets>...)
#     horunda_<folder>: the folder's core, every file not named Unit_*.
#   horunda_forms(<target> LINKS <targets>...)
#     <target>: the folder's forms, every file named Unit_* (with ALL: every file
#     of the folder but main.cpp).
#
# A core with no file yet is an interface target, so the layers above can link
# it before its first file lands.

set(HORUNDA_SRC ${CMAKE_SOURCE_DIR}/src)

function(horunda_core folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/Unit_[^/]*$")
  set(target horunda_${folder})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${HORUNDA_SRC})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${HORUNDA_SRC})
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

function(horunda_forms target)
  cmake_parse_arguments(ARG "ALL" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(ARG_ALL)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  else()
    list(FILTER sources INCLUDE REGEX "/Unit_[^/]*$")
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  endif()
endfunction()
