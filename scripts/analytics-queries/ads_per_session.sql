-- Ads per session by placement, from the SDK journals: the game's requests to show an ad
-- (SdkAds openAd and the native-ad calls, and the mediation interstitials), per session the
-- journals cover.
SELECT placement,
       COUNT(*) AS requests,
       COUNT(DISTINCT session) AS sessions_with_it,
       ROUND(1.0 * COUNT(*) / (SELECT COUNT(DISTINCT session) FROM journal), 4) AS per_session
FROM journal
WHERE (facet = 'SdkAds' AND call IN ('openAd', 'openNativeAdAt', 'openNativeAdInRect',
                                     'openNativeAdWhenReady'))
   OR (facet = 'MediationAds' AND call IN ('showInterstitial', 'showBanner'))
GROUP BY placement
ORDER BY per_session DESC, placement;
