# SPDX-License-Identifier: GPL-3.0-or-later
"""Orlek2 from Python: the book on the sheet, run in this process.

    >>> import orlek2
    >>> r = orlek2.run(mode="wl", Wl=3, until=0.8)
    >>> r.trace["Xk"][-1]          # the last display's Xk, m
    >>> s = orlek2.study(mode="wl", vary={"Wl": (1, 6, 0.1)})
    >>> s.table["t_slip"]          # when the book first slides, s (nan: never)

run() is one experiment of orlek2-run, study() a parameter study of
orlek2-run --vary: the same core runs them, with the same inputs, and every
number equals the corresponding cell of the runner's CSV, bit for bit. The
trace is a NumPy structured array with one float64 field per CSV column, in
the CSV's order (units in Run.units; SI, the angles in radians); to_pandas()
gives a DataFrame with the units in DataFrame.attrs.

Inputs are given by their quantity names (mk=1.5, kfD="0,3"): a number is
written as the runner reads it, so Wl=3 and Wl="3" are the same run; a text
is taken as the window's field takes it (a decimal comma or point). Inputs
that are not given keep the window's opening texts, or the experiment file's.

A run or a study releases the GIL while it runs; Ctrl+C (KeyboardInterrupt)
stops it at its next display.
"""

import csv as _csv
import io as _io
import numbers as _numbers
import os as _os
import warnings as _warnings
from collections import namedtuple as _namedtuple

import numpy as _np

from . import _core

__all__ = ["run", "study", "Run", "Study", "RefusedError", "InputWarning", "inputs", "trace_units"]
__version__ = _core.version

Input = _namedtuple("Input", "unit default description")
Input.__doc__ = "An input of the experiment: its SI unit, its opening text and what it is."

#: The 24 inputs in the order of experiment files: name -> Input(unit, default, description).
inputs = {name: Input(unit, default, description) for name, unit, default, description in _core.inputs}
_inputs = inputs  # for the functions whose **inputs hide it

#: The trace's columns in the CSV's order: name -> SI unit (angles in rad).
trace_units = dict(_core.columns)

# The study's summary columns after the varied inputs, with their units
# (orlek2-run --help explains each).
_summary_units = {
    "status": "",
    "reason": "",
    "t_end": "s",
    "t_slip": "s",
    "t_table": "s",
    "fik_max_deg": "deg",
    "Ek": "J",
    "EXlk": "J",
    "EXls": "J",
    "EZlk": "J",
    "LXlk": "m",
    "LXls": "m",
}

_modes = ("wl", "sin", "pm")
_runner_prefix = "orlek2-run: "


class RefusedError(Exception):
    """The experiment was refused before it ran, as orlek2-run refuses it
    with exit status 2: an input that does not convert or that Start cannot
    prepare, an experiment file that cannot be read, a stop time the step
    cannot reach, a malformed variation, an implausible input with
    strict=True. str(error) is the runner's message word for word (what it
    prints after "orlek2-run: ")."""


class InputWarning(UserWarning):
    """An input outside its physical bounds, which the run takes as given;
    the runner's warning word for word (strict=True refuses the run instead)."""


def _type_name(value):
    return type(value).__name__


def _text(what, value):
    """The text the runner reads for a Python value: a text as it is, a whole
    number in decimal, a real number in its shortest exact form (repr)."""
    if isinstance(value, str):
        return value
    if isinstance(value, (bool, _np.bool_)):
        raise TypeError(f"{what} must be a number or a text, not {_type_name(value)}")
    if isinstance(value, _numbers.Integral):
        return str(int(value))
    if isinstance(value, _numbers.Real):
        return repr(float(value))
    raise TypeError(f"{what} must be a number or a text, not {_type_name(value)}")


def _count(what, value):
    if isinstance(value, (bool, _np.bool_)) or not isinstance(value, _numbers.Integral):
        raise TypeError(f"{what} must be a whole number, not {_type_name(value)}")
    if value < 1:
        raise ValueError(f"{what} must be at least 1, not {value}")
    return int(value)


