// SPDX-License-Identifier: GPL-3.0-or-later
// After "Введите правильно данные" the field at fault has the focus, its text
// selected for retyping: the first field that does not convert, or the field
// the batch runner names for an arithmetic fault while preparing the run.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "tests/ui/qt_app.h"
#include "ui/experiment_form.h"
#include "ui/message_box.h"

namespace orlek2 {
namespace {

class BadFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        previousHook_ = SetMessageBoxHook([this](const QString&, const QString& text) {
            messages_.push_back(text);
            // The box holds the focus while it is open.
            focusWhileOpen_ = window_->focusWidget();
        });
        window_ = std::make_unique<ExperimentForm>();
        window_->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        window_.reset();
        SetMessageBoxHook(previousHook_);
    }

    QLineEdit* Field(const char* name) { return window_->findChild<QLineEdit*>(QString::fromUtf8(name)); }

    std::unique_ptr<ExperimentForm> window_;
    std::vector<QString> messages_;
    QWidget* focusWhileOpen_ = nullptr;
    MessageBoxHook previousHook_;
};

struct BadCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> typed;  // field, text
    const char* focused;
};

const BadCase kCases[] = {
    {"a letter in S0", {{"Text13", "0,0x1"}}, "Text13"},
    {"an empty field", {{"Text9", ""}}, "Text9"},
    {"NC0 beyond 16 bits", {{"Text52", "40000"}}, "Text52"},
    {"two bad fields: the first one Start reads", {{"Text13", "x"}, {"Text1", "y"}}, "Text1"},
    {"kF = 0: Yk divides by it", {{"Text20", "0"}}, "Text20"},
    {"Mx = 0: the book's place on the picture", {{"Text12", "0"}}, "Text12"},
    {"an overflow in the moment of inertia: mk, the first of mk, Lk, Bk", {{"Text4", "1e200"}}, "Text1"},
};

TEST_F(BadFieldTest, TheFieldAtFaultHasTheFocusWithItsTextSelected) {
    for (const BadCase& c : kCases) {
        SCOPED_TRACE(c.what);
        window_ = std::make_unique<ExperimentForm>();
        window_->show();
        messages_.clear();
        // The focus starts elsewhere.
        Field("Text19")->setFocus();
        for (auto [name, text] : c.typed) Field(name)->setText(QString::fromUtf8(text));
        window_->CommandButton(Command::Start)->click();
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0], "Введите правильно данные");
        EXPECT_EQ(focusWhileOpen_, Field("Text19"));  // moved only after the box
        QLineEdit* expected = Field(c.focused);
        EXPECT_EQ(window_->focusWidget(), expected) << qPrintable(window_->focusWidget()->objectName());
        EXPECT_EQ(expected->selectedText(), expected->text());
        EXPECT_EQ(window_->RunDepth(), 0);
    }
}

TEST_F(BadFieldTest, AGoodStartLeavesTheFocusWhereItWas) {
    Field("Text19")->setFocus();
    window_->SetYieldHook([this] { window_->CommandButton(Command::Stop)->click(); });
    window_->CommandButton(Command::Start)->click();
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(window_->focusWidget(), Field("Text19"));
    EXPECT_TRUE(Field("Text19")->selectedText().isEmpty());
}

}  // namespace
}  // namespace orlek2
