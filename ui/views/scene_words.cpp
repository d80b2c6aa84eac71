// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/scene_words.h"

#include <cmath>
#include <cstdio>

#include "ui/views/contact_state.h"

namespace orlek2 {

std::string SceneText(TranslateFn translate, const char* source) {
    return translate ? translate(scene_text::kContext, source) : std::string(source);
}

std::string FillIn(std::string pattern, std::string_view arg1, std::string_view arg2) {
    std::string out;
    out.reserve(pattern.size() + arg1.size() + arg2.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            out += pattern[i + 1] == '1' ? arg1 : arg2;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string SpokenNumber(double value, int decimals, std::string_view separator) {
    if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "∞" : "-∞");
    if (decimals < 0) decimals = 0;
    if (decimals > 6) decimals = 6;
    char buffer[64];
    // Beyond what a listener takes in the exponent form stays.
    if (std::fabs(value) >= 1e9) {
        std::snprintf(buffer, sizeof buffer, "%.3g", value);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    }
    std::string text = buffer;
    const std::size_t point = text.find('.');
    if (point != std::string::npos && text.find('e') == std::string::npos) {
        std::size_t end = text.size();
        while (end > point + 1 && text[end - 1] == '0') --end;
        if (end == point + 1) --end;
        text.resize(end);
    }
    if (text == "-0") text = "0";
    if (const std::size_t p = text.find('.'); p != std::string::npos) text.replace(p, 1, separator);
    return text;
}

SceneFacts SceneFactsOf(const ModelState& s, bool started, bool kineticOnly) {
    SceneFacts f;
    f.started = started;
    f.onSheet = s.NlL + s.NlP > 0;
    f.onTable = s.NsL + s.NsP > 0;
    // The test the book/sheet friction makes for its kinetic force.
    f.sliding = ContactStateAt(ContactKind::kBookSheet, {s.NlL + s.NlP, s.Slk, s.Vl - s.VXk}, s.S0lk,
                               kineticOnly) == ContactState::kSliding;
    f.tiltDegrees = s.Pi != 0 ? s.fik * 180 / s.Pi : 0;
    f.t = s.t;
    f.Vl = s.Vl;
    return f;
}

std::string AnimDescription(const SceneFacts& f, TranslateFn translate) {
    auto text = [translate](const char* source) { return SceneText(translate, source); };
    if (!f.started) return text(scene_text::kNotStarted);
    const std::string sep = text(scene_text::kDecimalSeparator);
    std::string out;
    if (f.onSheet && f.onTable)
        out = text(scene_text::kOnSheetAndTable);
    else if (f.onSheet)
        out = text(scene_text::kOnSheet);
    else if (f.onTable)
        out = text(scene_text::kOnTable);
    else
        out = text(scene_text::kInAir);
    if (f.onSheet) out += ", " + text(f.sliding ? scene_text::kSlides : scene_text::kSticks);
    const std::string tilt = SpokenNumber(std::fabs(f.tiltDegrees) < 0.05 ? 0.0 : f.tiltDegrees, 1, sep);
    out += ", ";
    out += tilt == "0" ? text(scene_text::kLevel) : FillIn(text(scene_text::kTilted), tilt);
    out += ". ";
    out += FillIn(text(scene_text::kTimeAndSheet), SpokenNumber(f.t, 3, sep), SpokenNumber(f.Vl, 3, sep));
    return out;
}

std::string_view ChannelQuantities(const ChannelRow& row) { return row.plots; }

std::string ChannelBoxName(const ChannelRow& row, TranslateFn translate) {
    return FillIn(SceneText(translate, scene_text::kChannelBox), row.plots);
}

std::string OscDescription(const std::vector<int>& ticked, TranslateFn translate) {
    std::string list;
    for (const ChannelRow& row : kChannels) {
        bool on = false;
        for (const int n : ticked) on = on || n == row.checkNo;
        if (!on) continue;
        if (!list.empty()) list += ", ";
        list += row.plots;
    }
    if (list.empty()) return SceneText(translate, scene_text::kOscNothing);
    return FillIn(SceneText(translate, scene_text::kOscDrawn), list);
}

std::vector<SceneEvent> SceneWatch::Update(const SceneFacts& f) {
    std::vector<SceneEvent> events;
    if (!f.started) return events;
    if (!slipped_ && f.sliding) {
        slipped_ = true;
        events.push_back(SceneEvent::SlipOnset);
    }
    if (!tilted_ && std::fabs(f.tiltDegrees) > kTiltToldDegrees) {
        tilted_ = true;
        events.push_back(SceneEvent::TiltPast);
    }
    if (!touched_ && f.onTable) {
        touched_ = true;
        events.push_back(SceneEvent::TableContact);
    }
    return events;
}

std::string SceneEventText(SceneEvent event, double t, TranslateFn translate) {
    const char* source = scene_text::kSlipOnset;
    switch (event) {
    case SceneEvent::SlipOnset: source = scene_text::kSlipOnset; break;
    case SceneEvent::TiltPast: source = scene_text::kTiltPast; break;
    case SceneEvent::TableContact: source = scene_text::kTableContact; break;
    }
    return FillIn(SceneText(translate, source),
                  SpokenNumber(t, 3, SceneText(translate, scene_text::kDecimalSeparator)));
}

}  // namespace orlek2
