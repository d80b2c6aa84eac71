# SPDX-License-Identifier: GPL-3.0-or-later
"""A run or a study lets Python run meanwhile and stops on Ctrl+C."""

import os
import signal
import threading
import time

import pytest

import orlek2
from conftest import bits

# Runs far longer than a test: the model's 2000 s take about a minute, a
# study of 501 such points far longer. They end only by the interrupt.
LONG_RUN = dict(mode="wl", until=2000, every=100000)
LONG_STUDY = dict(mode="wl", until=100, vary={"Wl": (1, 6, 0.01)}, jobs=2)


def interrupt_after(seconds):
    """Ctrl+C for this process, as the terminal sends it, from another thread."""
    timer = threading.Timer(seconds, os.kill, (os.getpid(), signal.SIGINT))
    timer.start()
    return timer


@pytest.mark.parametrize("call", [lambda: orlek2.run(**LONG_RUN), lambda: orlek2.study(**LONG_STUDY)],
                         ids=["run", "study"])
def test_ctrl_c_stops_it(call):
    timer = interrupt_after(0.3)
    try:
        with pytest.raises(KeyboardInterrupt):
            call()
    finally:
        timer.cancel()
    # Nothing of the stopped one is left behind: the next run is whole.
    again = orlek2.run(mode="wl", until=0.2)
    fresh = orlek2.run(mode="wl", until=0.2)
    assert again.status == 0 and len(again) == len(fresh)
    assert (bits(again.trace["Xk"]) == bits(fresh.trace["Xk"])).all()


def test_a_handler_that_does_not_raise_lets_it_go_on():
    # Python's handlers run while it runs; only one that raises stops it.
    seen = []
    previous = signal.signal(signal.SIGUSR1, lambda *_: seen.append(True))
    try:
        timer = threading.Timer(0.05, os.kill, (os.getpid(), signal.SIGUSR1))
        timer.start()
        result = orlek2.run(mode="wl", until=20, every=1000)
        timer.join()
    finally:
        signal.signal(signal.SIGUSR1, previous)
    assert seen == [True]
    assert result.status == 0 and result.trace["t"][-1] > 19.9


@pytest.mark.parametrize("call", [lambda: orlek2.run(mode="wl", until=60, every=100000),
                                  lambda: orlek2.study(mode="wl", until=20, vary={"Wl": (1, 2, 0.25)}, jobs=1)],
                         ids=["run", "study"])
def test_other_threads_run_meanwhile(call):
    # The run holds no GIL: this thread goes round its loop while another
    # thread's run goes on. Were the GIL held, the loop would wait for the
    # run's end and see it done at its first turns.
    started, finished = threading.Event(), threading.Event()

    def work():
        started.set()
        call()
        finished.set()

    worker = threading.Thread(target=work)
    worker.start()
    started.wait()
    turns = 0
    while not finished.is_set() and turns < 50:
        time.sleep(0.001)
        turns += 1
    assert turns == 50 and not finished.is_set()
    worker.join()
