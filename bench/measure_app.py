#!/usr/bin/env python3
"""Whole-program figures for Orlisk Focus next to a minimal Qt Quick window, in one run under Xvfb.

  bench/measure_app.py [--build build-bench] [--runs 5] [--cpu-seconds 60]

Reports, for the program and the reference window: time from process start to the first rendered frame
(median of --runs starts), proportional memory (PSS) 10 s after start, and CPU use over --cpu-seconds with
a countdown running in a visible window, in a minimised one and in a window hidden in the tray (with a tray
host of its own on a private session bus), where it also counts the program's wake-ups a second. The reference for the visible countdown is
the minimal window running one endless full-frame animation. Needs Xvfb, openbox and xdotool.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

FRAME_LOG = "qt.scenegraph.time.renderloop.debug=true"


def clock_ticks():
    return os.sysconf(os.sysconf_names["SC_CLK_TCK"])


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / clock_ticks()


def pss_kib(pid):
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1])
    return 0


class Program:
    def __init__(self, name, argv, env, display):
        self.name, self.argv, self.display = name, argv, display
        self.env = dict(os.environ, DISPLAY=display, QT_LOGGING_RULES=FRAME_LOG, **env)
        self.env.pop("QT_QPA_PLATFORM", None)

    def start(self):
        self.first_frame = threading.Event()
        self.started_at = time.monotonic()
        self.proc = subprocess.Popen(self.argv, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                     text=True, errors="replace")
        threading.Thread(target=self._read, daemon=True).start()
        return self

    def _read(self):
        for line in self.proc.stderr:
            if not self.first_frame.is_set() and "frame rendered" in line.lower():
                self.frame_at = time.monotonic()
                self.first_frame.set()

    def startup_ms(self, timeout=20):
        if not self.first_frame.wait(timeout):
            raise RuntimeError(f"{self.name}: no frame within {timeout} s")
        return (self.frame_at - self.started_at) * 1000

    def window_id(self, title):
        for _ in range(100):
            out = subprocess.run(["xdotool", "search", "--pid", str(self.proc.pid), "--name", title],
                                 env=self.env, capture_output=True, text=True).stdout.split()
            if out:
                return out[-1]
            time.sleep(0.1)
        raise RuntimeError(f"{self.name}: window not found")

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def cpu_percent(self, seconds):
        before, t0 = cpu_seconds(self.proc.pid), time.monotonic()
        time.sleep(seconds)
        return 100 * (cpu_seconds(self.proc.pid) - before) / (time.monotonic() - t0)

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def wakeups(pid):
    """Context switches so far of each of the process's threads (a wake-up or a preemption each), by thread id."""
    counts = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                counts[task] = sum(int(line.split()[1]) for line in f
                                   if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")))
        except FileNotFoundError:
            pass  # the thread ended meanwhile
    return counts


def wakeups_between(before, after):
    """(the UI thread's, all threads') switches between two readings; threads that came or went count from 0."""
    main = next(iter(sorted(after, key=int)), None)
    total = sum(after[t] - before.get(t, 0) for t in after)
    return after.get(main, 0) - before.get(main, 0), total


def private_bus():
    """A session bus of its own: (the daemon, its address)."""
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                              stdout=subprocess.PIPE, text=True)
    return daemon, daemon.stdout.readline().strip()


