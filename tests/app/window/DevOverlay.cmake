# The developer overlay over the first level's lose panel, opened with F1 and driven by clicks
# through the window's events (tests/fixtures/window_overlay.txt): its SDK tab, then its Prefs
# tab. Checked: the overlay lies over the SDK's native ad card (the tab row is not covered by the
# card's white), the journal's text is drawn at the overlay's text size (enough white text in a
# strip beside the card), and the Prefs tab's body replaces the journal.
include(${CMAKE_CURRENT_LIST_DIR}/Shots.cmake)
set(script --input ${FIXTURES}/window_overlay.txt)
set(overlay "20,300-420,500:21,21,21~12>=20000")  # the overlay's dark body
set(tabs "12,40-428,60:255,255,255~30<=600")       # the tab row, not under the card

shot(overlay_sdk 537 ${script})
probe(overlay_sdk ${overlay} ${tabs} "18,140-110,500:255,255,255~30>=1200")
shot(overlay_prefs 545 ${script})
probe(overlay_prefs ${overlay} ${tabs} "18,120-420,500:255,255,255~30<=50")
