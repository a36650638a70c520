# Helpers of the window tests that play the game from a script and probe its screenshots:
#   shot(NAME FRAMES ARGS...)  runs holegame in a window for FRAMES frames with ARGS, from a data
#                              folder of its own, into ${WORK}/NAME.png (and NAME.log)
#   probe(NAME CHECKS...)      png_probe's checks on NAME.png (see PngProbe.cpp), 540 x 960
#   probe_sized(NAME WxH CHECKS...)   the same on a picture of another size
set(xvfb ${XVFB_RUN} -a -s "-screen 0 1280x1024x24")

function(shot name frames)
  file(REMOVE_RECURSE ${WORK}/data_${name})
  execute_process(
    COMMAND ${xvfb} ${HOLEGAME} --frames ${frames} ${ARGN} --screenshot ${WORK}/${name}.png
            --data-dir ${WORK}/data_${name} --log ${WORK}/${name}.log --quiet
    RESULT_VARIABLE code ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "holegame (${name}) exited with ${code}: ${err}")
  endif()
endfunction()

function(probe_sized name size)
  execute_process(COMMAND ${PROBE} ${WORK}/${name}.png ${size} "colours>=200" ${ARGN}
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${name} screenshot lacks what must be on it (see above)")
  endif()
endfunction()

function(probe name)
  probe_sized(${name} 540x960 ${ARGN})
endfunction()
