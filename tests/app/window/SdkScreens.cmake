# The SDK's full-screen ads over the first level, played through the window's events
# (tests/fixtures/window_ads.txt, interstitials from the first level on): the interstitial of
# the loss with its creative, gone after the back key without the game's exit panel; the skip
# video closed by a click on its close button while the lose panel's native ad is on screen.
include(${CMAKE_CURRENT_LIST_DIR}/Shots.cmake)
set(script --input ${FIXTURES}/window_ads.txt --sdk pacing.firstLevel=0)
set(backdrop "30,700-510,800:12,16,32~14")    # the full-screen ad's backdrop
set(action "150,810-390,865:255,122,48~30")   # its call-to-action pill
set(skip "140,560-400,620:30,136,229~25>=8000")  # the lose panel's skip button
set(noExitPanel "100,320-440,620:38,50,56~8<=100")

shot(ads_interstitial 335 ${script})
probe(ads_interstitial "${backdrop}>=30000" "${action}>=8000")
shot(ads_after_back 350 ${script})
probe(ads_after_back "${backdrop}<=1000" ${skip} ${noExitPanel})
shot(ads_video_closed 760 ${script})
probe(ads_video_closed "${backdrop}<=1000" ${skip})
