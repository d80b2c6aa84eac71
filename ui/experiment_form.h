// SPDX-License-Identifier: GPL-3.0-or-later
// Form1, the experiment form: the input fields, the run commands, the output
// fields, the animation view Picture1, the oscillogram Picture2 with its axis
// labels and the explanatory picture. The rules of the commands and the runs
// are the experiment session's (app/experiment_session.h), which owns the
// model record and plays the core's roles; the form builds and shows the
// controls, passes on what the user does to them, and is the session's face
// (SessionHost: the message boxes, the focus, the pictures, the hand-over to
// the event loop, the listeners of the run) and its pacer (RunPacer).
//
// experiment_form.cpp: the session's face, the yield and the commands;
// experiment_form_build.cpp: the builders of the form; screen_throttle.h: the
// screen frames during a run.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QColor>
#include <QString>
#include <QWidget>

#include "app/experiment_session.h"
#include "app/session_host.h"
#include "form/commands.h"
#include "form/control_numbers.h"
#include "model/input_bounds.h"
#include "model/model_state.h"
#include "model/run_settings.h"
#include "model/run_steps.h"
#include "model/start_reasons.h"
#include "ui/form_layout.h"
#include "ui/run_pacer.h"
#include "ui/screen_throttle.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orlek2 {

class PictureBox;

class ExperimentForm : public QWidget, public app::SessionHost, public app::SessionPacer {
    Q_OBJECT
public:
    // Runs nested inside the yields of other runs at most this deep; beyond it
    // Start, Continue and Steps act on the running loop instead.
    static constexpr int kMaxNestedRuns = app::ExperimentSession::kMaxNestedRuns;

    explicit ExperimentForm(QWidget* parent = nullptr);
    ~ExperimentForm() override;

    app::ExperimentSession& Session() { return session_; }
    const app::ExperimentSession& Session() const { return session_; }
    ModelState& State() { return session_.State(); }
    const ModelState& State() const { return session_.State(); }

    // How many runs of the commands are going, one inside the other's yield.
    int RunDepth() const { return session_.RunDepth(); }
    // Whether the window has been closed (Exit or the window frame).
    bool IsClosed() const { return session_.IsClosed(); }

    // Called at every yield after the pending events have been processed, with
    // the output fields up to date; for tests, which act inside a run there.
    void SetYieldHook(std::function<void()> hook) { yieldHook_ = std::move(hook); }

    // Listeners of the run, for the windows and recordings that follow it:
    // after every display (the record as the display left it, the fields
    // written); when Start has prepared a new run (inputs read, state reset,
    // before its first step); and when «Очистить графики» has cleared the views.
    void AddDisplayListener(std::function<void(const ModelState&)> listener) {
        displayListeners_.push_back(std::move(listener));
    }
    void AddStartListener(std::function<void(const ModelState&)> listener) {
        startListeners_.push_back(std::move(listener));
    }
    void AddClearPlotsListener(std::function<void()> listener) { clearListeners_.push_back(std::move(listener)); }
    // Listeners of the screen frames of a run, for views that draw the scene
    // as the screen shows it rather than at every display: told at every
    // screen frame while a run goes (once the output fields have their texts
    // and the pictures their pixels, before the window is painted), before a
    // message box of the run shows the window, and when the outermost run has
    // ended (unless the window has been closed). They are given the record as
    // the latest display left it and how many displays were made since they
    // were last told (0 when none was). What must see every display is a
    // display listener.
    using FrameListener = std::function<void(const ModelState&, long long displays)>;
    void AddFrameListener(FrameListener listener) { frameListeners_.push_back(std::move(listener)); }

