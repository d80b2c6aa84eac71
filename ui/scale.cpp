// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scale.h"

#include <algorithm>
#include <cmath>

#include <QSettings>
#include <QString>

#include "model/number_text.h"

namespace orlek2 {
namespace {

// Keeps the chosen scale in the settings and hands this start's scale to Qt through an environment
// variable. ApplyScaleBeforeStart notes the variable's earlier state in one static StartScale
// before overwriting it; RestartEnvironment puts that state back, so that scales do not multiply
// from one restart to the next.
const QString kSettingsKey = QStringLiteral("scale");
constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";

// The language's settings file: read before the application object exists,
// so it is named in full.
QSettings Settings() { return QSettings(QStringLiteral("Orlek2"), QStringLiteral("Orlek2")); }

struct StartScale {
    bool applied = false;
    double inUse = 1;
    bool hadVariable = false;  // QT_SCALE_FACTOR was set before the program set it
    QByteArray variable;       // its value then
    QStringList qtOptions;
};

StartScale& Start() {
    static StartScale start;
    return start;
}

}  // namespace

std::optional<double> ParseScale(std::string_view text) {
    const std::optional<double> scale = ParseNumber(text);
    // Negated as a whole so that a NaN, for which both comparisons are false, is refused too.
    if (!scale || !(*scale >= kMinScale && *scale <= kMaxScale)) return std::nullopt;
    return scale;
}

bool SavedScaleFits() { return Settings().value(kSettingsKey).toString() == QLatin1String(kFitScale.data()); }

void SaveFitScale() {
    QSettings settings = Settings();
    settings.setValue(kSettingsKey,
                      QString::fromLatin1(kFitScale.data(), static_cast<qsizetype>(kFitScale.size())));
}

double FitScale(QSize natural, QMargins frame, QSize available) {
    if (natural.isEmpty()) return 1;
    // Each direction's room for the window itself, over its size at 100 %.
    const double across = double(available.width() - frame.left() - frame.right()) / natural.width();
    const double down = double(available.height() - frame.top() - frame.bottom()) / natural.height();
    // Whole per cent, rounded down: a hair too large and the form scrolls.
    const double percent = std::floor(std::min(across, down) * 100 + 1e-9);
    return std::clamp(percent, kMinScale * 100, kMaxScale * 100) / 100;
}

double SavedScale() {
    bool ok = false;
    const double scale = Settings().value(kSettingsKey).toDouble(&ok);
    return ok && scale >= kMinScale && scale <= kMaxScale ? scale : 1;
}

void SaveScale(double scale) {
    if (!(scale >= kMinScale && scale <= kMaxScale)) return;
    QSettings settings = Settings();
    settings.setValue(kSettingsKey, scale);
}

void ApplyScaleBeforeStart(double scale) {
    StartScale& start = Start();
    start.applied = true;
    // Must be read before the qputenv below replaces the value.
    start.hadVariable = qEnvironmentVariableIsSet(kScaleVariable);
    start.variable = qgetenv(kScaleVariable);
    start.inUse = scale;
    if (scale == 1) return;
    bool ok = false;
    const double base = start.hadVariable ? start.variable.toDouble(&ok) : 1;
    // A base that is unset, unreadable or not positive counts as 1. With a base of 1.5, a scale of
    // 2 writes "3".
    qputenv(kScaleVariable, QByteArray::number((ok && base > 0 ? base : 1) * scale, 'g', 6));
}

double ScaleInUse() { return Start().inUse; }

void SetRestartOptions(const QStringList& qtOptions) { Start().qtOptions = qtOptions; }

QStringList RestartOptions() { return Start().qtOptions; }

QProcessEnvironment RestartEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const StartScale& start = Start();
    if (!start.applied) return environment;
    // A variable that was set and one that was absent are restored differently: the latter is
    // removed, not left empty.
    if (start.hadVariable)
        environment.insert(QString::fromLatin1(kScaleVariable), QString::fromLocal8Bit(start.variable));
    else
        environment.remove(QString::fromLatin1(kScaleVariable));
    return environment;
}

}  // namespace orlek2
