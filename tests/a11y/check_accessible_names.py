#!/usr/bin/python3
"""What a screen reader finds in the program, read through the real accessibility bridge (AT-SPI).

Run inside tests/a11y/with_atspi.sh:  check_accessible_names.py BUILD_DIR

Starts the program on a fresh profile (a seeded day of work) and the timer screen's preview in the states that
take long to reach, and checks the names, roles and descriptions of the dial, the cycle dots, the daily goal,
the stats cards and bars, the end-of-phase page and the snack bar.
"""
import datetime
import json
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

build = os.path.abspath(sys.argv[1])
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def application(pid, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


def tree(node, depth=0, out=None):
    """Every showing object under `node`: (role name, name, description)."""
    if out is None:
        out = []
    if node is None or depth > 60:
        return out
    try:
        states = node.getState()
        if not states.contains(pyatspi.STATE_SHOWING) and depth > 1:
            return out
        out.append((node.getRoleName(), node.name or "", node.description or ""))
        for i in range(node.childCount):
            tree(node.getChildAtIndex(i), depth + 1, out)
    except Exception as error:  # an object that went away while being read
        print("  (skipped an object:", error, ")")
    return out


def find(objects, role=None, name=None, description=None):
    return [o for o in objects
            if (role is None or o[0] == role) and (name is None or o[1] == name)
            and (description is None or description in o[2])]


def wait_for(pid, predicate, seconds=10):
    deadline = time.time() + seconds
    objects = []
    while time.time() < deadline:
        objects = tree(application(pid))
        if predicate(objects):
            return objects
        time.sleep(0.3)
    return objects


def start(command, env=None):
    return subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop(process):
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()


def the_program():
    profile = tempfile.mkdtemp()
    data = os.path.join(profile, "data", "Orlisk", "Focus")
    os.makedirs(data)
    runtime = os.path.join(profile, "runtime")
    os.makedirs(runtime, mode=0o700)
    today = datetime.datetime.combine(datetime.date.today(), datetime.time(9, 0))
    fmt = "%Y-%m-%dT%H:%M:%S.000"
    sessions = [{"id": "1", "startTime": today.strftime(fmt),
                 "endTime": (today + datetime.timedelta(minutes=150)).strftime(fmt),
                 "type": "work", "completed": True}]
    prefs = {"seenGuide": True,
             "settings": json.dumps({"lang": "en", "themeMode": "light", "dailyGoalHours": 2}),
             "sessions": json.dumps(sessions)}
    with open(os.path.join(data, "preferences.json"), "w") as f:
        json.dump(prefs, f)
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(profile, "data"),
               XDG_CONFIG_HOME=os.path.join(profile, "config"), XDG_RUNTIME_DIR=runtime)
    process = start([os.path.join(build, "app", "OrliskFocus")], env)
    try:
        pid = process.pid
        objects = wait_for(pid, lambda o: find(o, "progress bar", "Work, 50 minutes left"))
        check(bool(find(objects, "progress bar", "Work, 50 minutes left")), "dial: 'Work, 50 minutes left'")
        check(bool(find(objects, name="0 of 4 sessions done")), "cycle dots: '0 of 4 sessions done'")
        goal = find(objects, "progress bar", "Daily Goal: 2.5 / 2h", "Goal reached! Great work today.")
        check(bool(goal), "daily goal: 'Daily Goal: 2.5 / 2h', described as reached")
        check(bool(find(objects, "push button", "Start")), "play button: 'Start'")

        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
                                capture_output=True, text=True, timeout=15).stdout.split()
        if window:
            subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], timeout=10)

        # Running: the play button now pauses; the dial speaks whole minutes, so a few seconds change nothing.
        subprocess.run(["xdotool", "key", "--clearmodifiers", "space"], timeout=10)
        objects = wait_for(pid, lambda o: find(o, "push button", "Pause"))
        check(bool(find(objects, "push button", "Pause")), "play button while running: 'Pause'")
        time.sleep(2.5)
        objects = tree(application(pid))
        check(bool(find(objects, "progress bar", "Work, 50 minutes left")), "dial after 2 s: still 'Work, 50 minutes left'")
        subprocess.run(["xdotool", "key", "--clearmodifiers", "space"], timeout=10)

        # The stats page, reached with Ctrl+2.
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+2"], timeout=10)
        day = datetime.date.today().strftime("%a")
        objects = wait_for(pid, lambda o: find(o, name=f"{day}: 2.5 h"))
        check(bool(find(objects, name="Today: 2.5h, 1 session")), "stats card: 'Today: 2.5h, 1 session'")
        check(bool(find(objects, name="All Time: 2.5h, 1 session")), "stats card: 'All Time: 2.5h, 1 session'")
        check(bool(find(objects, name="Goal: 2h / day, Completed!")), "stats card: 'Goal: 2h / day, Completed!'")
        check(bool(find(objects, name=f"{day}: 2.5 h")), f"today's bar: '{day}: 2.5 h'")
        yesterday = (datetime.date.today() - datetime.timedelta(days=1)).strftime("%a")
        check(bool(find(objects, name=f"{yesterday}: 0.0 h")), f"yesterday's bar: '{yesterday}: 0.0 h'")
        # The history map below, scrolled to with Page Down: today's cell, by its date, hours and sessions.
        for _ in range(3):
            subprocess.run(["xdotool", "key", "--clearmodifiers", "Next"], timeout=10)
        now = datetime.date.today()
        cell = f"{now.strftime('%a')} {now.day} {now.strftime('%b')} · 2.5h · 1 session"
        objects = wait_for(pid, lambda o: find(o, "table cell", cell))
        check(bool(find(objects, "table cell", cell)), f"history map, today's cell: '{cell}'")
        check(bool(find(objects, "table", "Last 13 weeks")), "history map: a table 'Last 13 weeks'")
    finally:
        stop(process)


def the_preview(scene, checks):
    process = start([os.path.join(build, "tests", "timerscreen", "timerscreen_preview"), "--scene", scene])
    try:
        objects = wait_for(process.pid, lambda o: all(find(o, *c[0]) for c in checks))
        for arguments, what in checks:
            check(bool(find(objects, *arguments)), what)
    finally:
        stop(process)


the_program()
the_preview("end", [
    (("alert", "Take a Break!", "Great session! Stand up and stretch."), "end page: an alert with its title and line"),
    (("heading", "Take a Break!"), "end page title: a heading"),
    (("push button", "Start", "Take a Break!"), "end page Start: described by what ended"),
    (("push button", "Dismiss"), "end page: 'Dismiss'"),
])
the_preview("snack", [
    (("alert", "Pause the timer first."), "snack bar: an alert"),
])

if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
print("all accessible names found")
