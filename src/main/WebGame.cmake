# The browser build: game.js, game.wasm and game.data (the assets, one package the page loads with
# a progress bar) beside the page, in site/.
set(site ${PROJECT_BINARY_DIR}/site)
add_executable(game WebMain.cpp)
target_link_libraries(game PRIVATE game_app project_warnings)
set_target_properties(game PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX ".js")
target_link_options(game PRIVATE
  "SHELL:--js-library ${GAME_WEB_HOST_LIBRARY}"
  "SHELL:--preload-file ${PROJECT_BINARY_DIR}/Resources@/Resources"
  "SHELL:--exclude-file ${PROJECT_BINARY_DIR}/Resources/.assetgen.stamp"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=1
  -sFORCE_FILESYSTEM=1
  -sINVOKE_RUN=0
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  "-sEXPORTED_RUNTIME_METHODS=FS,callMain")
add_dependencies(game game_assets)
set_property(TARGET game APPEND PROPERTY LINK_DEPENDS ${GAME_WEB_HOST_LIBRARY}
             ${PROJECT_SOURCE_DIR}/engine/backends/web/web_audio.js
             ${PROJECT_SOURCE_DIR}/engine/backends/web/web_page.js)

# The page itself, copied beside the build's output.
foreach(file index.html page.js page.css)
  configure_file(${PROJECT_SOURCE_DIR}/web/${file} ${site}/${file} COPYONLY)
endforeach()

# The page's frame loop keeps runApp's frame (its locals live as long as the game) by never
# returning to main. A call made through emscripten's exception wrappers would reset the stack
# pointer as the loop's start unwinds to the browser, so the calls from main down to the loop are
# built without exception handling (none is thrown or caught on that path).
set_source_files_properties(WebMain.cpp App.cpp PROPERTIES COMPILE_OPTIONS -fno-exceptions)
