// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run_status_bar.h"

#include <iterator>

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStatusBar>
#include <QStringList>

#include "app/menu_texts.h"
#include "app/run_words.h"
#include "ui/experiment_menu.h"
#include "ui/accessibility.h"
#include "ui/language.h"
#include "ui/scale_menu.h"
#include "ui/scene_speaker.h"
#include "ui/speed_control.h"
#include "ui/stop_time.h"

namespace orlek2 {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The file's name is elided in the middle past this width, in pixels.
constexpr int kFileWidth = 220;
// Between the items, on either side, in pixels.
constexpr int kGap = 6;

}  // namespace

RunStatusBar::RunStatusBar(QStatusBar* bar, ExperimentForm& form, const SpeedControl& speed, StopTime& stopTime,
                           const ExperimentMenu& experiments)
    : QObject(bar), form_(form), speed_(speed), stopTime_(stopTime), experiments_(experiments) {
    setObjectName(QStringLiteral("RunStatusBar"));
    bar->setSizeGripEnabled(false);
    // The form's font, as the tool bar: the bar is no wider than the form.
    bar->setFont(form.font());
    notice_ = new QLabel(bar);
    notice_->setObjectName(QStringLiteral("StartNoticeLabel"));
    // However long the notice, it does not widen the window; the whole text
    // is in its tool tip.
    notice_->setMinimumWidth(1);
    notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(notice_, 1);
    // What is announced: a notification of its own, with no text of its own
    // on the screen, so that a screen reader says the announcement alone.
    announcer_ = new QWidget(bar);
    announcer_->setObjectName(QStringLiteral("Announcer"));
    SetAccessibleRole(announcer_, QAccessible::Notification);
    announcer_->setFixedSize(0, 0);
    bar->addWidget(announcer_);
    state_ = new QLabel(bar);
    state_->setObjectName(QStringLiteral("RunStateLabel"));
    bar->addPermanentWidget(state_);
    time_ = new QLabel(bar);
    time_->setObjectName(QStringLiteral("RunTimeLabel"));
    bar->addPermanentWidget(time_);
    file_ = new QLabel(bar);
    file_->setObjectName(QStringLiteral("FileLabel"));
    bar->addPermanentWidget(file_);
    for (QLabel* label : {state_, time_, file_}) label->setContentsMargins(kGap, 0, kGap, 0);

    announceTimer_.setSingleShot(true);
    connect(&announceTimer_, &QTimer::timeout, this, &RunStatusBar::SayPending);
    refresh_.setInterval(kRefreshMs);
    connect(&refresh_, &QTimer::timeout, this, &RunStatusBar::Refresh);
    form.AddStartNoticeListener([this](const ExperimentForm::StartNotice& notice) { OnStartNotice(notice); });
    form.AddRunBeginListener([this] { OnRunBegin(); });
    form.AddRunEndListener([this](RunEnd end) { OnRunEnd(end); });
    connect(&stopTime, &StopTime::Reached, this, [this](double time) {
        reached_ = true;
        reachedTime_ = time;
    });
    connect(&experiments, &ExperimentMenu::CurrentFileChanged, this, &RunStatusBar::ShowFile);
    // What a refused Start said of the inputs is not said of another
    // experiment's.
    connect(&experiments, &ExperimentMenu::Opened, this, [this] {
        noticeWords_ = nullptr;
        ShowNotice(false);
    });
    // The moments of a run, each shown at once and said; a Start begins anew.
    scene_ = new SceneSpeaker(form, [this](const std::vector<SceneEvent>& events, double t) {
        QStringList said;
        for (const SceneEvent event : events) {
            moments_.push_back({event, t});
            said << QString::fromStdString(SceneEventText(event, t, &QtTranslate));
        }
        ShowNotice(false);
        AnnounceText(said.join(QStringLiteral(". ")));
    });
    form.AddStartListener([this](const ModelState&) {
        if (moments_.empty()) return;
        moments_.clear();
        ShowNotice(false);
    });
    WhenLanguageChanges(bar, [this] { Retranslate(); });
    Retranslate();
    // The bar's height counts in the window's size from the start.
    if (QLayout* layout = bar->layout()) layout->activate();
}

