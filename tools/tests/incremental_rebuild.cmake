# Builds a small content project twice around edits of single inputs and checks that only the outputs
# fed by the edited input are rebuilt. Run with -DPACKER= -DRENDERER= -DMANIFEST= (the tools),
# -DCONTENT= (the sample content), -DFUNCTIONS= (petal_content.cmake) and -DWORK= (a scratch folder).

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/src ${WORK}/build)
file(COPY ${CONTENT}/art/flower.svg ${CONTENT}/art/panel.svg ${CONTENT}/audio/tap.score.json
     ${CONTENT}/audio/shop_loop.score.json DESTINATION ${WORK}/src)
file(WRITE ${WORK}/src/flowers.atlas.json "{\"sprites\": [{\"source\": \"flower.svg\", \"variants\": {\"red\": {\"#FF0000\": \"#E84A5F\"}}}]}\n")
file(WRITE ${WORK}/src/panels.atlas.json "{\"sprites\": [\"panel.svg\"]}\n")
file(WRITE ${WORK}/src/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(incremental NONE)
set(PETAL_ATLAS_PACKER \"${PACKER}\")
set(PETAL_SCORE_RENDERER \"${RENDERER}\")
set(PETAL_ASSET_MANIFEST \"${MANIFEST}\")
include(\"${FUNCTIONS}\")
petal_content(content
  ATLAS flowers.atlas.json LABELS Sprites
  ATLAS panels.atlas.json LABELS Sprites
  SOUND tap.score.json LABELS Effects
  SOUND shop_loop.score.json)
")

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK}/build RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed:\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# Each output's modification time, in nanoseconds where the file system keeps them.
function(stamps result)
  set(list "")
  foreach(file atlas/flowers.png atlas/panels.png audio/tap.wav audio/shop_loop.wav manifest.json)
    execute_process(COMMAND stat -c %Y.%y ${WORK}/build/content/${file} OUTPUT_VARIABLE stamp
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND list "${file}=${stamp}")
  endforeach()
  set(${result} "${list}" PARENT_SCOPE)
endfunction()

function(expect_rebuilt step)
  cmake_parse_arguments(ARG "" "" "BUILT;KEPT" ${ARGN})
  stamps(before)
  run(${CMAKE_COMMAND} --build .)
  stamps(after)
  foreach(comment IN LISTS ARG_BUILT)
    if(NOT out MATCHES "${comment}")
      message(FATAL_ERROR "${step}: '${comment}' did not run:\n${out}")
    endif()
  endforeach()
  foreach(comment IN LISTS ARG_KEPT)
    if(out MATCHES "${comment}")
      message(FATAL_ERROR "${step}: '${comment}' ran again:\n${out}")
    endif()
  endforeach()
  foreach(b a IN ZIP_LISTS before after)
    string(REGEX MATCH "^[^=]+" file "${b}")
    set(changed OFF)
    if(NOT b STREQUAL a)
      set(changed ON)
    endif()
    message(STATUS "${step}: ${file} changed=${changed}")
    set(${step}_${file} ${changed} PARENT_SCOPE)
  endforeach()
endfunction()

run(${CMAKE_COMMAND} -G Ninja -S ${WORK}/src -B ${WORK}/build)
run(${CMAKE_COMMAND} --build .)
foreach(file atlas/flowers.png atlas/flowers.json atlas/panels.png audio/tap.wav audio/shop_loop.wav manifest.json)
  if(NOT EXISTS ${WORK}/build/content/${file})
    message(FATAL_ERROR "the first build left no ${file}")
  endif()
endforeach()

expect_rebuilt(unchanged KEPT "Packing" "Rendering" "manifest")
foreach(file atlas/flowers.png atlas/panels.png audio/tap.wav audio/shop_loop.wav manifest.json)
  if(unchanged_${file})
    message(FATAL_ERROR "a build with nothing changed rewrote ${file}")
  endif()
endforeach()

# Redraw the flower: only its atlas is packed again; the list of assets is the same, so the manifest
# keeps its file.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.05)
file(READ ${WORK}/src/flower.svg svg)
string(REPLACE "r=\"9\"" "r=\"8\"" svg "${svg}")
file(WRITE ${WORK}/src/flower.svg "${svg}")
expect_rebuilt(drawing BUILT "Packing atlas flowers" KEPT "Packing atlas panels" "Rendering" "manifest")
if(NOT drawing_atlas/flowers.png OR drawing_atlas/panels.png OR drawing_audio/tap.wav OR drawing_manifest.json)
  message(FATAL_ERROR "redrawing one drawing changed the wrong outputs")
endif()

# Touch a score without changing it: it renders again but writes the same bytes, so nothing changes.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.05)
file(TOUCH ${WORK}/src/tap.score.json)
expect_rebuilt(touch BUILT "Rendering sound tap" KEPT "Packing" "Rendering sound shop_loop" "manifest")

# Change the score: only its sound changes.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.05)
file(READ ${WORK}/src/tap.score.json score)
string(REPLACE "\"A5\"" "\"G5\"" score "${score}")
file(WRITE ${WORK}/src/tap.score.json "${score}")
expect_rebuilt(score BUILT "Rendering sound tap" KEPT "Packing" "Rendering sound shop_loop" "manifest")
if(NOT score_audio/tap.wav OR score_audio/shop_loop.wav OR score_atlas/flowers.png OR score_manifest.json)
  message(FATAL_ERROR "changing one score changed the wrong outputs")
endif()
message(STATUS "only the edited inputs' outputs were rebuilt")
