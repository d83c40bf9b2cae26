# What the web build takes from the host's Debian packages: header-only libraries, reached
# through a staged include folder so that the host's own /usr/include never joins a wasm
# compile (its libc headers break Emscripten's).
set(PL_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${PL_WEB_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${PL_WEB_INCLUDE}/nlohmann SYMBOLIC)
if(NOT EXISTS ${PL_WEB_INCLUDE}/nlohmann/json.hpp)
  message(FATAL_ERROR "The web build needs nlohmann-json's headers (Debian: nlohmann-json3-dev)")
endif()
if(NOT EXISTS /usr/include/stb/stb_image.h)
  message(FATAL_ERROR "The web build needs the stb headers (Debian: libstb-dev)")
endif()
# find_package(nlohmann_json) finds our own config below.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/nlohmann_json CACHE PATH "nlohmann-json for the web build" FORCE)

# Exceptions as wasm instructions: a throw caught in the game (a refused write) stays
# caught; without them the browser build would stop at the first throw.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
