-- The level funnel: per level, the plays that ended (won or lost), the wins, the losses and the
-- win rate. A play counts by its first outcome (the level_plays view): its finishLevel (the
-- player went on from the win panel) or its failLevel, whatever a revive or a skip made of the
-- loss afterwards. Both name the level "Level" + its build index, so level = index + 1. A play
-- that ended neither way (the game was closed mid-level) is not counted.
SELECT level,
       wins + losses AS played,
       wins,
       losses,
       ROUND(1.0 * wins / (wins + losses), 4) AS win_rate
FROM (SELECT level,
             SUM(event = 'finishLevel') AS wins,
             SUM(event = 'failLevel') AS losses
      FROM level_plays
      GROUP BY level)
ORDER BY level;
