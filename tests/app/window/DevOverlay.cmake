# The developer overlay over the first level's lose panel, opened with F1 and driven by clicks
# through the window's events (tests/fixtures/window_overlay.txt): its SDK tab, then its Prefs
# tab. Checked: the overlay lies over the SDK's native ad card (the tab row is not covered by the
# card's white), the journal's text is drawn at the overlay's text size (enough white text in a
# strip beside the card), and the Prefs tab's body replaces the journal. Then over the main menu
# every tab clicked in order (tests/fixtures/window_overlay_tabs.txt), each press away from where
# the pointer was: the Ads tab shows its placements' switches, the Game tab its four lines.
include(${CMAKE_CURRENT_LIST_DIR}/Shots.cmake)
set(script --input ${FIXTURES}/window_overlay.txt)
set(overlay "20,300-420,500:21,21,21~12>=20000")  # the overlay's dark body
set(tabs "12,40-428,60:255,255,255~30<=600")       # the tab row, not under the card

shot(overlay_sdk 537 ${script})
probe(overlay_sdk ${overlay} ${tabs} "18,140-110,500:255,255,255~30>=1200")
shot(overlay_prefs 545 ${script})
probe(overlay_prefs ${overlay} ${tabs} "18,120-420,500:255,255,255~30<=50")

set(tabs_script --input ${FIXTURES}/window_overlay_tabs.txt)
set(switches "290,140-420,500:66,150,250~30")  # the Ads tab's blue radio buttons
set(fourth_line "18,121-300,136:255,255,255~40")  # the Game tab's fourth line of text
shot(overlay_ads 77 ${tabs_script})
probe(overlay_ads "${switches}>=1500")
shot(overlay_game 97 ${tabs_script})
probe(overlay_game ${overlay} "${switches}<=0" "${fourth_line}>=80")
