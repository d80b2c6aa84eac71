# SPDX-License-Identifier: GPL-3.0-or-later
"""Refusals carry the runner's words; wrong types and names are Python's errors."""

import warnings

import pytest

import orlek2
from conftest import EXAMPLES


def runner_message(runner, *args):
    """The runner's first line on stderr without "orlek2-run: ", and its exit code."""
    _, err, code = runner(*args)
    first = err.splitlines()[0]
    assert first.startswith("orlek2-run: ")
    return first[len("orlek2-run: "):], code


@pytest.fixture
def not_an_experiment(tmp_path):
    path = tmp_path / "notes.orlek2"
    path.write_text("mk=1\nthis is no line of an experiment\n", encoding="utf-8")
    return path


# The runner's arguments and run()'s for experiments it refuses with exit status 2.
REFUSED_RUNS = [
    (["mk=abc"], dict(mk="abc")),  # not a number
    (["NC0=40000"], dict(NC0=40000)),  # past 16 bits
    (["kF=0", "--displays=2"], dict(kF=0, displays=2)),  # Start divides by it
    (["h=0"], dict(h=0)),  # a stop by until that never comes
    (["h=1e-12"], dict(h=1e-12)),  # more than 10^9 steps
    (["--until=0.5", "h=0,0000000001"], dict(until=0.5, h="0,0000000001")),
    (["kfD=0,5", "mk=-1", "--strict", "--displays=3"], dict(kfD="0,5", mk=-1, strict=True, displays=3)),
    (["Wl=inf"], dict(Wl=float("inf"))),
    (["--experiment=/nonexistent/experiment.orlek2"], dict(experiment="/nonexistent/experiment.orlek2")),
]


@pytest.mark.parametrize("args, kwargs", REFUSED_RUNS)
def test_refused_run_has_the_runners_message(runner, args, kwargs):
    _, err, code = runner(*args)
    assert code == 2
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        with pytest.raises(orlek2.RefusedError) as refused:
            orlek2.run(**kwargs)
    lines = [line[len("orlek2-run: "):] for line in err.splitlines()]
    if "--strict" in args:
        # The runner prints each bound on a line of its own; the reason joins them.
        assert str(refused.value) == "refused by --strict: " + "; ".join(
            line[len("refused by --strict: "):] for line in lines)
        assert caught == []
    else:
        # The warnings first, as the runner prints them before its refusal.
        assert str(refused.value) == lines[-1]
        assert ["warning: " + str(w.message) for w in caught] == lines[:-1]
        assert all(w.category is orlek2.InputWarning for w in caught)


def test_a_file_that_is_not_an_experiment(runner, not_an_experiment):
    message, code = runner_message(runner, "--experiment=" + str(not_an_experiment))
    assert code == 2
    with pytest.raises(orlek2.RefusedError, match="^" + message.replace("(", r"\(").replace(")", r"\)") + "$"):
        orlek2.run(experiment=not_an_experiment)
    with pytest.raises(orlek2.RefusedError) as refused:
        orlek2.study(experiment=not_an_experiment, vary={"Wl": [1, 2]})
    assert str(refused.value) == message


def test_implausible_inputs_warn_in_the_runners_words(runner):
    _, err, code = runner("kfD=0,5", "--displays=3")
    assert code == 0
    with pytest.warns(orlek2.InputWarning) as caught:
        result = orlek2.run(kfD="0,5", displays=3)
    words = [str(w.message) for w in caught]
    assert ["orlek2-run: warning: " + w for w in words] == err.splitlines()
    assert result.warnings == words and len(result.trace) == 3
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        orlek2.run(displays=1)  # the defaults are plausible


REFUSED_STUDIES = [
    (["--vary=Wl=1:6:0"], dict(vary={"Wl": (1, 6, 0)})),  # no step
    (["--vary=Wl=1:6:-1"], dict(vary={"Wl": (1, 6, -1)})),  # away from TO
    (["Wl=2", "--vary=Wl=1:2:1"], dict(Wl=2, vary={"Wl": (1, 2, 1)})),  # set and varied
    (["mk=abc", "--vary=Wl=1:2:1"], dict(mk="abc", vary={"Wl": (1, 2, 1)})),  # what every point fails on
    (["--vary=h=1:2:1", "--vary=Wl=1:1000000000:0.001"],
     dict(vary={"h": (1, 2, 1), "Wl": (1, 1000000000, 0.001)})),  # too many points
    (["--vary=kfD=0,1;;0,3"], dict(vary={"kfD": "0,1;;0,3"})),  # an empty item
]


