// SPDX-License-Identifier: GPL-3.0-or-later
// The page as the program's C++ sees it: the calls into the page's script
// (web/page/orlek2-page.js, the object Orlek2Page) that build and change the
// controls, draw the pictures, show the dialogs and hand out the user's
// events. The page never calls into the program: it queues every event, and
// the program takes them when it processes its events, at the top of its
// loop or in a run's yield, as a desktop program takes its window system's.
//
// Three calls give the browser the control for a while (through emscripten's
// Asyncify, which unwinds and later rewinds the program's stack): Yield,
// WaitForEvent and ShowMessageBox.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orlek2::web {

// What the user did, as the page queues it.
enum class EventKind : int {
    None = 0,
    Command = 1,       // number: the Command
    InputText = 2,     // number: TextN; text: the field's text now
    Option = 3,        // number: OptionN chosen
    Check = 4,         // number: CheckN; flag: ticked
    Speed = 5,         // number: the index into kSpeedChoices
    StopTimeText = 6,  // text: the stop time's field now
    StopTimeDone = 7,  // the stop time's edit finished (Enter, or the field left)
    OpenFile = 8,      // text: the file's name; bytes: its contents; number: a FileRead
    Example = 9,       // number: the index of the example
    SaveExperiment = 10,
    ExportCsv = 11,
    SavePictures = 12,
    CopyLink = 13,
    ResetInputs = 14,
    Language = 15,   // text: the language's code
    LoopShown = 16,  // flag: the friction loop's panel shown
    LoopFit = 17,
    LoopClear = 18,
    LoopContact = 19,  // number: the contact; flag: shown
    Contrast = 20,     // flag: the drawings in the contrast colours
    // The graphs' panel (web_graphs.cpp) and the loop's own choices.
    GraphShown = 21,  // flag: the panel shown
    GraphFit = 22,
    GraphClear = 23,
    GraphQuantity = 24,  // number: the quantity (graph_quantities.h); flag: shown
    GraphCompare = 25,   // flag: the previous run drawn beneath
    GraphPointer = 26,   // text: what the pointer did over the plot, and where
    GraphSvg = 27,
    LoopAbscissa = 28,  // number: 0 S, 1 the relative displacement
    LoopSvg = 29,
    // The demonstration's panel (web_demo.cpp).
    DemoShown = 30,   // flag: the panel shown (again after its size changed)
    DemoReplay = 31,  // number: the recorded display to show
    // The panel «Задание» (web_lesson.cpp).
    TaskEditing = 40,   // flag: «Править» pressed in
    TaskLanguage = 41,  // text: the language an edit changes ("" the file's own)
    TaskTitle = 42,     // text: the title as edited
    TaskText = 43,      // text: the task as edited
};

// What the page made of what it was given to open (OpenFile's number).
enum class FileRead : int {
    Read = 0,     // bytes: the file's contents
    Folder = 1,   // a folder dropped; text: its name
    Failed = 2,   // a file the browser could not read; bytes: the browser's reason
    NotFile = 3,  // something dropped that is no file (a text, a link)
};

struct PageEvent {
    EventKind kind = EventKind::None;
    int number = 0;
    bool flag = false;
    std::string text;
    std::string bytes;
};

// The next event the page has queued; false when there is none.
bool TakeEvent(PageEvent& event);
// Gives the browser a turn (it paints, takes input, runs its timers) and
// comes back at once after it.
void Yield();
// Gives the browser the control until an event is queued or ms milliseconds
// have passed (ms < 0: until an event).
void WaitForEvent(double ms);
// The browser's clock, milliseconds.
double NowMs();

// The controls, from the form's design (web/page_design.h) as JSON.
void BuildPage(const std::string& designJson);
// A field's text (TextN, or the stop time's field "StopTimeField").
void SetFieldText(std::string_view id, std::string_view text);
// Several output fields at once: "TextN\ttext\n" each.
void SetOutputTexts(const std::string& packed);
void SetLabelText(int labelNo, std::string_view text);
void SetChecked(int checkNo, bool on);
void SetOption(int optionNo);
void SetSpeedChoice(int index);
void FocusControl(std::string_view id);
// The accessible name of a control (its aria-label), where the page has no
// caption to name it by.
void SetControlName(std::string_view id, std::string_view name);
// The words that describe a picture to whoever cannot see it: the text of
// the page's hidden element id that the picture is described by.
void SetDescription(std::string_view id, std::string_view text);
// A text for the page's one polite status region, which a screen reader
// reads out; the page tells what comes close together at once.
void Announce(std::string_view text);
// The status line under the form: the notice (a refusal's reason, the
// warnings), the run's state, T and the file.
void SetStatusLine(std::string_view notice, std::string_view state, std::string_view time, std::string_view file);
// The orange frame of an implausible input (TextN).
void MarkField(int textNo, bool marked);
// The panel «Задание»: what it shows and edits, as JSON.
void ShowTask(const std::string& json);
// The code of the language in use ("ru", "en").
std::string PageLanguage();
// The number of runs going, for the page's status.
void SetRunDepth(int depth);
// The page after Exit.
void SetClosed();

// Picture n (1 or 2): width x height pixels, 4 bytes each (red, green, blue,
// alpha), row after row.
void PutPicture(int pictureNo, const std::uint8_t* rgba, int width, int height);

// The modal message box titled "Orlek": returns when it has been dismissed.
void ShowMessageBox(std::string_view text);
// The About window with its texts, or to the front when it is open.
void ShowAbout();
// A file for the user to keep, as the browser's download.
void Download(std::string_view fileName, std::string_view mimeType, std::string_view bytes);
// The two pictures as PNG downloads "<base>-animation.png" and
// "<base>-oscillogram.png".
void DownloadPictures(std::string_view base);
// The experiment's link, shown to be copied and put on the clipboard.
void ShowLink(std::string_view url);

// The text in the language in use: the translation of source in context, or
// source itself.
std::string Translate(const char* context, const char* source);
// The page's address without its query and fragment.
std::string PageAddress();
// The key=value pairs of the page's query, in their order, decoded.
std::vector<std::pair<std::string, std::string>> LinkParameters();
// Whether the drawings were last chosen in the contrast colours (the page
// keeps the choice as it keeps its language).
bool SavedContrast();
// Whether the pictures are to draw every call at once, never holding them
// during a run: a switch of the browser tests, which compare the pictures of
// both ways.
bool DrawAtOnce();
// The examples shipped with the page: file name and contents.
std::vector<std::pair<std::string, std::string>> Examples();
// The examples' menu: each entry's title, in the order of Examples().
void SetExampleTitles(const std::vector<std::string>& titles);

}  // namespace orlek2::web
