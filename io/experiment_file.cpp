// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/experiment_file.h"

#include <utility>
#include <vector>

#include "io/text_file.h"
#include "io/utf8.h"
#include "model/number_text.h"

namespace orlek2 {
namespace {

// The keys besides the input texts.
enum class Key { Input, Mode, SleepS0, Vslk, Channels, Until, Speed };

struct KeyName {
    std::string_view name;
    Key key;
};
constexpr KeyName kOtherKeys[] = {
    {"mode", Key::Mode},         {"sleep-s0", Key::SleepS0}, {"vslk", Key::Vslk},
    {"channels", Key::Channels}, {"until", Key::Until},      {"speed", Key::Speed},
};

// Which key a name is: its slot (0 to 23 the inputs in file order, then the
// other keys) or -1.
int KeySlot(std::string_view name) {
    for (std::size_t i = 0; i < kFileOrder.size(); ++i)
        if (Row(kFileOrder[i]).name == name) return static_cast<int>(i);
    // With the 24 inputs in front, "mode" at index 0 gets slot 24 and "vslk" at index 2 gets slot
    // 26.
    for (std::size_t i = 0; i < std::size(kOtherKeys); ++i)
        if (kOtherKeys[i].name == name) return static_cast<int>(kFileOrder.size() + i);
    return -1;
}
// Sizes the parser's seenAt array, so every slot KeySlot returns, other than -1, is a valid index
// into it.
constexpr std::size_t kSlotCount = kFileOrder.size() + std::size(kOtherKeys);

// The length of valid UTF-8 text in UTF-16 code units; nothing for a byte
// sequence that is not UTF-8 (overlong forms and surrogates included).
std::optional<std::size_t> Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t n = DecodeUtf8At(text, i, c);
        if (n == 0) return std::nullopt;
        units += c >= 0x10000 ? 2 : 1;
        i += n;
    }
    return units;
}

// Tells whether the text holds an ASCII control character, a tab being let through on request.
// Bytes from 0x80 up pass, so multi-byte UTF-8 is not mistaken for control characters. The parser
// hands in single lines whose one trailing CR is already gone, so a CR found here is a stray one.
bool HasControl(std::string_view text, bool tabsAllowed = false) {
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b < 0x20 && !(tabsAllowed && b == '\t')) || b == 0x7F) return true;
    }
    return false;
}

constexpr std::string_view kTitleKey = "title";
constexpr std::string_view kTaskKey = "task";

// A title's or a task's key: "title" or "title.en"; whether name is one of
// `key`, and the language it names ("" for none) or, when the suffix is no
// language code, that suffix in badLanguage.
bool LessonKey(std::string_view name, std::string_view key, std::string& language, bool& badLanguage) {
    if (name.substr(0, key.size()) != key) return false;
    const std::string_view rest = name.substr(key.size());
    if (rest.empty()) {
        language.clear();
        badLanguage = false;
        return true;
    }
    // A longer word such as "titles" is not a lesson key; the parser goes on and looks it up among
    // the other names.
    if (rest.front() != '.') return false;
    // The suffix is stored even when it is no language code, because the caller quotes it in the
    // problem. "title." gives an empty suffix, which IsLanguageCode refuses, so it is not taken
    // for plain "title".
    language = std::string(rest.substr(1));
    badLanguage = !IsLanguageCode(language);
    return true;
}

// Lines of backslashes and then the block's end: the only lines a task block
// writes with one backslash more than they hold.
bool EscapedEnd(std::string_view line) {
    // No backslash at all counts too: a task line "end-task" is written as "\end-task", and
    // "\end-task" with two backslashes. A line of backslashes alone finds no other character and
    // needs no escape.
    const std::size_t slashes = line.find_first_not_of('\\');
    return slashes != std::string_view::npos && line.substr(slashes) == kTaskEnd;
}

// The reverse of LessonKey: an empty language gives "title", "en" gives "title.en".
std::string KeyName(std::string_view key, const std::string& language) {
    std::string name(key);
    if (!language.empty()) name += "." + language;
    return name;
}

// An empty line is blank as well, which is why the parser may call line.front() once this has said
// no.
bool Blank(std::string_view line) {
    for (const char ch : line)
        if (ch != ' ' && ch != '\t') return false;
    return true;
}

