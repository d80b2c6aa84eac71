// SPDX-License-Identifier: GPL-3.0-or-later
// The friction loop's panel of the page, as the window's «Петля трения»
// (ui/loop_window.h): it follows the runs (Start begins a new trace, every
// display adds to it, «Очистить графики» empties it, as does its own
// «Очистить»); a box for each contact shows or hides its loop, «Вписать» fits
// the axes. The view is ui/views/loop_view, drawn on the panel's canvas.
#include "ui/views/loop_texts.h"
#include "web/canvas_plot_surface.h"
#include "web/web_form.h"

namespace orlek2::web {

void WebForm::LoopTexts() {
    loopView_.SetTexts(TranslatedLoopTexts(&Translate));
    loopDirty_ = true;
}

void WebForm::LoopStart() {
    loopTrace_.Start(State());
    loopView_.Fit();
    loopDirty_ = true;
}

void WebForm::LoopDisplay() {
    loopTrace_.Add(State());
    // The first display of a trace sets the axes: before it the normal force
    // is not known yet.
    if (loopTrace_.Displays() == 1) loopView_.Fit();
    loopDirty_ = true;
}

void WebForm::LoopClear() {
    loopTrace_.Clear();
    loopView_.Fit();
    loopDirty_ = true;
}

void WebForm::LoopShown(bool shown) {
    loopShown_ = shown;
    loopDirty_ = true;
    DrawLoop();
}

void WebForm::LoopFit() {
    loopView_.Fit();
    loopDirty_ = true;
    DrawLoop();
}

void WebForm::LoopContact(int contact, bool shown) {
    if (contact < 0 || contact >= kContacts) return;
    loopView_.SetShown(contact, shown);
    loopView_.Fit();
    loopDirty_ = true;
    DrawLoop();
}

void WebForm::DrawLoop() {
    if (!loopShown_ || !loopDirty_) return;
    loopDirty_ = false;
    loopView_.Widen();
    CanvasPlotSurface surface;
    const LoopLayout layout = loopView_.Layout(surface);
    loopView_.DrawBase(surface, layout);
    loopView_.DrawOverlay(surface, layout);
}

}  // namespace orlek2::web
