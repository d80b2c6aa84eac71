// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_messages.h"

#include <cstring>
#include <locale.h>

#include <QCoreApplication>

#include "ui/language.h"

namespace orlek2 {
namespace {

// Turns the error values of the io code into sentences in the user's language. ExperimentErrorText
// puts the file and line in front of ExperimentProblemText, which passes a file that could not be
// read on to FileErrorText, and that adds the system's reason where it helps. The switches have no
// default: a problem without a case falls through to the error's own What(). The texts are looked
// up at each call, so a change of language takes effect at once.
QString Text(const std::string& text) { return QString::fromStdString(text); }

// The system's reason for errno. In Russian the C library's words for the
// user's locale, as the batch runner has them; in another language its own
// English ones, which a Russian locale would otherwise give in Russian.
QString SystemReason(int error) {
    if (CurrentLanguage() == QLatin1String("ru")) return QString::fromLocal8Bit(std::strerror(error));
    // Made once, at the first message outside Russian, and kept for the life of the process. If it
    // cannot be made, the plain strerror below stands in.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return QString::fromLocal8Bit(c ? ::strerror_l(error, c) : std::strerror(error));
}

}  // namespace

QString FileErrorText(const FileError& error) {
    const QString reason = SystemReason(error.systemError);
    switch (error.problem) {
    case FileProblem::None: return {};
    case FileProblem::CannotOpen:
        return QCoreApplication::translate("orlek2::FileMessages", "не удаётся открыть файл: %1").arg(reason);
    case FileProblem::CannotRead:
        return QCoreApplication::translate("orlek2::FileMessages", "не удаётся прочитать файл: %1").arg(reason);
    case FileProblem::IsFolder: return QCoreApplication::translate("orlek2::FileMessages", "это папка, а не файл");
    case FileProblem::NotRegular:
        return QCoreApplication::translate("orlek2::FileMessages", "это не обычный файл");
    case FileProblem::NoName: return QCoreApplication::translate("orlek2::FileMessages", "не указано имя файла");
    case FileProblem::ReadOnly:
        return QCoreApplication::translate("orlek2::FileMessages", "файл только для чтения");
    case FileProblem::ReadOnlyFileSystem:
        return QCoreApplication::translate("orlek2::FileMessages", "файловая система только для чтения");
    case FileProblem::LinkLoop:
        return QCoreApplication::translate("orlek2::FileMessages",
                                           "не удаётся пройти по символическим ссылкам: %1")
            .arg(reason);
    case FileProblem::CannotCreate:
        return QCoreApplication::translate("orlek2::FileMessages", "не удаётся создать файл в папке «%1»: %2")
            .arg(QString::fromLocal8Bit(error.folder), reason);
    case FileProblem::CannotSetPermissions:
        return QCoreApplication::translate("orlek2::FileMessages", "не удаётся задать права файла: %1").arg(reason);
    case FileProblem::CannotWrite:
        return QCoreApplication::translate("orlek2::FileMessages", "не удаётся записать файл: %1").arg(reason);
    case FileProblem::CannotSync:
        return QCoreApplication::translate("orlek2::FileMessages", "не удаётся записать файл на диск: %1")
            .arg(reason);
    case FileProblem::CannotReplace:
        return QCoreApplication::translate("orlek2::FileMessages", "не удаётся заменить файл: %1").arg(reason);
    }
    return Text(error.What());
}

// The two-argument arg() fills both in one pass, so that a user's text that
// holds "%2" stays as it is.
QString ExperimentProblemText(const ExperimentError& error) {
    const QString name = Text(error.name);
    const QString value = Text(error.value);
    switch (error.problem) {
    case ExperimentProblem::None: return {};
    case ExperimentProblem::Unreadable: return FileErrorText(error.file);
    case ExperimentProblem::TooLarge:
        return QCoreApplication::translate("orlek2::FileMessages", "файл больше %1 КиБ: это не файл эксперимента")
            .arg(QString::number(error.limit / 1024));
    case ExperimentProblem::NotExperiment:
        return QCoreApplication::translate("orlek2::FileMessages",
                                           "это не файл эксперимента: первая строка должна быть «%1»")
            .arg(Text(std::string(kExperimentHeader)));
    case ExperimentProblem::LaterVersion:
        return QCoreApplication::translate("orlek2::FileMessages",
                                           "версия формата «%1» не читается: эта программа читает версию 1")
            .arg(value);
    case ExperimentProblem::NotUtf8:
        return QCoreApplication::translate("orlek2::FileMessages", "текст не в кодировке UTF-8");
    case ExperimentProblem::NoEquals:
        return QCoreApplication::translate("orlek2::FileMessages",
                                           "нет знака «=»: строка должна быть вида ИМЯ=ТЕКСТ");
    case ExperimentProblem::UnknownName:
        return QCoreApplication::translate("orlek2::FileMessages", "неизвестное имя «%1»").arg(name);
    case ExperimentProblem::NameTwice:
        return QCoreApplication::translate("orlek2::FileMessages", "имя «%1» уже было в строке %2")
            .arg(name, QString::number(error.earlierLine));
    case ExperimentProblem::TextTooLong:
        return QCoreApplication::translate(
                   "orlek2::FileMessages",
                   "текст «%1» длиннее, чем бывает в файле: %2 знаков, а в файле текст не длиннее %3")
            .arg(name, QString::number(error.length), QString::number(error.limit));
    case ExperimentProblem::ControlCharacter:
        return QCoreApplication::translate("orlek2::FileMessages", "в тексте «%1» есть управляющий знак").arg(name);
    case ExperimentProblem::UnknownLaw:
        return QCoreApplication::translate("orlek2::FileMessages", "«mode» должен быть wl, sin или pm, а не «%1»")
            .arg(value);
    case ExperimentProblem::NotZeroOrOne:
        return QCoreApplication::translate("orlek2::FileMessages", "«%1» должен быть 0 или 1, а не «%2»")
            .arg(name, value);
    case ExperimentProblem::UnknownChannel:
        return QCoreApplication::translate("orlek2::FileMessages", "неизвестный канал «%1»; каналы: %2")
            .arg(name, Text(ChannelNameList()));
    case ExperimentProblem::ChannelTwice:
        return QCoreApplication::translate("orlek2::FileMessages", "канал «%1» указан дважды").arg(name);
    case ExperimentProblem::UntilNotNumber:
        return QCoreApplication::translate("orlek2::FileMessages", "«until» должен быть числом, а не «%1»")
            .arg(value);
    case ExperimentProblem::UnknownSpeed:
        return QCoreApplication::translate("orlek2::FileMessages",
                                           "«speed» должен быть 0,01, 0,1, 0,25, 1, 4 или max, а не «%1»")
            .arg(value);
    case ExperimentProblem::BadLanguage:
        return QCoreApplication::translate(
                   "orlek2::FileMessages",
                   "в имени «%1» после точки должен быть код языка (en, ru, pt_BR), а не «%2»")
            .arg(name, value);
    case ExperimentProblem::TaskNotEnded:
        return QCoreApplication::translate("orlek2::FileMessages", "блок «%1» не закончен строкой «%2»")
            .arg(name, Text(std::string(kTaskEnd)));
    case ExperimentProblem::TaskNotBlock:
        return QCoreApplication::translate("orlek2::FileMessages",
                                           "«%1» пишется блоком: строка «%1:», текст, строка «%2»")
            .arg(name, Text(std::string(kTaskEnd)));
    case ExperimentProblem::CrLineEnds:
        return QCoreApplication::translate(
            "orlek2::FileMessages",
            "строки кончаются знаком CR: в файле эксперимента строки кончаются знаком LF (или CR LF)");
    case ExperimentProblem::TooLargeToSave:
        return QCoreApplication::translate(
                   "orlek2::FileMessages",
                   "файл вышел бы на %1 Б больше %2 КиБ; длиннее всех текст «%3» (%4 знаков)")
            .arg(QString::number(error.excess), QString::number(error.limit / 1024), name,
                 QString::number(error.length));
    }
    return Text(error.What());
}

QString ExperimentErrorText(const QString& file, const ExperimentError& error) {
    if (error.line <= 0) return file + QStringLiteral(": ") + ExperimentProblemText(error);
    return QCoreApplication::translate("orlek2::FileMessages", "%1, строка %2: %3")
        .arg(file, QString::number(error.line), ExperimentProblemText(error));
}

}  // namespace orlek2
