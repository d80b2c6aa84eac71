// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings in words, for a student who cannot see them: what the
// animation shows (where the book is, whether it slides on the sheet, its
// tilt, T and the sheet's speed), what the oscillogram draws (its ticked
// channels), the names of the channel boxes, and the moments of a run worth
// telling at once (the book begins to slide on the sheet, tilts past 3°,
// touches the table). The window and the web page both speak through these
// functions, each translating the texts its own way (TranslateFn).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form/channels.h"
#include "form/translate_noop.h"
#include "model/model_state.h"

namespace orlek2 {

namespace scene_text {

inline constexpr const char* kContext = "orlek2::SceneWords";

// The decimal separator of the numbers spoken (the form's is a comma in
// every language; a screen reader reads a point better in English).
inline constexpr const char* kDecimalSeparator = ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", ",");

// The drawings' names.
inline constexpr const char* kAnimName = ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Анимация опыта");
inline constexpr const char* kOscName = ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Осциллограмма");
inline constexpr const char* kImageName = ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Пояснительный рисунок");
inline constexpr const char* kImageDescription = ORLEK2_TRANSLATE_NOOP(
    "orlek2::SceneWords",
    "Слева: книга длиной Lk на листе, лист на столе, оси X и Y, координаты Xk и Yk, вес mg в центре книги и "
    "реакции листа NlL и NlP на её концах; ниже — книга, наклонённая на угол fik, левым углом на столе (NsL) "
    "и нижней гранью на краю листа (NlL). Справа: сила трения в зависимости от смещения S — прямой рост от "
    "нуля до kfP при S0, уровень kfD за S0, пути при смене направления (S0/2) и зеркальная ветвь ниже оси.");

// The animation's description: "<place>, <motion>, <tilt>. <time>."
inline constexpr const char* kNotStarted =
    ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Книга лежит на листе; расчёт ещё не начат.");
inline constexpr const char* kOnSheet = ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Книга на листе");
inline constexpr const char* kOnSheetAndTable =
    ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Книга опирается на лист и на стол");
inline constexpr const char* kOnTable = ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Книга на столе");
inline constexpr const char* kInAir =
    ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Книга не касается ни листа, ни стола");
inline constexpr const char* kSlides = ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "скользит по листу");
inline constexpr const char* kSticks = ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "движется вместе с листом");
// %1: the tilt in degrees.
inline constexpr const char* kTilted = ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "наклонена на %1°");
inline constexpr const char* kLevel = ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "не наклонена");
// %1: T in seconds, %2: the sheet's speed in m/s.
inline constexpr const char* kTimeAndSheet =
    ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "T = %1 с, скорость листа %2 м/с.");

// The oscillogram's description; %1: the quantities of the ticked channels.
inline constexpr const char* kOscDrawn = ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Точками рисуются: %1.");
inline constexpr const char* kOscNothing =
    ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Ни один канал не выбран: точки не рисуются.");
// A channel box; %1: the quantities it plots.
inline constexpr const char* kChannelBox = ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Осциллограмма: %1");

// The moments of a run; %1: T in seconds.
inline constexpr const char* kSlipOnset =
    ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Книга начала скользить по листу, T = %1 с");
inline constexpr const char* kTiltPast =
    ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Книга наклонилась больше чем на 3°, T = %1 с");
inline constexpr const char* kTableContact =
    ORLEK2_TRANSLATE_NOOP("orlek2::SceneWords", "Книга коснулась стола, T = %1 с");

}  // namespace scene_text

// TranslateFn (form/translate_noop.h): the face's translation of a text.

// A text of scene_text in the face's language.
std::string SceneText(TranslateFn translate, const char* source);

// `pattern` with %1 and %2 replaced.
std::string FillIn(std::string pattern, std::string_view arg1, std::string_view arg2 = {});

// A number for the ear: rounded to `decimals` places, without trailing zeros,
// with the separator given; never "-0".
std::string SpokenNumber(double value, int decimals, std::string_view separator);

// The tilt beyond which a run tells that the book has tilted, in degrees.
inline constexpr double kTiltToldDegrees = 3;

// What the animation shows, read off the record after a display.
struct SceneFacts {
    bool started = false;    // a Start has prepared a run
    bool onSheet = false;    // the sheet carries the book (NlL + NlP > 0)
    bool onTable = false;    // the table carries it (NsL + NsP > 0)
    bool sliding = false;    // on the sheet and at its friction limit: the law's kinetic case
    double tiltDegrees = 0;  // fik in degrees
    double t = 0;            // s
    double Vl = 0;           // the sheet's speed, m/s
};

// `kineticOnly` is the option «VSlk=VX+VZ», under which the book always slides.
SceneFacts SceneFactsOf(const ModelState& state, bool started, bool kineticOnly);

// The animation's description: "Книга на листе, скользит по листу, наклонена на 4,2°. T = 0,12 с, …".
std::string AnimDescription(const SceneFacts& facts, TranslateFn translate);

// The quantities a channel box plots ("NlL, Xk") and its name.
std::string_view ChannelQuantities(const ChannelRow& row);
std::string ChannelBoxName(const ChannelRow& row, TranslateFn translate);
// The oscillogram's description for the ticked boxes (CheckN numbers), in
// the channels' order.
std::string OscDescription(const std::vector<int>& tickedCheckNos, TranslateFn translate);

// The moments of a run told at once, each once a run (from Start on;
// Continue and Steps go on with the same run).
enum class SceneEvent { SlipOnset, TiltPast, TableContact };

class SceneWatch {
public:
    // A new run: every moment may come again.
    void Reset() { slipped_ = tilted_ = touched_ = false; }
    // The moments reached at this display, in the order above.
    std::vector<SceneEvent> Update(const SceneFacts& facts);

private:
    bool slipped_ = false;
    bool tilted_ = false;
    bool touched_ = false;
};

std::string SceneEventText(SceneEvent event, double t, TranslateFn translate);

}  // namespace orlek2
