// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment files that cannot be read, one for each way a file can be wrong,
// with the line the error names and a part of what it says. The core's, the
// batch runner's and the window's tests all read them.
#pragma once

#include <string>
#include <vector>

namespace orlek2::test {

// Builds a table of malformed experiment files and returns it by value, so a caller loops over its
// own copy. A test parses the bytes of a row, expects no experiment, compares the line of the
// error and searches its message for the expected part. Some rows fail at the header, others
// follow a good header with a broken line or block, and one is refused for its total size.
struct BadExperiment {
    const char* what;      // the case, for the failure messages
    // A std::string because the bytes may hold a NUL. The picture row passes its length, 16, since
    // the bare literal would end at its first NUL, after 8 bytes.
    std::string bytes;     // the file's contents
    int line;              // the line the error names, 0 for the whole file
    // Only the pointer is kept, so it must point to text that outlives the vector, as a string
    // literal does.
    const char* saysPart;  // a part of what the error says
};

inline std::vector<BadExperiment> BadExperiments() {
    const std::string head = "orlek2-experiment=1\n";
    return {
        {"not the format", "mk=2\nLk=0,3\n", 1, "это не файл эксперимента"},
        {"an empty file", "", 1, "это не файл эксперимента"},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 1, "это не файл эксперимента"},
        {"a later version", "orlek2-experiment=2\nmk=2\n", 1, "версия формата «2»"},
        {"a comment before the header", "# Задание 1\n" + head, 1, "первая строка"},
        {"a line without '='", head + "mk=2\n# ok\nLk 0,3\n", 4, "нет знака «=»"},
        {"an unknown name", head + "mk=2\nmass=3\n", 3, "неизвестное имя «mass»"},
        {"a name in the wrong case", head + "MK=2\n", 2, "неизвестное имя «MK»"},
        {"a name twice", head + "mk=2\n\nLk=0,3\nmk=3\n", 5, "«mk» уже было в строке 2"},
        {"a key twice", head + "mode=sin\nmode=wl\n", 3, "«mode» уже было в строке 2"},
        {"invalid UTF-8", head + "mk=2\nLk=0,3\xff\n", 3, "UTF-8"},
        {"an overlong UTF-8 form", head + "# \xc0\xaf\n", 2, "UTF-8"},
        {"a UTF-16 surrogate in UTF-8", head + "S0=\xed\xa0\x80\n", 2, "UTF-8"},
        {"a cut-off UTF-8 sequence", head + "S0=1\xd0", 2, "UTF-8"},
        {"a text longer than a file holds", head + "mk=" + std::string(32768, '1') + "\n", 2,
         "длиннее, чем бывает в файле: 32768 знаков"},
        {"a longer text in two-unit characters",
         head + "S0=" +
             [] {
                 std::string s;
                 for (int i = 0; i < 8192; ++i) s += "\xf0\x9f\x98\x80";  // U+1F600, two UTF-16 units each
                 return s + std::string(16384, '1');
             }() +
             "\n",
         2, "32768 знаков"},
        {"a control character in a text", head + "kF=60\t00\n", 2, "управляющий знак"},
        {"a file over 64 KiB", head + "# " + std::string(64 * 1024, 'x') + "\n", 0, "больше 64 КиБ"},
        {"an unknown law", head + "mode=fast\n", 2, "wl, sin или pm"},
        {"a friction option not 0 or 1", head + "sleep-s0=yes\n", 2, "0 или 1"},
        {"an unknown channel", head + "channels=NlL,Vk\n", 2, "неизвестный канал «Vk»"},
        {"an empty channel", head + "channels=NlL,\n", 2, "неизвестный канал «»"},
        {"a channel twice", head + "channels=Xl,NlL,Xl\n", 2, "канал «Xl» указан дважды"},
        {"a stop time that is not a number", head + "until=скоро\n", 2, "«until» должен быть числом"},
        {"a speed that is none of the window's", head + "speed=2\n", 2,
         "«speed» должен быть 0,01, 0,1, 0,25, 1, 4 или max, а не «2»"},
        {"a speed of zero", head + "speed=0\n", 2, "или max, а не «0»"},
        {"a speed in other words", head + "speed=Максимальная\n", 2, "а не «Максимальная»"},
        {"a speed twice", head + "speed=1\nspeed=4\n", 3, "«speed» уже было в строке 2"},
        {"a task block without its end", head + "mk=2\ntask:\nЗадание\nend-task \n", 3, "блок «task» не закончен"},
        {"a task in another language without its end", head + "task.en:\n", 2, "блок «task.en» не закончен"},
        {"a task as one line", head + "task=Задание\n", 2, "«task» пишется блоком"},
        {"a title in no language", head + "title.EN=Title\n", 2, "код языка (en, ru, pt_BR), а не «EN»"},
        {"a task in no language", head + "task.english:\nText\nend-task\n", 2, "а не «english»"},
        {"a title twice", head + "title.en=A\ntitle.en=B\n", 3, "«title.en» уже было в строке 2"},
        {"a task twice", head + "task:\nA\nend-task\nmk=1\ntask:\nB\nend-task\n", 6, "«task» уже было в строке 2"},
        {"a control character in a task", head + "task:\nраз\nдва\x01\nend-task\n", 4,
         "в тексте «task» есть управляющий знак"},
        {"a control character in a title", head + "title=A\x7f\n", 2, "в тексте «title» есть управляющий знак"},
        {"invalid UTF-8 in a task", head + "task:\nраз\n\xd0\nend-task\n", 4, "UTF-8"},
        {"a title longer than a file holds", head + "title=" + std::string(32768, 'x') + "\n", 2, "32768 знаков"},
        {"a task longer than a file holds",
         head + "mk=1\ntask.en:\n" + std::string(32767, 'x') + "\ny\nend-task\n", 3,
         "текст «task.en» длиннее, чем бывает в файле: 32769 знаков"},
        {"lines ending in CR alone", "orlek2-experiment=1\rtask:\rabc\rend-task\r", 1,
         "строки кончаются знаком CR"},
        {"a later version with lines ending in CR alone", "orlek2-experiment=2\rmk=1\r", 1,
         "строки кончаются знаком CR"},
    };
}

}  // namespace orlek2::test