void RunStatusBar::OnStartNotice(const ExperimentForm::StartNotice& notice) {
    if (notice.refusedField) {
        const QString text = notice.refusedField->text();
        const bool stopTime = notice.refusedField == stopTime_.Field();
        noticeWords_ = [text = text.toStdString(), stopTime] {
            // The tool bar's caption of the field.
            const std::string caption =
                stopTime ? QtTranslate(menu_text::kMainWindowContext, menu_text::kStopTimeCaption) : std::string();
            return Q(FieldNotNumberText(caption, text, &QtTranslate));
        };
    } else if (notice.refusal.kind != RefusalKind::None || !notice.warnings.empty()) {
        noticeWords_ = [refusal = notice.refusal, warnings = notice.warnings, texts = notice.texts] {
            QStringList parts;
            if (refusal.kind != RefusalKind::None) parts << Q(RefusalText(refusal, texts, &QtTranslate));
            if (!warnings.empty()) parts << Q(WarningsText(warnings, texts, &QtTranslate));
            return parts.join(QStringLiteral(". "));
        };
    } else {
        noticeWords_ = nullptr;
    }
    // A refused Start says why; the message box has said that it was refused.
    ShowNotice(notice.refusedField || notice.refusal.kind != RefusalKind::None);
}

void RunStatusBar::OnRunBegin() {
    if (form_.RunDepth() == 1) {
        failed_ = false;
        reached_ = false;
    }
    shown_ = RunState::Running;
    refresh_.start();
    Refresh();
}

void RunStatusBar::OnRunEnd(RunEnd end) {
    if (end == RunEnd::Failed) failed_ = true;
    // A run nested in another's yield: the outer one goes on, or ends at its
    // next display.
    if (form_.RunDepth() > 1) return;
    refresh_.stop();
    shown_ = failed_ ? RunState::Failed : reached_ ? RunState::Reached : RunState::Stopped;
    Refresh();
    // The end of the run, with its time unless the state names it.
    AnnounceText(Q(RunEndText(shown_, reachedTime_, form_.State().t, &QtTranslate)));
}

QString RunStatusBar::StateText() const { return state_->text(); }
QString RunStatusBar::TimeText() const { return time_->text(); }
QString RunStatusBar::FileText() const { return file_->text(); }
QString RunStatusBar::NoticeText() const { return notice_->text(); }

void RunStatusBar::Refresh() {
    state_->setText(Q(RunStateText(shown_, speed_.Choice(), reachedTime_, &QtTranslate)));
    time_->setText(Q(RunTimeText(form_.State().t, &QtTranslate)));
}

void RunStatusBar::ShowFile() {
    const QString path = experiments_.CurrentPath();
    // A restart's hand-over file is nobody's file.
    if (path.isEmpty() || IsRestartFile(path)) {
        file_->setText(tr("без файла"));
        file_->setToolTip(QString());
        return;
    }
    file_->setText(
        QFontMetrics(file_->font()).elidedText(QFileInfo(path).fileName(), Qt::ElideMiddle, kFileWidth));
    file_->setToolTip(path);
}

void RunStatusBar::ShowNotice(bool announce) {
    QStringList parts;
    // The latest moment first: the line is cut at its right end.
    for (auto m = moments_.rbegin(); m != moments_.rend(); ++m)
        parts << QString::fromStdString(SceneEventText(m->event, m->t, &QtTranslate));
    if (noticeWords_) parts << noticeWords_();
    const QString notice = parts.join(QStringLiteral(". "));
    notice_->setText(notice);
    notice_->setToolTip(notice);
    if (announce && noticeWords_) AnnounceText(noticeWords_());
}

// What comes within kAnnounceGapMs of the last announcement waits and is
// said with whatever else comes meanwhile: a screen reader reads the
// notification's name when it gets to it, and would read the last one twice.
void RunStatusBar::AnnounceText(const QString& text) {
    if (text.isEmpty()) return;
    pendingAnnouncement_ << text;
    if (announceTimer_.isActive()) return;
    const qint64 wait = announced_.isValid() ? kAnnounceGapMs - announced_.elapsed() : 0;
    if (wait > 0)
        announceTimer_.start(static_cast<int>(wait));
    else
        SayPending();
}

void RunStatusBar::SayPending() {
    if (pendingAnnouncement_.isEmpty()) return;
    lastAnnouncement_ = pendingAnnouncement_.join(QStringLiteral(". "));
    pendingAnnouncement_.clear();
    announced_.start();
    Announce(announcer_, lastAnnouncement_);
}

void RunStatusBar::Retranslate() {
    ShowNotice(false);
    Refresh();
    ShowFile();
}

}  // namespace orlek2
