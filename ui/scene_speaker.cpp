// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scene_speaker.h"

#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QWidget>

#include "form/channels.h"
#include "ui/accessibility.h"
#include "ui/experiment_form.h"
#include "ui/language.h"

namespace orlek2 {

std::string QtTranslate(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

namespace {

QString Words(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

SceneSpeaker::SceneSpeaker(ExperimentForm& form, Tell tell) : QObject(&form), form_(form), tell_(std::move(tell)) {
    animation_ = form.findChild<QWidget*>(QStringLiteral("Picture1"));
    oscillogram_ = form.findChild<QWidget*>(QStringLiteral("Picture2"));
    image_ = form.findChild<QWidget*>(QStringLiteral("Image1"));

    form.AddStartListener([this](const ModelState&) {
        started_ = true;
        watch_.Reset();
        DescribeAnimation();
    });
    form.AddDisplayListener([this](const ModelState& state) {
        if (!started_) return;
        const SceneFacts facts = SceneFactsOf(state, true, form_.Options().kineticOnly);
        if (const std::vector<SceneEvent> moments = watch_.Update(facts); !moments.empty() && tell_)
            tell_(moments, state.t);
        if (AccessibilityActive() && (!described_.isValid() || described_.elapsed() >= kDescribeMs))
            DescribeAnimation();
    });
    form.AddRunEndListener([this](RunEnd) { DescribeAnimation(); });
    for (const ChannelRow& row : kChannels)
        if (auto* box = form.findChild<QCheckBox*>(QStringLiteral("Check%1").arg(row.checkNo)))
            connect(box, &QCheckBox::toggled, this, &SceneSpeaker::DescribeOscillogram);
    WhenLanguageChanges(&form, [this] { NameViews(); });
    NameViews();
}

void SceneSpeaker::NameViews() {
    auto text = [](const char* source) { return QCoreApplication::translate(scene_text::kContext, source); };
    if (animation_) animation_->setAccessibleName(text(scene_text::kAnimName));
    if (oscillogram_) oscillogram_->setAccessibleName(text(scene_text::kOscName));
    if (image_) {
        image_->setAccessibleName(text(scene_text::kImageName));
        image_->setAccessibleDescription(text(scene_text::kImageDescription));
    }
    DescribeAnimation();
    DescribeOscillogram();
}

QString SceneSpeaker::AnimationWords() const {
    return Words(
        AnimDescription(SceneFactsOf(form_.State(), started_, form_.Options().kineticOnly), &QtTranslate));
}

QString SceneSpeaker::OscillogramWords() const {
    std::vector<int> ticked;
    for (const ChannelRow& row : kChannels)
        if (form_.CheckBoxValue(row.checkNo) == 1) ticked.push_back(row.checkNo);
    return Words(OscDescription(ticked, &QtTranslate));
}

void SceneSpeaker::DescribeAnimation() {
    described_.start();
    if (!animation_) return;
    const QString words = AnimationWords();
    if (animation_->accessibleDescription() != words) animation_->setAccessibleDescription(words);
}

void SceneSpeaker::DescribeOscillogram() {
    if (!oscillogram_) return;
    const QString words = OscillogramWords();
    if (oscillogram_->accessibleDescription() != words) oscillogram_->setAccessibleDescription(words);
}

}  // namespace orlek2
