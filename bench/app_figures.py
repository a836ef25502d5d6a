#!/usr/bin/env python3
"""Whole-process figures of the game: start-up, resident memory and CPU.

Run it on a display (bench/app_figures.sh starts a virtual one):

    app_figures.py [--runs N] [--figures LIST] NAME=EXE[,SCENARIO_EXE] ...

Every figure is measured for each named build in turn (A B A B ...), so a
comparison holds when the machine's speed drifts, and printed as median
(min-max) over the runs:
  start   exec to the first top-level window mapped, and to the first frame
          drawn in it (its centre no longer the black of a fresh window)
  rss     resident memory with the menu up, 3 s after exec: in the window, and
          headless (the scenario runner, when given, waiting on the menu)
  idle    CPU of the menu, from 3 s to 8 s after exec (percent of one core)
  play    CPU of the play screen on the largest packaged level, nothing touched
  paused  CPU of that play screen with the pause popup up
Each run starts from fresh data. The play runs click the menu's Play button and
the play screen's pause button through the XTest extension, at their places in
the portrait window.
"""
import argparse
import ctypes
import ctypes.util
import glob
import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

X11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
XTST = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst") or "libXtst.so.6")

X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
X11.XDefaultRootWindow.restype = ctypes.c_ulong
X11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
X11.XPending.argtypes = [ctypes.c_void_p]
X11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
X11.XConnectionNumber.argtypes = [ctypes.c_void_p]
X11.XFlush.argtypes = [ctypes.c_void_p]
X11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
X11.XSetErrorHandler.restype = ctypes.c_void_p
X11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_ulong)]
X11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                             ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
                             ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)]
X11.XGetImage.restype = ctypes.c_void_p
X11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
X11.XFree.argtypes = [ctypes.c_void_p]
XTST.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
XTST.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

SUBSTRUCTURE_NOTIFY = 1 << 19
MAP_NOTIFY = 19
ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2

# Windows vanish while we look at them (the game closes): ignore X errors.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)