    // What a Start made of the inputs, told to the start notice listeners at
    // every Start of the commands once its message, if any, has been closed.
    struct StartNotice {
        // A field outside the form (a start check's) that refused the Start;
        // nothing of the form was read then.
        QLineEdit* refusedField = nullptr;
        // Why the form's inputs were refused; kind None when Start took them.
        StartRefusal refusal;
        // The inputs outside their physical bounds, once every text has
        // converted (model/input_bounds.h): their fields are marked, and a
        // Start that took them runs them as given.
        std::vector<BoundWarning> warnings;
        // The input texts Start was given.
        InputTexts texts;
    };
    void AddStartNoticeListener(std::function<void(const StartNotice&)> listener) {
        startNoticeListeners_.push_back(std::move(listener));
    }
    // The dynamic property of an input field marked as implausible by the
    // last Start, until it is edited, and the colour of its border.
    static constexpr const char* kImplausibleProperty = "orlek2Implausible";
    static constexpr QColor kImplausibleColor{255, 140, 0};
    bool MarkedImplausible(Input input) const;

    // When a command's run loop begins (Start once prepared, Continue, Steps)
    // and when it returns, with how it ended; RunDepth() counts the run in
    // both calls, so that 1 means the outermost run.
    void AddRunBeginListener(std::function<void()> listener) { runBeginListeners_.push_back(std::move(listener)); }
    void AddRunEndListener(std::function<void(RunEnd)> listener) {
        runEndListeners_.push_back(std::move(listener));
    }

    // Fields outside the form that Start depends on: each check is asked, in
    // the order added, before Start reads the form (after the stop time); one
    // that answers with a field refuses the Start as a bad input field does
    // ("Введите правильно данные", then that field focused), with nothing of
    // the form read.
    void AddStartCheck(std::function<QLineEdit*()> check) { startChecks_.push_back(std::move(check)); }
    // The stop time's field (ui/stop_time.h), which the session reads: the
    // field focused and named when its text refuses a Start.
    void SetStopTimeField(QLineEdit* field) { stopTimeField_ = field; }
    // Asked after every display, after the display listeners: true ends the
    // run there, as if a Stop had taken effect at this display (the stop flag
    // set, so that runs it is nested in end at their next display too).
    void AddStopCondition(std::function<bool(const ModelState&)> condition) {
        stopConditions_.push_back(std::move(condition));
    }

    // The pace of the runs on the wall clock; unpaced unless a speed is set.
    RunPacer& Pacer() { return pacer_; }

    // What Start is given: the input texts, the law and the options as the
    // controls hold them now.
    RunSettings Settings() const { return session_.Settings(); }
    std::string_view InputText(Input input) { return session_.InputText(input); }
    RunOptions Options() { return session_.Options(); }
    // CheckN's value, 1 when ticked.
    int CheckBoxValue(int checkNo) { return session_.CheckBoxValue(checkNo); }
    // TextN's current text, an input or an output field.
    std::string ReadText(int textNo);
    // Whether OptionN is the selected button of its frame.
    bool OptionSelected(int optionNo) const { return session_.OptionSelected(optionNo); }
    // The grids drawn again (over what the pictures show).
    void DrawAnimGrid() { session_.DrawAnimGrid(); }
    void DrawOscGrid() { session_.DrawOscGrid(); }
    // As at the end of a display: the listeners told, the stop conditions
    // and the stop time asked; false ends the run.
    bool DisplayDone() { return session_.DisplayDone(); }
    // A run's message box, as the core shows it.
    void ShowMessage(std::string_view text) { session_.ShowMessage(text); }
    // The yield a run makes after a display.
    bool ProcessEvents() { return session_.ProcessEvents(); }

    // A command, as its button, its menu item and its key give it.
    void Do(Command command) { session_.Do(command); }
    // The command's button; null for a command without a row in form::kCommands.
    QPushButton* CommandButton(Command command) const;

