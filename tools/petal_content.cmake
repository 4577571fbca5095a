# petal_content(<target> [DESTINATION <folder>]
#               ATLAS <name.atlas.json> [LABELS <label>...]
#               SOUND <name.score.json> [ADDRESS <address>] [LABELS <label>...]
#               TEXT <file> [ADDRESS <address>] [TYPE <type>] [LABELS <label>...] ...
#               TABLE <file> [ADDRESS <address>] [LABELS <label>...] ... [TABLE_RULES <rules.json>]
#               [ATLAS_INFO])
#
# Declares the content build of a folder (default ${CMAKE_BINARY_DIR}/content): atlases under atlas/
# (addressed by their page names), sounds under audio/ (address: the score's name), text resources
# copied under text/ (address: the file name without its extension; type "text" unless TYPE names the
# loader that reads it), and manifest.json listing them with
# their labels, the labels in order of first use. TABLE items are configuration tables: copied under
# text/ like TEXT items, but only after table_checker has passed all of them together under
# TABLE_RULES (the game's own rules: see src/app/configdb/table_rules.hpp). ATLAS_INFO also writes "AtlasInfoConfig"
# (atlas_info.json): the atlas of every sprite of the first-scale pages, for loads by sprite name. Every output depends on its own sources only, so a
# change rebuilds just what it feeds; the manifest follows only when the list of assets changes.
# <target> is an ALL target that builds everything.
#
# The tools are the targets atlas_packer, score_renderer, asset_manifest and table_checker unless the
# variables PETAL_ATLAS_PACKER, PETAL_SCORE_RENDERER, PETAL_ASSET_MANIFEST and PETAL_TABLE_CHECKER name
# programs.

macro(_petal_content_flush)
  if(kind)
    if(NOT source)
      message(FATAL_ERROR "petal_content: ${kind} without a source file")
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    cmake_path(GET source FILENAME file_name)
    set(label_json "")
    foreach(label IN LISTS labels)
      if(label_json)
        string(APPEND label_json ", ")
      endif()
      string(APPEND label_json "\"${label}\"")
    endforeach()
    if(items_json)
      string(APPEND items_json ",\n")
    endif()
    if(kind STREQUAL "ATLAS")
      string(REGEX REPLACE "\\.atlas\\.json$" "" name "${file_name}")
      set(folder ${dest}/atlas)
      set(fragment ${folder}/${name}.assets.json)
      add_custom_command(
        OUTPUT ${fragment} ${folder}/${name}.png ${folder}/${name}.json
        COMMAND ${run_env} ${packer} ${source} --out ${folder} --depfile ${folder}/${name}.d
        DEPENDS ${source} ${packer_depends}
        DEPFILE ${folder}/${name}.d
        COMMENT "Packing atlas ${name}"
        VERBATIM)
      list(APPEND outputs ${fragment} ${folder}/${name}.png ${folder}/${name}.json)
      list(APPEND fragments ${fragment})
      list(APPEND sheets ${folder}/${name}.json)
      string(APPEND items_json "    {\"fragment\": \"${fragment}\", \"labels\": [${label_json}]}")
    elseif(kind STREQUAL "SOUND")
      string(REGEX REPLACE "\\.score\\.json$" "" name "${file_name}")
      if(NOT address)
        set(address ${name})
      endif()
      set(output ${dest}/audio/${name}.wav)
      add_custom_command(
        OUTPUT ${output}
        COMMAND ${run_env} ${renderer} ${source} --out ${output}
        DEPENDS ${source} ${renderer_depends}
        COMMENT "Rendering sound ${name}"
        VERBATIM)
      list(APPEND outputs ${output})
      string(APPEND items_json "    {\"address\": \"${address}\", \"type\": \"sound\", \"file\": \"audio/${name}.wav\", \"labels\": [${label_json}]}")
    elseif(kind STREQUAL "TABLE")
      cmake_path(GET source STEM LAST_ONLY stem)
      if(NOT address)
        set(address ${stem})
      endif()
      list(APPEND table_sources ${source})
      list(APPEND table_outputs ${dest}/text/${file_name})
      string(APPEND items_json "    {\"address\": \"${address}\", \"type\": \"text\", \"file\": \"text/${file_name}\", \"labels\": [${label_json}]}")
    elseif(kind STREQUAL "TEXT")
      cmake_path(GET source STEM LAST_ONLY stem)
      if(NOT address)
        set(address ${stem})
      endif()
      set(output ${dest}/text/${file_name})
      add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
        DEPENDS ${source}
        COMMENT "Copying text ${file_name}"
        VERBATIM)
      list(APPEND outputs ${output})
      if(NOT type)
        set(type text)
      endif()
      string(APPEND items_json "    {\"address\": \"${address}\", \"type\": \"${type}\", \"file\": \"text/${file_name}\", \"labels\": [${label_json}]}")
    endif()
  endif()
  set(kind "")
  set(source "")
  set(address "")
  set(type "")
  set(labels "")
