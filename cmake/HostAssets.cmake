# The assets of a host build (GAME_ASSETS_DIR, its Resources folder) copied into this build's
# Resources, so that a cross build needs neither assetgen nor cairo for the target. The desktop
# icons come from the host build's icons folder beside it, where it has one.
get_filename_component(GAME_ASSETS_DIR "${GAME_ASSETS_DIR}" ABSOLUTE)
if(NOT EXISTS ${GAME_ASSETS_DIR}/catalogue.txt)
  message(FATAL_ERROR "GAME_ASSETS_DIR=${GAME_ASSETS_DIR} holds no generated assets (catalogue.txt)")
endif()
set(ASSET_STAMP ${CMAKE_BINARY_DIR}/Resources/.host-assets.stamp)
add_custom_command(OUTPUT ${ASSET_STAMP}
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/Resources
                   COMMAND ${CMAKE_COMMAND} -E copy_directory ${GAME_ASSETS_DIR}
                           ${CMAKE_BINARY_DIR}/Resources
                   COMMAND ${CMAKE_COMMAND} -E touch ${ASSET_STAMP}
                   DEPENDS ${GAME_ASSETS_DIR}/catalogue.txt
                   COMMENT "Copying the host build's assets into Resources/"
                   VERBATIM)
add_custom_target(game_assets ALL DEPENDS ${ASSET_STAMP})

get_filename_component(host_icons "${GAME_ASSETS_DIR}/../icons" ABSOLUTE)
if(EXISTS ${host_icons})
  set(GAME_ICON_DIR ${host_icons})
endif()
