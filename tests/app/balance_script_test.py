#!/usr/bin/env python3
"""scripts/balance on result files as holegame writes them: merging adds the seeds' players and
wins per level and refuses results of two different level tables; comparing prints each level's
difference with its sampling error and marks only what lies beyond twice it.

    balance_script_test.py SCRIPTS_FOLDER WORK_FOLDER
"""
import json
import os
import shutil
import subprocess
import sys

scripts, work = sys.argv[1:3]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)


def result(name, seed, content, levels):
    path = os.path.join(work, name)
    with open(path, "w") as f:
        json.dump({"schema": 1, "source": {"seed": seed, "app": "1.0.0", "commit": "c",
                                           "content": content, "date": "2027-01-02"},
                   "levels": [{"level": l, "players": p, "players_won": w}
                              for l, (w, p) in levels.items()]}, f)
    return path


def balance(*args):
    return subprocess.run([os.path.join(scripts, "balance"), *args], capture_output=True,
                          text=True)


a1 = result("a1.json", 1, "aaaa0001", {1: (30, 30), 2: (15, 30)})
a2 = result("a2.json", 2, "aaaa0001", {1: (29, 30), 2: (16, 30)})
merged = os.path.join(work, "merged.json")
run = balance("merge", a1, a2, "--out", merged)
assert run.returncode == 0, run.stderr
with open(merged) as f:
    data = json.load(f)
assert [(l["level"], l["players_won"], l["players"]) for l in data["levels"]] == \
    [(1, 59, 60), (2, 31, 60)], data
assert [s["seed"] for s in data["sources"]] == [1, 2]

other = result("b.json", 1, "bbbb0002", {1: (30, 30), 2: (3, 30)})
refused = balance("merge", a1, other, "--out", os.path.join(work, "mixed.json"))
assert refused.returncode == 2 and "different level tables" in refused.stderr, refused
assert not os.path.exists(os.path.join(work, "mixed.json"))

compared = balance("compare", a1, other)
assert compared.returncode == 0, compared.stderr
rows = {line.split()[0]: line.split() for line in compared.stdout.splitlines()
        if line.split() and line.split()[0].isdigit()}
# Level 2: 50 % against 10 %, a difference of -40 points, error sqrt(.25/30 + .09/30) = 10.6.
assert rows["2"][1:5] == ["50.0%", "10.0%", "-40.0", "10.6"] and rows["2"][-1] == "*", rows
assert rows["1"][-1] != "*", rows  # 100 % against 100 %: no difference
assert "1 levels differ" in compared.stdout

broken = os.path.join(work, "broken.json")
with open(broken, "w") as f:
    f.write("{")
failed = balance("compare", broken, a1)
assert failed.returncode == 2 and broken in failed.stderr, failed
shutil.rmtree(work)