    // SessionHost.
    void ShowRunMessage(std::string_view text) override;
    void FocusInput(Input input) override;
    void FocusStopTime() override { FocusField(stopTimeField_); }
    int RefusingOwnField() override;
    void FocusOwnField(int field) override;
    void MarkImplausible(Input input, bool marked) override;
    void WriteText(int textNo, std::string_view text) override;
    void WriteDisplay(const DisplayValues& values, bool endsRun) override;
    void SetLabelCaption(int labelNo, std::string_view text) override;
    Surface& Picture(int pictureNo) override;
    bool Displayed(const ModelState& s) override;
    void StopTimeReached(double time) override;
    bool YieldToEvents() override;
    void AfterYield() override;
    void RunScopeBegins(int depth) override;
    void RunScopeEnds(int depth) override;
    void RunBegins() override;
    void RunEnds(RunEnd end) override;
    void Started(const ModelState& s) override;
    void StartNoticed(const app::StartNotice& notice) override;
    void PlotsCleared() override;
    void OpenAbout() override;
    void Close() override;
    // SessionPacer: the window's RunPacer.
    void Reset() override { pacer_.Reset(); }
    void Pace(double modelTime, Wait& wait) override;

signals:
    // A run has reached the stop time and ends at this display.
    void StopTimeReachedAt(double time);

public slots:
    // The commands.
    void OnStart() { Do(Command::Start); }
    void OnStop() { Do(Command::Stop); }
    void OnContinue() { Do(Command::Continue); }
    void OnSteps() { Do(Command::Steps); }
    void OnClearPlots() { Do(Command::ClearPlots); }
    void OnAbout() { Do(Command::About); }
    void OnExit() { Do(Command::Exit); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The form's builders, in the order they run; each adds the widgets whose
    // captions must fit to `captioned`.
    void BuildForm();
    void BuildInputFields();
    void BuildOutputFields();
    void BuildCheckBoxes(QList<QWidget*>& captioned);
    void TellTicks(QCheckBox* box, int checkNo);
    void BuildFrame(QList<QWidget*>& captioned);
    void BuildButtons(QList<QWidget*>& captioned);
    void BuildPictures();
    void BuildAxisLabels(QList<QWidget*>& captioned);
    void PlaceFieldLabels();
    void SetTabOrder();
    void NameChannelBoxes();
    // The captions anew in the language now in use (experiment_form_build.cpp).
    void RetranslateForm();
    QLabel* AddLabel(int labelNo, const char* caption, const QRect& place, Qt::Alignment align);

    void FocusField(QLineEdit* field);
    // The frame listeners told (the screen throttle's frame hook).
    void TellFrame();

    app::ExperimentSession session_{*this, *this};

    std::array<QLineEdit*, kMaxTextNo + 1> inputs_{};
    std::array<QLabel*, kMaxLabelNo + 1> labels_{};
    std::array<Qt::Alignment, kMaxLabelNo + 1> labelAlignment_{};
    std::array<QCheckBox*, check::kMax + 1> checks_{};
    std::array<QRadioButton*, 4> options_{};
    // The commands' buttons, in the order of form::kCommands.
    std::array<QPushButton*, form::kCommandCount> buttons_{};
    QGroupBox* frame1_ = nullptr;
    PictureBox* picture1_ = nullptr;
    PictureBox* picture2_ = nullptr;
    QList<QWidget*> captioned_;  // the controls whose captions must fit
    ScreenThrottle throttle_{this};
    RunPacer pacer_;
    QLineEdit* stopTimeField_ = nullptr;
    QLineEdit* refusingField_ = nullptr;  // the start check's field that refused the last Start

    std::function<void()> yieldHook_;
    std::vector<std::function<void(const ModelState&)>> displayListeners_;
    std::vector<std::function<void(const ModelState&)>> startListeners_;
    std::vector<std::function<void()>> clearListeners_;
    std::vector<FrameListener> frameListeners_;
    long long displaysSinceFrame_ = 0;
    std::vector<std::function<QLineEdit*()>> startChecks_;
    std::vector<std::function<void(const StartNotice&)>> startNoticeListeners_;
    std::vector<std::function<void()>> runBeginListeners_;
    std::vector<std::function<void(RunEnd)>> runEndListeners_;
    std::vector<std::function<bool(const ModelState&)>> stopConditions_;
};

}  // namespace orlek2
