// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment form's layout: every control in its place with its size, caption
// and the text it shows when the window opens; no caption cut off, no control
// over another, the tab order through the input fields.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "form/channels.h"
#include "form/inputs.h"
#include "form/outputs.h"
#include "tests/ui/qt_app.h"
#include "ui/language.h"
#include "form/layout.h"
#include "ui/experiment_form.h"

// Readable QStrings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orlek2 {
namespace {

// Twips to the window's pixels, 15 twips to the pixel, rounded to nearest.
int Px(int twips) { return static_cast<int>(twips / 15.0 + 0.5); }
QRect Twips(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        window_ = std::make_unique<ExperimentForm>();
    }

    template <typename T>
    T* Find(const char* name) {
        T* w = window_->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    std::unique_ptr<ExperimentForm> window_;
};

TEST_F(LayoutTest, WindowHasItsCaptionAndAFixedClientArea) {
    EXPECT_EQ(window_->objectName(), "Form1");
    EXPECT_EQ(window_->windowTitle(), "Orlek2");
    EXPECT_EQ(window_->size(), QSize(form::Px(form::kClientWidth), form::Px(form::kClientHeight)));
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
    EXPECT_FALSE(window_->testAttribute(Qt::WA_DeleteOnClose));
}

// A text field of the form as its table describes it.
struct FieldRow {
    std::string name;  // TextN
    int left, top, width;
    std::string text;  // the default text; an output field shows its name
    bool output;
    std::string label;    // the label that names it
    const char* caption;  // the label's caption
    std::string box;      // the channel box between label and field, or empty
};

std::vector<FieldRow> Fields() {
    std::vector<FieldRow> rows;
    auto labelName = [](int labelNo) { return labelNo ? "Label" + std::to_string(labelNo) : std::string("L"); };
    for (const Input input : kTabOrder) {
        const InputRow& r = Row(input);
        rows.push_back(
            {"Text" + std::to_string(r.textNo),
             r.place.left,
             r.place.top,
             r.place.width,
             std::string(r.defaultText),
             false,
             labelName(r.place.labelNo),
             r.caption,
             {}});
    }
    for (const OutputRow& r : kOutputs) {
        const std::string name = "Text" + std::to_string(r.textNo);
        rows.push_back({name, r.place.left, r.place.top, r.place.width, name, true, labelName(r.place.labelNo),
                        r.caption, r.checkNo ? "Check" + std::to_string(r.checkNo) : std::string()});
    }
    return rows;
}

TEST_F(LayoutTest, TextFieldsHaveTheirPlaceSizeAndDefaultText) {
    for (const FieldRow& row : Fields()) {
        SCOPED_TRACE(row.name);
        auto* field = Find<QLineEdit>(row.name.c_str());
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->geometry(), Twips(row.left, row.top, row.width, 285));
        EXPECT_EQ(field->text(), QString::fromStdString(row.text));
        EXPECT_EQ(field->isReadOnly(), row.output);
    }
}

// Every input, output and channel box of the tables has a control of its own,
// a label of its own, and a place inside the client area.
TEST_F(LayoutTest, TheTablesGiveEveryControlItsOwnNumberAndPlace) {
    std::set<int> textNos, labelNos, checkNos;
    const QRect client = window_->rect();
    for (const InputRow& r : kInputs) {
        EXPECT_TRUE(textNos.insert(r.textNo).second) << r.name;
        EXPECT_TRUE(labelNos.insert(r.place.labelNo).second) << r.name;
        EXPECT_TRUE(client.contains(Twips(r.place.left, r.place.top, r.place.width, 285))) << r.name;
    }
    for (const OutputRow& r : kOutputs) {
        EXPECT_TRUE(textNos.insert(r.textNo).second) << r.name;
        EXPECT_TRUE(labelNos.insert(r.place.labelNo).second) << r.name;
        EXPECT_TRUE(client.contains(Twips(r.place.left, r.place.top, r.place.width, 285))) << r.name;
    }
    for (const ChannelRow& r : kChannels) {
        EXPECT_TRUE(checkNos.insert(r.checkNo).second) << r.name;
        EXPECT_TRUE(client.contains(Twips(r.place.left, r.place.top, r.place.width, r.place.height))) << r.name;
    }
    EXPECT_EQ(window_->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(),
              static_cast<qsizetype>(textNos.size()));
}

