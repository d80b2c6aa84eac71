// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/experiment_messages.h"

#include "app/run_words.h"
#include "form/translate_noop.h"
#include "web/page_bridge.h"

namespace orlek2::web {
namespace {

constexpr const char* kContext = "orlek2::FileMessages";
constexpr const char* kLinkContext = "orlek2::WebPage";

std::string T(const char* source) { return Translate(kContext, source); }
std::string L(const char* source) { return Translate(kLinkContext, source); }

}  // namespace

std::string Arg(std::string_view text, std::initializer_list<std::string_view> args) {
    return FillArgs(text, args);
}

std::string ExperimentProblemText(const ExperimentError& error) {
    const std::string& name = error.name;
    const std::string& value = error.value;
    switch (error.problem) {
    case ExperimentProblem::None: return {};
    case ExperimentProblem::Unreadable: return error.file.What();
    case ExperimentProblem::TooLarge:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "файл больше %1 КиБ: это не файл эксперимента")),
                   {std::to_string(error.limit / 1024)});
    case ExperimentProblem::NotExperiment:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages",
                                           "это не файл эксперимента: первая строка должна быть «%1»")),
                   {kExperimentHeader});
    case ExperimentProblem::LaterVersion:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages",
                                           "версия формата «%1» не читается: эта программа читает версию 1")),
                   {value});
    case ExperimentProblem::NotUtf8:
        return T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "текст не в кодировке UTF-8"));
    case ExperimentProblem::NoEquals:
        return T(
            ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "нет знака «=»: строка должна быть вида ИМЯ=ТЕКСТ"));
    case ExperimentProblem::UnknownName:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "неизвестное имя «%1»")), {name});
    case ExperimentProblem::NameTwice:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "имя «%1» уже было в строке %2")),
                   {name, std::to_string(error.earlierLine)});
    case ExperimentProblem::TextTooLong:
        return Arg(T(ORLEK2_TRANSLATE_NOOP(
                       "orlek2::FileMessages",
                       "текст «%1» длиннее, чем бывает в файле: %2 знаков, а в файле текст не длиннее %3")),
                   {name, std::to_string(error.length), std::to_string(error.limit)});
    case ExperimentProblem::ControlCharacter:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "в тексте «%1» есть управляющий знак")),
                   {name});
    case ExperimentProblem::UnknownLaw:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "«mode» должен быть wl, sin или pm, а не «%1»")),
                   {value});
    case ExperimentProblem::NotZeroOrOne:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "«%1» должен быть 0 или 1, а не «%2»")),
                   {name, value});
    case ExperimentProblem::UnknownChannel:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "неизвестный канал «%1»; каналы: %2")),
                   {name, ChannelNameList()});
    case ExperimentProblem::ChannelTwice:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "канал «%1» указан дважды")), {name});
    case ExperimentProblem::UntilNotNumber:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "«until» должен быть числом, а не «%1»")),
                   {value});
    case ExperimentProblem::UnknownSpeed:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages",
                                           "«speed» должен быть 0,01, 0,1, 0,25, 1, 4 или max, а не «%1»")),
                   {value});
    case ExperimentProblem::BadLanguage:
        return Arg(
            T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages",
                                    "в имени «%1» после точки должен быть код языка (en, ru, pt_BR), а не «%2»")),
            {name, value});
    case ExperimentProblem::TaskNotEnded:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "блок «%1» не закончен строкой «%2»")),
                   {name, kTaskEnd});
    case ExperimentProblem::TaskNotBlock:
        return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages",
                                           "«%1» пишется блоком: строка «%1:», текст, строка «%2»")),
                   {name, kTaskEnd});
    case ExperimentProblem::CrLineEnds:
        return T(ORLEK2_TRANSLATE_NOOP(
            "orlek2::FileMessages",
            "строки кончаются знаком CR: в файле эксперимента строки кончаются знаком LF (или CR LF)"));
    case ExperimentProblem::TooLargeToSave:
        return Arg(
            T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages",
                                    "файл вышел бы на %1 Б больше %2 КиБ; длиннее всех текст «%3» (%4 знаков)")),
            {std::to_string(error.excess), std::to_string(error.limit / 1024), name,
             std::to_string(error.length)});
    }
    return error.What();
}

std::string ExperimentErrorText(std::string_view place, const ExperimentError& error) {
    // A line of 0 or less means that the error belongs to the file or link as a whole.
    if (error.line <= 0) return std::string(place) + ": " + ExperimentProblemText(error);
    return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "%1, строка %2: %3")),
               {place, std::to_string(error.line), ExperimentProblemText(error)});
}

std::string LinkProblemText(const ExperimentError& error) {
    const std::string& name = error.name;
    switch (error.problem) {
    case ExperimentProblem::TooLarge:
        return Arg(L(ORLEK2_TRANSLATE_NOOP("orlek2::WebPage",
                                           "ссылка слишком длинная; длиннее всех в ней текст ключа «%1»")),
                   {name});
    case ExperimentProblem::UnknownName:
        return Arg(L(ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "неизвестный ключ «%1»")), {name});
    case ExperimentProblem::NameTwice:
        return Arg(L(ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "ключ «%1» повторяется в ссылке")), {name});
    case ExperimentProblem::TextTooLong:
        return Arg(L(ORLEK2_TRANSLATE_NOOP("orlek2::WebPage",
                                           "текст ключа «%1» слишком длинный: %2 знаков, а бывает не больше %3")),
                   {name, std::to_string(error.length), std::to_string(error.limit)});
    case ExperimentProblem::ControlCharacter:
        return Arg(L(ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "в тексте ключа «%1» есть управляющий знак")),
                   {name});
    case ExperimentProblem::BadLanguage:
        return Arg(
            L(ORLEK2_TRANSLATE_NOOP("orlek2::WebPage",
                                    "в ключе «%1» после точки должен быть код языка (en, ru, pt_BR), а не «%2»")),
            {name, error.value});
    case ExperimentProblem::TaskNotBlock:
        return Arg(L(ORLEK2_TRANSLATE_NOOP("orlek2::WebPage",
                                           "ключа «%1» в ссылке не бывает: ссылка не передаёт задание")),
                   {name});
    default: return ExperimentProblemText(error);
    }
}

std::string UnreadFileText(bool folder, std::string_view reason) {
    if (folder) return T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "это папка, а не файл"));
    return Arg(T(ORLEK2_TRANSLATE_NOOP("orlek2::FileMessages", "не удаётся прочитать файл: %1")), {reason});
}

}  // namespace orlek2::web
