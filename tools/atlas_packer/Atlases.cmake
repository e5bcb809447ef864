# The atlases the game loads. Each packs one folder under assets/sprites/, whose
# sprites.cmake lists its SVG files:
#
#   set(ATLAS_SPRITES
#     btn_yellow.svg
#     icon_coin.svg
#   )
#
# The list gives the build exact dependencies; the packer itself packs every .svg in
# the folder, so a file missing from the list is packed but not rebuilt when it changes.

set(HV_SPRITE_ROOT ${CMAKE_SOURCE_DIR}/assets/sprites)
set(HV_ATLAS_OUTPUT_DIR ${HV_RESOURCE_BUILD_DIR}/Atlas)

function(hv_check_sprite_list folder listed)
  foreach(sprite IN LISTS listed)
    if(NOT EXISTS ${folder}/${sprite})
      message(SEND_ERROR "${folder}/sprites.cmake lists ${sprite}, which does not exist")
    endif()
  endforeach()
  # Not a source list: only a check, redone on every build so a new SVG is noticed.
  file(GLOB present CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.svg)
  foreach(sprite IN LISTS present)
    if(NOT sprite IN_LIST listed)
      message(WARNING "${folder}/${sprite} is not listed in sprites.cmake; add it so that edits re-pack the atlas")
    endif()
  endforeach()
endfunction()

# hv_atlas(<target> <atlas name> <sprite folder>): "Atlas/<atlas name>" in the resources.
function(hv_atlas target name folder)
  set(ATLAS_SPRITES "")
  include(${folder}/sprites.cmake)
  hv_check_sprite_list(${folder} "${ATLAS_SPRITES}")
  list(TRANSFORM ATLAS_SPRITES PREPEND ${folder}/ OUTPUT_VARIABLE sprite_files)

  set(index ${HV_ATLAS_OUTPUT_DIR}/${name}.json)
  add_custom_command(
    OUTPUT ${index}
    COMMAND atlas_packer ${folder} ${HV_ATLAS_OUTPUT_DIR} ${name}
    DEPENDS atlas_packer ${folder}/sprites.cmake ${sprite_files}
    COMMENT "Packing atlas ${name}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${index})
  add_dependencies(hv_content ${target})
endfunction()

hv_atlas(hv_atlas_main_ui MainUI ${HV_SPRITE_ROOT}/MainUI)
hv_atlas(hv_atlas_props 道具 ${HV_SPRITE_ROOT}/道具)
# Drawn alongside the level; packed once its folder has a list, which the next build notices.
file(GLOB level_tiles_list CONFIGURE_DEPENDS ${HV_SPRITE_ROOT}/LevelTiles/sprites.cmake)
if(level_tiles_list)
  hv_atlas(hv_atlas_level_tiles LevelTiles ${HV_SPRITE_ROOT}/LevelTiles)
endif()
