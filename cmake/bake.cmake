# Baking the assets: one custom command per baked file, depending on exactly
# its sources and on the bake tool, so ninja bakes side by side and redoes only
# what changed. Everything baked lands under build/res/; nothing is committed.
# The asset folders are globbed with CONFIGURE_DEPENDS, so a new sheet, sound,
# table or data file needs no CMake edit.

set(KV_ASSETS_DIR ${CMAKE_SOURCE_DIR}/assets)
set(KV_RES_DIR ${CMAKE_BINARY_DIR}/res)

find_file(KV_SOUNDFONT NAMES MuseScore_General_Lite.sf3 MuseScore_General.sf3 MuseScore_General.sf2
          PATHS /usr/share/sounds/sf3 /usr/share/sounds/sf2 NO_DEFAULT_PATH
          DOC "General MIDI soundfont the tunes are played with")

function(_kv_baked output)
  set_property(GLOBAL APPEND PROPERTY KV_BAKED_FILES ${output})
endfunction()

# build/res/bundles/NAME.kvb from assets/art/NAME/*.svg. Every file of the
# folder is a dependency, since a sheet may refer to its neighbours.
function(kv_bake_bundle name)
  set(dir ${KV_ASSETS_DIR}/art/${name})
  file(GLOB sheets CONFIGURE_DEPENDS ${dir}/*.svg)
  file(GLOB inputs CONFIGURE_DEPENDS ${dir}/*)
  if(NOT sheets)
    return()
  endif()
  set(out ${KV_RES_DIR}/bundles/${name}.kvb)
  add_custom_command(OUTPUT ${out}
    COMMAND bake bundle ${out} ${sheets}
    DEPENDS bake ${inputs}
    COMMENT "Baking art bundle ${name}"
    VERBATIM)
  _kv_baked(${out})
endfunction()

# build/res/bundles/streets/STREET.kvb from assets/art/streets/STREET/*.svg:
# the art of a street that is downloaded rather than shipped. The game serves
# these from its local file storage; none of them joins the shipped bundles.
function(kv_bake_street_bundles)
  file(GLOB street_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${KV_ASSETS_DIR}/art/streets/*)
  foreach(dir ${street_dirs})
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(street ${dir} NAME)
    file(GLOB sheets CONFIGURE_DEPENDS ${dir}/*.svg)
    file(GLOB inputs CONFIGURE_DEPENDS ${dir}/*)
    if(NOT sheets)
      continue()
    endif()
    set(out ${KV_RES_DIR}/bundles/streets/${street}.kvb)
    add_custom_command(OUTPUT ${out}
      COMMAND bake bundle ${out} ${sheets}
      DEPENDS bake ${inputs}
      COMMENT "Baking street art ${street}"
      VERBATIM)
    _kv_baked(${out})
  endforeach()
endfunction()

# build/res/audio/NAME.ogg from assets/audio/music/NAME.abc and sfx/NAME.sfx.
function(kv_bake_audio)
  file(GLOB tunes CONFIGURE_DEPENDS ${KV_ASSETS_DIR}/audio/music/*.abc)
  file(GLOB effects CONFIGURE_DEPENDS ${KV_ASSETS_DIR}/audio/sfx/*.sfx)
  if(tunes AND NOT KV_SOUNDFONT)
    message(FATAL_ERROR "No General MIDI soundfont found: install musescore-general-soundfont-small")
  endif()
  set(names "")
  foreach(source ${tunes} ${effects})
    get_filename_component(name ${source} NAME_WE)
    if(name IN_LIST names)
      message(FATAL_ERROR "${source}: another tune or effect is already called ${name}")
    endif()
    list(APPEND names ${name})
    set(out ${KV_RES_DIR}/audio/${name}.ogg)
    if(source MATCHES "\\.abc$")
      set(command bake tune ${source} ${out} --soundfont ${KV_SOUNDFONT})
    else()
      set(command bake effect ${source} ${out})
    endif()
    add_custom_command(OUTPUT ${out}
      COMMAND ${command}
      DEPENDS bake ${source}
      COMMENT "Baking sound ${name}"
      VERBATIM)
    _kv_baked(${out})
  endforeach()
endfunction()

# build/res/text/LocalizedData.txt from every assets/text/*.txt.
function(kv_bake_text)
  file(GLOB tables CONFIGURE_DEPENDS ${KV_ASSETS_DIR}/text/*.txt)
  if(NOT tables)
    return()
  endif()
  set(out ${KV_RES_DIR}/text/LocalizedData.txt)
  add_custom_command(OUTPUT ${out}
    COMMAND bake text ${out} ${tables}
    DEPENDS bake ${tables}
    COMMENT "Joining text tables"
    VERBATIM)
  _kv_baked(${out})
endfunction()

# build/res/data/** from assets/data/**, JSON checked on the way. The balance
# files are joined into one document and the level plans made into level
# files (both below), so neither is copied.
function(kv_bake_data)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${KV_ASSETS_DIR}/data/*)
  list(FILTER sources EXCLUDE REGEX "/data/balance/")
  list(FILTER sources EXCLUDE REGEX "^${KV_ASSETS_DIR}/data/levels/")
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${KV_ASSETS_DIR}/data ${source})
    set(out ${KV_RES_DIR}/data/${relative})
    add_custom_command(OUTPUT ${out}
      COMMAND bake data ${source} ${out}
      DEPENDS bake ${source}
      COMMENT "Checking data ${relative}"
      VERBATIM)
    _kv_baked(${out})
  endforeach()
endfunction()

# build/res/data/ServerData.json from assets/data/balance/*.json: one file per
# street and one of shared sections, every row checked against its table.
function(kv_bake_balance)
  file(GLOB sources CONFIGURE_DEPENDS ${KV_ASSETS_DIR}/data/balance/*.json)
  if(NOT sources)
    return()
  endif()
  set(out ${KV_RES_DIR}/data/ServerData.json)
  add_custom_command(OUTPUT ${out}
    COMMAND bake balance ${out} ${sources}
    DEPENDS bake ${sources}
    COMMENT "Joining the balance document"
    VERBATIM)
  _kv_baked(${out})
endfunction()

# build/res/levels/*.json from the plans in assets/data/levels: events.plan
# and one plan per street, made into level files by tools/levels.
function(kv_bake_levels)
  set(dir ${KV_ASSETS_DIR}/data/levels)
  file(GLOB streets CONFIGURE_DEPENDS ${dir}/*.plan)
  list(REMOVE_ITEM streets ${dir}/events.plan)
  if(NOT streets)
    return()
  endif()
  set(outputs "")
  foreach(name CityLevelData CityLevelDataNew ChallengeModeData SeasonalEventData SuperChef QuilloEvent)
    list(APPEND outputs ${KV_RES_DIR}/levels/${name}.json)
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND levels ${KV_RES_DIR}/levels ${dir}/events.plan ${streets}
    DEPENDS levels ${dir}/events.plan ${streets}
    COMMENT "Making the level files"
    VERBATIM)
  foreach(out ${outputs})
    _kv_baked(${out})
  endforeach()
endfunction()

# bake_all: everything baked above; part of the default build.
# build/desktop/kalvette.png from assets/desktop/kalvette.svg: the icon the
# desktop entry and the window show.
function(kv_bake_icon)
  set(svg ${KV_ASSETS_DIR}/desktop/kalvette.svg)
  set(out ${CMAKE_BINARY_DIR}/desktop/kalvette.png)
  add_custom_command(OUTPUT ${out}
    COMMAND bake icon ${svg} ${out} --size 256
    DEPENDS bake ${svg}
    COMMENT "Baking the desktop icon"
    VERBATIM)
  _kv_baked(${out})
endfunction()

function(kv_bake_all)
  get_property(baked GLOBAL PROPERTY KV_BAKED_FILES)
  # A bundle whose art folder was moved or removed would still be found by the
  # game in an old build folder; the globs above rerun this when folders change.
  file(GLOB_RECURSE old_bundles ${KV_RES_DIR}/bundles/*.kvb)
  foreach(old ${old_bundles})
    if(NOT old IN_LIST baked)
      message(STATUS "Removing the stale bundle ${old}")
      file(REMOVE ${old})
    endif()
  endforeach()
  add_custom_target(bake_all ALL DEPENDS ${baked})
endfunction()

# The tests run the bake tool itself, so it must be built before them. The
# tests target is made after assets/, hence the deferred call.
function(_kv_tests_need_bake)
  if(TARGET tests)
    add_dependencies(tests bake levels)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _kv_tests_need_bake)
