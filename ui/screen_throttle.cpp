// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_throttle.h"

#include <QLineEdit>
#include <QScreen>
#include <QString>
#include <QWidget>

#include "model/number_text.h"
#include "ui/accessibility.h"
#include "ui/picture_box.h"

namespace orlek2 {

// Holds back texts and repaints between Begin and End. WriteOutput keeps the newest text in its
// slot and queues the slot's number; Flush empties that queue into the line edits, and
// PresentFrame, run by FrameIfDue, flushes and then opens the widgets for one paint. The slot
// flags and the queue describe the same state and change together. A text number must be
// registered through AddOutput before WriteOutput uses it.
void ScreenThrottle::AddOutput(int textNo, QLineEdit* edit, std::string text) {
    if (!Valid(textNo)) return;
    outputs_[textNo].edit = edit;
    outputs_[textNo].text = std::move(text);
}

void ScreenThrottle::WriteOutput(int textNo, std::string_view text) {
    OutputSlot& slot = outputs_[textNo];
    slot.text.assign(text);
    slot.number = false;
    if (!active_) {
        slot.pending = false;
        slot.edit->setText(QString::fromUtf8(text));
        slot.edit->setCursorPosition(0);
        return;
    }
    MarkPending(textNo);
}

void ScreenThrottle::WriteOutputValue(int textNo, double value) {
    if (!active_) {
        WriteOutput(textNo, FormatNumber(value));
        return;
    }
    OutputSlot& slot = outputs_[textNo];
    slot.value = value;
    slot.number = true;
    MarkPending(textNo);
}

void ScreenThrottle::MarkPending(int textNo) {
    OutputSlot& slot = outputs_[textNo];
    if (!slot.pending) {
        slot.pending = true;
        pendingOrder_[pendingCount_++] = textNo;
    }
    textsPending_ = true;
}

void ScreenThrottle::MakeText(OutputSlot& slot) {
    if (!slot.number) return;
    slot.text = FormatNumber(slot.value);
    slot.number = false;
}

const std::string& ScreenThrottle::OutputText(int textNo) {
    OutputSlot& slot = outputs_[textNo];
    MakeText(slot);
    return slot.text;
}

void ScreenThrottle::Begin() {
    active_ = true;
    for (PictureBox* view : views_) view->Hold(true);
    if (const QScreen* s = window_->screen(); s && s->refreshRate() >= 20 && s->refreshRate() <= 1000)
        frameNs_ = static_cast<qint64>(1e9 / s->refreshRate());
    SetScreenUpdating(false);
    frameClock_.start();
    textClock_.start();
    quiet_ = AccessibilityActive();
    if (quiet_) SetTextChangesQuiet(true);
}

void ScreenThrottle::End(bool windowOpen) {
    active_ = false;
    for (PictureBox* view : views_) view->Hold(false);
    // The run's last texts go out still quiet: the fields show them, and a
    // screen reader reads them where the user looks.
    if (windowOpen) {
        Flush();
        if (frameHook_) frameHook_();
        SetScreenUpdating(true);
    }
    if (quiet_) SetTextChangesQuiet(false);
    quiet_ = false;
}

void ScreenThrottle::FrameIfDue() {
    if (active_ && frameClock_.nsecsElapsed() >= frameNs_) PresentFrame();
}

void ScreenThrottle::Pause() {
    Flush();
    if (frameHook_) frameHook_();
    SetScreenUpdating(true);
}

void ScreenThrottle::Resume() {
    SetScreenUpdating(false);
    // The time spent paused does not count towards the next frame.
    frameClock_.restart();
}

void ScreenThrottle::RepaintAllAtNextFrame() {
    for (OutputSlot& slot : outputs_)
        if (slot.edit) slot.stale = true;
}

void ScreenThrottle::PresentFrame() {
    if (!quiet_ || textClock_.elapsed() >= kQuietTextMs) {
        if (textsPending_) textClock_.restart();
        Flush();
    }
    for (PictureBox* view : views_) view->DrawHeld();
    if (frameHook_) frameHook_();
    for (OutputSlot& slot : outputs_)
        if (slot.stale) slot.edit->setUpdatesEnabled(true);
    for (PictureBox* view : views_) view->setUpdatesEnabled(true);
    // Paints whatever is out of date in the window now.
    if (!views_.empty()) views_.front()->repaint();
    for (PictureBox* view : views_) view->setUpdatesEnabled(false);
    for (OutputSlot& slot : outputs_) {
        if (!slot.stale) continue;
        slot.stale = false;
        slot.edit->setUpdatesEnabled(false);
    }
    frameClock_.restart();
}

void ScreenThrottle::SetScreenUpdating(bool on) {
    for (PictureBox* view : views_) view->setUpdatesEnabled(on);
    for (OutputSlot& slot : outputs_) {
        if (!slot.edit) continue;
        slot.edit->setUpdatesEnabled(on);
        slot.stale = false;
    }
}

void ScreenThrottle::Flush() {
    if (!textsPending_ || flushing_) return;
    flushing_ = true;
    textsPending_ = false;
    for (int i = 0; i < pendingCount_; ++i) {
        OutputSlot& slot = outputs_[pendingOrder_[i]];
        slot.pending = false;
        MakeText(slot);
        // A field whose text has not changed is not repainted.
        const QString text = QString::fromStdString(slot.text);
        if (text == slot.edit->text()) continue;
        slot.edit->setText(text);
        slot.edit->setCursorPosition(0);
        // Shown at the next screen frame while the screen is throttled.
        if (active_) slot.stale = true;
    }
    pendingCount_ = 0;
    flushing_ = false;
}

}  // namespace orlek2
