-- Day-1 return: of the installs whose first day (UTC) is before the last day in the data, the
-- share that came back the day after their first.
WITH first AS (
  SELECT install, MIN(day) AS day FROM events GROUP BY install
),
eligible AS (
  SELECT * FROM first WHERE day < (SELECT MAX(day) FROM events)
)
SELECT COUNT(*) AS installs,
       SUM(EXISTS (SELECT 1 FROM events AS e
                   WHERE e.install = eligible.install AND e.day = DATE(eligible.day, '+1 day')))
         AS returned,
       ROUND(1.0 * SUM(EXISTS (SELECT 1 FROM events AS e
                               WHERE e.install = eligible.install
                                 AND e.day = DATE(eligible.day, '+1 day')))
             / NULLIF(COUNT(*), 0), 4) AS day1_return
FROM eligible;
