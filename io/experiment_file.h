// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment files (.orlek2): everything the user sets for a run, kept as UTF-8
// text that the window and the batch runner both read.
//
//     orlek2-experiment=1          the first line, exactly: the format, version 1
//     # a comment                  comment lines and blank lines anywhere after it
//     title=Книга скользит         the experiment's title, one line
//     title.en=The book slides     the same in another language
//     task:                        the task for the student, a block of lines
//     Лист выдёргивается ...       taken as they are, up to the line
//     end-task                     that is exactly "end-task"
//     task.en:                     the task in another language
//     ...
//     end-task
//     mk=1                         the 24 input texts, exactly as typed (form/inputs.h)
//     mode=pm                      the sheet's law: wl, sin or pm
//     sleep-s0=0                   «SleepS0»: 0 or 1
//     vslk=0                       «VSlk=VX+VZ»: 0 or 1
//     channels=NlL,NsP,FXlk,Xl     the ticked channel boxes by their quantities
//     until=1                      the stop time, when there is one
//     speed=1                      the window's speed of the runs, when saved
//                                  with one: 0,01, 0,1, 0,25, 1, 4 or max
//
// Every key is optional; an absent one keeps the value the window opens with.
// The title and the task are for the reader: a run does not depend on them,
// and the batch runner reads them and goes on without them, as it does the
// channels and the speed, which are the window's. A file without a speed
// leaves the window's speed as it is. A text without a language is in the
// file's own language; `.en` (two or three small letters, with `_` and a
// region of two capitals where needed: `.pt_BR`) marks a text in that
// language. Inside a task block a line that would read as the block's
// end is written with a backslash before it ("\end-task"; a line of
// backslashes before "end-task" gets one more), and blank lines and leading
// blanks are kept; tabs are the only control characters a task may hold.
// A file is read whole or not at all: the first thing wrong in it is reported
// with its line, and nothing of the file is taken.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "form/channels.h"
#include "form/control_numbers.h"
#include "form/inputs.h"
#include "form/speed_choices.h"
#include "io/text_file.h"
#include "model/run_settings.h"

namespace orlek2 {

inline constexpr std::string_view kExperimentHeader = "orlek2-experiment=1";
inline constexpr std::string_view kExperimentSuffix = ".orlek2";
// The largest experiment file; anything bigger is not one.
inline constexpr std::size_t kMaxExperimentBytes = 64 * 1024;
// The longest text a file holds: for one input, the stop time, a title or a
// task, in UTF-16 code units (the window's fields hold longer ones; such a
// text is not saved). The file as a whole holds at most kMaxExperimentBytes.
inline constexpr std::size_t kMaxFieldText = 32767;
// The line that ends a task block.
inline constexpr std::string_view kTaskEnd = "end-task";

// What the reader of an experiment is told, by language: the key "" is the
// file's own language (a text written without one), "en" English, and so on.
struct LessonTexts {
    std::map<std::string, std::string> titles;
    std::map<std::string, std::string> tasks;  // lines joined by '\n', no final one

    bool Empty() const { return titles.empty() && tasks.empty(); }
    // The text for a reader of `language` ("ru", "en", "pt_BR"): its own, else
    // that of its language without the region, else the file's own language's;
    // empty when there is none. `chosen`, when given, gets the key of the text
    // taken ("" too when there is none).
    std::string Title(std::string_view language, std::string* chosen = nullptr) const;
    std::string Task(std::string_view language, std::string* chosen = nullptr) const;

    bool operator==(const LessonTexts&) const = default;
};

// Whether a text is a language code as a key's suffix takes it.
bool IsLanguageCode(std::string_view code);

struct Experiment {
    InputTexts texts;                     // the input texts, as typed
    SheetLawKind law = SheetLawKind::Pm;  // the selected option button
    bool sleepS0 = false;
    bool kineticOnly = false;                      // «VSlk=VX+VZ»
    std::array<bool, check::kMax + 1> channels{};  // ticked channel boxes by CheckN
    std::optional<std::string> until;              // the stop time's text, when there is one
    std::optional<int> speed;                      // the speed, an index of kSpeedChoices, when there is one
    LessonTexts lesson;                            // the title and the task

    // What a run of it is given.
    RunSettings Settings() const;

