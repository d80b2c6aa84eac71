// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment as a document, the one both faces keep: everything a file
// holds (the 24 input texts, the sheet's law and the two friction options,
// the channel boxes, the stop time, the speed of the runs, the title and the
// task by language), the file it was last opened from or saved to, and what
// that file held, so that whether it has unsaved changes is one rule
// (Modified).
//
// The faces hold the controls; they tell the document what the controls hold
// as the user changes them (SetForm, SetStopTimeText, SetSpeedChoice,
// SetLesson) and set the controls to what the document holds after Open and
// Reset. The texts a face shows no control for (the page's title and task)
// stay as the file gave them, and a save writes them back byte for byte.
//
// Opening parses the file through io/ (nothing of a bad file is taken, the
// document stays as it was, and the face words the error as it words every
// file's); saving formats it through io/, and only what reads back as it is
// may be saved (a text with a line break, a stop time that is not a number,
// a text longer than a file holds or a file over its size, named by the
// text, are not).
// Where the text goes, a file or a download, is the face's.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "io/experiment_file.h"
#include "model/run_settings.h"

namespace orlek2 {

class ExperimentDocument {
public:
    // A document without a file, holding `opening`: what the face opens with
    // (OpeningExperiment with the face's stop time). Reset goes back to it.
    explicit ExperimentDocument(Experiment opening = OpeningExperiment());

    // What the document holds now.
    const Experiment& Current() const { return current_; }
    // What the file last opened or saved held; the opening state before any.
    const Experiment& Saved() const { return saved_; }
    // Whether Current() differs from Saved() in anything but the speed: the
    // speed is saved with the rest and comes back with it, but choosing
    // another, like the scale or the language, is no change to ask about.
    bool Modified() const;

    // The file last opened or saved as the face names it (the window: its
    // absolute path; the page: the file's name); empty before any.
    const std::string& Path() const { return path_; }
    // Its name without the folder and without ".orlek2": what the page's
    // downloads are called; empty before any.
    std::string BaseName() const;

    // What the form's controls hold: the input texts, the law and the
    // options (a run's settings) and the ticked channel boxes by CheckN.
    void SetForm(const RunSettings& settings, const std::array<bool, check::kMax + 1>& channels);
    // The stop time's text: empty or blank is no stop time.
    void SetStopTimeText(std::string_view text);
    // The speed of the runs chosen, an index of kSpeedChoices.
    void SetSpeedChoice(int index);
    void SetLesson(const LessonTexts& lesson);

    // Opens a file's bytes, named `path`; on success the document holds it
    // (a file without a stop time keeps the opening one, a file without a
    // speed the speed chosen now), it is what is saved, and the error's
    // problem is None. A bad file changes nothing.
    ExperimentError Open(std::string_view bytes, std::string path);
    // Reads the file at `file` (as the system names it) and opens it, named
    // `path`.
    ExperimentError OpenFile(const std::string& file, std::string path);

    // The text to save, or why it cannot be saved.
    struct SaveText {
        enum class Problem {
            None,
            Unreadable,  // it does not read back: error says why
            NotAsItIs,   // it reads back as another experiment
        };
        Problem problem = Problem::None;
        std::string text;       // the file's text when None
        ExperimentError error;  // for Unreadable
    };
    SaveText Save() const;
    // The text of Save() has been kept at `path`: it is what is saved now.
    void Saved(std::string path);

    // The inputs, the options, the channels and the stop time back to the
    // opening state; the speed, the title, the task and the file stay.
    const Experiment& Reset();

private:
    ExperimentError Take(ExperimentParse file, std::string path);

    Experiment opening_;
    Experiment current_;
    Experiment saved_;
    std::string path_;
};

}  // namespace orlek2
