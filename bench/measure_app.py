#!/usr/bin/env python3
"""Whole-program figures for Orlisk Focus next to the toolkit's floor, every case in one run under Xvfb.

  bench/measure_app.py [--build build-bench] [--rounds 10] [--cpu-seconds 20]

The floor is the smallest Qt Quick window (bench/window): 960 x 700, a time and a ring, counting down once a
second; "animated" is the same window with one endless full-window animation. The program runs from a fresh
profile each time, on Qt Quick's OpenGL renderer ("Rendering: GPU") and on its software renderer
("Rendering: Software"), with the countdown started:

  start-up    process start to the first painted frame, the floor and the program's cases started one after
              the other, the order rotated each round; the median of --rounds rounds (and the spread)
  memory      PSS, RSS and USS 10 s after start (the stats and settings pages are built by then)
  CPU         share of one core over --cpu-seconds: counting with the dial breathing, counting with
              "Animations: Reduced", minimised while counting, and hidden in the tray while counting
              (with a tray host of its own on a private session bus; also the wake-ups a second)

and prints each figure with its ratio to the floor: start-up and memory against the floor, breathing on
OpenGL against the animated floor (the share of a window that animates without pause), the software
renderer's and the reduced cases against the floor's one-frame-a-second counting. Needs Xvfb, openbox and
xdotool; all programs draw with Mesa's llvmpipe here, the stand-in for a machine without a GPU.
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

# The render loop logs every frame it ends, the renderer every scene it draws. The threaded OpenGL loop ends
# one empty pass before its first drawn frame (no scene drawn, nothing swapped): the first painted frame is the
# first one ended after the renderer has drawn.
FRAME_LOG = "qt.scenegraph.time.renderloop.debug=true;qt.scenegraph.time.renderer.debug=true"


def thread_cpu_ns(pid):
    """Time on a CPU so far of each of the process's threads, in nanoseconds, by thread id. The scheduler's own
    count, exact where /proc/<pid>/stat counts whole clock ticks (10 ms: over 20 s, steps of 0.05 % of a core,
    a tenth of the floor's counting figure)."""
    times = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                times[task] = int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # the thread ended meanwhile
    return times


def memory_kib(pid):
    """PSS, RSS and USS in KiB. PSS splits each shared page between the processes that map it; USS counts
    the pages no other process maps (what ending the process would free). Both move with whatever else runs
    on the machine: another program drawing with llvmpipe halves this one's share of the 36 MiB of libLLVM
    in PSS and takes those pages out of its USS."""
    found = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            key = line.split(":")[0]
            if key in ("Pss", "Rss", "Private_Clean", "Private_Dirty"):
                found[key] = int(line.split()[1])
    return found.get("Pss", 0), found.get("Rss", 0), found.get("Private_Clean", 0) + found.get("Private_Dirty", 0)


class Program:
    def __init__(self, name, argv, env, display, title):
        self.name, self.argv, self.display, self.title = name, argv, display, title
        self.env = dict(os.environ, DISPLAY=display, QT_LOGGING_RULES=FRAME_LOG, **env)
        for key in ("QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "QSG_RHI_BACKEND"):
            self.env.pop(key, None)

    def start(self):
        self.first_frame = threading.Event()
        self.started_at = time.monotonic()
        self.proc = subprocess.Popen(self.argv, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                     text=True, errors="replace")
        threading.Thread(target=self._read, daemon=True).start()
        return self

    def _read(self):
        drawn = False
        for line in self.proc.stderr:
            if self.first_frame.is_set():
                continue
            lowered = line.lower()
            if "time in renderer" in lowered:
                drawn = True
            elif drawn and "frame rendered" in lowered:
                self.frame_at = time.monotonic()
                self.first_frame.set()

    def startup_ms(self, timeout=20):
        if not self.first_frame.wait(timeout):
            raise RuntimeError(f"{self.name}: no frame within {timeout} s")
        return (self.frame_at - self.started_at) * 1000

    def window_id(self):
        for _ in range(100):
            out = subprocess.run(["xdotool", "search", "--pid", str(self.proc.pid), "--name", self.title],
                                 env=self.env, capture_output=True, text=True).stdout.split()
            if out:
                return out[-1]
            time.sleep(0.1)
        raise RuntimeError(f"{self.name}: window not found")

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def cpu_percent(self, seconds):
        """Share of one core over `seconds`, from the scheduler's count of every thread: a thread that starts
        meanwhile counts from 0, one that ends meanwhile loses its share (the program's workers outlive these
        windows)."""
        before, t0 = thread_cpu_ns(self.proc.pid), time.monotonic()
        time.sleep(seconds)
        after, elapsed = thread_cpu_ns(self.proc.pid), time.monotonic() - t0
        return 100 * sum(ns - before.get(task, 0) for task, ns in after.items()) / 1e9 / elapsed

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


def fresh_profile(root, settings_extra=None, **prefs):
    profile = tempfile.mkdtemp(dir=root)
    data = os.path.join(profile, "data", "Orlisk", "Focus")
    os.makedirs(data)
    runtime = os.path.join(profile, "run")
    os.makedirs(runtime, mode=0o700)
    settings = json.dumps({"workMinutes": 25, "themeMode": "light", "soundEnabled": False, **(settings_extra or {})})
    with open(os.path.join(data, "preferences.json"), "w") as f:
        json.dump({"settings": settings, "seenGuide": True, **prefs}, f)
    return {"XDG_DATA_HOME": os.path.join(profile, "data"), "XDG_CONFIG_HOME": os.path.join(profile, "config"),
            "XDG_RUNTIME_DIR": runtime}


# The program's cases: name -> stored preferences.
APP_CASES = {
    "gl": {"rendering": "gpu"},
    "software": {"rendering": "software"},
    "gl reduced": {"rendering": "gpu", "animations": "reduced"},
    "software reduced": {"rendering": "software", "animations": "reduced"},
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build-bench")
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--cpu-seconds", type=float, default=20)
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
    r = {}
    try:
        def program(kind):
            if kind in ("floor", "animated"):
                return Program(kind, [minimal] + (["animated"] if kind == "animated" else []), {}, display,
                               "animated" if kind == "animated" else "minimal")
            return Program(kind, [app], fresh_profile(root, **APP_CASES[kind]), display, "Orlisk Focus")

        # Start-up, alternately with the floor, the order rotated each round.
        order = ["floor", "gl", "software"]
        startups = {kind: [] for kind in order}
        for n in range(args.rounds):
            for kind in order[n % len(order):] + order[:n % len(order)]:
                p = program(kind).start()
                startups[kind].append(p.startup_ms())
                time.sleep(0.5)
                p.stop()
        for kind, times in startups.items():
            r[f"{kind} startup"] = statistics.median(times)
            r[f"{kind} startup spread"] = (min(times), max(times))

        # The floors' CPU and memory.
        for kind in ("floor", "animated"):
            p = program(kind).start()
            p.startup_ms()
            time.sleep(10)
            r[f"{kind} pss"], r[f"{kind} rss"], r[f"{kind} uss"] = memory_kib(p.proc.pid)
            r[f"{kind} cpu"] = p.cpu_percent(args.cpu_seconds)
            p.stop()

        # The program's cases: memory 10 s after start, then counting visible, then minimised.
        for kind in APP_CASES:
            p = program(kind).start()
            p.startup_ms()
            time.sleep(10)
            r[f"{kind} pss"], r[f"{kind} rss"], r[f"{kind} uss"] = memory_kib(p.proc.pid)
            wid = p.window_id()
            p.xdotool("windowactivate", "--sync", wid)
            time.sleep(0.5)
            p.xdotool("key", "--window", wid, "space")  # starts the countdown
            time.sleep(2)
            r[f"{kind} cpu"] = p.cpu_percent(args.cpu_seconds)
            p.xdotool("windowminimize", "--sync", wid)
            time.sleep(2)
            r[f"{kind} minimised cpu"] = p.cpu_percent(args.cpu_seconds)
            p.stop()

        # Hidden in the tray (a tray host of its own on a private session bus): the title bar's close button
        # hides the window while the tray keeps the program.
        bus, address = private_bus()
        host = subprocess.Popen([tray_host], env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address))
        try:
            time.sleep(1)
            env = dict(fresh_profile(root, settings_extra={"keepInTray": True}, rendering="gpu"),
                       DBUS_SESSION_BUS_ADDRESS=address)
            p = Program("tray", [app], env, display, "Orlisk Focus").start()
            p.startup_ms()
            wid = p.window_id()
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
            if p.proc.poll() is not None:
                raise RuntimeError("the program ended instead of going to the tray")
            w0, t0 = wakeups(p.proc.pid), time.monotonic()
            r["tray cpu"] = p.cpu_percent(args.cpu_seconds)
            main_switches, all_switches = wakeups_between(w0, wakeups(p.proc.pid))
            elapsed = time.monotonic() - t0
            r["tray ui wakeups"] = main_switches / elapsed
            r["tray wakeups"] = all_switches / elapsed
            r["tray pss"], r["tray rss"], r["tray uss"] = memory_kib(p.proc.pid)
            p.stop()
        finally:
            host.terminate()
            bus.terminate()
    finally:
        wm.terminate()
        xvfb.terminate()
        shutil.rmtree(root, ignore_errors=True)

    def line(label, value, unit, ratio=None, against=""):
        text = f"  {label:<36} {value:>8.{2 if unit == '%' else 0}f} {unit:<3}"
        if ratio is not None:
            text += f" {ratio:6.2f}x {against}"
        print(text)

    def over(a, b):
        return a / b if b > 0 else float("inf")

    floor_ms = r["floor startup"]
    print(f"start-up to the first frame, median of {args.rounds} rotated rounds (min-max):")
    for kind in ("floor", "gl", "software"):
        lo, hi = r[f"{kind} startup spread"]
        line(f"{kind} ({lo:.0f}-{hi:.0f} ms)", r[f"{kind} startup"], "ms", r[f"{kind} startup"] / floor_ms,
             "the floor")
    print("memory 10 s after start (PSS, RSS, USS: the pages only this process maps):")
    for kind in ("floor", "gl", "software"):
        line(f"{kind} PSS", r[f"{kind} pss"] / 1024, "MiB", r[f"{kind} pss"] / r["floor pss"], "the floor")
        line(f"{kind} RSS", r[f"{kind} rss"] / 1024, "MiB", r[f"{kind} rss"] / r["floor rss"], "the floor")
        line(f"{kind} USS", r[f"{kind} uss"] / 1024, "MiB", r[f"{kind} uss"] / r["floor uss"], "the floor")
    print(f"CPU, share of one core over {args.cpu_seconds:.0f} s:")
    line("floor, counting (1 frame a second)", r["floor cpu"], "%")
    line("floor, endless animation", r["animated cpu"], "%")
    line("gl, counting, dial breathing", r["gl cpu"], "%", over(r["gl cpu"], r["animated cpu"]), "the animated floor")
    line("software, counting, dial breathing", r["software cpu"], "%", over(r["software cpu"], r["floor cpu"]),
         "the counting floor")
    for kind in ("gl reduced", "software reduced"):
        line(f"{kind}, counting", r[f"{kind} cpu"], "%", over(r[f"{kind} cpu"], r["floor cpu"]), "the counting floor")
    for kind in APP_CASES:
        line(f"{kind}, minimised", r[f"{kind} minimised cpu"], "%")
    line("gl, hidden in the tray", r["tray cpu"], "%")
    print(f"  hidden in the tray: {r['tray ui wakeups']:.2f} wake-ups a second of the UI thread, "
          f"{r['tray wakeups']:.1f} of all threads; PSS {r['tray pss'] / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