class Display:
    def __init__(self):
        self.dpy = X11.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("app_figures: no display (run it through app_figures.sh)")
        X11.XSetErrorHandler(ERROR_HANDLER)
        self.root = X11.XDefaultRootWindow(self.dpy)
        X11.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY)
        X11.XSync(self.dpy, 0)
        self.event = ctypes.create_string_buffer(192)

    def drain(self):
        while X11.XPending(self.dpy):
            X11.XNextEvent(self.dpy, self.event)

    def wait_events(self, deadline):
        """Yields (type, window) of each event until the deadline."""
        fd = X11.XConnectionNumber(self.dpy)
        while True:
            while X11.XPending(self.dpy):
                X11.XNextEvent(self.dpy, self.event)
                etype = ctypes.c_int.from_buffer(self.event, 0).value
                window = ctypes.c_ulong.from_buffer(self.event, 40).value  # XMapEvent.window
                yield etype, window
            left = deadline - time.monotonic()
            if left <= 0:
                return
            select.select([fd], [], [], min(left, 0.005))

    def drawn(self, window):
        """Whether the window's centre shows anything but the black of a fresh window."""
        w, h = self.size(window)
        if not w:
            return False
        image = X11.XGetImage(self.dpy, window, w // 2, h // 2, 1, 1, ALL_PLANES, Z_PIXMAP)
        if not image:
            return False
        data = ctypes.c_void_p.from_address(image + 16).value  # XImage.data
        pixel = ctypes.c_uint32.from_address(data).value & 0xFFFFFF if data else 0
        X11.XFree(data)
        X11.XFree(image)
        return pixel != 0

    def size(self, window):
        rootw, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        w, h, b, d = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        if not X11.XGetGeometry(self.dpy, window, ctypes.byref(rootw), ctypes.byref(x), ctypes.byref(y),
                                ctypes.byref(w), ctypes.byref(h), ctypes.byref(b), ctypes.byref(d)):
            return 0, 0
        return w.value, h.value

    def click_fraction(self, window, fx, fy):
        """Left click at a fraction of the window's width and height."""
        w, h = self.size(window)
        if not w:
            return False
        rx, ry, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        X11.XTranslateCoordinates(self.dpy, window, self.root, int(w * fx), int(h * fy),
                                  ctypes.byref(rx), ctypes.byref(ry), ctypes.byref(child))
        XTST.XTestFakeMotionEvent(self.dpy, -1, rx.value, ry.value, 0)
        X11.XFlush(self.dpy)
        time.sleep(0.05)
        XTST.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        X11.XFlush(self.dpy)
        time.sleep(0.08)
        XTST.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        X11.XFlush(self.dpy)
        return True


def cpu_seconds(pid):
    """User plus system time of the whole process (every thread)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def largest_level(resources):
    best, best_cells = 1, -1
    for n in range(1, 1001):
        try:
            with open(os.path.join(resources, "Resources", "LevelData", f"Level{n}.json")) as f:
                level = json.load(f)
        except (OSError, ValueError):
            continue
        cells = sum(len(floor.get("cells", [])) for floor in level.get("floors", []))
        if cells > best_cells:
            best, best_cells = n, cells
    return best


class Run:
    """One start of a build from fresh data; ended (SIGTERM, then SIGKILL) on exit."""

    def __init__(self, exe, extra=(), prefs=None, headless_wait=None):
        self.dir = tempfile.mkdtemp(prefix="app_figures_")
        data = os.path.join(self.dir, "data")
        os.makedirs(data)
        prefs_file = os.path.join(data, "prefs.json")
        if prefs is not None:
            with open(prefs_file, "w") as f:
                json.dump({"version": 1, "values": prefs}, f)
        args = [exe, "--data", data, "--prefs", prefs_file]
        if headless_wait is not None:
            scenario = os.path.join(self.dir, "menu.txt")
            with open(scenario, "w") as f:
                f.write(f"wait {headless_wait}\n")
            args += ["--cache", os.path.join(self.dir, "cache"), "--out", self.dir, scenario]
        args += list(extra)
        self.log = open(os.path.join(self.dir, "log.txt"), "w")
        env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
        self.start = time.monotonic()
        self.proc = subprocess.Popen(args, stdout=self.log, stderr=subprocess.STDOUT, env=env)

    def sleep_until(self, seconds_after_start):
        left = self.start + seconds_after_start - time.monotonic()
        if left > 0:
            time.sleep(left)

    def alive(self):
        return self.proc.poll() is None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.alive():
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()
        shutil.rmtree(self.dir, ignore_errors=True)


def measure_start(disp, exe):
    disp.drain()
    with Run(exe, ["--seconds", "6"]) as run:
        mapped = drawn = None
        window = None
        deadline = run.start + 5
        while time.monotonic() < deadline and drawn is None:
            for etype, w in disp.wait_events(time.monotonic() + 0.001):
                if etype == MAP_NOTIFY:
                    if mapped is None:
                        mapped = time.monotonic() - run.start
                    window = w  # the window shown last (it may be made again for its renderer)
            if window is not None and disp.drawn(window):
                drawn = time.monotonic() - run.start
        return {"map ms": mapped * 1000 if mapped else None, "drawn ms": drawn * 1000 if drawn else None}


def shown_window(disp, run, until):
    """The top-level window mapped last by `until` seconds after the start."""
    window = None
    for etype, w in disp.wait_events(run.start + until):
        if etype == MAP_NOTIFY:
            window = w
    return window


def cpu_over(run, t0, t1):
    run.sleep_until(t0)
    if not run.alive():
        return None
    c0, w0 = cpu_seconds(run.proc.pid), time.monotonic()
    run.sleep_until(t1)
    if not run.alive():
        return None
    return 100.0 * (cpu_seconds(run.proc.pid) - c0) / (time.monotonic() - w0)


def measure_rss(disp, exe, scenario_exe):
    out = {}
    with Run(exe, ["--seconds", "5"]) as run:
        run.sleep_until(3)
        out["rss window MB"] = rss_mb(run.proc.pid) if run.alive() else None
    if scenario_exe:
        with Run(scenario_exe, headless_wait=1000000) as run:
            run.sleep_until(3)
            out["rss headless MB"] = rss_mb(run.proc.pid) if run.alive() else None
    return out


def measure_idle(disp, exe):
    with Run(exe, ["--seconds", "10"]) as run:
        return {"cpu idle menu %": cpu_over(run, 3, 8)}


def measure_play(disp, exe, level, paused):
    prefs = {"CURR_LEVEL": level, "tut_1": 1, "tut_2": 1, "tut_3": 1, "tut_4": 1}
    disp.drain()
    with Run(exe, ["--seconds", "20"], prefs=prefs) as run:
        window = shown_window(disp, run, 5)
        if window is None:
            return {}
        disp.click_fraction(window, 0.5, 0.773)  # the menu's Play button
        if not paused:
            return {"cpu play untouched %": cpu_over(run, 8, 13)}
        run.sleep_until(8)
        disp.click_fraction(window, 0.11, 0.063)  # the play screen's pause button
        return {"cpu play paused %": cpu_over(run, 10, 15)}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--figures", default="start,rss,idle,play,paused")
    ap.add_argument("--resources", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources"))
    ap.add_argument("builds", nargs="+", help="NAME=EXE[,SCENARIO_EXE]")
    a = ap.parse_args()
    builds = []
    for b in a.builds:
        name, _, exes = b.partition("=")
        exe, _, scen = exes.partition(",")
        builds.append((name, exe, scen or None))
    disp = Display()
    level = largest_level(a.resources)
    figures = a.figures.split(",")
    results = {name: {} for name, _, _ in builds}
    print(f"app_figures: {a.runs} runs of each build, interleaved; largest level {level}", flush=True)
    for i in range(a.runs):
        for name, exe, scen in builds:
            got = {}
            if "start" in figures:
                got.update(measure_start(disp, exe))
            if "rss" in figures:
                got.update(measure_rss(disp, exe, scen))
            if "idle" in figures:
                got.update(measure_idle(disp, exe))
            if "play" in figures:
                got.update(measure_play(disp, exe, level, False))
            if "paused" in figures:
                got.update(measure_play(disp, exe, level, True))
            for k, v in got.items():
                results[name].setdefault(k, []).append(v)
            print(f"  run {i + 1} {name}: " + ", ".join(f"{k} {v:.1f}" if v is not None else f"{k} -"
                                                     for k, v in got.items()), flush=True)
    keys = []
    for r in results.values():
        keys += [k for k in r if k not in keys]
    print("\n| figure | " + " | ".join(name for name, _, _ in builds) + " |")
    print("|---|" + "---|" * len(builds))
    for k in keys:
        cells = []
        for name, _, _ in builds:
            vals = [v for v in results[name].get(k, []) if v is not None]
            if not vals:
                cells.append("-")
            else:
                cells.append(f"{statistics.median(vals):.1f} ({min(vals):.1f}-{max(vals):.1f})")
        print(f"| {k} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
