# nlohmann-json for the web build: the header-only library from the staged include folder.
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${PL_WEB_INCLUDE}")
endif()
set(nlohmann_json_VERSION 3.11.2)
