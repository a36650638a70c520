-- Sessions per install: how many runs of the game each install made, in summary.
SELECT COUNT(*) AS installs,
       SUM(sessions) AS sessions,
       ROUND(1.0 * SUM(sessions) / COUNT(*), 4) AS sessions_per_install,
       MIN(sessions) AS fewest,
       MAX(sessions) AS most
FROM (SELECT install, COUNT(DISTINCT session) AS sessions FROM events GROUP BY install);
