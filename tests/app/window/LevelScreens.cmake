# Screenshots of the first level in a window under xvfb-run, each from a fresh data folder: the
# main menu, play, the lose panel and the win panel, reached with input scripts. Each is checked
# for what must be there: not blank, the panel's colours where the panel stands (and no other
# panel's), and the banner strip across the bottom.
set(xvfb ${XVFB_RUN} -a -s "-screen 0 1280x1024x24")
set(banner "5,885-535,955:248,250,255~10>=15000")  # the light strip of the bottom banner

function(shot name frames)
  file(REMOVE_RECURSE ${WORK}/levels_${name})
  execute_process(
    COMMAND ${xvfb} ${HOLEGAME} --frames ${frames} ${ARGN} --sdk placements.banner.position=bottom
            --screenshot ${WORK}/level_${name}.png --data-dir ${WORK}/levels_${name}
            --log ${WORK}/level_${name}.log --quiet
    RESULT_VARIABLE code ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "holegame (${name}) exited with ${code}: ${err}")
  endif()
endfunction()

function(probe name)
  execute_process(COMMAND ${PROBE} ${WORK}/level_${name}.png 540x960 "colours>=200" ${banner}
                          ${ARGN}
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${name} screenshot lacks what must be on it (see above)")
  endif()
endfunction()

set(yellow "255,179,0~25")  # the Play and next-level buttons
set(blue "30,136,229~25")   # the lose panel's skip button
shot(menu 30 --input ${FIXTURES}/window_menu.txt)
probe(menu "140,500-400,560:${yellow}>=8000")
shot(play 120 --input ${FIXTURES}/window_play.txt)
probe(play "270,560=186,201,215~30" "40,50=84,110,122~30"  # the track; the pause button
           "130,500-410,630:${yellow}<=0" "130,500-410,630:${blue}<=0")
# The restart button pops in 2 s after the loss (frame 317), label and all: no trace of its
# white label before that.
shot(lose_early 360 --input ${FIXTURES}/window_lose.txt)
probe(lose_early "140,560-400,620:${blue}>=8000" "175,670-365,720:255,255,255~40<=0")
shot(lose 520 --input ${FIXTURES}/window_lose.txt)
probe(lose "140,560-400,620:${blue}>=8000" "175,670-365,720:117,117,117~20>=4000"
           "130,500-410,630:${yellow}<=0")
shot(win 720 --input ${FIXTURES}/window_play.txt)
# The win panel: its next-level button, and the white title "关卡 1 / 顺利通过" over it.
probe(win "140,545-400,615:${yellow}>=8000" "190,280-360,380:255,255,255~40>=800"
          "130,500-410,630:${blue}<=0")
probe(menu "190,280-360,380:255,255,255~40<=0")
