# The browser build of the game (included from src/app): pairlink.js + .wasm + .data and
# the page around them, assembled in ${CMAKE_BINARY_DIR}/site, ready to serve.
#
# What the first visit downloads is kept small: the two fonts are cut down to the letters
# the game shows (fonttools' pyftsubset), and the picture atlases are re-encoded as
# 256-colour palette PNGs (pngquant).
find_program(PL_PYFTSUBSET pyftsubset REQUIRED)
find_program(PL_PNGQUANT pngquant REQUIRED)
find_program(PL_BROTLI brotli REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(web_dir ${PROJECT_SOURCE_DIR}/web)
set(data_dir ${CMAKE_BINARY_DIR}/web-data)
set(site_dir ${CMAKE_BINARY_DIR}/site)
file(MAKE_DIRECTORY ${data_dir}/atlas ${data_dir}/fonts ${site_dir})

# Every letter the game's texts use: ASCII, Latin-1 (× among them) and typographic punctuation.
set(font_letters "U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201D,U+2022,U+2026")
set(font_dir /usr/share/fonts/truetype/dejavu)
set(data_files)
set(preload)
foreach(font DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${data_dir}/fonts/${font}.ttf
    COMMAND ${PL_PYFTSUBSET} ${font_dir}/${font}.ttf --unicodes=${font_letters} --layout-features=kern
      --no-hinting --desubroutinize --output-file=${data_dir}/fonts/${font}.ttf
    DEPENDS ${font_dir}/${font}.ttf
    COMMENT "Cutting ${font} down to the game's letters" VERBATIM)
  list(APPEND data_files ${data_dir}/fonts/${font}.ttf)
endforeach()

set(atlas_in ${PAIRLINK_ASSET_DIR}/atlas)
foreach(atlas pictures ui)
  add_custom_command(OUTPUT ${data_dir}/atlas/${atlas}.png ${data_dir}/atlas/${atlas}.json
    COMMAND ${PL_PNGQUANT} --speed 3 --force --output ${data_dir}/atlas/${atlas}.png -- ${atlas_in}/${atlas}.png
    COMMAND ${CMAKE_COMMAND} -E copy ${atlas_in}/${atlas}.json ${data_dir}/atlas/${atlas}.json
    DEPENDS ${atlas_in}/${atlas}.png ${atlas_in}/${atlas}.json pairlink_assets
    COMMENT "Re-encoding the ${atlas} atlas as a palette PNG" VERBATIM)
  list(APPEND data_files ${data_dir}/atlas/${atlas}.png ${data_dir}/atlas/${atlas}.json)
endforeach()
# The game's data folder in the page's file system (WebMain names it): fonts, atlases,
# settings and levels, as an installed game has them.
list(APPEND preload "--preload-file=${data_dir}/fonts@/pairlink/fonts" "--preload-file=${data_dir}/atlas@/pairlink/atlas"
  "--preload-file=${PAIRLINK_ASSET_DIR}/settings.json@/pairlink/settings.json"
  "--preload-file=${PROJECT_SOURCE_DIR}/assets/levels@/pairlink/levels")
file(GLOB level_files ${PROJECT_SOURCE_DIR}/assets/levels/*.json)
add_custom_target(pairlink_web_data DEPENDS ${data_files})

add_executable(pairlink-web WebMain.cpp WebProbe.cpp)
set_target_properties(pairlink-web PROPERTIES OUTPUT_NAME pairlink SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web-build
  LINK_DEPENDS "${web_dir}/prefs.js;${data_files};${level_files};${PAIRLINK_ASSET_DIR}/settings.json")
target_link_libraries(pairlink-web PRIVATE pairlink_app pl_web nlohmann_json::nlohmann_json)
add_dependencies(pairlink-web pairlink_web_data)
target_link_options(pairlink-web PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_pairlink_probe','_pairlink_locate','_pairlink_pref_int','_pairlink_set_pref_int']"
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString']"
  --pre-js ${web_dir}/prefs.js ${preload})

# The sound worker: the page asks it for each clip so that no frame waits for the music.
add_executable(pairlink-synth-worker SynthWorker.cpp)
set_target_properties(pairlink-synth-worker PROPERTIES OUTPUT_NAME synth-worker SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web-build)
target_link_libraries(pairlink-synth-worker PRIVATE pairlink_synth)
target_link_options(pairlink-synth-worker PRIVATE
  -sBUILD_AS_WORKER=1 -sENVIRONMENT=worker -sALLOW_MEMORY_GROWTH=1
  "-sEXPORTED_FUNCTIONS=['_pairlink_synthesize']")
add_dependencies(pairlink-web pairlink-synth-worker)

# The page: index.html, the manifest and icons, the service worker with this build's cache
# name, and brotli and gzip copies of everything for servers that send them.
add_custom_command(TARGET pairlink-web POST_BUILD
  COMMAND ${Python3_EXECUTABLE} ${web_dir}/make_icons.py ${site_dir}
  COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${web_dir} -DBUILD_DIR=${CMAKE_BINARY_DIR}/web-build -DSITE_DIR=${site_dir}
    -DBROTLI=${PL_BROTLI} -P ${web_dir}/AssembleSite.cmake
  COMMENT "Assembling the web page in ${site_dir}" VERBATIM)
