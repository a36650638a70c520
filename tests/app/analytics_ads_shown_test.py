#!/usr/bin/env python3
"""The ads-per-session query counts the ads that came on screen, not the requests: on a small
journal of two sessions, an interstitial held back, a banner asked for again while up, a video
that found no fill and one closed early (shown all the same) leave one shown ad a placement.

    analytics_ads_shown_test.py SCRIPTS_FOLDER FIXTURE WORK_FOLDER
"""
import os
import shutil
import sqlite3
import subprocess
import sys

scripts, fixture, work = sys.argv[1:4]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
db_path = os.path.join(work, "ads.sqlite")
subprocess.run([os.path.join(scripts, "analytics"), fixture, "--db", db_path, "--quiet"],
               check=True)
with open(os.path.join(scripts, "analytics-queries", "ads_per_session.sql")) as f:
    rows = sqlite3.connect(db_path).execute(f.read()).fetchall()
assert rows == [("banner", 1, 1, 0.5), ("level_fail_mfzs", 1, 1, 0.5),
                ("level_win", 1, 1, 0.5)], rows
shutil.rmtree(work)
