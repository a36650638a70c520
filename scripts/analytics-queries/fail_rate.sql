-- Fail rate per level: the share of the level's ended plays that were lost (by their first
-- outcome, as in the funnel), and how many of the players (installs) who played it lost it at
-- least once.
SELECT level,
       ROUND(1.0 * SUM(event = 'failLevel') / COUNT(*), 4) AS fail_rate,
       COUNT(DISTINCT install) AS players,
       COUNT(DISTINCT CASE WHEN event = 'failLevel' THEN install END) AS players_who_lost
FROM level_plays
GROUP BY level
ORDER BY level;
