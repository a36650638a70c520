# Runs the scene headless twice; both logs must equal the expected one (hook order and
# determinism in one check).
foreach(run 1 2)
  execute_process(COMMAND ${HOLEGAME} --headless --quiet --scene ${SCENE} --frames 30
                          --log ${WORK}/run${run}.log --data-dir ${WORK}/data
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "holegame exited with ${code}")
  endif()
  file(READ ${WORK}/run${run}.log got)
  file(READ ${EXPECTED} want)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "run ${run} logged:\n${got}\nexpected:\n${want}")
  endif()
endforeach()
