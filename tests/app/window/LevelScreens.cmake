# Screenshots of the first level in a window under xvfb-run, each from a fresh data folder: the
# main menu, play, the lose panel and the win panel, reached with input scripts. Each is checked
# for what must be there: not blank, the panel's colours where the panel stands (and no other
# panel's), and the banner strip across the bottom.
include(${CMAKE_CURRENT_LIST_DIR}/Shots.cmake)
set(bottom --sdk placements.banner.position=bottom)
set(banner "5,885-535,955:248,250,255~10>=15000")  # the light strip of the bottom banner

set(yellow "255,179,0~25")  # the Play and next-level buttons
set(blue "30,136,229~25")   # the lose panel's skip button
shot(level_menu 30 ${bottom} --input ${FIXTURES}/window_menu.txt)
probe(level_menu ${banner} "140,430-400,490:${yellow}>=8000")
shot(level_play 120 ${bottom} --input ${FIXTURES}/window_play.txt)
# The track in the clear window the first level's drag lesson leaves around the hole and the
# enemy in the ball's way; the pause button and the white bars of its icon.
probe(level_play ${banner} "280,530=186,201,215~30" "55,50=84,110,122~30"
      "40,50=255,255,255~20" "130,500-410,630:${yellow}<=0" "130,500-410,630:${blue}<=0")
# The restart button pops in 2 s after the loss (about frame 377), label and all: no trace of its
# white label before that.
shot(level_lose_early 360 ${bottom} --input ${FIXTURES}/window_lose.txt)
probe(level_lose_early ${banner} "140,560-400,620:${blue}>=8000"
      "175,670-365,720:255,255,255~40<=0")
shot(level_lose 520 ${bottom} --input ${FIXTURES}/window_lose.txt)
probe(level_lose ${banner} "140,560-400,620:${blue}>=8000"
      "175,670-365,720:117,117,117~20>=4000" "130,500-410,630:${yellow}<=0")
shot(level_win 720 ${bottom} --input ${FIXTURES}/window_play.txt)
# The win panel: its next-level button, and the white title "关卡 1 / 顺利通过" over it.
probe(level_win ${banner} "140,470-400,530:${yellow}>=8000"
      "190,200-360,330:255,255,255~40>=800" "130,500-410,630:${blue}<=0")
probe(level_menu ${banner} "190,230-360,330:255,255,255~40<=0")
# A tall notched phone's shape (390 x 844 points, 47 at the top and 34 at the bottom kept
# clear): the picture is the whole window, the settings button sits below the notch, and the
# banner above the home indicator, whose strip shows the track.
shot(level_menu_phone 30 ${bottom} --screen 390x844 --safe-area 47,0,34,0
     --input ${FIXTURES}/window_menu.txt)
probe_sized(level_menu_phone 390x844 "325,55-345,75:84,110,122~12>=200"
            "300,0-390,40:84,110,122~12<=0" "5,760-385,800:248,250,255~10>=8000"
            "0,815-390,844:248,250,255~10<=0")