def fresh_profile(root, **more_settings):
    profile = tempfile.mkdtemp(dir=root)
    data = os.path.join(profile, "data", "Orlisk", "Focus")
    os.makedirs(data)
    runtime = os.path.join(profile, "run")
    os.makedirs(runtime, mode=0o700)
    settings = json.dumps({"workMinutes": 25, "themeMode": "light", "soundEnabled": False, **more_settings})
    with open(os.path.join(data, "preferences.json"), "w") as f:
        json.dump({"settings": settings, "seenGuide": True}, f)
    return {"XDG_DATA_HOME": os.path.join(profile, "data"), "XDG_CONFIG_HOME": os.path.join(profile, "config"),
            "XDG_RUNTIME_DIR": runtime}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build-bench")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--cpu-seconds", type=float, default=60)
    args = parser.parse_args()

    app = os.path.join(args.build, "app", "OrliskFocus")
    minimal = os.path.join(args.build, "bench", "window", "bench_minimal_window")
    tray_host = os.path.join(args.build, "bench", "tray", "bench_fake_tray_host")
    for path in (app, minimal, tray_host):
        if not os.access(path, os.X_OK):
            sys.exit(f"missing {path}: cmake -S . -B {args.build} -G Ninja -DCMAKE_BUILD_TYPE=Release "
                     f"-DORLISK_BUILD_BENCH=ON -DORLISK_BUILD_TESTS=OFF && cmake --build {args.build}")

    display = ":77"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    time.sleep(1)
    root = tempfile.mkdtemp(prefix="orlisk-measure-")
    results = {}
    try:
        def program(kind):
            if kind == "app":
                return Program("Orlisk Focus", [app], fresh_profile(root), display)
            return Program("minimal window", [minimal] + ([kind] if kind == "animated" else []), {}, display)

        for kind in ("minimal", "app"):
            times = []
            for _ in range(args.runs):
                p = program(kind).start()
                times.append(p.startup_ms())
                p.stop()
            results[f"{kind}_startup_ms"] = statistics.median(times)

        for kind in ("minimal", "app"):
            p = program(kind).start()
            p.startup_ms()
            time.sleep(10)
            results[f"{kind}_pss_kib"] = pss_kib(p.proc.pid)
            if kind == "app":
                wid = p.window_id("Orlisk Focus")
                p.xdotool("windowactivate", "--sync", wid)
                time.sleep(0.5)
                p.xdotool("key", "--window", wid, "space")  # starts the countdown
                time.sleep(2)
                results["app_cpu_visible_counting_pct"] = p.cpu_percent(args.cpu_seconds)
                p.xdotool("windowminimize", "--sync", wid)
                time.sleep(2)
                results["app_cpu_minimised_counting_pct"] = p.cpu_percent(args.cpu_seconds)
            p.stop()

        # Hidden in the tray: the title bar's close button hides the window while the tray keeps it.
        bus, address = private_bus()
        host = subprocess.Popen([tray_host], env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address))
        try:
            time.sleep(1)
            env = dict(fresh_profile(root, keepInTray=True), DBUS_SESSION_BUS_ADDRESS=address)
            p = Program("Orlisk Focus", [app], env, display).start()
            p.startup_ms()
            wid = p.window_id("Orlisk Focus")
            p.xdotool("windowactivate", "--sync", wid)
            time.sleep(0.5)
            p.xdotool("key", "--window", wid, "space")
            time.sleep(1)
            p.xdotool("mousemove", "--window", wid, "937", "22", "click", "1")
            time.sleep(2)
            visible = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(p.proc.pid), "--name",
                                      "Orlisk Focus"], env=p.env, capture_output=True, text=True).stdout.split()
            if visible:
                raise RuntimeError("the window did not go to the tray")
            w0, t0 = wakeups(p.proc.pid), time.monotonic()
            results["app_cpu_tray_counting_pct"] = p.cpu_percent(args.cpu_seconds)
            main_switches, all_switches = wakeups_between(w0, wakeups(p.proc.pid))
            elapsed = time.monotonic() - t0
            results["app_tray_ui_wakeups_per_s"] = main_switches / elapsed
            results["app_tray_wakeups_per_s"] = all_switches / elapsed
            results["app_tray_pss_kib"] = pss_kib(p.proc.pid)
            p.stop()
        finally:
            host.terminate()
            bus.terminate()

        p = program("animated").start()
        p.startup_ms()
        time.sleep(2)
        results["animated_cpu_pct"] = p.cpu_percent(args.cpu_seconds)
        p.stop()
    finally:
        wm.terminate()
        xvfb.terminate()
        shutil.rmtree(root, ignore_errors=True)

    r = results
    print(f"start-up to first frame: app {r['app_startup_ms']:.0f} ms, minimal {r['minimal_startup_ms']:.0f} ms"
          f" ({r['app_startup_ms'] / r['minimal_startup_ms']:.2f}x)")
    print(f"PSS after 10 s: app {r['app_pss_kib'] / 1024:.1f} MiB, minimal {r['minimal_pss_kib'] / 1024:.1f} MiB"
          f" ({r['app_pss_kib'] / r['minimal_pss_kib']:.2f}x)")
    print(f"CPU, countdown visible: {r['app_cpu_visible_counting_pct']:.2f} % of a core"
          f" (full-frame animation: {r['animated_cpu_pct']:.2f} %,"
          f" ratio {r['app_cpu_visible_counting_pct'] / max(r['animated_cpu_pct'], 1e-9):.2f})")
    print(f"CPU, countdown minimised: {r['app_cpu_minimised_counting_pct']:.3f} % of a core")
    print(f"CPU, countdown hidden in the tray: {r['app_cpu_tray_counting_pct']:.3f} % of a core,"
          f" wake-ups a second: {r['app_tray_ui_wakeups_per_s']:.2f} of the UI thread,"
          f" {r['app_tray_wakeups_per_s']:.1f} of all threads; PSS {r['app_tray_pss_kib'] / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
