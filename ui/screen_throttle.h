// SPDX-License-Identifier: GPL-3.0-or-later
// Screen frames during a run. The run loop writes every output field and draws
// both views at every display, thousands of times a second. While a run goes,
// the output fields' values wait here, not yet turned into text, the views
// hold their drawing calls (PictureBox::Hold), and neither the views nor the
// output fields repaint, until a screen frame has passed; then the fields get
// the texts of their latest values, the views draw what they hold, and
// whatever has changed is painted at once. Whoever looks in between (an event
// handler, a message box, a test's yield hook) is given the latest display's
// texts by Flush, and a view's pixels as every call drawn at once would have
// made them; the screen catches up at the next frame.
//
// While assistive technology listens, the output fields get their texts at
// most kQuietTextMs apart during a run, and their text changes are not sent
// to it but for the focused field's (ui/accessibility.h): a screen reader
// reads a field when the user goes to it, and the run's pace is no flood for
// it. The views go on at the screen's frames.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QElapsedTimer>

#include "form/control_numbers.h"

class QLineEdit;
class QWidget;

namespace orlek2 {

class PictureBox;

class ScreenThrottle {
public:
    // The window whose screen sets the frame rate.
    explicit ScreenThrottle(QWidget* window) : window_(window) {}

    // The least time between two texts of an output field during a run
    // while assistive technology listens.
    static constexpr qint64 kQuietTextMs = 250;

    // The output field TextN, showing `text` until the first display.
    void AddOutput(int textNo, QLineEdit* edit, std::string text);
    // A view whose repaints wait for the frames, and which holds its drawing
    // calls, while throttled.
    void AddView(PictureBox* view) { views_.push_back(view); }
    // Called at every screen frame of a run, once the texts and the views are
    // up to date and before they are painted; before a message box shows the
    // window during a run (Pause); and at the run's end once its last texts
    // are in, unless the window has been closed.
    void SetFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

    bool IsOutput(int textNo) const { return Valid(textNo) && outputs_[textNo].edit; }
    QLineEdit* OutputEdit(int textNo) const { return Valid(textNo) ? outputs_[textNo].edit : nullptr; }
    // The output field's latest text, in its widget or not yet.
    const std::string& OutputText(int textNo);
    void WriteOutput(int textNo, std::string_view text);
    // The same for a number, turned into text by the default conversion
    // (model/number_text.h) only when its text is wanted.
    void WriteOutputValue(int textNo, double value);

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
    // An output field's latest text, or the number it is the text of.
    struct OutputSlot {
        QLineEdit* edit = nullptr;
        std::string text;
        double value = 0;
        bool number = false;   // value written, text not yet made of it
        bool pending = false;  // text not yet in the widget
        bool stale = false;    // in the widget, not yet on the screen
    };

    static bool Valid(int textNo) { return textNo >= 0 && textNo <= kMaxTextNo; }
    static void MakeText(OutputSlot& slot);
    void MarkPending(int textNo);
    // Texts to the widgets, views repainted: one screen frame.
    void PresentFrame();
    // Whether the views and the output fields repaint.
    void SetScreenUpdating(bool on);

    QWidget* window_;
    std::vector<PictureBox*> views_;
    std::function<void()> frameHook_;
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
