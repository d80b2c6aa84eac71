// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping an experiment on the page: opening a file (chosen or dropped) or an
// example, saving one as a download, the run's data as CSV and the two
// pictures as PNG downloads, the inputs set back to the opening state, and
// the experiment in the page's link: read when the page opens, and made for
// what is set now.
#include <cstdio>
#include <map>

#include "form/channels.h"
#include "form/control_numbers.h"
#include "form/inputs.h"
#include "web/experiment_messages.h"
#include "web/page_texts.h"
#include "web/web_form.h"

namespace orlek2::web {
namespace {

constexpr std::string_view kRunKey = "run";

std::string T(const char* context, const char* source) { return Translate(context, source); }

// The lines "key=value" of an experiment's canonical text, by key.
std::vector<std::pair<std::string, std::string>> KeyLines(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || line == kExperimentHeader) continue;
        lines.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return lines;
}

// A link's part: every byte but the unreserved characters and the comma (the
// decimal comma stays readable) as %XX.
std::string Encode(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == ',';
        if (plain) {
            out += ch;
        } else {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

// The document told what the controls hold; the title and the task are the
// panel «Задание»'s (web_lesson.cpp), which tells the document at each edit.
const Experiment& WebForm::Current() {
    document_.SetForm(Settings(), session_.Checks());
    document_.SetStopTimeText(session_.StopTimeText());
    return document_.Current();
}

// Every control as if the user had typed and clicked it: the texts are not
// converted, a bad one is reported by Start as a typed one is.
void WebForm::Apply(const Experiment& e) {
    for (const Input input : kFileOrder) {
        session_.SetInputText(input, e.texts[input]);
        SetFieldText("Text" + std::to_string(Row(input).textNo), e.texts[input]);
    }
    const int optionNo = e.law == SheetLawKind::Wl    ? option::Wl
                         : e.law == SheetLawKind::Sin ? option::Sin
                                                      : option::Pm;
    session_.ChooseOption(optionNo);
    SetOption(optionNo);
    auto tick = [this](int checkNo, bool on) {
        session_.SetTicked(checkNo, on);
        SetChecked(checkNo, on);
    };
    tick(check::SleepS0, e.sleepS0);
    tick(check::KineticOnly, e.kineticOnly);
    for (const ChannelRow& c : kChannels) tick(c.checkNo, e.channels[c.checkNo]);
    SetStopTimeText(e.until ? *e.until : std::string());
}

// As if typed and confirmed: counts at once.
void WebForm::SetStopTimeText(const std::string& text) {
    SetFieldText("StopTimeField", text);
    session_.SetStopTime(text);
}

bool WebForm::OpenBytes(const std::string& name, std::string_view bytes) {
    // Whatever the controls hold now: a bad file leaves the document as it was.
    Current();
    const ExperimentError error = document_.Open(bytes, name);
    if (error.problem != ExperimentProblem::None) {
        ShowMessageBox(
            T(menu_text::kMenuContext, menu_text::kNotOpened) + "\n" + ExperimentErrorText(name, error));
        return false;
    }
    Apply(document_.Current());
    LessonOpened();
    return true;
}

std::string WebForm::BaseName() const {
    const std::string name = document_.BaseName();
    return name.empty() ? std::string("orlek2") : name;
}

void WebForm::SaveExperiment() {
    Current();
    // Only what opens again as it is gets saved (a text with a line break or
    // a stop time that is not a number does not).
    const ExperimentDocument::SaveText save = document_.Save();
    if (save.problem != ExperimentDocument::SaveText::Problem::None) {
        ShowMessageBox(Arg(T(menu_text::kMenuContext, menu_text::kNotSaved),
                           {save.problem == ExperimentDocument::SaveText::Problem::NotAsItIs
                                ? T(menu_text::kMenuContext, menu_text::kNotAsItIs)
                                : ExperimentProblemText(save.error)}));
        return;
    }
    Download(BaseName() + std::string(kExperimentSuffix), "text/plain;charset=utf-8", save.text);
    document_.Saved(document_.Path());
}

// With the units line under the header when the file menu's choice is ticked,
// as the window's export dialog offers it.
void WebForm::ExportCsv(bool units) {
    if (session_.Recording().Rows() == 0) {
        ShowMessageBox(T(menu_text::kMenuContext, menu_text::kNoData));
        return;
    }
    Download(BaseName() + ".csv", "text/csv", session_.Recording().Csv(units));
}

void WebForm::SavePictures() {
    Frame();
    DownloadPictures(BaseName());
}

void WebForm::ResetInputs() {
    Current();
    Apply(document_.Reset());
}

// ---------------------------------------------------------------------------
// The link.

// What differs from the opening experiment, key by key in the file's order.
void WebForm::CopyLink() {
    const auto opening = KeyLines(FormatExperiment(OpeningExperiment()));
    std::map<std::string, std::string> atOpening(opening.begin(), opening.end());
    std::string query;
    // The inputs and the stop time; the title and the task are the file's.
    Experiment shared = Current();
    shared.lesson = {};
    for (const auto& [key, value] : KeyLines(FormatExperiment(shared))) {
        const auto same = atOpening.find(key);
        if (same != atOpening.end() && same->second == value) continue;
        query += query.empty() ? '?' : '&';
        query += Encode(key) + "=" + Encode(value);
    }
    ShowLink(PageAddress() + query);
}

// The page's query as an experiment file's lines, plus run=1 to start it at
// once. A bad key or value is refused as a file's is, naming the key, and
// nothing changes.
void WebForm::OpenLink() {
    const std::vector<std::pair<std::string, std::string>> parameters = LinkParameters();
    if (parameters.empty()) return;
    std::string text(kExperimentHeader);
    text += '\n';
    bool run = false;
    ExperimentError error;
    for (const auto& [key, value] : parameters) {
        if (key.empty() && value.empty()) continue;
        if (key == kRunKey) {
            if (value == "1" || value == "0") {
                run = value == "1";
                continue;
            }
            error.problem = ExperimentProblem::NotZeroOrOne;
            error.name = key;
            error.value = value;
            break;
        }
        // A line of its own for each key: a line break inside a value is a
        // control character of that key's text.
        if (HasLineBreak(key) || HasLineBreak(value)) {
            error.problem = ExperimentProblem::ControlCharacter;
            error.name = HasLineBreak(key) ? std::string() : key;
            break;
        }
        text += key + "=" + value + "\n";
    }
    ExperimentParse parse;
    if (error.problem == ExperimentProblem::None) {
        parse = ParseExperiment(text);
        if (!parse.experiment) error = parse.error;
    }
    if (error.problem != ExperimentProblem::None) {
        // The lines are the link's own making: the problem is shown without them.
        error.line = 0;
        ShowMessageBox(T(kPageContext, text::kLinkNotOpened) + "\n" +
                       ExperimentErrorText(T(kPageContext, text::kLinkPlace), error));
        return;
    }
    Apply(*parse.experiment);
    if (run) {
        Frame();
        Yield();
        session_.Do(Command::Start);
    }
}

// ---------------------------------------------------------------------------
// The examples.

void WebForm::ListExamples() {
    examples_ = Examples();
    std::vector<std::string> titles;
    for (const auto& [name, bytes] : examples_) {
        std::string title = ExperimentTitle(bytes);
        titles.push_back(title.empty() ? name : title);
    }
    SetExampleTitles(titles);
}

void WebForm::OpenExample(int index) {
    if (index < 0 || index >= static_cast<int>(examples_.size())) return;
    OpenBytes(examples_[index].first, examples_[index].second);
}

}  // namespace orlek2::web
