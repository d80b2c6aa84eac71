// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (file dialogs, standard buttons, context menus) in the
// language in use, switching with it; without Qt's translations the program
// goes on with Qt's English.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "tests/ui/qt_app.h"
#include "ui/language.h"

namespace orlek2 {
namespace {

class QtTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm")))
            GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n, scripts/deps.sh)";
    }
    void TearDown() override {
        SetQtTranslationsFolder(QString());
        ApplyLanguage(QStringLiteral("ru"));
    }

    static QString CancelText() {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    }
    static QString CopyItem(QLineEdit& field) {
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&Копировать")) ||
                action->text().startsWith(QStringLiteral("&Copy")))
                return action->text().section(QLatin1Char('\t'), 0, 0);
        return {};
    }
};

TEST_F(QtTextsTest, FileDialogsButtonsAndContextMenusFollowTheLanguage) {
    // As the program starts: Russian is the language in use already, and
    // Qt's texts are still English until the start applies the language.
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("ru")));
    SetQtTranslationsFolder(QString());
    EXPECT_EQ(CancelText(), "Cancel");
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("ru")));
    EXPECT_TRUE(QtTextsTranslated());
    // Qt's own file dialog, as the program shows it where the desktop has none.
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QLabel* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text(), "Перейти к:");
    EXPECT_EQ(CancelText(), "Отмена");
    QLineEdit field;
    EXPECT_EQ(CopyItem(field), "&Копировать");

    // Switched: the dialog that is open changes with it.
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    EXPECT_FALSE(QtTextsTranslated());
    EXPECT_EQ(lookIn->text(), "Look in:");
    EXPECT_EQ(CancelText(), "Cancel");
    EXPECT_EQ(CopyItem(field), "&Copy");

    ASSERT_TRUE(ApplyLanguage(QStringLiteral("ru")));
    EXPECT_EQ(lookIn->text(), "Перейти к:");
}

TEST_F(QtTextsTest, WithoutQtsTranslationsTheProgramGoesOnInEnglishForThem) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() /
                                        ("orlek2_no_qt_translations_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    SetQtTranslationsFolder(QString::fromStdString(empty.string()));
    EXPECT_TRUE(ApplyLanguage(QStringLiteral("ru")));
    EXPECT_EQ(CurrentLanguage(), "ru");
    EXPECT_FALSE(QtTextsTranslated());
    EXPECT_EQ(CancelText(), "Cancel");
    std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace orlek2
