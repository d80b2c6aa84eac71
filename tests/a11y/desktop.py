# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for the accessibility test: Xvfb on a display of its own, openbox, the
accessibility bus (at-spi-bus-launcher) with its registry, and build/orlek2 on them.

It runs inside a session bus of its own (tests/a11y/run_atspi_test.sh starts it under
dbus-run-session), so that the program and pyatspi meet on the same accessibility bus and nothing
of the user's desktop is touched. Every process it starts is in a process group of its own and is
ended, by its id, when the desktop closes."""
import os
import shutil
import signal
import subprocess
import tempfile
import time


class SetupError(Exception):
    pass


def _group_kill(proc, grace=2.0):
    """Ends a process started here and its children (its own process group)."""
    if proc is None or proc.poll() is not None:
        return
    try:
        os.killpg(proc.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        proc.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        proc.wait(timeout=5)


class Desktop:
    def __init__(self, workdir):
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise SetupError("no session bus: run this under dbus-run-session (tests/a11y/run_atspi_test.sh)")
        for tool in ("Xvfb", "openbox", "xdotool", "xdpyinfo", "dbus-send"):
            if not shutil.which(tool):
                raise SetupError(f"{tool} not found: scripts/deps.sh installs it")
        for tool in ("/usr/libexec/at-spi-bus-launcher", "/usr/libexec/at-spi2-registryd"):
            if not os.access(tool, os.X_OK):
                raise SetupError(f"{tool} not found: scripts/deps.sh installs at-spi2-core")
        self.workdir = workdir
        self.procs = []  # in the order started; ended in the reverse order
        self.logs = []
        self.display = None
        self.env = dict(os.environ)
        for name in ("QT_SCALE_FACTOR", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS",
                     "QT_ACCESSIBILITY", "NO_AT_BRIDGE", "GTK_MODULES"):
            self.env.pop(name, None)

    def _start(self, name, argv, env=None, **kw):
        log = open(os.path.join(self.workdir, name + ".log"), "w")
        self.logs.append(log)
        proc = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=log,
                                stderr=subprocess.STDOUT, start_new_session=True, **kw)
        self.procs.append(proc)
        return proc

    def start(self):
        self._start_x()
        self._start_wm()
        self._start_a11y_bus()

    def _start_x(self):
        # Xvfb picks a free display itself and writes its number to the pipe.
        read_end, write_end = os.pipe()
        xvfb = self._start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1200x24",
                                    "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        os.set_blocking(read_end, False)
        while time.monotonic() < deadline and not number.endswith(b"\n"):
            try:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                number += chunk
            except BlockingIOError:
                if xvfb.poll() is not None:
                    break
                time.sleep(0.05)
        os.close(read_end)
        if not number.strip().isdigit():
            raise SetupError("Xvfb did not start (see xvfb.log)")
        self.display = ":" + number.strip().decode()
        self.env["DISPLAY"] = self.display
        self.wait(lambda: self.run(["xdpyinfo"]).returncode == 0, 10, "the X display did not answer")

    def _start_wm(self):
        # openbox's own settings and caches go into the private home (HOME set by the caller).
        self._start("openbox", ["openbox", "--sm-disable"])
        self.wait(lambda: "_NET_SUPPORTING_WM_CHECK" in self.run(["xprop", "-root"]).stdout, 10,
                  "openbox did not take the display")

    def _start_a11y_bus(self):
        self._start("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        address = ""

        def owned():
            # Asked before the launcher owns its name, the session bus would start another one.
            r = self.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"])
            return "true" in r.stdout

        self.wait(owned, 15, "the accessibility bus launcher did not start (see at-spi-bus-launcher.log)")

        def ask():
            nonlocal address
            r = self.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                          "/org/a11y/bus", "org.a11y.Bus.GetAddress"])
            address = r.stdout.strip() if r.returncode == 0 else ""
            return address.startswith("unix:")

        self.wait(ask, 15, "the accessibility bus did not start (see at-spi-bus-launcher.log)")
        # pyatspi here and the registry are told the bus's address; the program finds it through the
        # session bus (org.a11y.Bus), as on a desktop: Qt 6.4 given AT_SPI_BUS_ADDRESS connects to
        # the bus but never registers its windows there.
        self.a11y_address = address
        os.environ["AT_SPI_BUS_ADDRESS"] = address
        os.environ["DISPLAY"] = self.display
        self._start("at-spi2-registryd", ["/usr/libexec/at-spi2-registryd"],
                    env=dict(self.env, AT_SPI_BUS_ADDRESS=address))

        def registry_up():
            r = self.run(["dbus-send", f"--bus={address}", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                          "string:org.a11y.atspi.Registry"])
            return "true" in r.stdout

        self.wait(registry_up, 15, "the accessibility registry did not start (see at-spi2-registryd.log)")

    def run(self, argv, timeout=10, **kw):
        try:
            return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=timeout, **kw)
        except subprocess.TimeoutExpired:
            return subprocess.CompletedProcess(argv, 124, "", "timed out")

    @staticmethod
    def wait(condition, timeout, failure):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.1)
        raise SetupError(failure)

    def start_program(self, name, argv, env_extra):
        env = dict(self.env, **env_extra)
        return self._start(name, argv, env=env)

    def stop_program(self, proc):
        _group_kill(proc)
        if proc in self.procs:
            self.procs.remove(proc)

    def close(self):
        for proc in reversed(self.procs):
            _group_kill(proc)
        self.procs.clear()
        for log in self.logs:
            log.close()


def private_home():
    """A home and settings directory of the test's own."""
    home = tempfile.mkdtemp(prefix="orlek2-atspi-")
    for sub in ("config", "cache", "data", "runtime"):
        os.makedirs(os.path.join(home, sub), mode=0o700)
    return home