def _flag(what, value):
    if isinstance(value, (bool, _np.bool_)) or (isinstance(value, _numbers.Integral) and value in (0, 1)):
        return "1" if value else "0"
    raise TypeError(f"{what} must be True or False, not {value!r}")


def _input_name(function, name):
    if name not in inputs:
        raise TypeError(
            f"{function}() got an unexpected keyword argument {name!r}; the inputs are " + " ".join(inputs)
        )


def _arguments(function, experiment, mode, until, every, displays, sleep_s0, vslk, strict, given):
    """orlek2-run's arguments for the options and inputs."""
    args = []
    if experiment is not None:
        if not isinstance(experiment, (str, _os.PathLike)):
            raise TypeError(f"experiment must be a path, not {_type_name(experiment)}")
        path = _os.fspath(experiment)
        if not isinstance(path, str):
            raise TypeError(f"experiment must be a path as a text, not {_type_name(path)}")
        args.append("--experiment=" + path)
    if mode is not None:
        if not isinstance(mode, str):
            raise TypeError(f"mode must be a text, not {_type_name(mode)}")
        if mode not in _modes:
            raise ValueError(f"mode must be 'wl', 'sin' or 'pm', not {mode!r}")
        args.append("--mode=" + mode)
    if sleep_s0 is not None:
        args.append("--sleep-s0=" + _flag("sleep_s0", sleep_s0))
    if vslk is not None:
        args.append("--vslk=" + _flag("vslk", vslk))
    if until is not None:
        args.append("--until=" + _text("until", until))
    if displays is not None:
        args.append(f"--displays={_count('displays', displays)}")
    args.append(f"--every={_count('every', every)}")
    if not isinstance(strict, (bool, _np.bool_)):
        raise TypeError(f"strict must be True or False, not {strict!r}")
    if strict:
        args.append("--strict")
    for name, value in given.items():
        _input_name(function, name)
        args.append(f"{name}={_text(name, value)}")
    return args


def _runner_problem(err):
    """The problem orlek2-run printed first, without its "orlek2-run: "."""
    line = err.split("\n", 1)[0]
    return line[len(_runner_prefix) :] if line.startswith(_runner_prefix) else line


class Run:
    """One run of an experiment, as orlek2-run runs it.

    trace     NumPy structured array, one row per kept display (every=K keeps
              displays K, 2K, ...), one float64 field per CSV column in the
              CSV's order: trace["t"], trace["Xk"], ... (trace.dtype.names)
    units     column -> SI unit, as orlek2-run --header=units writes them
              (fik and Alfa in rad)
    inputs    the 24 input texts as run, name -> text, in file order
    mode      the sheet's law run: "wl", "sin" or "pm"
    sleep_s0, vslk   the two friction options run
    status    0: the run reached its stop; 3: a run error ended it, the
              rows before it kept (orlek2-run's exit status)
    reason    "" for 0; for 3 the runner's words, "... at t = ..."
    warnings  the inputs outside their physical bounds, in the runner's words
    """

    def __init__(self, trace, inputs, mode, sleep_s0, vslk, status, reason, warnings):
        self.trace = trace
        self.units = dict(trace_units)
        self.inputs = inputs
        self.mode = mode
        self.sleep_s0 = sleep_s0
        self.vslk = vslk
        self.status = status
        self.reason = reason
        self.warnings = warnings

    def __len__(self):
        return len(self.trace)

    def __repr__(self):
        end = f", t = {self.trace['t'][-1]!r} s" if len(self.trace) else ""
        outcome = "done" if self.status == 0 else f"status {self.status}: {self.reason}"
        return f"<orlek2.Run: {len(self.trace)} rows{end}, {outcome}>"

    def to_pandas(self):
        """The trace as a pandas DataFrame, one column per CSV column; its
        attrs hold "units" (column -> unit), "inputs", "mode", "sleep_s0",
        "vslk", "status" and "reason". Needs pandas (Debian: python3-pandas)."""
        frame = _pandas("Run.to_pandas").DataFrame(self.trace)
        frame.attrs.update(
            units=dict(self.units),
            inputs=dict(self.inputs),
            mode=self.mode,
            sleep_s0=self.sleep_s0,
            vslk=self.vslk,
            status=self.status,
            reason=self.reason,
        )
        return frame


