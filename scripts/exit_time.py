#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How long the program takes to end after it is asked to close, idle and during a run.

    scripts/exit_time.py [--build DIR] [--rounds N]

Two ways of asking, each idle and with a run going (Start pressed half a second before):
- xcb: the real program (DIR/orlek2) in a private Xvfb, closed as by the window frame: a
  WM_DELETE_WINDOW message sent through Xlib, the clock read right after it is flushed;
- offscreen and xcb: DIR/orlek2_bench_exit, the same program closing itself by «Выход» from a
  timer; it prints the moment of the request (CLOCK_MONOTONIC, as time.monotonic here).
The time runs to the moment the process has ended (waitpid). Prints the median and the worst of
N rounds (default 5) for each case. Needs Xvfb and xdotool (for finding the window).
A measurement, not a test: the figures depend on the machine and its load."""
import argparse, ctypes, os, statistics, subprocess, sys, time


def free_display():
    for n in range(120, 400):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return n
    sys.exit("no free X display")


class Xlib:
    """Just enough of Xlib to send WM_DELETE_WINDOW, as a window manager's close button does."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                    ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        pass

    Event._fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    def __init__(self, display):
        self.x = x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(Xlib.Event)]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.d = x.XOpenDisplay(display.encode())
        if not self.d:
            sys.exit(f"cannot open display {display}")
        self.protocols = x.XInternAtom(self.d, b"WM_PROTOCOLS", 0)
        self.delete = x.XInternAtom(self.d, b"WM_DELETE_WINDOW", 0)

    def close_window(self, window):
        ev = Xlib.Event()
        ev.xclient.type = 33  # ClientMessage
        ev.xclient.window = window
        ev.xclient.message_type = self.protocols
        ev.xclient.format = 32
        ev.xclient.l[0] = self.delete
        self.x.XSendEvent(self.d, window, 0, 0, ctypes.byref(ev))
        self.x.XFlush(self.d)

    def __del__(self):
        if getattr(self, "d", None):
            self.x.XCloseDisplay(self.d)


def find_window(env, pid, timeout=60):
    t0 = time.monotonic()
    while time.monotonic() - t0 < timeout:
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^Orlek2$"],
                           capture_output=True, text=True, env=env)
        if r.stdout.strip():
            return int(r.stdout.split()[0])
        time.sleep(0.05)
    return None


def real_program_xcb(build, env, running):
    app = subprocess.Popen([os.path.join(build, "orlek2")], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = find_window(env, app.pid)
    if window is None:
        app.kill(); app.wait()
        sys.exit("the window did not show")
    time.sleep(0.5)
    if running:
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window)], env=env)
        subprocess.run(["xdotool", "key", "F5"], env=env)  # «Начать»
        time.sleep(0.5)
    x = Xlib(env["DISPLAY"])
    x.close_window(window)
    asked = time.monotonic()
    app.wait()
    return time.monotonic() - asked


def self_closing(build, env, running):
    app = subprocess.Popen([os.path.join(build, "orlek2_bench_exit"), "running" if running else "idle"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    asked = float(app.stdout.readline())
    app.wait()
    return time.monotonic() - asked


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--rounds", type=int, default=5)
    a = parser.parse_args()

    n = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        xenv = dict(os.environ, DISPLAY=f":{n}", QT_QPA_PLATFORM="xcb")
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                break
            time.sleep(0.05)
        time.sleep(0.2)
        offenv = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        offenv.pop("DISPLAY", None)
        cases = [
            ("xcb, window frame's close", real_program_xcb, xenv),
            ("xcb, «Выход»", self_closing, xenv),
            ("offscreen, «Выход»", self_closing, offenv),
        ]
        print(f"{'case':28} {'state':8} {'median':>8} {'worst':>8}   (seconds, {a.rounds} rounds)")
        for name, measure, env in cases:
            for running in (False, True):
                times = [measure(a.build, env, running) for _ in range(a.rounds)]
                print(f"{name:28} {'running' if running else 'idle':8} "
                      f"{statistics.median(times):8.3f} {max(times):8.3f}")
    finally:
        xvfb.kill()
        xvfb.wait()


if __name__ == "__main__":
    main()
