# A window on a machine whose sound library finds no device (ALSA_CONFIG_PATH names a
# configuration without one, SDL_AUDIODRIVER=alsa): the game plays into the dummy driver.
# --quiet prints nothing at all; the default console prints our one line about it and none of
# the sound library's own; the log keeps the library's lines as developer lines.
set(xvfb ${XVFB_RUN} -a -s "-screen 0 1280x1024x24")

function(run name)
  file(REMOVE_RECURSE ${WORK}/data_${name})
  execute_process(
    COMMAND ${xvfb} ${HOLEGAME} --scene ${SCENE} --frames 3 --data-dir ${WORK}/data_${name}
            --log ${WORK}/${name}.log ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "holegame ${ARGN} exited with ${code}: ${err}")
  endif()
  set(console "${out}${err}" PARENT_SCOPE)
endfunction()

run(no_card_quiet --quiet)
if(NOT console STREQUAL "")
  message(FATAL_ERROR "--quiet printed:\n${console}")
endif()

run(no_card_default)
if(NOT console MATCHES "^I\\| Audio device unavailable \\([^\n]*\\); playing into the dummy driver\n$")
  message(FATAL_ERROR "the default console is not our one line about the sound device:\n${console}")
endif()

file(READ ${WORK}/no_card_default.log log)
if(NOT log MATCHES "\nI\\|ALSA lib [^\n]*:[0-9]+:\\([a-z_]+\\) Unknown PCM default\n")
  message(FATAL_ERROR "the log lacks the sound library's own line:\n${log}")
endif()