endmacro()

function(petal_content target)
  set(dest ${CMAKE_BINARY_DIR}/content)
  if(DEFINED PETAL_ATLAS_PACKER)
    set(packer ${PETAL_ATLAS_PACKER})
    set(packer_depends ${PETAL_ATLAS_PACKER})
  else()
    set(packer $<TARGET_FILE:atlas_packer>)
    set(packer_depends atlas_packer)
  endif()
  if(DEFINED PETAL_SCORE_RENDERER)
    set(renderer ${PETAL_SCORE_RENDERER})
    set(renderer_depends ${PETAL_SCORE_RENDERER})
  else()
    set(renderer $<TARGET_FILE:score_renderer>)
    set(renderer_depends score_renderer)
  endif()
  if(DEFINED PETAL_TABLE_CHECKER)
    set(checker ${PETAL_TABLE_CHECKER})
    set(checker_depends ${PETAL_TABLE_CHECKER})
  else()
    set(checker $<TARGET_FILE:table_checker>)
    set(checker_depends table_checker)
  endif()
  if(DEFINED PETAL_ASSET_MANIFEST)
    set(manifest_tool ${PETAL_ASSET_MANIFEST})
    set(manifest_tool_depends ${PETAL_ASSET_MANIFEST})
  else()
    set(manifest_tool $<TARGET_FILE:asset_manifest>)
    set(manifest_tool_depends asset_manifest)
  endif()
  # The tools may carry the address sanitizer; libraries they load keep caches until exit.
  set(run_env ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)

  set(kind "")
  set(source "")
  set(address "")
  set(type "")
  set(labels "")
  set(mode "")
  set(items_json "")
  set(outputs "")
  set(fragments "")
  set(sheets "")
  set(atlas_info OFF)
  set(table_sources "")
  set(table_outputs "")
  set(table_rules "")
  foreach(arg IN LISTS ARGN)
    if(arg STREQUAL "DESTINATION")
      set(mode destination)
    elseif(arg STREQUAL "TABLE_RULES")
      _petal_content_flush()
      set(mode table_rules)
    elseif(arg STREQUAL "ATLAS_INFO")
      _petal_content_flush()
      set(atlas_info ON)
      set(mode "")
    elseif(arg MATCHES "^(ATLAS|SOUND|TEXT|TABLE)$")
      _petal_content_flush()
      set(kind ${arg})
      set(mode source)
    elseif(arg STREQUAL "LABELS")
      set(mode labels)
    elseif(arg STREQUAL "ADDRESS")
      set(mode address)
    elseif(arg STREQUAL "TYPE")
      set(mode type)
    elseif(mode STREQUAL "destination")
      set(dest ${arg})
      set(mode "")
    elseif(mode STREQUAL "table_rules")
      cmake_path(ABSOLUTE_PATH arg BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE table_rules)
      set(mode "")
    elseif(mode STREQUAL "source")
      set(source ${arg})
      set(mode "")
    elseif(mode STREQUAL "address")
      set(address ${arg})
      set(mode "")
    elseif(mode STREQUAL "type")
      set(type ${arg})
      set(mode "")
    elseif(mode STREQUAL "labels")
      list(APPEND labels ${arg})
    else()
      message(FATAL_ERROR "petal_content: unexpected '${arg}'")
    endif()
  endforeach()
  _petal_content_flush()

  if(table_sources)
    if(NOT table_rules)
      message(FATAL_ERROR "petal_content: TABLE items without TABLE_RULES")
    endif()
    add_custom_command(
      OUTPUT ${table_outputs}
      COMMAND ${run_env} ${checker} --rules ${table_rules} --out ${dest}/text ${table_sources}
      DEPENDS ${table_sources} ${table_rules} ${checker_depends}
      COMMENT "Checking the tables of ${target}"
      VERBATIM)
    list(APPEND outputs ${table_outputs})
  endif()

  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.assets.list.json)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "{\"items\": [\n${items_json}\n]}\n" @ONLY)
  set(manifest_outputs ${dest}/manifest.json)
  set(atlas_info_args "")
  if(atlas_info)
    list(APPEND manifest_outputs ${dest}/atlas_info.json)
    set(atlas_info_args --atlas-info ${dest}/atlas_info.json)
  endif()
  add_custom_command(
    OUTPUT ${manifest_outputs}
    COMMAND ${run_env} ${manifest_tool} ${list_file} --out ${dest}/manifest.json ${atlas_info_args}
    DEPENDS ${list_file} ${fragments} ${sheets} ${manifest_tool_depends}
    COMMENT "Writing asset manifest of ${target}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${outputs} ${manifest_outputs})
endfunction()
