# Renders the tunes and effects of assets/sound/. Each has a command of its own, so only what changed is rendered again.
find_file(SOUNDFONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 REQUIRED)
set(render_sound ${CMAKE_SOURCE_DIR}/tools/scripts/render-sound.sh)
file(MAKE_DIRECTORY ${GENERATED_DIR}/sound)

# add_sound(FILE ARGS <what the script renders> [DEPENDS <source>])
function(add_sound file)
  cmake_parse_arguments(PARSE_ARGV 1 sound "" "" "ARGS;DEPENDS")
  set(output ${GENERATED_DIR}/sound/${file})
  add_custom_command(OUTPUT ${output} COMMAND ${render_sound} ${SOUNDFONT} ${output} ${sound_ARGS}
                     DEPENDS ${render_sound} ${sound_DEPENDS} COMMENT "Rendering ${file}" VERBATIM)
  set(sound_files ${sound_files} ${output} PARENT_SCOPE)
endfunction()

file(GLOB tunes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sound/tunes/*.abc)
foreach(tune ${tunes})
  get_filename_component(name ${tune} NAME_WE)
  add_sound(${name}.wav ARGS tune ${tune} DEPENDS ${tune})
endforeach()

set(effects_file ${CMAKE_SOURCE_DIR}/assets/sound/effects.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${effects_file})
file(STRINGS ${effects_file} effects REGEX "^[^#]")
foreach(effect ${effects})
  if(NOT effect MATCHES "^([A-Za-z0-9]+) +(-[0-9]+) +(.+)$")
    message(FATAL_ERROR "${effects_file}: expected a name, a level and layers: ${effect}")
  endif()
  add_sound(${CMAKE_MATCH_1}.wav ARGS effect ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
endforeach()

add_custom_target(sounds DEPENDS ${sound_files})
add_dependencies(assets sounds)