    bool operator==(const Experiment&) const = default;
};

// The window as it opens: the default texts, «V0+/-dVl», neither friction
// option, the channels NlL, NsP, FXlk and Xl, no stop time.
Experiment OpeningExperiment();

// What is wrong with a file, as data: the batch runner words it with What(),
// the window in the language of its texts. The names and values a problem
// quotes are kept as shown: at most 40 characters (then "…"), control
// characters escaped (\t, \r, \x00).
enum class ExperimentProblem {
    None,
    Unreadable,        // the file could not be read: file says why
    TooLarge,          // more than limit bytes
    NotExperiment,     // the first line is not kExperimentHeader
    LaterVersion,      // a header of another version, value
    NotUtf8,           // the line is not UTF-8
    NoEquals,          // the line has no '='
    UnknownName,       // name is no key
    NameTwice,         // name again, first on earlierLine
    TextTooLong,       // name's text has length UTF-16 units, a file holds limit
    ControlCharacter,  // name's text holds a control character
    UnknownLaw,        // «mode» is value, not wl, sin or pm
    NotZeroOrOne,      // name (sleep-s0, vslk) is value, not 0 or 1
    UnknownChannel,    // name is no channel
    ChannelTwice,      // channel name again
    UntilNotNumber,    // «until» is value, not a number
    UnknownSpeed,      // «speed» is value, none of kSpeedChoices' fileText
    BadLanguage,       // name (title.xx, task.xx) ends in value, which is no language code
    TaskNotEnded,      // the task block name begins on the line and has no end-task
    TaskNotBlock,      // name (task, task.xx) written as name=text instead of a block
    CrLineEnds,        // the lines end in CR alone, as old Macintosh editors wrote them
    TooLargeToSave,    // saving: the file would be excess bytes over limit; name, of length, the longest text
};

struct ExperimentError {
    int line = 0;  // 1 for the first line; 0 for the file as a whole
    ExperimentProblem problem = ExperimentProblem::None;
    std::string name;
    std::string value;
    std::size_t length = 0;
    std::size_t limit = 0;
    int earlierLine = 0;
    std::size_t excess = 0;
    FileError file;

    // What is wrong, in Russian, without the file and the line: «неизвестное
    // имя «mass»».
    std::string What() const;
};

// The channels' names as a problem lists them: "NlL, NlP, …, Xl".
std::string ChannelNameList();

// A user's text as a problem quotes it: at most 40 characters (then "…"),
// control characters escaped, as ExperimentError keeps its names and values.
std::string ShownText(std::string_view text);

struct ExperimentParse {
    std::optional<Experiment> experiment;  // when the whole file is good
    ExperimentError error;                 // otherwise the first thing wrong
};

// Reads an experiment from a file's bytes; no input makes it fail other than
// by returning the error.
ExperimentParse ParseExperiment(std::string_view bytes);

// What keeps the experiment from being saved as a file: the first text (in
// the file's order) longer than kMaxFieldText, as TextTooLong; else, when its
// file would be larger than kMaxExperimentBytes, TooLargeToSave with the
// bytes over in excess and the longest text (in bytes) by its key in name and
// its length in length; no problem otherwise.
ExperimentError SaveLimitProblem(const Experiment& e);

// The experiment as the canonical file text: the header, then every key in
// the order above, one a line, no comments; the titles and the tasks first,
// the file's own language before the others, which follow by language code. An experiment
// without a title or a task has the text it had before there were any.
std::string FormatExperiment(const Experiment& e);

// The inputs of a run as comment lines in the file's form, "# mk=1" and so on,
// one a line: the 24 input texts in file order, then mode, sleep-s0 and vslk.
// A control character in a text is written as an escape (\t, \x0a), so that
// every line stays one. What a CSV export begins with, when asked to, so that
// its data carry what they are of and still read as CSV with '#' comments.
std::string InputComments(const RunSettings& settings);

// The text of the file's first comment line that says something, without
// the '#' and the blanks around it; empty when there is none. The examples are listed by it.
std::string ExperimentTitle(std::string_view bytes);

// Reads and parses the file at path; a file that cannot be read gets line 0.
ExperimentParse ReadExperimentFile(const std::string& path);

// "FILE, строка N: what", the one wording of a file's error in the window and
// in the batch runner.
std::string DescribeExperimentError(std::string_view file, const ExperimentError& error);

}  // namespace orlek2
