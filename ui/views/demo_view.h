// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration: the experiment drawn large for a class, at any size,
// through a PlotSurface (the window's painter, the page's canvas, an SVG):
// the table, the sheet and the book at their real proportions (Lk, Bk, Bl,
// the tilt fik), with arrows for the weight, the four normal forces, the
// friction on the book (FXlk from the sheet, −FXks from the table), the
// friction on the sheet (−FXlk from the book, −FXls from the table) and the
// pull on the massless sheet, which balances those two (FXlk + FXls); each
// arrow labelled with its force's name and magnitude and the unit, on a box
// of the background, the labels placed inside the scene clear of each other
// (a friction force is named by its quantity in the record, the same on
// both bodies: "|FXlk| = 3,00 Н"). An arrow's length grows with the logarithm
// of its force, the weight's being the longest but one, so that a force a
// hundred times smaller still shows. Beneath, each contact's state in words
// (contact_state.h); above, in large type, T and the speeds of the sheet and
// the book.
//
// Everything it draws comes from one trace row (io/trace_columns.h) and the
// run's constants: a live display and a replayed one are drawn alike.
// The camera follows the book along x; the table and the sheet carry marks
// every quarter of the book's length, so that their motion shows.
// Qt-free.
#pragma once

#include <array>
#include <string>

#include "form/translate_noop.h"
#include "io/trace_columns.h"
#include "model/model_state.h"
#include "ui/views/contact_state.h"
#include "ui/views/demo_texts.h"
#include "ui/views/plot_surface.h"

namespace orlek2 {

// What a run keeps from its Start (the record's inputs and derived values).
struct DemoRun {
    double Lk = 0, Bk = 0, Bl = 0, mk = 0, g = 0, S0 = 0, Lld = 0;
    bool kineticOnly = false;  // «VSlk=VX+VZ» as Start found it
};
DemoRun DemoRunOf(const ModelState& s, bool kineticOnly);

// The values of one display the scene needs, by their trace columns.
struct DemoDisplay {
    double t = 0, Vl = 0, Xl = 0, Xk = 0, Yk = 0, fik = 0, VXk = 0;
    double NlL = 0, NlP = 0, NsL = 0, NsP = 0, FXlk = 0, FXls = 0, FXks = 0;
    double Slk = 0, Sls = 0, Sks = 0;
};
// From a row of the trace's columns (kTraceColumnCount values).
DemoDisplay DemoDisplayOf(const double* row);
DemoDisplay DemoDisplayOf(const ModelState& s);

// The contacts' states at a display.
std::array<ContactState, kContactKinds> DemoContactStates(const DemoRun& run, const DemoDisplay& d);

// The words the view draws, in the face's language (UTF-8).
struct DemoViewTexts {
    std::string separator = demo_text::kDecimalSeparator;
    std::string time = demo_text::kTime;
    std::string sheetSpeed = demo_text::kSheetSpeed;
    std::string bookSpeed = demo_text::kBookSpeed;
    std::string noRunYet = demo_text::kNoRunYet;
    std::array<std::string, kContactKinds> contact = {demo_text::kContact[0], demo_text::kContact[1],
                                                      demo_text::kContact[2]};
    std::array<std::string, 4> state = {demo_text::kState[0], demo_text::kState[1], demo_text::kState[2],
                                        demo_text::kState[3]};
    std::string newton = demo_text::kNewton;
    std::string pull = demo_text::kPull;

    bool operator==(const DemoViewTexts&) const = default;
};
DemoViewTexts TranslatedDemoTexts(TranslateFn translate);

// A number as the demonstration writes it: three significant digits (no
// exponent from 0,001 to 10^6), the separator given; never "-0".
std::string DemoNumber(double value, std::string_view separator);
// T with four decimals, a speed with three.
std::string DemoFixed(double value, int decimals, std::string_view separator);

// The text sizes a face should give its two surfaces for a picture of this
// size: the scene's and the headline's, in logical pixels.
double DemoSceneTextPixels(double width, double height);
double DemoHeadlineTextPixels(double width, double height);

class DemoView {
public:
    void SetTexts(DemoViewTexts texts) { texts_ = std::move(texts); }
    const DemoViewTexts& Texts() const { return texts_; }

    // The display drawn from now on; none before a run's first display.
    void Show(const DemoRun& run, const DemoDisplay& display);
    void ShowNothing() { shown_ = false; }
    bool Showing() const { return shown_; }
    const DemoDisplay& Display() const { return display_; }
    const DemoRun& Run() const { return run_; }

    // The picture, on two surfaces of the same size over the same area: the
    // headline (large text) and the rest. The headline's height depends on
    // its surface's text.
    double HeadlineHeight(const PlotSurface& headline) const;
    void DrawHeadline(PlotSurface& headline) const;
    void DrawScene(PlotSurface& scene, double headlineHeight) const;
    // Both on one surface, the headline in its text size.
    void Draw(PlotSurface& surface) const;

    // An arrow's length in pixels for a force, with the weight `weight` and
    // the longest arrow `longest`: 0 for no force.
    static double ArrowLength(double force, double weight, double longest);

    // The headline's two texts: "T = 0,0487 с"; "лист: 0,098 м/с   книга: 0,090 м/с".
    std::string TimeText() const;
    std::string SpeedsText() const;

private:
    bool HeadlineFits(const PlotSurface& headline) const;

    DemoViewTexts texts_;
    DemoRun run_;
    DemoDisplay display_;
    bool shown_ = false;
};

}  // namespace orlek2
