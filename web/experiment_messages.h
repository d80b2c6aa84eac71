// SPDX-License-Identifier: GPL-3.0-or-later
// What is wrong with an experiment file or link, in the language in use: the
// window's wordings (ui/file_messages.cpp), in its translation context, so
// that the page refuses a bad file or link with the same words.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "io/experiment_file.h"

namespace orlek2::web {

// The text with %1, %2, ... replaced by the arguments in one pass, so that an
// argument that holds "%2" stays as it is (FillArgs of app/run_words.h).
std::string Arg(std::string_view text, std::initializer_list<std::string_view> args);

// What is wrong, without the place: «неизвестное имя «mass»».
std::string ExperimentProblemText(const ExperimentError& error);
// "PLACE, строка N: what", or "PLACE: what" for the file as a whole.
std::string ExperimentErrorText(std::string_view place, const ExperimentError& error);

// What is wrong with a link, naming its key: a link has no lines, and its
// length is not a file's, so the problems a file words by them are worded
// here by the key («ключ «mk» повторяется в ссылке»); the others as a file's.
std::string LinkProblemText(const ExperimentError& error);

// Why a file the page was given could not be read: a folder, or the
// browser's reason; the window's words.
std::string UnreadFileText(bool folder, std::string_view reason);

}  // namespace orlek2::web
