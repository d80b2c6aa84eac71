# SPDX-License-Identifier: GPL-3.0-or-later
"""What the module's tests share: orlek2-run of the same build, to hold the
module to, and the reference traces.

Run them with the package of a build on the path:
    PYTHONPATH=build/python /usr/bin/python3 -m pytest -q tests/python
The runner is the build's (build/orlek2-run beside build/python/), or the one
ORLEK2_RUN names."""

import csv
import io
import os
import pathlib
import subprocess

import numpy as np
import pytest

import orlek2

SOURCE = pathlib.Path(__file__).resolve().parents[2]
GOLDEN = SOURCE / "tests" / "data" / "golden"
EXAMPLES = SOURCE / "examples"


def runner_path():
    if "ORLEK2_RUN" in os.environ:
        return pathlib.Path(os.environ["ORLEK2_RUN"])
    # build/python/orlek2/__init__.py -> build/orlek2-run
    return pathlib.Path(orlek2.__file__).resolve().parents[2] / "orlek2-run"


class Runner:
    """orlek2-run with arguments: its stdout, stderr and exit code."""

    def __init__(self, path):
        self.path = path

    def __call__(self, *args):
        done = subprocess.run([str(self.path), *args], capture_output=True, text=True, check=False)
        return done.stdout, done.stderr, done.returncode

    def trace(self, *args):
        """The CSV of a run as columns of doubles read with float()."""
        out, err, code = self(*args)
        assert code == 0, err
        return read_csv(out)


def read_csv(text):
    """A CSV of numbers as name -> float64 array, each cell read by float()."""
    rows = list(csv.reader(io.StringIO(text)))
    header, body = rows[0], rows[1:]
    return {name: np.array([float(row[k]) for row in body], dtype="<f8") for k, name in enumerate(header)}


def bits(values):
    """The bits of doubles, so that -0 and 0 differ and nan equals itself."""
    return np.asarray(values, dtype="<f8").view("<u8")


@pytest.fixture(scope="session")
def runner():
    path = runner_path()
    if not path.exists():
        pytest.fail(f"no orlek2-run at {path}: build it, or name it by ORLEK2_RUN")
    return Runner(path)
