// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the windows beside the program's window and of the panel
// «Задание», Esc among them; «Вид → Контрастные цвета»; and the loop's and
// the graphs' plots' names and descriptions for a screen reader.
#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "tests/ui/qt_app.h"
#include "ui/contrast_menu.h"
#include "ui/experiment_form.h"
#include "ui/graph_plot.h"
#include "ui/graph_window.h"
#include "ui/loop_plot.h"
#include "ui/loop_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/task_panel.h"
#include "ui/views/view_palette.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orlek2 {
namespace {

class WindowKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        static QTemporaryDir dir;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings(QStringLiteral("Orlek2"), QStringLiteral("Orlek2")).clear();
        previousHook_ = SetMessageBoxHook([](const QString&, const QString&) {});
        window_ = std::make_unique<MainWindow>();
        window_->findChild<QAction*>(QStringLiteral("Speed5"))->trigger();  // unpaced
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    void TearDown() override {
        window_.reset();
        UsePalette(PaletteChoice::kDefault);
        SetMessageBoxHook(previousHook_);
    }

    // Shows `w` as the active window, then presses the key in it.
    static void Press(QWidget& w, QKeyCombination key) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }));
        QTest::keyClick(&w, key.key(), key.keyboardModifiers());
    }
    void RunDisplays(int n) {
        int yields = 0;
        ExperimentForm& form = window_->Form();
        form.SetYieldHook([&form, n, &yields] {
            if (++yields == n) form.OnStop();
        });
        form.CommandButton(Command::Start)->click();
        form.SetYieldHook({});
    }

    std::unique_ptr<MainWindow> window_;
    MessageBoxHook previousHook_;
};

