-- Revive ("level_fail_mfzs") and level skip ("dj_mfzs") videos, from the SDK journals: how
-- often a loss led to the video being opened (uptake = videos opened / levels lost, in the
-- sessions the journals cover) and how often the video paid out (success = Success answers /
-- videos opened).
WITH losses AS (
  SELECT COUNT(*) AS n FROM events
  WHERE event = 'failLevel' AND session IN (SELECT DISTINCT session FROM journal)
),
opened AS (
  SELECT placement, COUNT(*) AS n FROM journal
  WHERE facet = 'SdkAds' AND call = 'openAd' AND placement IN ('level_fail_mfzs', 'dj_mfzs')
  GROUP BY placement
),
paid AS (
  SELECT placement, COUNT(*) AS n FROM journal
  WHERE facet = 'callback' AND call = 'openAd' AND result = 'Success'
    AND placement IN ('level_fail_mfzs', 'dj_mfzs')
  GROUP BY placement
)
SELECT CASE p.placement WHEN 'level_fail_mfzs' THEN 'revive' ELSE 'skip' END AS video,
       p.placement,
       COALESCE(o.n, 0) AS opened,
       COALESCE(s.n, 0) AS succeeded,
       (SELECT n FROM losses) AS losses,
       ROUND(1.0 * COALESCE(o.n, 0) / NULLIF((SELECT n FROM losses), 0), 4) AS uptake,
       ROUND(1.0 * COALESCE(s.n, 0) / NULLIF(o.n, 0), 4) AS success
FROM (SELECT 'level_fail_mfzs' AS placement UNION ALL SELECT 'dj_mfzs') AS p
LEFT JOIN opened AS o ON o.placement = p.placement
LEFT JOIN paid AS s ON s.placement = p.placement
ORDER BY video;
