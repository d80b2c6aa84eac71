// SPDX-License-Identifier: GPL-3.0-or-later
// Screen frames during a run. The run loop writes every output field and draws
// both views at every display, thousands of times a second. While a run goes,
// the output texts wait here, and the views and the output fields do not
// repaint, until a screen frame has passed; then the fields get their texts
// and whatever has changed is painted at once. Whoever looks in between (an
// event handler, a message box, a test's yield hook) is given the latest
// display's texts by Flush; the screen catches up at the next frame.
//
// While assistive technology listens, the output fields get their texts at
// most kQuietTextMs apart during a run, and their text changes are not sent
// to it but for the focused field's (ui/accessibility.h): a screen reader
// reads a field when the user goes to it, and the run's pace is no flood for
// it. The views go on at the screen's frames.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <QElapsedTimer>

#include "form/control_numbers.h"

class QLineEdit;
class QWidget;

namespace orlek2 {

class ScreenThrottle {
public:
    // The window whose screen sets the frame rate.
    explicit ScreenThrottle(QWidget* window) : window_(window) {}

    // The least time between two texts of an output field during a run
    // while assistive technology listens.
    static constexpr qint64 kQuietTextMs = 250;

    // The output field TextN, showing `text` until the first display.
    void AddOutput(int textNo, QLineEdit* edit, std::string text);
    // A view whose repaints wait for the frames while throttled.
    void AddView(QWidget* view) { views_.push_back(view); }

    bool IsOutput(int textNo) const { return Valid(textNo) && outputs_[textNo].edit; }
    QLineEdit* OutputEdit(int textNo) const { return Valid(textNo) ? outputs_[textNo].edit : nullptr; }
    // The output field's latest text, written or not yet in its widget.
    const std::string& OutputText(int textNo) const { return outputs_[textNo].text; }
    void WriteOutput(int textNo, std::string_view text);

    // While the outermost run goes.
    void Begin();
    // At its end; the screen is left alone when the window has been closed.
    void End(bool windowOpen);
    bool Active() const { return active_; }
    // Whether this run goes quiet for assistive technology (see above): the
    // texts then wait for their time even when an event handler looks.
    bool Quiet() const { return active_ && quiet_; }

    // At a yield: one screen frame when one is due.
    void FrameIfDue();
    // The latest texts into their widgets now.
    void Flush();
    bool HasPendingTexts() const { return textsPending_ && !flushing_; }

    // Every output field painted at the next screen frame, whatever its text:
    // after a change that repaints the whole window (new captions).
    void RepaintAllAtNextFrame();

    // Around a message box, which shows the window as it stands behind it.
    void Pause();
    void Resume();

private:
    // An output field's latest text.
    struct OutputSlot {
        QLineEdit* edit = nullptr;
        std::string text;
        bool pending = false;  // text not yet in the widget
        bool stale = false;    // in the widget, not yet on the screen
    };

    static bool Valid(int textNo) { return textNo >= 0 && textNo <= kMaxTextNo; }
    // Texts to the widgets, views repainted: one screen frame.
    void PresentFrame();
    // Whether the views and the output fields repaint.
    void SetScreenUpdating(bool on);

    QWidget* window_;
    std::vector<QWidget*> views_;
    std::array<OutputSlot, kMaxTextNo + 1> outputs_{};
    // The output fields waiting for their texts, in the order first written.
    std::array<int, kMaxTextNo + 1> pendingOrder_{};
    int pendingCount_ = 0;
    bool textsPending_ = false;
    bool flushing_ = false;
    bool active_ = false;
    bool quiet_ = false;
    QElapsedTimer frameClock_;
    QElapsedTimer textClock_;
    qint64 frameNs_ = 16'666'667;
};

}  // namespace orlek2
