// SPDX-License-Identifier: GPL-3.0-or-later
// The form to a student who cannot see it: the channel boxes' names, the
// pictures' descriptions kept up to date, and the page's one status region
// telling the moments of a run (the book slides, tilts, touches the table)
// and how it ended, in the words the window uses (ui/views/scene_words.h,
// the window's status bar).
#include <vector>

#include "app/run_words.h"
#include "form/channels.h"
#include "web/page_texts.h"
#include "web/web_form.h"

namespace orlek2::web {

void WebForm::NameControls() {
    for (const ChannelRow& row : kChannels)
        SetControlName("Check" + std::to_string(row.checkNo), ChannelBoxName(row, Translate));
    // The descriptions again, in the language now.
    animDescription_.clear();
    oscDescription_.clear();
    Describe();
}

void WebForm::Describe() {
    lastDescribedMs_ = NowMs();
    std::string anim =
        AnimDescription(SceneFactsOf(State(), started_, session_.Ticked(check::KineticOnly)), Translate);
    if (anim != animDescription_) {
        animDescription_ = std::move(anim);
        SetDescription("Picture1Description", animDescription_);
    }
    std::vector<int> ticked;
    for (const ChannelRow& row : kChannels)
        if (session_.Ticked(row.checkNo)) ticked.push_back(row.checkNo);
    std::string osc = OscDescription(ticked, Translate);
    if (osc != oscDescription_) {
        oscDescription_ = std::move(osc);
        SetDescription("Picture2Description", oscDescription_);
    }
}

// After every display: a moment reached is told at once (the page puts what
// comes close together into one announcement).
void WebForm::WatchScene() {
    for (const SceneEvent event :
         sceneWatch_.Update(SceneFactsOf(State(), started_, session_.Ticked(check::KineticOnly))))
        Announce(SceneEventText(event, State().t, Translate));
}

void WebForm::TellRunBegins() {
    if (session_.RunDepth() != 1) return;
    runBegun_ = false;
    stopReached_ = false;
    faultsBefore_ = session_.Faults();
}

// The outermost run has ended: how, as the window's status bar says it, with
// T unless the words name it.
void WebForm::TellRunEnds() {
    if (session_.RunDepth() != 0 || !runBegun_ || session_.IsClosed()) return;
    runBegun_ = false;
    const RunState end = session_.Faults() != faultsBefore_ ? RunState::Failed
                         : stopReached_                     ? RunState::Reached
                                                            : RunState::Stopped;
    Announce(RunEndText(end, stopReachedAt_, State().t, Translate));
}

}  // namespace orlek2::web
