// SPDX-License-Identifier: GPL-3.0-or-later
// What the experiment session (app/experiment_session.h) asks of the face it
// runs in, the window or the web page: the session holds the rules of the
// commands and the runs, the face shows what it is told and does what only
// it can (a message box, a field's focus, its pictures, the hand-over to its
// events, the wait that paces a run). Nothing here knows Qt or the browser.
#pragma once

#include <string_view>

#include "form/inputs.h"
#include "model/run_steps.h"

namespace orlek2 {

class Surface;
struct DisplayValues;
struct ModelState;

namespace app {

struct StartNotice;

class SessionHost {
public:
    virtual ~SessionHost() = default;

    // A modal message box with the core's text (in Russian, as the core
    // writes it: the face translates it); returns when it is closed.
    virtual void ShowRunMessage(std::string_view text) = 0;
    // The focus on an input's field, its text selected where the face can.
    virtual void FocusInput(Input input) = 0;
    // The focus on the stop-time field «Стоп при T, с».
    virtual void FocusStopTime() = 0;
    // A field of the face's own, outside the form and the stop time, that
    // refuses Start: 0 when none does, else a number the face chooses, which
    // FocusOwnField and the start notice give back.
    virtual int RefusingOwnField() { return 0; }
    virtual void FocusOwnField(int /*field*/) {}
    // An input's field marked as implausible, or the mark taken back.
    virtual void MarkImplausible(Input input, bool marked) = 0;

    // The display: a field's text (an output field, as a rule), the output
    // fields of a display (endsRun: the run ends at this display, which stays
    // on the screen), a label's caption, the two pictures (1: the animation,
    // 2: the oscillogram).
    virtual void WriteText(int textNo, std::string_view text) = 0;
    virtual void WriteDisplay(const DisplayValues& values, bool endsRun) = 0;
    virtual void SetLabelCaption(int labelNo, std::string_view text) = 0;
    virtual Surface& Picture(int pictureNo) = 0;
    // After every display, the record as it left it: false ends the run
    // here, as a Stop taking effect at this display would.
    virtual bool Displayed(const ModelState& /*s*/) { return true; }
    // The armed stop time has been reached: the run ends at this display.
    virtual void StopTimeReached(double /*time*/) {}

    // The hand-over to the face's events between two displays (the screen
    // brought up to date as the face's frames are due): false when the face
    // is no longer open.
    virtual bool YieldToEvents() = 0;
    // After the yield and its pace, while the run goes on.
    virtual void AfterYield() {}

    // A command's run begins or ends (a refused Start included), with the
    // number of runs going after it: 1 for the outermost once begun, 0 once
    // it has ended.
    virtual void RunScopeBegins(int /*depth*/) {}
    virtual void RunScopeEnds(int /*depth*/) {}
    // The run loop of a command begins (Start once prepared, Continue,
    // Steps), and returns with how it ended.
    virtual void RunBegins() {}
    virtual void RunEnds(RunEnd /*end*/) {}
    // Start has prepared a new run: inputs read, state reset, before its
    // first step.
    virtual void Started(const ModelState& /*s*/) {}
    // What every Start of the commands made of the inputs, once its message,
    // if any, has been closed.
    virtual void StartNoticed(const StartNotice& /*notice*/) {}
    // «Очистить графики» has cleared both pictures.
    virtual void PlotsCleared() {}
    virtual void OpenAbout() = 0;
    // Exit: the face closes (it tells the session, ExperimentSession::
    // NoteClosed, once it has).
    virtual void Close() = 0;
};

// The pace of a run on the wall clock, kept by the face (on its own clock,
// waiting in its own event loop); when to wait and what ends a wait are the
// session's.
class SessionPacer {
public:
    // Asked after every slice of a wait: false ends it.
    class Wait {
    public:
        virtual bool GoOn() = 0;

    protected:
        ~Wait() = default;
    };

    virtual ~SessionPacer() = default;
    // A new reference: the next Pace does not wait.
    virtual void Reset() = 0;
    // At the yield after the display at model time modelTime: waits while
    // the run is ahead of the wall clock times the speed, answering the
    // face's events meanwhile.
    virtual void Pace(double modelTime, Wait& wait) = 0;
};

}  // namespace app
}  // namespace orlek2