// Each label stands on its field's row, left of it (left of the channel box
// where the box stands between them), with nothing between.
TEST_F(LayoutTest, LabelsStandLeftOfTheirFieldsOnTheSameRow) {
    for (const FieldRow& row : Fields()) {
        SCOPED_TRACE(row.label);
        auto* label = Find<QLabel>(row.label.c_str());
        auto* field = Find<QLineEdit>(row.name.c_str());
        ASSERT_TRUE(label && field);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.caption));
        const QRect l = label->geometry();
        const QRect f = field->geometry();
        EXPECT_LT(l.top(), f.bottom());
        EXPECT_GT(l.bottom(), f.top());
        int nextLeft = f.left();
        if (!row.box.empty()) {
            auto* box = Find<QCheckBox>(row.box.c_str());
            ASSERT_NE(box, nullptr);
            EXPECT_LT(box->geometry().right(), f.left());
            nextLeft = box->geometry().left();
        }
        EXPECT_LT(l.right(), nextLeft);
        // Nothing between the label and the control it stands beside.
        const QRect gap(l.right() + 1, l.top(), nextLeft - l.right() - 1, l.height());
        for (QWidget* other : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == label || !gap.isValid()) continue;
            EXPECT_FALSE(gap.intersects(other->geometry())) << qPrintable(other->objectName());
        }
    }
}

// The first six rows of the main output block have the box left of the
// label; Check1 to Check6 stand left of L, Label24, ... Label33.
TEST_F(LayoutTest, FirstSixChannelBoxesStandLeftOfTheirLabels) {
    const char* pairs[][2] = {{"Check1", "L"},       {"Check2", "Label24"}, {"Check3", "Label13"},
                              {"Check4", "Label25"}, {"Check5", "Label36"}, {"Check6", "Label33"}};
    for (auto& [boxName, labelName] : pairs) {
        SCOPED_TRACE(boxName);
        auto* box = Find<QCheckBox>(boxName);
        auto* label = Find<QLabel>(labelName);
        ASSERT_TRUE(box && label);
        EXPECT_LT(box->geometry().right(), label->geometry().left());
    }
}

struct BoxRow {
    std::string name;
    int left, top;
    int width, height;  // 0 for the captioned boxes, whose size is the layout's
    const char* caption;
    bool checked;
};

std::vector<BoxRow> Boxes() {
    std::vector<BoxRow> rows;
    for (const ChannelRow& c : kChannels)
        rows.push_back({"Check" + std::to_string(c.checkNo), c.place.left, c.place.top, c.place.width,
                        c.place.height, "", c.tickedAtStart});
    rows.push_back({"Check13", 2400, 3120, 0, 0, "SleepS0", false});
    rows.push_back({"Check11", 2160, 3390, 0, 0, "VSlk=VX+VZ", false});
    return rows;
}

TEST_F(LayoutTest, CheckBoxesHaveTheirPlaceCaptionAndState) {
    for (const BoxRow& row : Boxes()) {
        SCOPED_TRACE(row.name);
        auto* box = Find<QCheckBox>(row.name.c_str());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->pos(), QPoint(Px(row.left), Px(row.top)));
        if (row.width) {
            // Check14 and Check15 are designed smaller (12 x 13) than the
            // style's tick box; from their place they grow to hold it whole.
            const QSize indicator(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box),
                                  box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box));
            EXPECT_EQ(box->size(), QSize(Px(row.width), Px(row.height)).expandedTo(indicator));
        }
        EXPECT_EQ(box->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(box->isChecked(), row.checked);
    }
}

