# pairlink_layer(<target> <folder> [USES <library>...])
#
# Gives a library its include view: a folder under the build tree that links to the
# library's own source folder (src/<folder>) and nothing else. The libraries it USES add
# their own views, so a source file can include what lies under it and nothing above:
# an include that runs upwards is not found and the build stops there.
function(pairlink_layer target folder)
  cmake_parse_arguments(LAYER "" "" "USES" ${ARGN})
  set(view "${CMAKE_BINARY_DIR}/layers/${target}")
  get_filename_component(parent "${view}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${view}/${folder}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${view}")
  if(LAYER_USES)
    target_link_libraries(${target} PUBLIC ${LAYER_USES})
  endif()
endfunction()