class Study:
    """A parameter study's summary, one row per point in grid order (the last
    variation varying fastest), as orlek2-run --vary writes it.

    table   NumPy structured array with the summary's columns: the varied
            inputs (float64 when every value is a number, else texts),
            "status" (0 done, 2 bad input, 3 run error), "reason" (the
            runner's words for 2 and 3), then t_end, t_slip, t_table,
            fik_max_deg, Ek, EXlk, EXls, EZlk, LXlk, LXls as float64, nan
            where the runner's cell is empty (t_slip, t_table: never; all of
            them when the point reached no display)
    units   column -> unit
    study["t_slip"], len(study) and iteration go to the table.
    """

    def __init__(self, table, units):
        self.table = table
        self.units = units

    def __len__(self):
        return len(self.table)

    def __getitem__(self, key):
        return self.table[key]

    def __iter__(self):
        return iter(self.table)

    def __repr__(self):
        return f"<orlek2.Study: {len(self.table)} points, columns {', '.join(self.table.dtype.names)}>"

    def to_pandas(self):
        """The summary as a pandas DataFrame, with "units" in its attrs.
        Needs pandas (Debian: python3-pandas)."""
        frame = _pandas("Study.to_pandas").DataFrame(self.table)
        frame.attrs["units"] = dict(self.units)
        return frame


def _pandas(what):
    try:
        import pandas
    except ImportError as error:
        raise ImportError(f"{what}() needs pandas, which is not installed (Debian: apt install python3-pandas)") from error
    return pandas


def run(experiment=None, *, mode=None, until=None, every=1, displays=None, sleep_s0=None, vslk=None,
        strict=False, **inputs):
    """Runs one experiment as orlek2-run does and returns a Run.

    experiment  an experiment file (.orlek2, as the window saves it) to
                start from; the other arguments override what it holds
    mode        the sheet's law: "wl" = "Wl*t", "sin" = "V0+dVl*sin(w0*t)",
                "pm" = "V0+/-dVl" (the default)
    until       stop after the display at which t >= until, s (default 1,
                or the file's); h must then be positive and until/h at most
                10**9 steps
    displays    or stop after this many displays
    every       keep the displays every, 2*every, ... (default 1: all)
    sleep_s0    tick "SleepS0" (True) or clear it (False)
    vslk        tick "VSlk=VX+VZ" (True) or clear it (False)
    strict      refuse inputs outside their physical bounds (RefusedError)
                instead of warning of them (InputWarning)
    **inputs    NAME=value for any of the 24 inputs (below): a number, or a
                text as the window's field takes it ("0,3" or "0.3")

    Raises RefusedError, with the runner's message, when the runner would
    refuse the experiment (exit status 2); TypeError for a value of a wrong
    type or an unknown name; ValueError for a value the runner's options do
    not take. A run error (exit status 3) is no exception: the Run has
    status 3, its reason and the rows before the error.
    """
    args = _arguments("run", experiment, mode, until, every, displays, sleep_s0, vslk, strict, inputs)
    result = _core.run(args)
    code, reason = result["code"], result["reason"]
    if code == 64:
        raise ValueError(reason)
    # As the runner warns of them before it runs, or refuses a run for them.
    if not strict:
        for warning in result.get("warnings", ()):
            _warnings.warn(warning, InputWarning, stacklevel=2)
    if code == 2:
        raise RefusedError(reason)
    values = result["values"]
    fields = _np.dtype([(name, "<f8") for name in trace_units])
    trace = values.view(fields).reshape(len(values))
    return Run(trace, dict(result["inputs"]), result["mode"], result["sleep_s0"], result["vslk"], code, reason,
               list(result["warnings"]))


