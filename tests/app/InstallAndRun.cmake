# The game installed into a scratch prefix, the prefix then moved, and the installed game run
# headless from an unrelated folder: it must find its content (the first level loads and plays)
# and say its version. With a virtual display it also opens its window from the installed
# window library.
#   cmake -DBUILD=build -DWORK=folder [-DXVFB_RUN=xvfb-run] -P InstallAndRun.cmake
function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${ARGN}: exit ${code}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix)
foreach(file bin/holegame share/holegame/content/levels/levels.json
             share/applications/holegame.desktop share/icons/hicolor/128x128/apps/holegame.png
             share/metainfo/org.holegame.Hole.metainfo.xml share/doc/holegame/copyright)
  if(NOT EXISTS ${WORK}/prefix/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(RENAME ${WORK}/prefix ${WORK}/moved)
set(game ${WORK}/moved/bin/holegame)

run(${game} --version)
if(NOT out MATCHES "^holegame [0-9]+\\.[0-9]+\\.[0-9]+ \\(commit [0-9a-f]+")
  message(FATAL_ERROR "--version says: ${out}")
endif()
run(${game} --headless --scene lv1 --frames 30 --data-dir data --log run.log)
file(STRINGS ${WORK}/elsewhere/run.log loaded REGEX "^I\\|GameManagerOnEnable$")
if(NOT loaded)
  message(FATAL_ERROR "the installed game did not load level 1 from its content")
endif()
# And it is the installed content it reads, not the source tree's: without the installed
# sandbox scene, the sandbox is not found.
file(REMOVE ${WORK}/moved/share/holegame/content/scenes/sandbox.json)
execute_process(COMMAND ${game} --headless --scene sandbox --frames 1 --data-dir data
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(code EQUAL 0)
  message(FATAL_ERROR "the installed game read a content folder other than its own")
endif()
if(XVFB_RUN)
  run(${XVFB_RUN} -a -s "-screen 0 800x1000x24" ${game} --scene lv1 --frames 3 --data-dir data
      --screenshot shot.png)
  if(NOT EXISTS ${WORK}/elsewhere/shot.png)
    message(FATAL_ERROR "the installed game's window wrote no picture")
  endif()
endif()
file(REMOVE_RECURSE ${WORK})
