// SPDX-License-Identifier: GPL-3.0-or-later
// What the graph window can draw against time: every quantity of the trace's
// columns (io/trace_columns.h) but t itself, in their order, and the two sums
// of the normal forces that say where the book rests, NlL+NlP on the sheet and
// NsL+NsP on the table. Each belongs to a kind of unit; the quantities of one
// kind share an axis. Angles are shown in degrees, as the form's fields show
// them; lengths in metres or, on an axis that spans less than a decimetre, in
// millimetres.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "io/trace_columns.h"

namespace orlek2 {

enum class GraphUnit { kLength, kAngle, kVelocity, kAngularVelocity, kForce, kEnergy };
inline constexpr int kGraphUnits = 6;

struct GraphQuantity {
    std::string_view name;  // as the legend and the readout say it
    int column;             // its trace column, or the first of the two summed
    int plus;               // the second trace column summed, or -1
    GraphUnit unit;
};

// The column of the trace named `name`, or -1.
constexpr int TraceColumnOf(std::string_view name) {
    for (std::size_t i = 0; i < kTraceColumnCount; ++i)
        if (name == kTraceColumns[i].name) return static_cast<int>(i);
    return -1;
}

// The axis of a trace column's unit; -1 for a unit the graphs do not know.
constexpr int UnitOfColumnOrNone(std::string_view unit) {
    if (unit == "m") return static_cast<int>(GraphUnit::kLength);
    if (unit == "m/s") return static_cast<int>(GraphUnit::kVelocity);
    if (unit == "rad") return static_cast<int>(GraphUnit::kAngle);
    if (unit == "rad/s") return static_cast<int>(GraphUnit::kAngularVelocity);
    if (unit == "N") return static_cast<int>(GraphUnit::kForce);
    if (unit == "J") return static_cast<int>(GraphUnit::kEnergy);
    return -1;
}

constexpr bool EveryColumnsUnitKnown() {
    for (std::size_t i = 1; i < kTraceColumnCount; ++i)
        if (UnitOfColumnOrNone(kTraceColumns[i].unit) < 0) return false;
    return true;
}
// A new column of the trace with a unit of its own needs its kind of axis
// here (GraphUnit, its texts and its scale in graph_view), or the graphs
// would draw it on another quantity's axis.
static_assert(EveryColumnsUnitKnown(), "a trace column's unit has no axis in the graphs");

constexpr GraphUnit UnitOfColumn(std::string_view unit) {
    return static_cast<GraphUnit>(UnitOfColumnOrNone(unit));
}

inline constexpr std::size_t kGraphQuantityCount = kTraceColumnCount - 1 + 2;

constexpr std::array<GraphQuantity, kGraphQuantityCount> MakeGraphQuantities() {
    std::array<GraphQuantity, kGraphQuantityCount> q{};
    for (std::size_t i = 1; i < kTraceColumnCount; ++i)
        q[i - 1] = {kTraceColumns[i].name, static_cast<int>(i), -1, UnitOfColumn(kTraceColumns[i].unit)};
    q[kTraceColumnCount - 1] = {"NlL+NlP", TraceColumnOf("NlL"), TraceColumnOf("NlP"), GraphUnit::kForce};
    q[kTraceColumnCount] = {"NsL+NsP", TraceColumnOf("NsL"), TraceColumnOf("NsP"), GraphUnit::kForce};
    return q;
}
inline constexpr std::array<GraphQuantity, kGraphQuantityCount> kGraphQuantities = MakeGraphQuantities();

// The quantity named `name`, or -1.
constexpr int GraphQuantityOf(std::string_view name) {
    for (std::size_t i = 0; i < kGraphQuantityCount; ++i)
        if (kGraphQuantities[i].name == name) return static_cast<int>(i);
    return -1;
}

// The model's pi, so that an angle reads as the form's field shows it.
inline constexpr double kFieldPi = 3.141592654;

// The quantity's value in a row of trace values (SI), in the unit its axis
// is drawn in before any millimetres: degrees for angles, SI otherwise.
inline double GraphValue(const GraphQuantity& q, const double* row) {
    double v = row[q.column];
    if (q.plus >= 0) v += row[q.plus];
    return q.unit == GraphUnit::kAngle ? v * 180 / kFieldPi : v;
}

}  // namespace orlek2
