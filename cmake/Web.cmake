# The browser build (Debian's emscripten): C++ exceptions caught as on the desktop, and the
# header-only libraries of the host system reached without the host's C headers.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
set(GAME_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(GAME_BUILD_BENCH OFF CACHE BOOL "" FORCE)
if(GAME_JAVA_HOST)
  message(FATAL_ERROR "a browser build has no Java host: configure it with -DGAME_JAVA_HOST=OFF")
endif()

# nlohmann/json from /usr/include, through a folder that holds it alone.
set(web_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${web_headers})
if(NOT EXISTS ${web_headers}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${web_headers}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${web_headers})
set(nlohmann_json_FOUND TRUE)