TEST_F(LayoutTest, FrameHoldsTheThreeOptionsWithTheLastSelected) {
    auto* frame = Find<QGroupBox>("Frame1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), Twips(2880, 2520, 3195, 495));
    EXPECT_EQ(frame->title(), "скорость листа под книгой по оси X");
    struct OptionRow {
        const char* name;
        int left, top;
        const char* caption;
        bool checked;
    };
    const OptionRow options[] = {{"Option1", 60, 240, "Wl*t", false},
                                 {"Option2", 720, 240, "V0+dVl*sin(w0*t)", false},
                                 {"Option3", 2240, 240, "V0+/-dVl", true}};
    for (const OptionRow& row : options) {
        SCOPED_TRACE(row.name);
        auto* option = Find<QRadioButton>(row.name);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->parentWidget(), frame);
        EXPECT_EQ(option->pos(), QPoint(Px(row.left), Px(row.top)));
        EXPECT_LE(option->geometry().right(), frame->width() - 1);
        EXPECT_LE(option->geometry().bottom(), frame->height() - 1);
        EXPECT_EQ(option->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(option->isChecked(), row.checked);
    }
    // One row, mutually exclusive.
    Find<QRadioButton>("Option1")->click();
    EXPECT_FALSE(Find<QRadioButton>("Option3")->isChecked());
    EXPECT_FALSE(window_->OptionSelected(3));
    EXPECT_TRUE(window_->OptionSelected(1));
}

struct ButtonRow {
    const char* name;
    const char* caption;
    int left, top, width, height;
};

const ButtonRow kButtons[] = {
    {"Command1", "Начать", 0, 3720, 735, 300},
    {"Command2", "Остановить", 820, 3720, 1095, 300},
    {"Command3", "Продолжить", 2000, 3720, 1095, 300},
    {"Command10", "Сделать NC0 шагов решения", 3120, 3720, 2415, 300},
    {"Command5", "Очистить графики", 0, 4080, 1725, 300},
    {"Command6", "About", 1800, 4080, 615, 280},
    {"Command4", "Выход", 2520, 4080, 615, 280},
};

TEST_F(LayoutTest, ButtonsHaveTheirCaptionPlaceAndSize) {
    for (const ButtonRow& row : kButtons) {
        SCOPED_TRACE(row.name);
        auto* button = Find<QPushButton>(row.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(button->geometry(), Twips(row.left, row.top, row.width, row.height));
    }
}

TEST_F(LayoutTest, PicturesAndTheExplanatoryDrawing) {
    struct AreaRow {
        const char* name;
        int left, top, width, height;
    };
    const AreaRow areas[] = {{"Picture1", 7440, 0, 4395, 3255},
                             {"Picture2", 360, 4440, 6495, 3615},
                             {"Image1", 2895, 0, 4515, 2520}};
    for (const AreaRow& row : areas) {
        SCOPED_TRACE(row.name);
        auto* w = Find<QWidget>(row.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), Twips(row.left, row.top, row.width, row.height));
    }
}

struct AxisRow {
    const char* name;
    const char* caption;
    int left;  // -1: the vertical axis, in the margin left of Picture2
    int top;
};

const AxisRow kAxis[] = {
    {"Label61", "4", -1, 4680},    {"Label60", "3", -1, 5040},    {"Label59", "2", -1, 5400},
    {"Label58", "1", -1, 5760},    {"Label57", "0", -1, 6120},    {"Label62", "-1", -1, 6480},
    {"Label63", "-2", -1, 6840},   {"Label64", "-3", -1, 7200},   {"Label65", "-4", -1, 7560},
    {"Label66", "0", 360, 8040},   {"Label67", "2", 1080, 8040},  {"Label68", "4", 1800, 8040},
    {"Label69", "6", 2520, 8040},  {"Label70", "8", 3240, 8040},  {"Label80", "10", 3960, 8040},
    {"Label81", "12", 4680, 8040}, {"Label20", "14", 5400, 8040}, {"Label71", "T/Mt, см", 6000, 8040},
};

TEST_F(LayoutTest, AxisLabelsOfTheOscillogram) {
    auto* picture = Find<QWidget>("Picture2");
    ASSERT_NE(picture, nullptr);
    for (const AxisRow& row : kAxis) {
        SCOPED_TRACE(row.name);
        auto* label = Find<QLabel>(row.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(label->y(), Px(row.top));
        if (row.left < 0) {
            // Right-aligned against the picture's left edge.
            EXPECT_EQ(label->x(), 0);
            EXPECT_EQ(label->geometry().right() + 1, picture->x() - 1);
            EXPECT_TRUE(label->alignment() & Qt::AlignRight);
        } else {
            EXPECT_EQ(label->x(), Px(row.left));
            EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
        }
    }
}

// The room a control's style leaves for its caption, measured here on its own
// so as not to trust the window's font choice.
int TextRoom(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->contentsRect().width();
    QStyleOptionButton option;
    option.initFrom(w);
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    if (auto* radio = qobject_cast<QRadioButton*>(w))
        return w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
    if (auto* button = qobject_cast<QPushButton*>(w))
        return w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    return -1;
}

QString Caption(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    return {};
}

// In every language: the window is built in it.
class CaptionFitTest : public LayoutTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        test::TestApp();
        ASSERT_TRUE(ApplyLanguage(QString::fromStdString(GetParam())));
        LayoutTest::SetUp();
    }
    void TearDown() override {
        window_.reset();
        ApplyLanguage(QStringLiteral("ru"));
    }
};

