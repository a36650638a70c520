-- Revive ("level_fail_mfzs") and level skip ("dj_mfzs") videos, from the SDK journals: how
-- often a loss led to the video being opened (uptake = videos opened / levels lost, in the
-- sessions the journals cover), how often the video paid out (success = Success answers /
-- videos opened), and for the revive how often the play it put back on was then won (won_after:
-- the next outcome reported after the paid-out answer is a finishLevel; a skip always follows a
-- failLevel, so it is never taken for a win).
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
  SELECT placement, file, line, session FROM journal
  WHERE facet = 'callback' AND call = 'openAd' AND result = 'Success'
    AND placement IN ('level_fail_mfzs', 'dj_mfzs')
),
outcome AS (
  SELECT placement,
         (SELECT o.call FROM journal AS o
          WHERE o.file = p.file AND o.line > p.line AND o.session IS p.session
            AND o.facet = 'SdkStats' AND o.call IN ('finishLevel', 'failLevel')
          ORDER BY o.line LIMIT 1) AS next
  FROM paid AS p
),
results AS (
  SELECT placement, COUNT(*) AS succeeded, SUM(next = 'finishLevel') AS won_after
  FROM outcome GROUP BY placement
)
SELECT CASE p.placement WHEN 'level_fail_mfzs' THEN 'revive' ELSE 'skip' END AS video,
       p.placement,
       COALESCE(o.n, 0) AS opened,
       COALESCE(r.succeeded, 0) AS succeeded,
       (SELECT n FROM losses) AS losses,
       ROUND(1.0 * COALESCE(o.n, 0) / NULLIF((SELECT n FROM losses), 0), 4) AS uptake,
       ROUND(1.0 * COALESCE(r.succeeded, 0) / NULLIF(o.n, 0), 4) AS success,
       CASE p.placement WHEN 'level_fail_mfzs' THEN COALESCE(r.won_after, 0) END AS won_after
FROM (SELECT 'level_fail_mfzs' AS placement UNION ALL SELECT 'dj_mfzs') AS p
LEFT JOIN opened AS o ON o.placement = p.placement
LEFT JOIN results AS r ON r.placement = p.placement
ORDER BY video;
