// SPDX-License-Identifier: GPL-3.0-or-later
// The page's controls as data for its script: the experiment form Form1 at
// the places of the tables of form/ (in CSS pixels, 15 twips to the pixel,
// as the window lays it out), each field's label placed beside it as the
// window places it, the tab order, the commands of the menus and the tool
// bar, the speeds, the help text's paragraphs. Every text is the Russian
// source with its translation context; the script shows it translated.
#pragma once

#include <string>
#include <string_view>

namespace orlek2::web {

// A rectangle in CSS pixels.
struct PageRect {
    int left = 0, top = 0, width = 0, height = 0;
    int Right() const { return left + width; }
};

// The form's design as one JSON object (see web/page/orlek2-page.js, build).
std::string PageDesignJson();

// A JSON string literal of UTF-8 text.
std::string JsonString(std::string_view text);

// A text to translate as the page's script takes it: [context, source].
std::string JsonTextPair(const char* context, const char* source);

}  // namespace orlek2::web