std::vector<std::string> LanguageCodes() {
    std::vector<std::string> codes;
    for (const Language& language : Languages()) codes.push_back(language.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CaptionFitTest, ::testing::ValuesIn(LanguageCodes()),
                         [](const auto& info) { return info.param; });

TEST_P(CaptionFitTest, NoCaptionIsCutOff) {
    window_->show();
    int measured = 0;
    for (QWidget* w : window_->findChildren<QWidget*>()) {
        const QString text = Caption(w);
        if (text.isEmpty()) continue;
        SCOPED_TRACE(qPrintable(w->objectName() + ": " + text));
        const QFontMetrics metrics(w->font());
        EXPECT_LE(metrics.horizontalAdvance(text), TextRoom(w));
        EXPECT_LE(metrics.height(), w->height());
        ++measured;
    }
    // Every label, button, captioned box and option of the tables.
    EXPECT_EQ(measured, static_cast<int>(kInputCount + std::size(kOutputs) + std::size(form::kAxisLabelDesign) +
                                         form::kCommandCount + std::size(form::kFrictionBoxDesign) +
                                         std::size(form::kOptionDesign)));

    auto* frame = Find<QGroupBox>("Frame1");
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect title =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    EXPECT_LE(title.left() + QFontMetrics(frame->font()).horizontalAdvance(frame->title()),
              frame->width() - title.left());
    // A font that reads: not below 8 pixels.
    EXPECT_GE(QFontInfo(window_->font()).pixelSize(), 8);
}

// Where the design itself lets two controls share a pixel: the horizontal
// axis labels at 8040 twips under Picture2's bottom edge (8055), and Text11 and
// Text12 (to 7455) over Picture1's left edge (7440).
bool DesignedOverlap(const QWidget* a, const QWidget* b) {
    const QRect both = a->geometry() & b->geometry();
    auto is = [&](const char* name) { return a->objectName() == name || b->objectName() == name; };
    if (is("Picture2") && both.height() == 1) {
        const QWidget* label = a->objectName() == "Picture2" ? b : a;
        return qobject_cast<const QLabel*>(label) && label->y() == Px(8040);
    }
    if (is("Picture1") && both.width() == 1) return is("Text11") || is("Text12");
    return false;
}

TEST_F(LayoutTest, NoControlOverlapsAnother) {
    const QList<QWidget*> controls = window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QRect client = window_->rect();
    int designed = 0;
    for (QWidget* a : controls) {
        EXPECT_TRUE(client.contains(a->geometry())) << qPrintable(a->objectName());
        for (QWidget* b : controls) {
            if (a >= b || !a->geometry().intersects(b->geometry())) continue;
            if (DesignedOverlap(a, b)) {
                ++designed;
                continue;
            }
            ADD_FAILURE() << qPrintable(a->objectName()) << " over " << qPrintable(b->objectName());
        }
    }
    EXPECT_EQ(designed, 9 + 2);
}

TEST_F(LayoutTest, TabRunsThroughTheInputFieldsColumnByColumn) {
    // The designed order, column by column, is the table's (tabOrder in
    // form/inputs.h): V0, w0, dVl, … down the first column, then mk, Lk, ….
    EXPECT_EQ(kTabOrder.front(), Input::V0);
    QWidget* w = Find<QWidget>(("Text" + std::to_string(Row(kTabOrder.front()).textNo)).c_str());
    for (const Input input : kTabOrder) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QStringLiteral("Text%1").arg(Row(input).textNo)) << Row(input).name;
        // The next control that the Tab key reaches.
        do {
            w = w->nextInFocusChain();
        } while (w && !(w->focusPolicy() & Qt::TabFocus));
    }
    // Then the buttons, the law, the two options and the channel boxes; the
    // output fields come last, in the order of their table, so that every
    // value can be read from the keyboard, and Tab comes round to V0 again.
    auto next = [](QWidget* from) {
        do {
            from = from->nextInFocusChain();
        } while (from && !(from->focusPolicy() & Qt::TabFocus));
        return from;
    };
    // The law at its chosen button.
    const std::size_t others = form::kCommandCount + 1 + std::size(form::kFrictionBoxDesign) +
                               std::size(kChannels);
    for (std::size_t i = 0; i < others; ++i) {
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->objectName().startsWith(QStringLiteral("Text"))) << qPrintable(w->objectName());
        w = next(w);
    }
    for (const OutputRow& row : kOutputs) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QStringLiteral("Text%1").arg(row.textNo));
        auto* field = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(field, nullptr) << qPrintable(w->objectName());
        EXPECT_TRUE(field->isReadOnly());
        w = next(w);
    }
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("Text%1").arg(Row(kTabOrder.front()).textNo));
}

}  // namespace
}  // namespace orlek2
