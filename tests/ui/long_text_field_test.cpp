// SPDX-License-Identifier: GPL-3.0-or-later
// Long texts in the input fields: a pasted mebibyte is converted whole, a
// longer paste is refused whole.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "form/inputs.h"
#include "tests/ui/qt_app.h"
#include "ui/long_text_field.h"
#include "ui/experiment_form.h"
#include "ui/message_box.h"

namespace orlek2 {
namespace {

class LongTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        previousHook_ = SetMessageBoxHook([this](const QString&, const QString& text) { messages_ << text; });
        window_ = std::make_unique<ExperimentForm>();
    }
    void TearDown() override { SetMessageBoxHook(previousHook_); }

    QLineEdit* Field(int textNo) { return window_->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(textNo)); }
    // Pastes text over the whole of the field's text, as Ctrl+A, Ctrl+V would.
    void Paste(int textNo, const QString& text) {
        QApplication::clipboard()->setText(text);
        Field(textNo)->selectAll();
        Field(textNo)->paste();
    }
    // Start, stopped at its first yield.
    void StartAndStop() {
        window_->SetYieldHook([this] { window_->OnStop(); });
        window_->CommandButton(Command::Start)->click();
    }

    std::unique_ptr<ExperimentForm> window_;
    QStringList messages_;
    MessageBoxHook previousHook_;
};

TEST_F(LongTextTest, AMebibytePasteIsConvertedWhole) {
    // Zeros before "1,5": a field that cut the text would keep only zeros.
    const QString text = QString(kMaxInputLength - 3, QLatin1Char('0')) + QStringLiteral("1,5");
    ASSERT_EQ(text.size(), 1 << 20);
    Paste(Row(Input::mk).textNo, text);
    EXPECT_EQ(Field(Row(Input::mk).textNo)->text().size(), text.size());
    EXPECT_EQ(window_->ReadText(Row(Input::mk).textNo).size(), static_cast<std::size_t>(text.size()));
    StartAndStop();
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(',').toStdString();
    EXPECT_EQ(window_->State().mk, 1.5);
}

TEST_F(LongTextTest, ALongerTextIsRefusedWhole) {
    QLineEdit* field = Field(Row(Input::S0).textNo);
    // By the paste command and by the paste key, over the selected text.
    Paste(Row(Input::S0).textNo, QString(kMaxInputLength + 10, QLatin1Char('0')) + QStringLiteral("1"));
    EXPECT_EQ(field->text(), "0,001");  // the default, untouched
    QApplication::clipboard()->setText(QString(16 << 20, QLatin1Char('0')));
    field->selectAll();
    QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(field, &ctrlV);
    EXPECT_EQ(field->text(), "0,001");
    EXPECT_EQ(window_->ReadText(Row(Input::S0).textNo), "0,001");

    // A text at the limit takes no further character, typed or inserted.
    const QString full = QString(kMaxInputLength - 1, QLatin1Char('0')) + QStringLiteral("2");
    Paste(Row(Input::S0).textNo, full);
    ASSERT_EQ(field->text(), full);
    field->end(false);
    field->insert(QStringLiteral("5"));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(field, &key);
    EXPECT_EQ(field->text(), full);
    // ... but one in place of a selected character.
    field->setSelection(0, 1);
    QApplication::sendEvent(field, &key);
    EXPECT_EQ(field->text(), QStringLiteral("5") + full.mid(1));
}

TEST_F(LongTextTest, EveryInputFieldHoldsAMebibyte) {
    for (const InputRow& f : kInputs) {
        SCOPED_TRACE(std::string(f.name));
        ASSERT_NE(Field(f.textNo), nullptr);
        QLineEdit* field = Field(f.textNo);
        EXPECT_GT(field->maxLength(), kMaxInputLength);
        ASSERT_NE(field->validator(), nullptr);
    }
}

}  // namespace
}  // namespace orlek2
