// SPDX-License-Identifier: GPL-3.0-or-later
// A file's own text as a menu item: readable whatever its bytes, in the
// order it is stored, on one line of a sensible width.
#include <gtest/gtest.h>

#include <string>

#include <QFontMetrics>
#include <QMenu>

#include "tests/ui/qt_app.h"
#include "ui/menu_item_text.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orlek2 {
namespace {

TEST(MenuItemTextTest, AFilesTextIsShownReadableAndAsStored) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* shown;  // UTF-8; empty: nothing readable, another name is shown
    };
    const Case cases[] = {
        {"a plain title", "Книга скользит", "Книга скользит"},
        {"a title in CP1251, not UTF-8", "\xca\xed\xe8\xe3\xe0 1", "\xef\xbf\xbd 1"},
        {"one bad byte in a word", "Кни\xffга", "Кни\xef\xbf\xbdга"},
        {"a cut-off sequence at the end", "Книга\xd0", "Книга\xef\xbf\xbd"},
        {"an overlong form and a surrogate", "a\xc0\xaf b\xed\xa0\x80", "a\xef\xbf\xbd b\xef\xbf\xbd"},
        {"nothing but bytes that are not UTF-8", "\xff\xfe\xfd", ""},
        {"a right-to-left override",
         "abc\xe2\x80\xae"
         "evil",
         "abcevil"},
        {"every direction control",
         "a\xe2\x80\x8e"
         "b\xe2\x80\x8f"
         "c\xd8\x9c"
         "d\xe2\x80\xaa"
         "e\xe2\x80\xab"
         "f\xe2\x80\xac"
         "g\xe2\x80\xad"
         "h\xe2\x81\xa6"
         "i\xe2\x81\xa7"
         "j\xe2\x81\xa8"
         "k\xe2\x81\xa9"
         "l",
         "abcdefghijkl"},
        {"only direction controls", "\xe2\x80\xae\xe2\x81\xa6", ""},
        {"a tab, which a menu takes for the key's column", "Книга\tCtrl+Q", "Книга Ctrl+Q"},
        {"controls, separators and blanks around",
         "  a\x01\x7f b\xc2\x85\xe2\x80\xa8"
         "c  ",
         "a b c"},
        {"Hebrew, shown right to left by its own letters", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 1",
         "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 1"},
        {"a character outside the BMP", "\xf0\x9f\x98\x80 a", "\xf0\x9f\x98\x80 a"},
        {"punctuation only", "— … —", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadableFileText(c.bytes), QString::fromUtf8(c.shown));
    }
}

TEST(MenuItemTextTest, ALongTextIsCutToASensibleWidthAndAnAmpersandIsNoKey) {
    test::TestApp();
    QMenu menu;
    const QFontMetrics metrics(menu.font());
    const int width = MenuItemWidth(metrics, 1366);
    EXPECT_EQ(width, std::min(80 * metrics.averageCharWidth(), 1366 * 3 / 4));
    EXPECT_EQ(MenuItemWidth(metrics, 400), 300);
    EXPECT_EQ(MenuItemWidth(metrics, 0), 80 * metrics.averageCharWidth());

    const QString longest(32767, QChar(0x0436));
    const QString shown = MenuItemText(longest, metrics, width);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_LE(metrics.horizontalAdvance(shown), width);
    EXPECT_GT(shown.size(), 10);
    EXPECT_TRUE(longest.startsWith(shown.chopped(1)));

    EXPECT_EQ(MenuItemText(QStringLiteral("Книга & лист"), metrics, width), QStringLiteral("Книга && лист"));
    EXPECT_EQ(MenuItemText(QStringLiteral("Книга скользит"), metrics, width), QStringLiteral("Книга скользит"));
}

}  // namespace
}  // namespace orlek2
