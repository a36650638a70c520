-- Ads shown per session by placement, from the SDK journals: the ads that came on screen (the
-- journal's "shown" lines: every interstitial and video put on screen, and a banner or native
-- card when it comes where its placement showed none), not the game's requests, of which some
-- show nothing (no fill, the pacing, another ad up). Per session the journals cover.
SELECT placement,
       COUNT(*) AS shown,
       COUNT(DISTINCT session) AS sessions_with_it,
       ROUND(1.0 * COUNT(*) / (SELECT COUNT(DISTINCT session) FROM journal), 4) AS per_session
FROM journal
WHERE facet = 'shown'
GROUP BY placement
ORDER BY per_session DESC, placement;