TEST_F(WindowKeysTest, EscClosesTheLoopAndGraphWindows) {
    for (QWidget* w : {static_cast<QWidget*>(window_->FrictionLoop()), static_cast<QWidget*>(window_->Graphs())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        Press(*w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_TRUE(window_->isVisible());  // the program's window stays
}

TEST_F(WindowKeysTest, TheLoopWindowsKeysDoWhatItsButtonsAndBoxesDo) {
    LoopWindow& loop = *window_->FrictionLoop();
    RunDisplays(5);
    ASSERT_GT(loop.Trace().Displays(), 0);
    Press(loop, Qt::CTRL | Qt::Key_2);
    EXPECT_FALSE(loop.ContactBox(kSheetTable)->isChecked());
    EXPECT_TRUE(loop.ContactBox(kBookSheet)->isChecked());
    QTest::keyClick(&loop, Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(loop.ContactBox(kSheetTable)->isChecked());
    QTest::keyClick(&loop, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(loop.Trace().Displays(), 0);
    // The keys are in the tool tips.
    const QString fitKey = QKeySequence(Qt::CTRL | Qt::Key_0).toString(QKeySequence::NativeText);
    EXPECT_TRUE(loop.findChild<QPushButton*>(QStringLiteral("LoopFit"))->toolTip().contains(fitKey));
    EXPECT_TRUE(loop.ContactBox(kBookTable)
                    ->toolTip()
                    .contains(QKeySequence(Qt::CTRL | Qt::Key_3).toString(QKeySequence::NativeText)));
}

TEST_F(WindowKeysTest, TheGraphWindowsKeysCompareAndClear) {
    GraphWindow& graphs = *window_->Graphs();
    RunDisplays(5);
    ASSERT_GT(graphs.Trace().Current().Displays(), 0);
    const bool compared = graphs.CompareBox()->isChecked();
    Press(graphs, Qt::CTRL | Qt::Key_P);
    EXPECT_NE(graphs.CompareBox()->isChecked(), compared);
    QTest::keyClick(&graphs, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(graphs.Trace().Current().Displays(), 0);
    const QString key = QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText);
    EXPECT_TRUE(graphs.CompareBox()->toolTip().contains(key));
    for (const char* name : {"GraphFit", "GraphClear", "GraphCopy", "GraphExport"})
        EXPECT_FALSE(graphs.findChild<QPushButton*>(QString::fromLatin1(name))->toolTip().isEmpty()) << name;
}

TEST_F(WindowKeysTest, F2EditsTheTaskAndEscClosesThePanelOnlyWhileItFloats) {
    TaskPanel& panel = window_->Tasks();
    panel.show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F2);
    EXPECT_TRUE(panel.Editing());
    QTest::keyClick(window_.get(), Qt::Key_F2);
    EXPECT_FALSE(panel.Editing());
    // Docked, Esc is the program window's «Стоп»: the panel stays.
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_TRUE(panel.isVisible());
    panel.setFloating(true);
    Press(panel, Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(WindowKeysTest, ContrastColoursAreChosenFromTheViewMenuAndRemembered) {
    QAction* contrast = window_->findChild<QAction*>(QStringLiteral("ContrastAction"));
    ASSERT_NE(contrast, nullptr);
    EXPECT_TRUE(window_->ViewMenu()->actions().contains(contrast));
    EXPECT_FALSE(contrast->isChecked());
    EXPECT_EQ(PaletteInUse(), PaletteChoice::kDefault);
    contrast->trigger();
    EXPECT_EQ(PaletteInUse(), PaletteChoice::kContrast);
    EXPECT_TRUE(SavedContrast());
    // The loop's boxes show the contrast samples, the plot is drawn anew in them.
    LoopWindow& loop = *window_->FrictionLoop();
    loop.Open(window_.get());
    const QImage picture = loop.Plot().Render();
    bool contrastRed = false;
    for (int y = 0; y < picture.height() && !contrastRed; ++y)
        for (int x = 0; x < picture.width() && !contrastRed; ++x)
            contrastRed = picture.pixelColor(x, y) == QColor(145, 0, 0);
    RunDisplays(30);
    const QImage drawn = loop.Plot().Render();
    for (int y = 0; y < drawn.height() && !contrastRed; ++y)
        for (int x = 0; x < drawn.width() && !contrastRed; ++x)
            contrastRed = drawn.pixelColor(x, y) == QColor(145, 0, 0);
    EXPECT_TRUE(contrastRed) << "the book/sheet loop in the contrast red";

    // The next start takes the choice remembered.
    window_.reset();
    UsePalette(PaletteChoice::kDefault);
    window_ = std::make_unique<MainWindow>();
    EXPECT_EQ(PaletteInUse(), PaletteChoice::kContrast);
    EXPECT_TRUE(window_->findChild<QAction*>(QStringLiteral("ContrastAction"))->isChecked());
    window_->findChild<QAction*>(QStringLiteral("ContrastAction"))->trigger();
    EXPECT_EQ(PaletteInUse(), PaletteChoice::kDefault);
    EXPECT_FALSE(SavedContrast());
}

TEST_F(WindowKeysTest, ThePlotsHaveNamesAndDescriptionsThatFollowTheRun) {
    LoopPlot& loop = window_->FrictionLoop()->Plot();
    GraphPlot& graphs = window_->Graphs()->Plot();
    EXPECT_EQ(loop.accessibleName(), QStringLiteral("Петля трения"));
    EXPECT_EQ(graphs.accessibleName(), QStringLiteral("Графики"));
    EXPECT_TRUE(loop.accessibleDescription().endsWith(QStringLiteral("Расчёт ещё не начат.")))
        << loop.accessibleDescription().toStdString();
    RunDisplays(10);
    // Told a moment after the run's displays.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return loop.accessibleDescription().contains(QStringLiteral("Сейчас")); }, 5000))
        << loop.accessibleDescription().toStdString();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return graphs.accessibleDescription().contains(QStringLiteral("При T =")); }, 5000))
        << graphs.accessibleDescription().toStdString();
    // A change of what is shown is told at once.
    window_->FrictionLoop()->ContactBox(kBookSheet)->setChecked(false);
    EXPECT_FALSE(loop.accessibleDescription().contains(QStringLiteral("книга — лист")))
        << loop.accessibleDescription().toStdString();
    window_->FrictionLoop()->AbscissaBox()->setCurrentIndex(1);
    EXPECT_TRUE(loop.accessibleDescription().contains(QStringLiteral("перемещение")))
        << loop.accessibleDescription().toStdString();
}

}  // namespace
}  // namespace orlek2
