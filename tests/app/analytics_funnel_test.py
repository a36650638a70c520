#!/usr/bin/env python3
"""The simulated players' analytics, loaded by scripts/analytics, give back the population's
printed results exactly: per level, the funnel's plays and wins are the players and wins the
game printed, and its win rate rounds to the printed rate. Also: the dashboard is written, and a
broken line stops the load naming its file and line, leaving the database as it was.

    analytics_funnel_test.py HOLEGAME SCRIPTS_FOLDER WORK_FOLDER
"""
import os
import shutil
import sqlite3
import subprocess
import sys

holegame, scripts, work = sys.argv[1:4]
shutil.rmtree(work, ignore_errors=True)
players = os.path.join(work, "players")
os.makedirs(players)
run = subprocess.run([holegame, "--headless", "--autoplay", "--levels", "39-42", "--players", "16",
                      "--seed", "7", "--analytics-dir", players,
                      "--journal", os.path.join(work, "journal.jsonl")],
                     check=True, capture_output=True, text=True)
printed = {}
videos = {}
for line in run.stdout.splitlines():
    if line.startswith("population "):
        fields = dict(f.split("=") for f in line.split()[1:])
        printed[int(fields["level"])] = (int(fields["won"]), int(fields["of"]), fields["rate"])
        for count in ("revived", "won_after_revive", "skipped"):
            videos[count] = videos.get(count, 0) + int(fields[count])
assert sorted(printed) == [39, 40, 41, 42], run.stdout
files = sorted(os.path.join(players, f) for f in os.listdir(players))
assert len(files) == 16, files

db_path = os.path.join(work, "analytics.sqlite")
dashboard = os.path.join(work, "dashboard.html")
analytics = os.path.join(scripts, "analytics")
subprocess.run([analytics, *files, os.path.join(work, "journal.jsonl"), "--db", db_path,
                "--html", dashboard, "--quiet"], check=True)
with open(os.path.join(scripts, "analytics-queries", "funnel.sql")) as f:
    funnel = sqlite3.connect(db_path).execute(f.read()).fetchall()
found = {level: (wins, played, rate) for level, played, wins, losses, rate in funnel}
for level, (won, of, rate) in printed.items():
    wins, played, funnel_rate = found[level]
    assert (wins, played) == (won, of), (level, found[level], printed[level])
    assert f"{funnel_rate:.2f}" == rate, (level, funnel_rate, rate)
assert sum(won for won, _, _ in printed.values()) < 4 * 16, "some level must have losses"

with open(os.path.join(scripts, "analytics-queries", "revive_skip.sql")) as f:
    rows = sqlite3.connect(db_path).execute(f.read()).fetchall()
found = {video: (opened, succeeded, won_after) for video, _, opened, succeeded, _, _, _, won_after
         in rows}
assert found["revive"][1:] == (videos["revived"], videos["won_after_revive"]), (found, videos)
assert found["skip"][1] == videos["skipped"], (found, videos)
assert found["revive"][0] > found["revive"][1] > 0, "some revive videos closed early, some watched"
assert videos["skipped"] > 0, videos
with open(dashboard) as f:
    page = f.read()
assert "<svg" in page and "Level funnel" in page

broken = os.path.join(work, "broken.jsonl")
with open(broken, "w") as f:
    f.write('{"event":"startLevel","level":"Level1"}\nnot json\n')
before = os.path.getsize(db_path)
failed = subprocess.run([analytics, files[0], broken, "--db", db_path, "--quiet"],
                        capture_output=True, text=True)
assert failed.returncode == 2, failed
assert f"{broken}:2: not a JSON line" in failed.stderr, failed.stderr
assert os.path.getsize(db_path) == before and not os.path.exists(db_path + ".partial")
shutil.rmtree(work)