def _variation(name, values):
    """The text after --vary= for one variation."""
    if name not in inputs:
        raise ValueError(f"vary: unknown input {name!r}; the inputs are " + " ".join(inputs))
    if isinstance(values, str):
        return f"{name}={values}"
    if isinstance(values, tuple):
        if len(values) != 3:
            raise ValueError(f"vary[{name!r}]: a range is (from, to, step), not {len(values)} values")
        parts = [_text(f"vary[{name!r}]", v) for v in values]
        if any(":" in part for part in parts):
            raise ValueError(f"vary[{name!r}]: a range's value cannot hold ':'")
        return f"{name}=" + ":".join(parts)
    try:
        items = list(values)
    except TypeError:
        raise TypeError(
            f"vary[{name!r}] must be a range (from, to, step), a list of values or a text, "
            f"not {_type_name(values)}"
        ) from None
    texts = [_text(f"vary[{name!r}]", v) for v in items]
    if not texts:
        raise ValueError(f"vary[{name!r}] is an empty list")
    if any(";" in text for text in texts):
        raise ValueError(f"vary[{name!r}]: a listed text cannot hold ';'")
    return f"{name}=" + ";".join(texts)


def _summary(text):
    """The study's CSV summary as a structured array, and the column names."""
    rows = list(_csv.reader(_io.StringIO(text)))
    header, body = rows[0], rows[1:]
    first = header.index("status")
    columns = list(zip(*body)) if body else [()] * len(header)
    arrays, fields = [], []
    for k, name in enumerate(header):
        cells = columns[k]
        if k < first:
            try:
                array = _np.array([float(c) for c in cells], dtype="<f8")
            except ValueError:
                array = _np.array(cells, dtype=str)
        elif name == "status":
            array = _np.array([int(c) for c in cells], dtype="<i8")
        elif name == "reason":
            array = _np.array(cells, dtype=str) if cells else _np.array([], dtype="<U1")
        else:
            array = _np.array([float(c) if c else _np.nan for c in cells], dtype="<f8")
        arrays.append(array)
        fields.append((name, array.dtype))
    table = _np.empty(len(body), dtype=fields)
    for (name, _), array in zip(fields, arrays):
        table[name] = array
    return table, header[:first]


def study(experiment=None, *, vary, jobs=None, mode=None, until=None, every=1, displays=None, sleep_s0=None,
          vslk=None, strict=False, **inputs):
    """Runs a parameter study as orlek2-run --vary does and returns a Study.

    vary        {name: values, ...}, one entry per varied input, the first
                varying slowest; values are
                  (from, to, step)  a range in exact decimal steps: from,
                                    from+step, ... up to to (included when on
                                    the grid), as --vary=NAME=FROM:TO:STEP
                  [v1, v2, ...]     a list of values (numbers or texts), as
                                    --vary=NAME=V1;V2;...
                  "text"            the runner's own text after NAME=
    jobs        run this many points at a time (default: the machine's
                cores); the summary is the same for every number
    the rest    as run(): every point runs with them; every does not change
                the summary

    Every point is a complete run; a point that fails gives its row (status
    2 or 3, the reason) and the others run on. Raises RefusedError, with the
    runner's message, when the runner ends the study before any run (a bad
    range, an input both set and varied, a fixed input every point would
    fail on, a file that cannot be read); TypeError and ValueError as run().
    """
    if not isinstance(vary, dict):
        raise TypeError(f"vary must be a dict of input name -> values, not {_type_name(vary)}")
    if not vary:
        raise ValueError("vary is empty: give at least one input to vary")
    args = _arguments("study", experiment, mode, until, every, displays, sleep_s0, vslk, strict, inputs)
    args += ["--vary=" + _variation(name, values) for name, values in vary.items()]
    if jobs is not None:
        args.append(f"--jobs={_count('jobs', jobs)}")
    code, out, err = _core.study(args)
    if code == 64:
        raise ValueError(_runner_problem(err))
    if code == 2:
        raise RefusedError(_runner_problem(err))
    if code != 0:
        raise RuntimeError(_runner_problem(err))
    table, varied = _summary(out)
    units = {name: _inputs[name].unit for name in varied}
    units.update(_summary_units)
    return Study(table, units)


def _inputs_table():
    lines = []
    for name, row in inputs.items():
        unit = f", {row.unit}" if row.unit else ""
        lines.append(f"    {name:<5} {row.description}{unit} (default {row.default})")
    return "\n".join(lines)


run.__doc__ += "\n    The inputs, in the order of experiment files:\n\n" + _inputs_table() + "\n"
