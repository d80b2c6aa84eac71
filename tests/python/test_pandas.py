# SPDX-License-Identifier: GPL-3.0-or-later
"""to_pandas(): the same numbers with their units; a clear error without pandas."""

import sys

import pytest

import orlek2
from conftest import bits


def test_run_as_a_data_frame():
    pandas = pytest.importorskip("pandas")
    result = orlek2.run(mode="wl", Wl=3, until=0.3, every=10)
    frame = result.to_pandas()
    assert isinstance(frame, pandas.DataFrame)
    assert list(frame.columns) == list(result.trace.dtype.names)
    assert len(frame) == len(result.trace)
    for name in frame.columns:
        assert (bits(frame[name].to_numpy()) == bits(result.trace[name])).all(), name
    assert frame.attrs["units"] == result.units and frame.attrs["units"]["Xk"] == "m"
    assert frame.attrs["inputs"]["Wl"] == "3"
    assert (frame.attrs["mode"], frame.attrs["status"], frame.attrs["reason"]) == ("wl", 0, "")


def test_study_as_a_data_frame():
    pytest.importorskip("pandas")
    result = orlek2.study(mode="wl", until=0.3, vary={"Wl": (1, 3, 1), "kfD": ["0,2", "x"]})
    frame = result.to_pandas()
    assert list(frame.columns) == list(result.table.dtype.names)
    assert frame["status"].tolist() == result["status"].tolist()
    assert frame["kfD"].tolist() == ["0.2", "x"] * 3
    assert (bits(frame["t_slip"].to_numpy()) == bits(result["t_slip"])).all()
    assert frame.attrs["units"]["Wl"] == "m/s²" and frame.attrs["units"]["fik_max_deg"] == "deg"


@pytest.mark.parametrize("make, what", [(lambda: orlek2.run(displays=1), "Run.to_pandas"),
                                        (lambda: orlek2.study(vary={"Wl": [1]}, displays=1), "Study.to_pandas")])
def test_without_pandas(monkeypatch, make, what):
    result = make()
    monkeypatch.setitem(sys.modules, "pandas", None)  # import pandas now fails
    with pytest.raises(ImportError, match=rf"^{what}\(\) needs pandas, .*python3-pandas"):
        result.to_pandas()


def test_the_runners_csv_with_its_inputs_reads_as_the_plain_one(runner):
    """--header=inputs: comment lines that pandas skips with comment="#", and
    that give back the run's inputs; the table is the plain CSV's."""
    pandas = pytest.importorskip("pandas")
    import io
    args = ("--mode=wl", "Wl=3", "kfP=0,5", "--until=0.05", "--every=50")
    plain, err, code = runner(*args)
    assert code == 0, err
    commented, err, code = runner(*args, "--header=inputs")
    assert code == 0, err
    assert commented.endswith(plain) and commented != plain
    frame = pandas.read_csv(io.StringIO(commented), comment="#")
    expected = pandas.read_csv(io.StringIO(plain))
    assert list(frame.columns) == list(expected.columns) and list(frame.columns)[:3] == ["t", "Vl", "Xl"]
    assert len(frame) == len(expected) == 10
    for name in frame.columns:
        assert (bits(frame[name].to_numpy()) == bits(expected[name].to_numpy())).all(), name
    inputs = dict(line[2:].split("=", 1) for line in commented.splitlines() if line.startswith("# "))
    assert (inputs["Wl"], inputs["kfP"], inputs["mode"], inputs["vslk"]) == ("3", "0,5", "wl", "0")
    assert len(inputs) == 27
