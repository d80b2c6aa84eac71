// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/experiment_document.h"

#include <utility>

#include "app/stop_time_text.h"
#include "form/channels.h"

namespace orlek2 {

ExperimentDocument::ExperimentDocument(Experiment opening)
    : opening_(std::move(opening)), current_(opening_), saved_(opening_) {}

bool ExperimentDocument::Modified() const {
    if (current_.speed == saved_.speed) return !(current_ == saved_);
    Experiment current = current_;
    current.speed = saved_.speed;
    return !(current == saved_);
}

std::string ExperimentDocument::BaseName() const {
    std::string name = path_.substr(path_.find_last_of('/') + 1);
    if (name.size() > kExperimentSuffix.size() &&
        name.compare(name.size() - kExperimentSuffix.size(), kExperimentSuffix.size(), kExperimentSuffix) == 0)
        name.resize(name.size() - kExperimentSuffix.size());
    return name;
}

void ExperimentDocument::SetForm(const RunSettings& settings, const std::array<bool, check::kMax + 1>& channels) {
    current_.texts = settings.texts;
    current_.law = settings.options.law;
    current_.sleepS0 = settings.options.sleepS0;
    current_.kineticOnly = settings.options.kineticOnly;
    // Only the channel boxes are a file's: the friction options' boxes are
    // the options above.
    for (const ChannelRow& c : kChannels) current_.channels[c.checkNo] = channels[c.checkNo];
}

void ExperimentDocument::SetStopTimeText(std::string_view text) {
    if (IsNoStopTime(text))
        current_.until.reset();
    else
        current_.until = std::string(text);
}

void ExperimentDocument::SetSpeedChoice(int index) { current_.speed = index; }

void ExperimentDocument::SetLesson(const LessonTexts& lesson) { current_.lesson = lesson; }

ExperimentError ExperimentDocument::Open(std::string_view bytes, std::string path) {
    return Take(ParseExperiment(bytes), std::move(path));
}

ExperimentError ExperimentDocument::OpenFile(const std::string& file, std::string path) {
    return Take(ReadExperimentFile(file), std::move(path));
}

ExperimentError ExperimentDocument::Take(ExperimentParse file, std::string path) {
    if (!file.experiment) return file.error;
    if (!file.experiment->until) file.experiment->until = opening_.until;
    if (!file.experiment->speed) file.experiment->speed = current_.speed;
    current_ = std::move(*file.experiment);
    saved_ = current_;
    path_ = std::move(path);
    return {};
}

ExperimentDocument::SaveText ExperimentDocument::Save() const {
    SaveText save;
    // A text too long for a file, or a file too large, by its text.
    if (ExperimentError limit = SaveLimitProblem(current_); limit.problem != ExperimentProblem::None) {
        save.problem = SaveText::Problem::Unreadable;
        save.error = std::move(limit);
        return save;
    }
    save.text = FormatExperiment(current_);
    const ExperimentParse back = ParseExperiment(save.text);
    if (!back.experiment) {
        save.problem = SaveText::Problem::Unreadable;
        save.error = back.error;
        save.text.clear();
    } else if (!(*back.experiment == current_)) {
        save.problem = SaveText::Problem::NotAsItIs;
        save.text.clear();
    }
    return save;
}

void ExperimentDocument::Saved(std::string path) {
    saved_ = current_;
    path_ = std::move(path);
}

const Experiment& ExperimentDocument::Reset() {
    LessonTexts lesson = std::move(current_.lesson);
    const std::optional<int> speed = current_.speed;
    current_ = opening_;
    current_.lesson = std::move(lesson);
    current_.speed = speed;
    return current_;
}

}  // namespace orlek2