// A user's text as a problem quotes it: cut after 40 characters, a control
// character written as an escape, \t, \r or \x00 to \x1f and \x7f, so that
// a NUL or a stray CR shows. The text is valid UTF-8.
std::string Shown(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Continuation bytes are not counted, so the limit is in characters and the cut falls
        // between two of them, never inside one.
        const bool starts = (b & 0xC0) != 0x80;
        if (starts && ++chars > 40) {
            out += "…";
            break;
        }
        if (b == '\t') {
            out += "\\t";
        } else if (b == '\r') {
            out += "\\r";
        } else if (b < 0x20 || b == 0x7F) {
            out += "\\x";
            // The high and the low half of the byte give one digit each: 0x1f becomes \x1f.
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Quote(const std::string& shown) { return "«" + shown + "»"; }

// Builds a problem whose name and value are already shortened and escaped for display, so callers
// must pass valid UTF-8. The line number is left to the parser's fail().
ExperimentError Problem(ExperimentProblem problem, std::string_view name = {}, std::string_view value = {}) {
    ExperimentError error;
    error.problem = problem;
    error.name = Shown(name);
    error.value = Shown(value);
    return error;
}

// TextTooLong for a text of the key name longer than a file holds; no
// problem otherwise. The text is valid UTF-8.
ExperimentError LengthProblem(std::string_view name, std::string_view text) {
    const std::size_t length = *Utf16Length(text);
    if (length <= kMaxFieldText) return {};
    ExperimentError error = Problem(ExperimentProblem::TextTooLong, name);
    error.length = length;
    error.limit = kMaxFieldText;
    return error;
}

// Reads one key's text into e; no problem when it was good.
ExperimentError TakeValue(Key key, Input input, std::string_view name, std::string_view value, Experiment& e) {
    switch (key) {
    case Key::Input: {
        if (ExperimentError error = LengthProblem(name, value); error.problem != ExperimentProblem::None)
            return error;
        if (HasControl(value)) return Problem(ExperimentProblem::ControlCharacter, name);
        e.texts[input] = std::string(value);
        return {};
    }
    case Key::Mode:
        if (value == "wl")
            e.law = SheetLawKind::Wl;
        else if (value == "sin")
            e.law = SheetLawKind::Sin;
        else if (value == "pm")
            e.law = SheetLawKind::Pm;
        else
            return Problem(ExperimentProblem::UnknownLaw, name, value);
        return {};
    case Key::SleepS0:
    case Key::Vslk: {
        bool& flag = key == Key::SleepS0 ? e.sleepS0 : e.kineticOnly;
        if (value == "0")
            flag = false;
        else if (value == "1")
            flag = true;
        else
            return Problem(ExperimentProblem::NotZeroOrOne, name, value);
        return {};
    }
    case Key::Channels: {
        e.channels.fill(false);
        std::size_t start = 0;
        while (!value.empty() && start <= value.size()) {
            std::size_t comma = value.find(',', start);
            if (comma == std::string_view::npos) comma = value.size();
            const std::string_view item = value.substr(start, comma - start);
            const ChannelRow* found = nullptr;
            for (const ChannelRow& c : kChannels)
                if (c.name == item) found = &c;
            if (!found) return Problem(ExperimentProblem::UnknownChannel, item);
            if (e.channels[found->checkNo]) return Problem(ExperimentProblem::ChannelTwice, item);
            e.channels[found->checkNo] = true;
            start = comma + 1;
        }
        return {};
    }
    case Key::Until:
        if (*Utf16Length(value) > kMaxFieldText || !ParseNumber(value))
            return Problem(ExperimentProblem::UntilNotNumber, name, value);
        e.until = std::string(value);
        return {};
    case Key::Speed: {
        // As written ("0,25", "max"), or a number that is one of the paced
        // speeds however it is spelled ("0.25"); never 0 for «Максимальная».
        const std::optional<double> number =
            *Utf16Length(value) <= kMaxFieldText ? ParseNumber(value) : std::nullopt;
        for (std::size_t i = 0; i < std::size(kSpeedChoices); ++i) {
            const SpeedChoice& c = kSpeedChoices[i];
            if (value == c.fileText || (number && c.speed > 0 && *number == c.speed)) {
                e.speed = static_cast<int>(i);
                return {};
            }
        }
        return Problem(ExperimentProblem::UnknownSpeed, name, value);
    }
    }
    return {};
}

// The key of the sheet's law, as the file writes it.
std::string_view LawText(SheetLawKind law) {
    return law == SheetLawKind::Wl ? "wl" : law == SheetLawKind::Sin ? "sin" : "pm";
}

// The keys a run is given, in the file's order, each line after `prefix`;
// texts is the input texts as they are to be written.
void AppendRunKeys(std::string& out, const InputTexts& texts, const RunOptions& options, std::string_view prefix) {
    auto line = [&](std::string_view name, std::string_view value) {
        out += prefix;
        out += name;
        out += '=';
        out += value;
        out += '\n';
    };
    for (const Input input : kFileOrder) line(Row(input).name, texts[input]);
    line("mode", LawText(options.law));
    line("sleep-s0", options.sleepS0 ? "1" : "0");
    line("vslk", options.kineticOnly ? "1" : "0");
}

// A text with its control characters escaped, as Shown escapes them, and
// not shortened.
std::string WithoutControls(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == '\t') {
            out += "\\t";
        } else if (b < 0x20 || b == 0x7F) {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

// The text of `texts` for a reader of `language`, as LessonTexts::Title says.
std::string Pick(const std::map<std::string, std::string>& texts, std::string_view language, std::string* chosen) {
    const std::string full(language);
    // "pt_BR" gives "pt"; without an underscore find returns npos and the whole code is kept.
    const std::string base = full.substr(0, full.find('_'));
    // For "pt_BR" the order is "pt_BR", "pt", then the text without a language. For "en" the first
    // two keys are equal and the second lookup merely repeats the first.
    for (const std::string& key : {full, base, std::string()}) {
        const auto it = texts.find(key);
        if (it == texts.end()) continue;
        if (chosen) *chosen = key;
        return it->second;
    }
    // An empty chosen code thus means either that the text without a language was taken or that
    // there was none at all.
    if (chosen) chosen->clear();
    return {};
}

}  // namespace

// Accepts two or three small letters, alone or followed by an underscore and two capitals: "en",
// "pt_BR". An empty code is refused.
bool IsLanguageCode(std::string_view code) {
    auto small = [](char c) { return c >= 'a' && c <= 'z'; };
    auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    std::size_t n = 0;
    while (n < code.size() && small(code[n])) ++n;
    if (n < 2 || n > 3) return false;
    if (n == code.size()) return true;
    // The size is compared first, so the indexes up to n + 2 exist: for "pt_BR" n is 2 and the
    // size is 5.
    return code.size() == n + 3 && code[n] == '_' && capital(code[n + 1]) && capital(code[n + 2]);
}

std::string LessonTexts::Title(std::string_view language, std::string* chosen) const {
    return Pick(titles, language, chosen);
}

std::string LessonTexts::Task(std::string_view language, std::string* chosen) const {
    return Pick(tasks, language, chosen);
}

std::string ChannelNameList() {
    std::string list;
    for (const ChannelRow& c : kChannels) {
        if (!list.empty()) list += ", ";
        list += c.name;
    }
    return list;
}

std::string ExperimentError::What() const {
    switch (problem) {
    case ExperimentProblem::None: return {};
    case ExperimentProblem::Unreadable: return file.What();
    case ExperimentProblem::TooLarge:
        return "файл больше " + std::to_string(limit / 1024) + " КиБ: это не файл эксперимента";
    case ExperimentProblem::NotExperiment:
        return "это не файл эксперимента: первая строка должна быть «" + std::string(kExperimentHeader) + "»";
    case ExperimentProblem::LaterVersion:
        return "версия формата " + Quote(value) + " не читается: эта программа читает версию 1";
    case ExperimentProblem::NotUtf8: return "текст не в кодировке UTF-8";
    case ExperimentProblem::NoEquals: return "нет знака «=»: строка должна быть вида ИМЯ=ТЕКСТ";
    case ExperimentProblem::UnknownName: return "неизвестное имя " + Quote(name);
    case ExperimentProblem::NameTwice:
        return "имя " + Quote(name) + " уже было в строке " + std::to_string(earlierLine);
    case ExperimentProblem::TextTooLong:
        return "текст " + Quote(name) + " длиннее, чем бывает в файле: " + std::to_string(length) +
               " знаков, а в файле текст не длиннее " + std::to_string(limit);
    case ExperimentProblem::ControlCharacter: return "в тексте " + Quote(name) + " есть управляющий знак";
    case ExperimentProblem::UnknownLaw: return "«mode» должен быть wl, sin или pm, а не " + Quote(value);
    case ExperimentProblem::NotZeroOrOne: return Quote(name) + " должен быть 0 или 1, а не " + Quote(value);
    case ExperimentProblem::UnknownChannel:
        return "неизвестный канал " + Quote(name) + "; каналы: " + ChannelNameList();
    case ExperimentProblem::ChannelTwice: return "канал " + Quote(name) + " указан дважды";
    case ExperimentProblem::UntilNotNumber: return "«until» должен быть числом, а не " + Quote(value);
    case ExperimentProblem::UnknownSpeed:
        return "«speed» должен быть 0,01, 0,1, 0,25, 1, 4 или max, а не " + Quote(value);
    case ExperimentProblem::BadLanguage:
        return "в имени " + Quote(name) + " после точки должен быть код языка (en, ru, pt_BR), а не " +
               Quote(value);
    case ExperimentProblem::TaskNotEnded:
        return "блок " + Quote(name) + " не закончен строкой «" + std::string(kTaskEnd) + "»";
    case ExperimentProblem::TaskNotBlock:
        return Quote(name) + " пишется блоком: строка «" + name + ":», текст, строка «" + std::string(kTaskEnd) +
               "»";
    case ExperimentProblem::CrLineEnds:
        return "строки кончаются знаком CR: в файле эксперимента строки кончаются знаком LF (или CR LF)";
    case ExperimentProblem::TooLargeToSave:
        return "файл вышел бы на " + std::to_string(excess) + " Б больше " + std::to_string(limit / 1024) +
               " КиБ; длиннее всех текст " + Quote(name) + " (" + std::to_string(length) + " знаков)";
    }
    return {};
}

std::string ShownText(std::string_view text) { return Shown(text); }

// Hands over what the run depends on. The lesson texts, the channels and the end time in until are
// not part of it.
RunSettings Experiment::Settings() const {
    RunSettings settings;
    settings.texts = texts;
    settings.options.law = law;
    settings.options.kineticOnly = kineticOnly;
    settings.options.sleepS0 = sleepS0;
    return settings;
}

// The state every parse starts from: a key absent from a file keeps the value given here, or the
// one Experiment itself starts with for the law, the two switches and until.
Experiment OpeningExperiment() {
    Experiment e;
    for (const InputRow& row : kInputs) e.texts[row.input] = std::string(row.defaultText);
    for (const ChannelRow& c : kChannels) e.channels[c.checkNo] = c.tickedAtStart;
    return e;
}

ExperimentParse ParseExperiment(std::string_view bytes) {
    ExperimentParse result;
    auto fail = [&result](int line, ExperimentError error) {
        result.error = std::move(error);
        result.error.line = line;
        return result;
    };
    if (bytes.size() > kMaxExperimentBytes) {
        ExperimentError error = Problem(ExperimentProblem::TooLarge);
        error.limit = kMaxExperimentBytes;
        return fail(0, std::move(error));
    }
    // A byte-order mark, as some editors write one.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);

    Experiment e = OpeningExperiment();
    int seenAt[kSlotCount] = {};              // the line of each key, 0 while absent
    std::map<std::string, int> lessonSeenAt;  // the same for the titles and tasks
    auto twice = [&](std::string_view name, int& seen, int lineNo) {
        if (!seen) {
            seen = lineNo;
            return false;
        }
        ExperimentError error = Problem(ExperimentProblem::NameTwice, name);
        error.earlierLine = seen;
        fail(lineNo, std::move(error));
        return true;
    };
    int lineNo = 0;
    std::size_t pos = 0;
    auto nextLine = [&] {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    };
    while (pos < bytes.size() || lineNo == 0) {
        const std::string_view line = nextLine();

        if (lineNo == 1) {
            if (line == kExperimentHeader) continue;
            constexpr std::string_view kFormat = "orlek2-experiment=";
            // More than one line in the first: the lines end in CR alone.
            const std::size_t cr = line.find('\r');
            if (line.substr(0, kFormat.size()) == kFormat && cr != std::string_view::npos && cr + 1 < line.size())
                return fail(1, Problem(ExperimentProblem::CrLineEnds));
            if (line.substr(0, kFormat.size()) == kFormat && Utf16Length(line))
                return fail(1, Problem(ExperimentProblem::LaterVersion, {}, line.substr(kFormat.size())));
            return fail(1, Problem(ExperimentProblem::NotExperiment));
        }
        if (!Utf16Length(line)) return fail(lineNo, Problem(ExperimentProblem::NotUtf8));
        if (Blank(line) || line.front() == '#') continue;

        std::string language;
        bool badLanguage = false;
        const std::size_t eq = line.find('=');
        const std::string_view name = line.substr(0, eq);
        // A task block: "task:" or "task.en:", its lines, "end-task".
        if (eq == std::string_view::npos && line.back() == ':' &&
            LessonKey(line.substr(0, line.size() - 1), kTaskKey, language, badLanguage)) {
            const std::string_view key = line.substr(0, line.size() - 1);
            if (badLanguage) return fail(lineNo, Problem(ExperimentProblem::BadLanguage, key, language));
            if (twice(key, lessonSeenAt[std::string(key)], lineNo)) return result;
            const int opened = lineNo;
            std::string task;
            bool ended = false, first = true;
            while (pos < bytes.size()) {
                const std::string_view text = nextLine();
                if (!Utf16Length(text)) return fail(lineNo, Problem(ExperimentProblem::NotUtf8));
                if (text == kTaskEnd) {
                    ended = true;
                    break;
                }
                if (HasControl(text, true)) return fail(lineNo, Problem(ExperimentProblem::ControlCharacter, key));
                if (!first) task += '\n';
                first = false;
                task += EscapedEnd(text) ? text.substr(1) : text;
            }
            if (!ended) return fail(opened, Problem(ExperimentProblem::TaskNotEnded, key));
            if (ExperimentError error = LengthProblem(key, task); error.problem != ExperimentProblem::None)
                return fail(opened, std::move(error));
            e.lesson.tasks[language] = std::move(task);
            continue;
        }
        if (eq == std::string_view::npos) return fail(lineNo, Problem(ExperimentProblem::NoEquals));
        const std::string_view value = line.substr(eq + 1);
        if (LessonKey(name, kTaskKey, language, badLanguage))
            return fail(lineNo, Problem(ExperimentProblem::TaskNotBlock, name));
        if (LessonKey(name, kTitleKey, language, badLanguage)) {
            if (badLanguage) return fail(lineNo, Problem(ExperimentProblem::BadLanguage, name, language));
            if (twice(name, lessonSeenAt[std::string(name)], lineNo)) return result;
            if (ExperimentError error = LengthProblem(name, value); error.problem != ExperimentProblem::None)
                return fail(lineNo, std::move(error));
            if (HasControl(value)) return fail(lineNo, Problem(ExperimentProblem::ControlCharacter, name));
            e.lesson.titles[language] = std::string(value);
            continue;
        }
        const int slot = KeySlot(name);
        if (slot < 0) return fail(lineNo, Problem(ExperimentProblem::UnknownName, name));
        if (twice(name, seenAt[slot], lineNo)) return result;

        const bool isInput = slot < static_cast<int>(kFileOrder.size());
        const Key key = isInput ? Key::Input : kOtherKeys[slot - kFileOrder.size()].key;
        const Input input = isInput ? kFileOrder[slot] : Input::mk;
        if (ExperimentError problem = TakeValue(key, input, name, value, e);
            problem.problem != ExperimentProblem::None)
            return fail(lineNo, std::move(problem));
    }
    result.experiment = std::move(e);
    return result;
}

ExperimentError SaveLimitProblem(const Experiment& e) {
    // Every text in the file's order, by its key; a text that is not UTF-8
    // is the reading back's to find.
    std::vector<std::pair<std::string, const std::string*>> texts;
    std::map<std::string, bool> languages;
    for (const auto& [language, text] : e.lesson.titles) languages[language] = true;
    for (const auto& [language, text] : e.lesson.tasks) languages[language] = true;
    for (const auto& [language, any] : languages) {
        (void)any;
        if (const auto title = e.lesson.titles.find(language); title != e.lesson.titles.end())
            texts.emplace_back(KeyName(kTitleKey, language), &title->second);
        if (const auto task = e.lesson.tasks.find(language); task != e.lesson.tasks.end())
            texts.emplace_back(KeyName(kTaskKey, language), &task->second);
    }
    for (const Input input : kFileOrder) texts.emplace_back(std::string(Row(input).name), &e.texts[input]);
    if (e.until) texts.emplace_back("until", &*e.until);

    const std::pair<std::string, const std::string*>* longest = nullptr;
    for (const auto& text : texts) {
        if (!Utf16Length(*text.second)) continue;
        if (ExperimentError error = LengthProblem(text.first, *text.second);
            error.problem != ExperimentProblem::None)
            return error;
        if (!longest || text.second->size() > longest->second->size()) longest = &text;
    }
    const std::size_t size = FormatExperiment(e).size();
    if (size <= kMaxExperimentBytes || !longest) return {};
    ExperimentError error = Problem(ExperimentProblem::TooLargeToSave, longest->first);
    error.excess = size - kMaxExperimentBytes;
    error.limit = kMaxExperimentBytes;
    error.length = Utf16Length(*longest->second).value_or(0);
    return error;
}

std::string FormatExperiment(const Experiment& e) {
    std::string out(kExperimentHeader);
    out += '\n';
    // The languages of the texts, the file's own ("") first.
    std::map<std::string, bool> languages;
    for (const auto& [language, text] : e.lesson.titles) languages[language] = true;
    for (const auto& [language, text] : e.lesson.tasks) languages[language] = true;
    for (const auto& [language, any] : languages) {
        (void)any;
        if (const auto title = e.lesson.titles.find(language); title != e.lesson.titles.end())
            out += KeyName(kTitleKey, language) + "=" + title->second + "\n";
        const auto task = e.lesson.tasks.find(language);
        if (task == e.lesson.tasks.end()) continue;
        out += KeyName(kTaskKey, language) + ":\n";
        std::size_t start = 0;
        const std::string& text = task->second;
        while (!text.empty() && start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string_view line = std::string_view(text).substr(start, end - start);
            if (EscapedEnd(line)) out += '\\';
            out += line;
            out += '\n';
            start = end + 1;
        }
        out += kTaskEnd;
        out += '\n';
    }
    AppendRunKeys(out, e.texts, e.Settings().options, {});
    out += "channels=";
    bool first = true;
    for (const ChannelRow& c : kChannels) {
        if (!e.channels[c.checkNo]) continue;
        if (!first) out += ',';
        out += c.name;
        first = false;
    }
    out += '\n';
    if (e.until) {
        out += "until=";
        out += *e.until;
        out += '\n';
    }
    if (e.speed && *e.speed >= 0 && *e.speed < static_cast<int>(std::size(kSpeedChoices))) {
        out += "speed=";
        out += kSpeedChoices[*e.speed].fileText;
        out += '\n';
    }
    return out;
}

std::string InputComments(const RunSettings& settings) {
    InputTexts texts;
    for (const Input input : kFileOrder) texts[input] = WithoutControls(settings.texts[input]);
    std::string out;
    AppendRunKeys(out, texts, settings.options, "# ");
    return out;
}

// Returns the text of the first "#" comment line that has any, without parsing the file: neither
// the header nor the title keys are looked at.
std::string ExperimentTitle(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty() || line.front() != '#') continue;
        line.remove_prefix(1);
        const std::size_t first = line.find_first_not_of(" \t");
        // The CR of a CRLF line end is trimmed at this end: from " Fall \r" first is 1 and last is
        // 4, which gives "Fall".
        const std::size_t last = line.find_last_not_of(" \t\r");
        if (first != std::string_view::npos) return std::string(line.substr(first, last - first + 1));
    }
    return {};
}

// A read failure is wrapped as a problem of its own kind with the file error inside, so callers
// handle one error type for both reading and parsing.
ExperimentParse ReadExperimentFile(const std::string& path) {
    FileBytes file = ReadFileBytes(path, kMaxExperimentBytes);
    if (file.error) {
        ExperimentParse result;
        result.error.problem = ExperimentProblem::Unreadable;
        result.error.file = std::move(file.error);
        return result;
    }
    return ParseExperiment(file.bytes);
}

std::string DescribeExperimentError(std::string_view file, const ExperimentError& error) {
    std::string text(file);
    if (error.line > 0) text += ", строка " + std::to_string(error.line);
    return text + ": " + error.What();
}

}  // namespace orlek2
