// SPDX-License-Identifier: GPL-3.0-or-later
// «Демонстрация», a window of its own (Вид → Демонстрация, Ctrl+D): the
// experiment drawn large for a class by the Qt-free demonstration view
// (ui/views/demo_view.h), sharp at any size, with Start, Stop and Continue,
// the speed of the runs beneath it and the replay's slider (ui/replay.h) on
// a line of its own; the controls' text grows with the window.
// F11 puts it on the whole screen and back; F5 and F6 start and continue as
// on the form, Esc stops a run, or else leaves the full screen or closes the
// window; ← and → step the replay one display.
//
// It follows the experiment form through its listeners: a run's displays as
// they come, a replayed display when the replay moves. A display only asks
// for a picture: the window paints at most once a screen frame, and during a
// run at «Максимальная» less often when a picture takes long, so that its
// pictures (painted and copied to the screen) cost the run at most a
// twentieth of its time.
#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "ui/views/demo_view.h"

class QComboBox;
class QKeyEvent;
class QProxyStyle;
class QPushButton;
class QToolButton;

namespace orlek2 {

class ExperimentForm;
class Replay;
class ReplayBar;
struct ModelState;

// The demonstration's picture: the view painted in two fonts whose sizes
// follow the widget's.
class DemoPicture : public QWidget {
    Q_OBJECT
public:
    explicit DemoPicture(QWidget* parent = nullptr);
    DemoView& View() { return view_; }
    const DemoView& View() const { return view_; }
    // A new picture is wanted: painted at the next frame at the soonest,
    // the view brought up to date first (SetBeforePaint).
    void Changed();
    // What brings the view up to date when a painting is due.
    void SetBeforePaint(std::function<void()> before) { before_ = std::move(before); }
    // Whether the pictures are held to their share of the wall time now;
    // without it, or while it says no, one at every screen frame.
    void SetBudgeted(std::function<bool()> budgeted) { budgeted_ = std::move(budgeted); }
    // Paintings so far, and the wall time they took; for tests and benchmarks.
    long Paintings() const { return paintings_; }
    qint64 PaintingNs() const { return paintingNs_; }
    // The whole wall time of the pictures: the view brought up to date, the
    // painting and its copy to the screen.
    qint64 CostNs() const { return costNs_; }
    // The picture as it stands, in device pixels.
    QImage Render();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(QPainter& painter, double width, double height);
    void Frame();

    DemoView view_;
    std::function<void()> before_;
    std::function<bool()> budgeted_;
    QTimer frame_;
    QElapsedTimer sincePaint_;
    qint64 lastCostNs_ = 0;  // the latest picture's whole time
    bool inFrame_ = false;
    long paintings_ = 0;
    qint64 paintingNs_ = 0;
    qint64 costNs_ = 0;
};

class DemoWindow : public QWidget {
    Q_OBJECT
public:
    // replay: may be null (then there is no slider). parent: the window it
    // belongs to, which it stays with; may be null.
    DemoWindow(ExperimentForm& form, Replay* replay, QWidget* parent = nullptr);

    // Shows the window, the first time on the screen of `beside`, and raises it.
    void Open(const QWidget* beside);
    DemoPicture& Picture() { return *picture_; }
    // The speed box shows a choice of kSpeedChoices.
    void ShowSpeed(int choice);
    QComboBox* SpeedBox() const { return speed_; }
    QPushButton* CommandButton(int i) const { return commands_[i]; }
    ReplayBar* Bar() const { return bar_; }
    void ToggleFullScreen();

signals:
    // The speed box's choice, an index into kSpeedChoices.
    void SpeedChosen(int choice);

protected:
    void changeEvent(QEvent* event) override;
    // The controls' text grows with the window, for the back of a class.
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Retranslate();
    bool StepKey(QKeyEvent* event);
    void OnStart(const ModelState& s);
    void OnDisplay(const ModelState& s);
    void OnReplay();

    ExperimentForm& form_;
    Replay* replay_ = nullptr;
    DemoPicture* picture_ = nullptr;
    QPushButton* commands_[3] = {};
    QComboBox* speed_ = nullptr;
    QToolButton* fullScreen_ = nullptr;
    ReplayBar* bar_ = nullptr;
    QProxyStyle* sliderStyle_ = nullptr;  // the slider's, owned by it
    DemoRun run_;
    bool live_ = false;  // a display of the run is due to be shown
    bool placed_ = false;
    int basePixels_ = 0;  // the controls' text size as the window was made
};

// The wait before the next picture, in ms: a screen frame of frameMs after
// the last one, sinceMs ago, and while budgeted at least nineteen times
// the last picture's whole time, so that the pictures take at most a
// twentieth of the wall time.
int DemoFrameDelayMs(qint64 frameMs, qint64 lastCostNs, qint64 sinceMs, bool budgeted);

// Where a window of `size` goes on a screen's free area: centred on it, and
// never larger than it.
QRect PlacedInside(const QSize& size, const QRect& free);

}  // namespace orlek2
