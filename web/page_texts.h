// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the page shows beyond the tables of form/, app/ and ui/views/,
// marked for the translation tools (scripts/update_translations.sh reads web/
// too). The texts the window shows as well are in those tables, in the
// window's contexts (the menus, the tool bar and the file menu's messages in
// app/menu_texts.h, the run's words in app/run_words.h); here are the page's
// own, in the context kPageContext.
#pragma once

#include "app/menu_texts.h"
#include "app/run_words.h"
#include "form/translate_noop.h"

namespace orlek2::web {

inline constexpr const char* kPageContext = "orlek2::WebPage";

namespace text {

// The page's own.
inline constexpr const char* kLinkItem = ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Ссылка на эксперимент");
inline constexpr const char* kLinkCopied =
    ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Ссылка на эксперимент скопирована; её можно и выделить здесь:");
inline constexpr const char* kLinkNotOpened =
    ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Эксперимент из ссылки не открыт.");
// Where a problem of the link is, as the file's name is for a file.
inline constexpr const char* kLinkPlace = ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "ссылка");
// A link with run=1 whose run would never end: opened, not started, and why.
inline constexpr const char* kLinkNotRun =
    ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Эксперимент из ссылки открыт, но расчёт не запущен.");
inline constexpr const char* kEndlessNoStop = ORLEK2_TRANSLATE_NOOP(
    "orlek2::WebPage", "«h=%1»: шаг не больше нуля, время не пойдёт вперёд, и расчёт никогда не закончится");
inline constexpr const char* kEndlessNotPositive = ORLEK2_TRANSLATE_NOOP(
    "orlek2::WebPage", "«h=%1»: шаг не больше нуля, время не пойдёт вперёд и не дойдёт до «until=%2»");
inline constexpr const char* kEndlessTooManySteps = ORLEK2_TRANSLATE_NOOP(
    "orlek2::WebPage", "«h=%1» слишком мал для «until=%2»: расчёт занял бы больше 10⁹ шагов");
// What the page was given instead of a file to open.
inline constexpr const char* kDroppedNotFile =
    ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "на страницу перенесён не файл");
inline constexpr const char* kLanguage = ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Язык");
inline constexpr const char* kClosed =
    ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Программа закрыта. Чтобы начать снова, обновите страницу.");
inline constexpr const char* kReload = ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Обновить страницу");
inline constexpr const char* kClose = ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Закрыть");
inline constexpr const char* kDropHint = ORLEK2_TRANSLATE_NOOP(
    "orlek2::WebPage", "Файл эксперимента (.orlek2) можно открыть и перетащив его на страницу.");

}  // namespace text
}  // namespace orlek2::web
