// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the drawings are made in, as data: the animation's, the
// oscillogram's, and the charts' (the friction loop, the graphs). Two
// palettes: the usual one, whose colours are those the pictures have always
// had, and the contrast one, for a reader who needs stronger colours, in
// which every mark stands out from the white background by 3 : 1 at least,
// the traces stand out from the grid and the guides as much, and what colour
// alone would tell apart is told by the shape of the oscillogram's marks and
// the dashes of the charts' lines as well.
//
// The contrast palette uses three levels of lightness: the white background;
// the grey of the grids and guides (3 : 1 against white); and the dark ink of
// the traces, marks and frames (3 : 1 against that grey). Dark colours of
// different hues cannot also stand 3 : 1 apart from each other, which is
// why the shapes and dashes tell the channels apart there.
//
// One palette is in use at a time for the whole program, the window and the
// web page alike: UsePalette chooses it, Palette() is what the views draw
// with. A picture drawn already keeps its colours until it is drawn again.
// Qt-free.
#pragma once

#include <cstddef>

#include "ui/views/plot_surface.h"
#include "ui/views/surface.h"

namespace orlek2 {

// The mark of an oscillogram's dot: a single pixel, or a small figure around
// it a few pixels across.
enum class DotMark { kPixel, kSquare, kTriangle, kDiamond, kCross, kPlus, kCircle };

struct OscPen {
    long colour = 0;
    DotMark mark = DotMark::kPixel;
    bool operator==(const OscPen&) const = default;
};

struct AnimColours {
    long grid, axis, book, sheet, force, slip;
    // What an erased element leaves; the slip line is erased apart.
    long erase, eraseSlip;
};

// The oscillogram's kinds of channel, each drawn in one pen.
enum class OscKind { kLength, kSheetNormal, kTableNormal, kFriction, kVelocity, kDisplacement };
inline constexpr std::size_t kOscKinds = 6;

struct OscColours {
    long grid;
    OscPen pen[kOscKinds];  // by OscKind
    const OscPen& Pen(OscKind kind) const { return pen[static_cast<std::size_t>(kind)]; }
};

inline constexpr std::size_t kGraphSlots = 7;    // colours of the graphs, in turn
inline constexpr std::size_t kGraphStrokes = 4;  // strokes, in turn

struct ChartColours {
    long background, grid, zeroLine, frame, text, hint;
    Stroke gridStroke;
    // The graphs: the k-th quantity shown takes colour k mod 7, stroke k mod
    // 4 and width wide[k / 4 mod 2].
    long graph[kGraphSlots];
    Stroke graphStroke[kGraphStrokes];
    double graphWidth[2];
    // The previous run: a fixed colour, or (when negative) the trace's colour
    // faded towards white.
    long previousRun;
    long previousLegend;
    long cursorLine;
    // The friction loop: by contact (book/sheet, sheet/table, book/table).
    long contact[3];
    Stroke contactStroke[3];
    double contactWidth;
    long guide, guideText, markOutline;
};

struct ViewPalette {
    AnimColours anim;
    OscColours osc;
    ChartColours chart;
};

// The colours the pictures have always had.
inline constexpr ViewPalette kDefaultPalette = {
    {
        1,                   // the grid: colour 1, (1, 0, 0), not 0
        Rgb(200, 200, 200),  // the axes
        1,                   // the book and the table
        Rgb(250, 0, 0),      // the sheet
        Rgb(0, 0, 250),      // the forces
        Rgb(0, 250, 0),      // the slip velocity
        Rgb(250, 250, 250),  // an erased element's near-white trace
        Rgb(255, 255, 255),  // the slip line erased in pure white
    },
    {
        1,
        {
            {1, DotMark::kPixel},               // Xk, Yk, fik, Xl
            {Rgb(0, 0, 255), DotMark::kPixel},  // NlL, NlP
            {Rgb(0, 0, 250), DotMark::kPixel},  // NsL, NsP
            {Rgb(255, 0, 0), DotMark::kPixel},  // the friction forces
            {Rgb(0, 250, 0), DotMark::kPixel},  // the velocities
            {Rgb(0, 0, 255), DotMark::kPixel},  // the displacements Slk, Sls, Sks
        },
    },
    {
        Rgb(255, 255, 255),
        Rgb(230, 230, 230),
        Rgb(165, 165, 165),
        Rgb(110, 110, 110),
        Rgb(40, 40, 40),
        Rgb(120, 120, 120),
        Stroke::kSolid,
        // Okabe and Ito's colours, told apart with every kind of colour
        // blindness; their yellow is left out, too pale on white.
        {Rgb(0, 114, 178), Rgb(213, 94, 0), Rgb(0, 158, 115), Rgb(204, 121, 167), Rgb(230, 159, 0),
         Rgb(86, 180, 233), Rgb(0, 0, 0)},
        {Stroke::kSolid, Stroke::kDashed, Stroke::kDotted, Stroke::kDashDot},
        {1, 1},
        -1,
        Rgb(170, 170, 170),
        Rgb(90, 90, 90),
        // book/sheet keeps the oscillogram's friction red
        {Rgb(255, 0, 0), Rgb(0, 90, 230), Rgb(200, 120, 0)},
        {Stroke::kSolid, Stroke::kSolid, Stroke::kSolid},
        1,
        Rgb(80, 80, 80),
        Rgb(80, 80, 80),
        Rgb(0, 0, 0),
    },
};

namespace contrast {
inline constexpr long kWhite = Rgb(255, 255, 255);
inline constexpr long kGuideGrey = Rgb(148, 148, 148);  // 3.03 : 1 against white
inline constexpr long kBlack = Rgb(0, 0, 0);
inline constexpr long kInkGrey = Rgb(60, 60, 60);
inline constexpr long kRed = Rgb(145, 0, 0);
inline constexpr long kBlue = Rgb(0, 0, 220);
inline constexpr long kNavy = Rgb(0, 50, 160);
inline constexpr long kGreen = Rgb(0, 82, 0);
inline constexpr long kPurple = Rgb(115, 0, 150);
inline constexpr long kBrown = Rgb(110, 55, 0);
inline constexpr long kTeal = Rgb(0, 75, 96);
}  // namespace contrast

inline constexpr ViewPalette kContrastPalette = {
    {
        contrast::kGuideGrey,  // the grid
        contrast::kInkGrey,    // the axes, darker than the grid
        contrast::kBlack,      // the book and the table
        contrast::kRed,        // the sheet
        contrast::kBlue,       // the forces
        contrast::kGreen,      // the slip velocity
        contrast::kWhite,      // erased into the background
        contrast::kWhite,
    },
    {
        contrast::kGuideGrey,
        {
            {contrast::kBlack, DotMark::kSquare},
            {contrast::kBlue, DotMark::kTriangle},
            {contrast::kNavy, DotMark::kDiamond},
            {contrast::kRed, DotMark::kCross},
            {contrast::kGreen, DotMark::kPlus},
            {contrast::kPurple, DotMark::kCircle},
        },
    },
    {
        contrast::kWhite,
        contrast::kGuideGrey,
        contrast::kGuideGrey,
        contrast::kInkGrey,
        Rgb(40, 40, 40),
        Rgb(90, 90, 90),
        Stroke::kDotted,
        {contrast::kBlue, contrast::kRed, contrast::kGreen, contrast::kPurple, contrast::kBrown, contrast::kTeal,
         contrast::kBlack},
        {Stroke::kSolid, Stroke::kDashed, Stroke::kDotted, Stroke::kDashDot},
        {1.5, 3},
        contrast::kGuideGrey,
        contrast::kGuideGrey,
        contrast::kInkGrey,
        {contrast::kRed, contrast::kBlue, contrast::kBrown},
        {Stroke::kSolid, Stroke::kDashed, Stroke::kDashDot},
        2,
        contrast::kGuideGrey,
        Rgb(80, 80, 80),
        contrast::kBlack,
    },
};

enum class PaletteChoice { kDefault, kContrast };

// The palette the views draw with from now on; the usual one at the start.
void UsePalette(PaletteChoice choice);
PaletteChoice PaletteInUse();
const ViewPalette& Palette();
const ViewPalette& PaletteOf(PaletteChoice choice);

// WCAG's relative luminance of a colour (0 black, 1 white) and the contrast
// ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the lighter.
double RelativeLuminance(long colour);
double ContrastRatio(long a, long b);

// A dot of the oscillogram in its pen: the pixel itself, or its mark drawn
// around it with lines (or a circle) of the given half-size in user units
// across and up, so that any Surface draws it.
void DrawDotMark(Surface& picture, double x, double y, const OscPen& pen, double halfX, double halfY);

}  // namespace orlek2