@pytest.mark.parametrize("args, kwargs", REFUSED_STUDIES)
def test_refused_study_has_the_runners_message(runner, args, kwargs):
    message, code = runner_message(runner, *args)
    assert code == 2
    with pytest.raises(orlek2.RefusedError) as refused:
        orlek2.study(**kwargs)
    assert str(refused.value) == message


def test_points_refused_in_their_rows():
    result = orlek2.study(strict=True, mode="wl", until=0.1, vary={"kfD": [0.3, "0,5"]})
    assert result["status"].tolist() == [0, 2]
    assert result["reason"][1].startswith("refused by --strict: kfD=\"0,5\"")
    assert (result.table[["t_end", "Ek"]][1].tolist() != result.table[["t_end", "Ek"]][0].tolist())


@pytest.mark.parametrize(
    "kwargs, error, words",
    [
        (dict(Wl=[3]), TypeError, "Wl must be a number or a text, not list"),
        (dict(Wl=True), TypeError, "Wl must be a number or a text, not bool"),
        (dict(Wl=None), TypeError, "Wl must be a number or a text, not NoneType"),
        (dict(wl=3), TypeError, "unexpected keyword argument 'wl'"),
        (dict(mode="WL"), ValueError, "mode must be 'wl', 'sin' or 'pm', not 'WL'"),
        (dict(mode=1), TypeError, "mode must be a text, not int"),
        (dict(every=0), ValueError, "every must be at least 1, not 0"),
        (dict(every=1.5), TypeError, "every must be a whole number, not float"),
        (dict(displays="3"), TypeError, "displays must be a whole number, not str"),
        (dict(sleep_s0="yes"), TypeError, "sleep_s0 must be True or False, not 'yes'"),
        (dict(vslk=2), TypeError, "vslk must be True or False, not 2"),
        (dict(strict=1), TypeError, "strict must be True or False, not 1"),
        (dict(experiment=3), TypeError, "experiment must be a path, not int"),
        (dict(until=[1]), TypeError, "until must be a number or a text, not list"),
        # What the runner's options refuse, in the runner's words.
        (dict(until="soon"), ValueError, "--until needs a number"),
        (dict(until=1, displays=3), ValueError, "--until and --displays cannot be used together"),
    ],
)
def test_wrong_types_and_names(kwargs, error, words):
    with pytest.raises(error) as raised:
        orlek2.run(**kwargs)
    assert words in str(raised.value)
    with pytest.raises(error) as raised:
        orlek2.study(vary={"kfD": [0.3]}, **kwargs)
    assert words in str(raised.value).replace("study()", "run()")


@pytest.mark.parametrize(
    "vary, error, words",
    [
        ({"wl": (1, 2, 1)}, ValueError, "vary: unknown input 'wl'"),
        ({}, ValueError, "vary is empty"),
        ([("Wl", (1, 2, 1))], TypeError, "vary must be a dict"),
        ({"Wl": (1, 2)}, ValueError, "a range is (from, to, step), not 2 values"),
        ({"Wl": ("1:2", 3, 1)}, ValueError, "a range's value cannot hold ':'"),
        ({"Wl": ["1;2"]}, ValueError, "a listed text cannot hold ';'"),
        ({"Wl": []}, ValueError, "vary['Wl'] is an empty list"),
        ({"Wl": 3}, TypeError, "vary['Wl'] must be a range (from, to, step), a list of values or a text, not int"),
        ({"Wl": [1, None]}, TypeError, "vary['Wl'] must be a number or a text, not NoneType"),
    ],
)
def test_wrong_variations(vary, error, words):
    with pytest.raises(error) as raised:
        orlek2.study(vary=vary)
    assert words in str(raised.value)


def test_study_options(runner):
    with pytest.raises(TypeError, match="jobs must be a whole number"):
        orlek2.study(vary={"Wl": [1]}, jobs="2")
    with pytest.raises(ValueError, match="jobs must be at least 1"):
        orlek2.study(vary={"Wl": [1]}, jobs=0)
    with pytest.raises(TypeError, match="missing 1 required keyword-only argument: 'vary'"):
        orlek2.study()
    # every leaves the summary as it is, as in the runner.
    a = orlek2.study(mode="wl", until=0.2, vary={"Wl": [2, 3]}, every=7)
    b = orlek2.study(mode="wl", until=0.2, vary={"Wl": [2, 3]})
    assert a.table.tobytes() == b.table.tobytes()


def test_a_file_and_options_in_a_study(runner):
    path = EXAMPLES / "07-slip-onset.orlek2"
    out, _, _ = runner("--experiment=" + str(path), "--vary=Wl=1:3:0.5")
    result = orlek2.study(experiment=path, vary={"Wl": (1, 3, 0.5)})
    from test_exact import assert_same_summary

    assert_same_summary(result, out)
