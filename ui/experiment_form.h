// SPDX-License-Identifier: GPL-3.0-or-later
// Form1, the experiment form: the input fields, the run commands, the output
// fields, the animation view Picture1, the oscillogram Picture2 with its axis
// labels and the explanatory picture. It owns the model record and the
// animation's memory, and plays the three roles the core asks of a window:
// its inputs are read (InputSource), each display is shown on it
// (DisplaySink), and it hosts the run's messages and the hand-over to its
// event processing (RunHost).
//
// experiment_form.cpp: the core's roles, the yield and the commands;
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

#include "form/commands.h"
#include "form/control_numbers.h"
#include "model/display_sink.h"
#include "model/input_bounds.h"
#include "model/model_state.h"
#include "model/run_host.h"
#include "model/run_settings.h"
#include "model/run_steps.h"
#include "model/start_reasons.h"
#include "ui/form_layout.h"
#include "ui/run_pacer.h"
#include "ui/screen_throttle.h"
#include "ui/views/anim_view.h"
#include "ui/views/osc_view.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orlek2 {

class PictureBox;

class ExperimentForm : public QWidget, public InputSource, public DisplaySink, public RunHost, public ChannelBoxes {
    Q_OBJECT
public:
    // Runs nested inside the yields of other runs at most this deep; beyond it
    // Start, Continue and Steps act on the running loop instead (see OnStart).
    static constexpr int kMaxNestedRuns = 32;

    explicit ExperimentForm(QWidget* parent = nullptr);
    ~ExperimentForm() override;

    ModelState& State() { return state_; }
    const ModelState& State() const { return state_; }

    // How many runs of the commands are going, one inside the other's yield.
    int RunDepth() const { return runDepth_; }
    // Whether the window has been closed (Exit or the window frame).
    bool IsClosed() const { return closed_; }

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
    // the order added, before Start reads the form; one that answers with a
    // field refuses the Start as a bad input field does ("Введите правильно
    // данные", then that field focused), with nothing of the form read.
    void AddStartCheck(std::function<QLineEdit*()> check) { startChecks_.push_back(std::move(check)); }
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
    RunSettings Settings() const;
    // InputSource.
    std::string_view InputText(Input input) override;
    RunOptions Options() override;
    // ChannelBoxes: CheckN's value, 1 when ticked.
    int CheckBoxValue(int checkNo) override;
    // TextN's current text, an input or an output field.
    std::string ReadText(int textNo);
    // Whether OptionN is the selected button of its frame.
    bool OptionSelected(int optionNo) const;
    // DisplaySink.
    void WriteText(int textNo, std::string_view text) override;
    void SetLabelCaption(int labelNo, std::string_view text) override;
    void WriteDisplay(const DisplayValues& values) override;
    void DrawAnimGrid() override;
    void DrawOscGrid() override;
    void RestartSweep() override;
    void PlotPoints() override;
    void DrawFrame() override;
    bool DisplayDone() override;
    // RunHost.
    void ShowMessage(std::string_view text) override;
    bool ProcessEvents() override;

    // What a command does: its button, its menu item and its key call it.
    using Handler = void (ExperimentForm::*)();
    static Handler CommandHandler(Command command);
    // The command's button; null for a command without a row in form::kCommands.
    QPushButton* CommandButton(Command command) const;

public slots:
    // The commands, as CommandHandler gives them.
    void OnStart();
    void OnStop();
    void OnContinue();
    void OnSteps();
    void OnClearPlots();
    void OnAbout();
    void OnExit();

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

    RunOptions CurrentOptions() const;
    bool Ticked(int checkNo) const;
    void NotifyStart();
    // Tells the run begin listeners.
    void NoteRunBegin();
    // Counts the runs that end by an error, for the yields they happened in,
    // and tells the run end listeners.
    void NoteRunEnd(RunEnd end);
    void NotifyStartNotice(const StartNotice& notice);
    // Marks the fields of these inputs, and only those.
    void MarkImplausible(const std::vector<BoundWarning>& warnings);
    // Start up to its run: the start checks, the form read and the run
    // prepared; on a bad input the message, then the field at fault focused.
    bool PrepareStart();
    void FocusField(QLineEdit* field);

    // Around every run started by a command: counts the nesting and throttles
    // the screen while the outermost run goes.
    class RunScope;

    ModelState state_;
    // The animation's memory of its last frame (the book's centre is the
    // record's FrameStart, which Start places).
    AnimMemory anim_;

    std::array<QLineEdit*, kMaxTextNo + 1> inputs_{};
    InputTexts inputTexts_;  // the input fields' texts, kept as they change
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

    int runDepth_ = 0;
    bool closed_ = false;
    // Runs ended by an error so far. A yield during which it grew belongs to
    // a run that the error interrupted: that run ends at once (ProcessEvents).
    unsigned runFaults_ = 0;

    std::function<void()> yieldHook_;
    std::vector<std::function<void(const ModelState&)>> displayListeners_;
    std::vector<std::function<void(const ModelState&)>> startListeners_;
    std::vector<std::function<void()>> clearListeners_;
    std::vector<std::function<QLineEdit*()>> startChecks_;
    std::vector<std::function<void(const StartNotice&)>> startNoticeListeners_;
    std::vector<std::function<void()>> runBeginListeners_;
    std::vector<std::function<void(RunEnd)>> runEndListeners_;
    std::vector<std::function<bool(const ModelState&)>> stopConditions_;
};

}  // namespace orlek2
