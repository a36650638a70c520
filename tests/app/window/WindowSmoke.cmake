# Runs the test scene in a window under xvfb-run twice, then checks the screenshot: its size,
# that it is not blank, the colours where the sky, the panel and its Chinese title, the box,
# its shadow, the ground and the button stand, that the Chinese font was found, and that a
# scripted run draws the same picture every time.
set(xvfb ${XVFB_RUN} -a -s "-screen 0 1280x1024x24")
foreach(run a b)
  execute_process(
    COMMAND ${xvfb} ${HOLEGAME} --scene ${SCENE} --frames 20 --screenshot ${WORK}/smoke_${run}.png
            --data-dir ${WORK}/data --log ${WORK}/smoke_${run}.log --quiet
    RESULT_VARIABLE code ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "holegame exited with ${code}: ${err}")
  endif()
endforeach()

file(READ ${WORK}/smoke_a.log log)
if(log MATCHES "No font with Chinese characters")
  message(FATAL_ERROR "the Chinese font was not found:\n${log}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/smoke_a.png ${WORK}/smoke_b.png
                RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "two scripted runs drew different pictures")
endif()

execute_process(
  COMMAND ${PROBE} ${WORK}/smoke_a.png 540x960
          "colours>=200"
          "270,10=143,201,252~30"    # sky, above the ground
          "100,70=255,140,25~30"     # the orange panel at the top
          "270,910=75,180,95~35"     # ground in the sun, near the bottom edge
          "270,380=215,50,50~45"     # the box's lit top
          "365,470=50,120,65~30"     # the box's shadow on the ground, darker than the sun
          "150,810=55,115,255~30"    # the blue button
  RESULT_VARIABLE probe)
if(NOT probe EQUAL 0)
  message(FATAL_ERROR "the screenshot lacks what must be on it (see above)")
endif()

# The title: white strokes of its Chinese glyphs in the middle of the orange panel, and none
# in the panel's left margin (a missing font draws nothing there, or boxes elsewhere).
execute_process(
  COMMAND ${PROBE} ${WORK}/smoke_a.png 540x960
          "120,95-420,155:255,255,255~40>=800"
          "75,60-125,190:255,255,255~40<=0"
  RESULT_VARIABLE title)
if(NOT title EQUAL 0)
  message(FATAL_ERROR "the panel's Chinese title is not drawn")
endif()
