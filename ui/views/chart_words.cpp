// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/chart_words.h"

#include <cmath>

#include "ui/views/graph_texts.h"
#include "ui/views/loop_texts.h"

namespace orlek2 {

namespace {

constexpr double kMmPerM = 1000;

std::string Tr(TranslateFn translate, const char* context, const char* source) {
    return translate ? translate(context, source) : std::string(source);
}

// Three significant digits at least, for values from microns to kilonewtons,
// and no more than six decimals.
int DecimalsFor(double value) {
    const double a = std::fabs(value);
    if (!std::isfinite(a) || a >= 100) return 1;
    if (a == 0) return 0;
    const int digits = 2 - static_cast<int>(std::floor(std::log10(a)));
    return digits < 1 ? 1 : (digits > 6 ? 6 : digits);
}

std::string Number(double value, TranslateFn translate) {
    const std::string separator = SceneText(translate, scene_text::kDecimalSeparator);
    return SpokenNumber(value, DecimalsFor(value), separator);
}

}  // namespace

LoopFacts LoopFactsOf(const LoopTrace& trace, const bool (&shown)[kContacts], LoopAbscissa abscissa) {
    LoopFacts f;
    f.abscissa = abscissa;
    for (int c = 0; c < kContacts; ++c) f.shown[c] = shown[c];
    f.hasLatest = trace.HasLatest();
    if (f.hasLatest) {
        const LoopSample& now = trace.Latest();
        for (int c = 0; c < kContacts; ++c) {
            f.mm[c] = (abscissa == LoopAbscissa::kRelative ? now.r[c] : now.s[c]) * kMmPerM;
            f.force[c] = now.f[c];
        }
    }
    return f;
}

std::string LoopDescription(const LoopFacts& f, TranslateFn translate) {
    auto tr = [translate](const char* source) { return Tr(translate, loop_words::kContext, source); };
    std::string names, values;
    for (int c = 0; c < kContacts; ++c) {
        if (!f.shown[c]) continue;
        const std::string name = tr(loop_text::kContactLegend[c]);
        if (!names.empty()) names += ", ";
        names += name;
        if (!values.empty()) values += "; ";
        values += FillIn(tr(loop_words::kContactForce), name, Number(f.force[c], translate));
        values += FillIn(tr(f.abscissa == LoopAbscissa::kRelative ? loop_words::kContactR : loop_words::kContactS),
                         Number(f.mm[c], translate));
    }
    if (names.empty()) return tr(loop_words::kNoneShown);
    std::string text =
        FillIn(tr(loop_words::kShown), names,
               tr(f.abscissa == LoopAbscissa::kRelative ? loop_words::kAlongR : loop_words::kAlongS));
    text += ' ';
    text += f.hasLatest ? FillIn(tr(loop_words::kNow), values) : tr(loop_words::kNoRunYet);
    return text;
}

GraphFacts GraphFactsOf(const std::vector<int>& shown, double tFrom, double tTo, const double* latest,
                        bool previous) {
    GraphFacts f;
    f.tFrom = tFrom;
    f.tTo = tTo;
    f.previous = previous;
    for (const int q : shown)
        if (q >= 0 && static_cast<std::size_t>(q) < kGraphQuantityCount) f.shown.push_back(q);
    f.hasLatest = latest != nullptr;
    if (latest) {
        f.t = latest[0];
        for (const int q : f.shown) f.latest.push_back(GraphValue(kGraphQuantities[q], latest));
    }
    return f;
}

std::string GraphDescription(const GraphFacts& f, TranslateFn translate) {
    auto tr = [translate](const char* source) { return Tr(translate, graph_words::kContext, source); };
    if (f.shown.empty()) return tr(graph_words::kNoneShown);
    std::string names;
    for (const int q : f.shown) {
        if (!names.empty()) names += ", ";
        names += kGraphQuantities[q].name;
        names += ", ";
        names += tr(graph_text::kUnit[static_cast<int>(kGraphQuantities[q].unit)]);
    }
    std::string text = FillIn(tr(graph_words::kShown), names);
    if (!f.hasLatest) return text + ' ' + tr(graph_words::kNoRunYet);
    text += ' ';
    text += FillIn(tr(graph_words::kSpan), Number(f.tFrom, translate), Number(f.tTo, translate));
    std::string values;
    for (std::size_t k = 0; k < f.shown.size() && k < f.latest.size(); ++k) {
        const GraphQuantity& q = kGraphQuantities[f.shown[k]];
        if (!values.empty()) values += "; ";
        values += q.name;
        values += " = ";
        values += Number(f.latest[k], translate);
        values += ' ';
        values += tr(graph_text::kUnit[static_cast<int>(q.unit)]);
    }
    text += ' ';
    text += FillIn(tr(graph_words::kLatest), Number(f.t, translate), values);
    if (f.previous) {
        text += ' ';
        text += tr(graph_words::kPrevious);
    }
    return text;
}

}  // namespace orlek2
