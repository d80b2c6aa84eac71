# SPDX-License-Identifier: GPL-3.0-or-later
"""run() and study() give the runner's numbers, bit for bit."""

import pytest

import orlek2
from conftest import EXAMPLES, GOLDEN, bits, read_csv

# The reference traces (tests/data/golden/README.md, cr/README.md): the
# runner's arguments and the same run as run()'s.
SCENARIOS = [
    ("defaults.csv", ["--displays=20"], dict(displays=20)),
    ("wl-drop-every100.csv", ["--mode=wl", "--until=0.8", "--every=100"], dict(mode="wl", until=0.8, every=100)),
    (
        "tall-rock-every100.csv",
        ["Bk=0,2", "Lk=0,1", "kfP=0,9", "kfD=0,8", "Xl0=-0,3", "w0=20", "--until=0.5", "--every=100"],
        dict(Bk="0,2", Lk=0.1, kfP="0,9", kfD=0.8, Xl0=-0.3, w0=20, until="0.5", every=100),
    ),
    ("cr/defaults-until05-every50.csv", ["--until=0.5", "--every=50"], dict(until=0.5, every=50)),
    ("cr/sin-fast.csv", ["--mode=sin", "w0=100000", "--until=0.05"], dict(mode="sin", w0=100000, until=0.05)),
    (
        "cr/tall-edge-sin-every20.csv",
        ["Bk=0,2", "Lk=0,1", "kfP=0,9", "kfD=0,8", "Xl0=-0,12", "--mode=sin", "w0=30", "dVl=1", "V0=0",
         "--until=0.5", "--every=20"],
        dict(Bk=0.2, Lk=0.1, kfP=0.9, kfD=0.8, Xl0=-0.12, mode="sin", w0=30, dVl=1, V0=0, until=0.5, every=20),
    ),
    ("cr/vz-split-every10.csv", ["VZk=-0,2", "--until=0.3", "--every=10"], dict(VZk=-0.2, until=0.3, every=10)),
]


def assert_same_trace(result, expected):
    """Every column of expected equals result's field of the same name, bit for bit."""
    assert len(result.trace) == len(next(iter(expected.values())))
    for name, column in expected.items():
        assert (bits(result.trace[name]) == bits(column)).all(), name


@pytest.mark.parametrize("reference, args, kwargs", SCENARIOS, ids=[s[0] for s in SCENARIOS])
def test_reference_traces(runner, reference, args, kwargs):
    result = orlek2.run(**kwargs)
    assert result.status == 0 and result.reason == ""
    assert result.trace.dtype.names == tuple(runner.trace("--displays=1"))  # the CSV's columns, in order
    assert_same_trace(result, runner.trace(*args))
    assert_same_trace(result, read_csv((GOLDEN / reference).read_text()))


@pytest.mark.parametrize(
    "args, kwargs",
    [
        (["--experiment=" + str(EXAMPLES / "05-sleep-s0.orlek2"), "--every=7"],
         dict(experiment=EXAMPLES / "05-sleep-s0.orlek2", every=7)),
        (["--experiment=" + str(EXAMPLES / "02-slipping.orlek2"), "Wl=2", "--until=0.3"],
         dict(experiment=str(EXAMPLES / "02-slipping.orlek2"), Wl=2, until=0.3)),
        (["--sleep-s0", "--vslk", "--until=0.3", "--every=3"], dict(sleep_s0=True, vslk=True, until=0.3, every=3)),
        (["--mode=pm", "--sleep-s0=0", "--vslk=0", "--displays=7"], dict(mode="pm", sleep_s0=False, vslk=0, displays=7)),
    ],
)
def test_files_and_options(runner, args, kwargs):
    assert_same_trace(orlek2.run(**kwargs), runner.trace(*args))


def test_numbers_are_the_texts_the_runner_reads():
    # A number is written as the runner reads it: in its shortest exact form.
    texts = orlek2.run(mode="wl", Wl="3", kfD="0,3", S0=1e-05, displays=5)
    for numbers in (
        orlek2.run(mode="wl", Wl=3, kfD=0.3, S0="1e-05", displays=5),
        orlek2.run(mode="wl", Wl=3.0, kfD="0.3", S0=0.00001, displays=5),
    ):
        for name in texts.trace.dtype.names:
            assert (bits(numbers.trace[name]) == bits(texts.trace[name])).all(), name
    assert texts.inputs["kfD"] == "0,3"
    assert orlek2.run(Wl=3.0, displays=1).inputs["Wl"] == "3.0"
    assert orlek2.run(S0=1e-05, displays=1).inputs["S0"] == "1e-05"


