// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson and the class on the page, as the window has them: the panel
// «Задание» (the experiment's title and task in the language in use, and
// «Править» to change them in a language chosen beside it, saved with the
// experiment), the status line under the form (the notice of the last Start,
// the run's state, T, the file) and the orange frames of the implausible
// inputs. The words are the window's (app/run_words.h, the panel's and the
// status bar's contexts).

#include "form/inputs.h"
#include "web/page_design.h"
#include "web/page_texts.h"
#include "web/web_form.h"

namespace orlek2::web {
namespace {

std::string TextOf(const std::map<std::string, std::string>& texts, const std::string& key) {
    const auto it = texts.find(key);
    return it == texts.end() ? std::string() : it->second;
}

// A text into a map of texts: an empty one is left out.
void Put(std::map<std::string, std::string>& texts, const std::string& key, const std::string& text) {
    if (text.empty())
        texts.erase(key);
    else
        texts[key] = text;
}

}  // namespace

// A file or an example opened: its texts, shown, not being edited.
void WebForm::LessonOpened() {
    lesson_ = document_.Current().lesson;
    taskEditing_ = false;
    ShowLesson();
}

void WebForm::ChooseLessonKeys() {
    if (taskEditing_) {
        titleKey_ = taskKey_ = editLanguage_;
        return;
    }
    const std::string language = PageLanguage();
    lesson_.Title(language, &titleKey_);
    lesson_.Task(language, &taskKey_);
}

void WebForm::LessonEvent(const PageEvent& e) {
    switch (e.kind) {
    case EventKind::TaskEditing:
        if (e.flag == taskEditing_) return;
        taskEditing_ = e.flag;
        // The texts shown are the ones to change: the task's, or the title's
        // when there is no task.
        if (taskEditing_)
            editLanguage_ =
                lesson_.tasks.count(taskKey_) || !lesson_.titles.count(titleKey_) ? taskKey_ : titleKey_;
        ShowLesson();
        return;
    case EventKind::TaskLanguage:
        editLanguage_ = e.text;
        ShowLesson();
        return;
    case EventKind::TaskTitle:
    case EventKind::TaskText:
        // The field holds what was typed: nothing is sent back to it.
        if (!taskEditing_) return;
        Put(e.kind == EventKind::TaskTitle ? lesson_.titles : lesson_.tasks, editLanguage_, e.text);
        document_.SetLesson(lesson_);
        return;
    default: return;
    }
}

// The panel's texts for the keys chosen; while editing, the edit's language
// and the languages the file has texts in.
void WebForm::ShowLesson() {
    ChooseLessonKeys();
    std::string json = "{\"title\":" + JsonString(TextOf(lesson_.titles, titleKey_)) +
                       ",\"task\":" + JsonString(TextOf(lesson_.tasks, taskKey_)) +
                       ",\"editing\":" + (taskEditing_ ? "true" : "false") +
                       ",\"language\":" + JsonString(editLanguage_) + ",\"fileLanguages\":[";
    bool first = true;
    std::string listed = "\n";
    for (const auto* texts : {&lesson_.titles, &lesson_.tasks})
        for (const auto& [key, text] : *texts) {
            if (key.empty() || listed.find("\n" + key + "\n") != std::string::npos) continue;
            listed += key + "\n";
            json += (first ? "" : ",") + JsonString(key);
            first = false;
        }
    ShowTask(json + "]}");
}

// ---------------------------------------------------------------------------
// The status line and the frames.

std::string WebForm::NoticeWords() const {
    const app::StartNotice& notice = startNotice_;
    if (notice.refusedBefore == app::RefusedBefore::StopTime)
        return FieldNotNumberText(Translate(menu_text::kMainWindowContext, menu_text::kStopTimeCaption),
                                  session_.StopTimeText(), Translate);
    std::string words;
    if (notice.refusal.kind != RefusalKind::None) words = RefusalText(notice.refusal, notice.texts, Translate);
    if (!notice.warnings.empty())
        words += (words.empty() ? "" : ". ") + WarningsText(notice.warnings, notice.texts, Translate);
    return words;
}

void WebForm::MarkImplausible(Input input, bool marked) { MarkField(Row(input).textNo, marked); }

// As the window's status bar: the notice, then the state, T and the file;
// sent to the page only when it changed.
void WebForm::UpdateStatusLine() {
    const std::string state = RunStateText(shownState_, speedChoice_, stopReachedAt_, Translate);
    const std::string time = RunTimeText(State().t, Translate);
    const std::string path = document_.Path();
    const std::string file = path.empty() ? Translate(run_text::kStatusContext, lesson_text::kNoFile) : path;
    const std::string shown = statusNotice_ + '\n' + state + '\n' + time + '\n' + file;
    if (shown == statusShown_) return;
    statusShown_ = shown;
    SetStatusLine(statusNotice_, state, time, file);
}

}  // namespace orlek2::web
