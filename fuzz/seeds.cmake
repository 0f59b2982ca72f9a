# Copies seed inputs for the fuzz targets from the generated assets (not committed: they are
# rebuilt from assets/). Run by the fuzz_seeds test:
#   cmake -DRESOURCES=build/fuzz/Resources -DSKELETON_DATA=tests/data/skeleton -DOUT=dir -P seeds.cmake
# Without generated assets only the committed fixtures seed the runs.
if(NOT IS_DIRECTORY "${RESOURCES}")
  message(WARNING "no generated assets in ${RESOURCES}: build game_assets for more seeds")
endif()
foreach(target skeleton_fuzz atlas_fuzz particle_fuzz image_fuzz settings_fuzz script_fuzz)
  file(MAKE_DIRECTORY ${OUT}/${target})
endforeach()

# Skeletons: the atlas, a NUL byte, then the skeleton JSON of the same name.
file(GLOB_RECURSE atlases ${RESOURCES}/*.atlas ${SKELETON_DATA}/*.atlas)
foreach(atlas IN LISTS atlases)
  get_filename_component(name ${atlas} NAME_WE)
  get_filename_component(dir ${atlas} DIRECTORY)
  file(COPY ${atlas} DESTINATION ${OUT}/atlas_fuzz)
  if(EXISTS ${dir}/${name}.json)
    string(MD5 key "${atlas}")
    # CMake strings cannot hold the NUL byte: it comes from a file of its own.
    execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${atlas} ${CMAKE_CURRENT_LIST_DIR}/nul.bin
                            ${dir}/${name}.json
                    OUTPUT_FILE ${OUT}/skeleton_fuzz/${name}-${key} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

file(GLOB_RECURSE plists ${RESOURCES}/*.plist)
foreach(plist IN LISTS plists)
  file(COPY ${plist} DESTINATION ${OUT}/particle_fuzz)
endforeach()

# Images: the small ones only (a seed of megabytes slows every mutation of it).
file(GLOB_RECURSE images ${RESOURCES}/*.png ${RESOURCES}/*.jpg)
set(count 0)
foreach(image IN LISTS images)
  file(SIZE ${image} bytes)
  if(bytes LESS 8192 AND count LESS 64)
    string(MD5 key "${image}")
    get_filename_component(ext ${image} EXT)
    file(COPY_FILE ${image} ${OUT}/image_fuzz/${key}${ext})
    math(EXPR count "${count} + 1")
  endif()
endforeach()
