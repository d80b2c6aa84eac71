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

// The texts the page shares with the window's panel «Задание», its status bar
// and its export dialog, in the window's contexts.
namespace lesson_text {

inline constexpr const char* kTaskContext = "orlek2::TaskPanel";
inline constexpr const char* kTaskTitle = ORLEK2_TRANSLATE_NOOP("orlek2::TaskPanel", "Задание");
inline constexpr const char* kTaskItem = ORLEK2_TRANSLATE_NOOP("orlek2::TaskPanel", "За&дание");
inline constexpr const char* kEdit = ORLEK2_TRANSLATE_NOOP("orlek2::TaskPanel", "Править");
inline constexpr const char* kEditTip = ORLEK2_TRANSLATE_NOOP(
    "orlek2::TaskPanel", "Править название и текст задания; они сохраняются вместе с экспериментом");
inline constexpr const char* kLanguageCaption = ORLEK2_TRANSLATE_NOOP("orlek2::TaskPanel", "Язык текста:");
inline constexpr const char* kTaskName = ORLEK2_TRANSLATE_NOOP("orlek2::TaskPanel", "Текст задания");
inline constexpr const char* kTitleName = ORLEK2_TRANSLATE_NOOP("orlek2::TaskPanel", "Название опыта");
inline constexpr const char* kNoTask = ORLEK2_TRANSLATE_NOOP(
    "orlek2::TaskPanel",
    "Задания нет. Учитель может написать его: «Править», затем «Файл → Сохранить эксперимент…».");
inline constexpr const char* kFileLanguage = ORLEK2_TRANSLATE_NOOP("orlek2::TaskPanel", "основной язык файла");

inline constexpr const char* kNoFile = ORLEK2_TRANSLATE_NOOP("orlek2::RunStatusBar", "без файла");

inline constexpr const char* kExportContext = "orlek2::ExperimentMenu";
inline constexpr const char* kUnitsLine = ORLEK2_TRANSLATE_NOOP(
    "orlek2::ExperimentMenu", "Вторая строка заголовка — единицы величин (СИ; fik и Alfa в радианах)");
inline constexpr const char* kInputLines = ORLEK2_TRANSLATE_NOOP(
    "orlek2::ExperimentMenu", "Перед заголовком — исходные данные опыта строками комментария («# mk=1» …)");

}  // namespace lesson_text
}  // namespace orlek2::web
