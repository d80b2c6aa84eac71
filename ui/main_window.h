// Form1, the main window: the input fields, the run commands, the output
// fields, the animation view Picture1, the oscillogram Picture2 with its axis
// labels and the explanatory picture. It owns the model record and is the
// core's window (WindowPort): the run loop reads and writes its controls,
// draws on its pictures and hands control to its event processing at every
// display.
#pragma once

#include <array>
#include <functional>
#include <string>

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include "model/model_state.h"
#include "model/window_port.h"
#include "ui/form_layout.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orlek2 {

class PictureBox;

class MainWindow : public QWidget, public WindowPort {
    Q_OBJECT
public:
    // Runs nested inside the yields of other runs at most this deep; beyond it
    // Start, Continue and Steps act on the running loop instead (see OnStart).
    static constexpr int kMaxNestedRuns = 32;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    ModelState& State() { return state_; }
    const ModelState& State() const { return state_; }

    // How many runs of the commands are going, one inside the other's yield.
    int RunDepth() const { return runDepth_; }
    // Whether the window has been closed (Exit or the window frame).
    bool IsClosed() const { return closed_; }

    // Called at every yield after the pending events have been processed, with
    // the output fields up to date; for tests, which act inside a run there.
    void SetYieldHook(std::function<void()> hook) { yieldHook_ = std::move(hook); }

    // WindowPort.
    std::string ReadText(int textNo) override;
    void WriteText(int textNo, std::string_view text) override;
    void SetLabelCaption(int labelNo, std::string_view text) override;
    int CheckBoxValue(int checkNo) override;
    bool OptionSelected(int optionNo) override;
    void ShowMessage(std::string_view text) override;
    void DrawAnimGrid() override;
    void DrawOscGrid() override;
    void RestartSweep() override;
    void PlotPoints() override;
    void DrawFrame() override;
    bool ProcessEvents() override;
    void WriteDisplay(const DisplayValues& values) override;

public slots:
    // The commands: Command1 Start, Command2 Stop, Command3 Continue,
    // Command10 Steps, Command5 Clear plots, Command6 About, Command4 Exit.
    void OnStart();
    void OnStop();
    void OnContinue();
    void OnSteps();
    void OnClearPlots();
    void OnAbout();
    void OnExit();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An output field's latest text. During a run the texts are kept here and
    // reach the widgets at most once per screen frame, and before any event is
    // delivered, so that whoever looks sees the latest display.
    struct OutputSlot {
        QLineEdit* edit = nullptr;
        std::string text;
        bool pending = false;  // text not yet in the widget
        bool stale = false;    // in the widget, not yet on the screen
    };

    void BuildForm();
    QLabel* AddLabel(int labelNo, const char* caption, const QRect& place, Qt::Alignment align);
    void PlaceFieldLabels();
    void SetTabOrder();

    // Around every run started by a command: counts the nesting and throttles
    // the screen while the outermost run goes.
    class RunScope;
    void BeginThrottle();
    void EndThrottle();
    // Texts to the widgets, views repainted: one screen frame.
    void PresentFrame();
    // Whether the views and the output fields repaint.
    void SetScreenUpdating(bool on);
    void FlushTexts();

    ModelState state_;

    std::array<QLineEdit*, form::kMaxTextNo + 1> inputs_{};
    std::array<std::string, form::kMaxTextNo + 1> inputTexts_{};
    std::array<OutputSlot, form::kMaxTextNo + 1> outputs_{};
    std::array<QLabel*, form::kMaxLabelNo + 1> labels_{};
    std::array<Qt::Alignment, form::kMaxLabelNo + 1> labelAlignment_{};
    std::array<QCheckBox*, 16> checks_{};
    std::array<QRadioButton*, 4> options_{};
    QGroupBox* frame1_ = nullptr;
    PictureBox* picture1_ = nullptr;
    PictureBox* picture2_ = nullptr;

    int runDepth_ = 0;
    bool closed_ = false;
    // The output fields waiting for their texts, in the order first written.
    std::array<int, form::kMaxTextNo + 1> pendingOrder_{};
    int pendingCount_ = 0;
    bool textsPending_ = false;
    bool flushing_ = false;
    bool throttling_ = false;
    QElapsedTimer frameClock_;
    qint64 frameNs_ = 16'666'667;

    std::function<void()> yieldHook_;
};

}  // namespace orlek2