def test_inputs_and_options_as_run(runner):
    result = orlek2.run(experiment=EXAMPLES / "05-sleep-s0.orlek2", kfD="0,25", displays=1)
    assert list(result.inputs) == list(orlek2.inputs)
    # The runner's NAME=TEXT list, in the same order.
    usage, _, _ = runner("--help")
    names = " ".join(usage.split()).split("decimal comma or point): ")[1].split(";")[0].split()
    assert list(result.inputs) == names
    assert result.inputs["kfD"] == "0,25"
    assert result.sleep_s0 is True
    defaults = orlek2.run(displays=1)
    assert defaults.inputs == {name: row.default for name, row in orlek2.inputs.items()}
    assert (defaults.mode, defaults.sleep_s0, defaults.vslk) == ("pm", False, False)


def test_units_as_the_runners_second_header_line(runner):
    out, _, _ = runner("--header=units", "--displays=1")
    names, units = out.splitlines()[:2]
    result = orlek2.run(displays=1)
    assert result.units == dict(zip(names.split(","), units.split(",")))
    assert list(result.units) == list(result.trace.dtype.names)
    assert result.units["fik"] == "rad" and result.units["Vl"] == "m/s"


def test_run_error_keeps_the_rows_before_it(runner):
    args, kwargs = ["kF=1e300", "--until=0.5"], dict(kF=1e300, until=0.5)
    out, err, code = runner(*args)
    result = orlek2.run(**kwargs)
    assert code == 3 and result.status == 3
    assert err == "orlek2-run: " + result.reason + "\n"
    assert result.reason.startswith("Ошибка решения уравнений at t = ")
    assert len(result.trace) == len(out.splitlines()) - 1


def study_columns(text):
    """The runner's summary as name -> cells, the numbers read with float()
    (nan for an empty cell)."""
    import csv
    import io

    rows = list(csv.reader(io.StringIO(text)))
    header, body = rows[0], rows[1:]
    return header, {name: [row[k] for row in body] for k, name in enumerate(header)}


def assert_same_summary(result, text):
    header, cells = study_columns(text)
    assert result.table.dtype.names == tuple(header)
    for name in header:
        got = result.table[name]
        if name == "status":
            assert got.tolist() == [int(c) for c in cells[name]]
        elif got.dtype.kind == "f":
            expected = [float(c) if c else float("nan") for c in cells[name]]
            assert (bits(got) == bits(expected)).all(), name
        else:
            assert got.tolist() == cells[name], name


def test_study_as_the_runner(runner):
    args = ["--mode=wl", "--until=0.5", "--vary=kfD=0,1;0,3;x", "--vary=Wl=1:6:0.5"]
    out, err, code = runner(*args)
    assert code == 0, err
    result = orlek2.study(mode="wl", until=0.5, vary={"kfD": ["0,1", 0.3, "x"], "Wl": (1, 6, 0.5)})
    assert_same_summary(result, out)
    assert len(result) == 33
    assert result.table.dtype["kfD"].kind == "U"  # "x" is no number
    assert result.table.dtype["Wl"].kind == "f"
    assert set(result["status"]) == {0, 2}  # the points of kfD=x are refused in their rows
    assert (result["reason"][result["status"] == 0] == "").all()
    assert result.units["Wl"] == "m/s²" and result.units["t_slip"] == "s"


def test_study_with_one_thread_equals_four(runner):
    vary = {"Wl": (1, 4, 0.25), "kfP": [0.3, 0.5]}
    one = orlek2.study(mode="wl", until=0.3, vary=vary, jobs=1)
    four = orlek2.study(mode="wl", until=0.3, vary=vary, jobs=4)
    assert one.table.dtype == four.table.dtype
    for name in one.table.dtype.names:
        a, b = one[name], four[name]
        assert (bits(a) == bits(b)).all() if a.dtype.kind == "f" else (a == b).all(), name
    out, _, _ = runner("--mode=wl", "--until=0.3", "--vary=Wl=1:4:0.25", "--vary=kfP=0.3;0.5", "--jobs=2")
    assert_same_summary(one, out)


def test_study_point_run_equals_run():
    # A study's point is the run of its values: its last display's energies
    # are the run's last row's.
    point = orlek2.study(mode="wl", until=0.4, vary={"Wl": [2.5]})
    run = orlek2.run(mode="wl", until=0.4, Wl=2.5)
    for name in ("t_end", "Ek", "EXlk", "EXls", "EZlk", "LXlk", "LXls"):
        column = "t" if name == "t_end" else name
        assert bits(point[name][0]) == bits(run.trace[column][-1]), name
