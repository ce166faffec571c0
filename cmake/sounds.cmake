# Renders the text sources under assets/sounds/ into sounds/ of the build folder, each only when it has changed.

foreach(tool abc2midi midi2abc fluidsynth sox)
  find_program(LARKSPUR_TOOL_${tool} ${tool} REQUIRED)
endforeach()
find_file(LARKSPUR_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

function(add_sounds_target)
  set(sources ${PROJECT_SOURCE_DIR}/assets/sounds)
  set(rendered ${PROJECT_BINARY_DIR}/sounds)
  set(render ${PROJECT_SOURCE_DIR}/tools/render_sound)
  file(MAKE_DIRECTORY ${rendered})

  set(outputs ${rendered}/effects.stamp)
  add_custom_command(
    OUTPUT ${rendered}/effects.stamp
    COMMAND ${render} effects ${sources}/effects.txt ${rendered}
    COMMAND ${CMAKE_COMMAND} -E touch ${rendered}/effects.stamp
    DEPENDS ${render} ${sources}/effects.txt
    COMMENT "Rendering the sound effects"
    VERBATIM)

  macro(render_scores kind folder extension)
    file(GLOB scores CONFIGURE_DEPENDS ${sources}/${folder}/*.abc)
    foreach(score ${scores})
      cmake_path(GET score STEM name)
      add_custom_command(
        OUTPUT ${rendered}/${name}.${extension}
        COMMAND ${render} ${kind} ${score} ${rendered}/${name}.${extension} ${LARKSPUR_SOUND_FONT}
        DEPENDS ${render} ${score}
        COMMENT "Rendering the ${kind} ${name}"
        VERBATIM)
      list(APPEND outputs ${rendered}/${name}.${extension})
    endforeach()
  endmacro()
  render_scores(tune music ogg)
  render_scores(jingle jingles wav)

  add_custom_target(sounds ALL DEPENDS ${outputs})
endfunction()

add_sounds_target()
