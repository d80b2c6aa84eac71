// The experiment form's layout: every control in its place with its size, caption
// and the text it shows when the window opens; no caption cut off, no control
// over another, the tab order through the input fields.
#include <gtest/gtest.h>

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

#include "tests/ui/qt_app.h"
#include "ui/language.h"
#include "ui/experiment_form.h"

// Readable QStrings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orlek2 {
namespace {

// Twips to the window's pixels, 15 twips to the pixel, rounded to nearest.
int Px(int twips) { return static_cast<int>(twips / 15.0 + 0.5); }
QRect Twips(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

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
    EXPECT_EQ(window_->size(), QSize(797, 557));
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
    EXPECT_FALSE(window_->testAttribute(Qt::WA_DeleteOnClose));
}

struct FieldRow {
    const char* name;
    int left, top, width;
    const char* text;  // the default text; an output field shows its name
    bool output;
};

const FieldRow kFields[] = {
    // Inputs.
    {"Text8", 840, 120, 615, "0,5", false},
    {"Text9", 840, 480, 615, "80", false},
    {"Text2", 840, 840, 615, "0,5", false},
    {"Text7", 840, 1200, 615, "6", false},
    {"Text13", 840, 1560, 615, "0,001", false},
    {"Text27", 840, 1920, 615, "0", false},
    {"Text21", 600, 2280, 615, "0,4", false},
    {"Text17", 600, 2640, 615, "0,3", false},
    {"Text52", 600, 3000, 615, "10", false},
    {"Text1", 2160, 120, 615, "1", false},
    {"Text4", 2160, 480, 615, "0,2", false},
    {"Text5", 2160, 840, 615, "0,02", false},
    {"Text3", 2160, 1200, 615, "0,01", false},
    {"Text16", 2160, 1560, 615, "-0,1", false},
    {"Text24", 2160, 1920, 615, "-0,2", false},
    {"Text20", 2160, 2280, 615, "6000", false},
    {"Text22", 2160, 2640, 615, "20", false},
    {"Text14", 1860, 3000, 495, "0", false},
    {"Text18", 1200, 3360, 855, "0,00001", false},
    {"Text11", 6840, 2640, 615, "0,05", false},
    {"Text12", 6840, 3000, 615, "0,05", false},
    {"Text6", 6840, 3360, 615, "5", false},
    {"Text15", 6840, 3720, 615, "1", false},
    {"Text19", 6840, 4080, 615, "1", false},
    // Outputs.
    {"Text25", 4140, 3060, 1935, "Text25", true},
    {"Text26", 4140, 3360, 1935, "Text26", true},
    {"Text10", 3600, 4080, 1935, "Text10", true},
    {"Text28", 8040, 3360, 975, "Text28", true},
    {"Text53", 8040, 3720, 975, "Text53", true},
    {"Text55", 8040, 4080, 975, "Text55", true},
    {"Text29", 10800, 3360, 1095, "Text29", true},
    {"Text54", 10800, 3720, 1095, "Text54", true},
    {"Text56", 10800, 4080, 1095, "Text56", true},
    {"Text41", 7680, 4440, 1935, "Text41", true},
    {"Text42", 7680, 4800, 1935, "Text42", true},
    {"Text43", 7680, 5160, 1935, "Text43", true},
    {"Text44", 7680, 5520, 1935, "Text44", true},
    {"Text45", 7680, 5880, 1935, "Text45", true},
    {"Text46", 7680, 6240, 1935, "Text46", true},
    {"Text47", 7680, 6600, 1935, "Text47", true},
    {"Text48", 7680, 6960, 1935, "Text48", true},
    {"Text49", 7680, 7320, 1935, "Text49", true},
    {"Text50", 7680, 7680, 1935, "Text50", true},
    {"Text23", 7680, 8040, 1935, "Text23", true},
    {"Text31", 9960, 4440, 1935, "Text31", true},
    {"Text32", 9960, 4800, 1935, "Text32", true},
    {"Text33", 9960, 5160, 1935, "Text33", true},
    {"Text34", 9960, 5520, 1935, "Text34", true},
    {"Text35", 9960, 5880, 1935, "Text35", true},
    {"Text36", 9960, 6240, 1935, "Text36", true},
    {"Text37", 9960, 6600, 1935, "Text37", true},
    {"Text38", 9960, 6960, 1935, "Text38", true},
    {"Text39", 9960, 7320, 1935, "Text39", true},
    {"Text40", 9960, 7680, 1935, "Text40", true},
    {"Text30", 9960, 8040, 1935, "Text30", true},
};

TEST_F(LayoutTest, TextFieldsHaveTheirPlaceSizeAndDefaultText) {
    for (const FieldRow& row : kFields) {
        SCOPED_TRACE(row.name);
        auto* field = Find<QLineEdit>(row.name);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->geometry(), Twips(row.left, row.top, row.width, 285));
        EXPECT_EQ(field->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(field->isReadOnly(), row.output);
    }
}

struct LabelRow {
    const char* name;
    const char* caption;
    const char* field;  // the field it names
    const char* box;    // the channel box between label and field, or null
};

const LabelRow kLabels[] = {
    {"Label15", "V0, м/с", "Text8", nullptr},
    {"Label48", "w0, рад/с", "Text9", nullptr},
    {"Label4", "dVl,м/с", "Text2", nullptr},
    {"Label21", "Wl, м/с/с", "Text7", nullptr},
    {"Label38", "S0, м", "Text13", nullptr},
    {"Label37", "VZk, м/с", "Text27", nullptr},
    {"Label19", "kfP", "Text21", nullptr},
    {"Label7", "kfD", "Text17", nullptr},
    {"Label34", "NC0", "Text52", nullptr},
    {"Label18", "mk, кг", "Text1", nullptr},
    {"Label11", "Lk, м", "Text4", nullptr},
    {"Label17", "Bk, м", "Text5", nullptr},
    {"Label23", "Bl, м", "Text3", nullptr},
    {"Label1", "Xk0, м", "Text16", nullptr},
    {"Label2", "Xl0, м", "Text24", nullptr},
    {"Label85", "kF, н/м", "Text20", nullptr},
    {"Label32", "kj, н/(м/с)", "Text22", nullptr},
    {"Label3", "dY, см", "Text14", nullptr},
    {"Label87", "шаг решения, с", "Text18", nullptr},
    {"Label75", "Mt, с/см", "Text11", nullptr},
    {"Label29", "Mx, м/см", "Text12", nullptr},
    {"Label43", "MF, н/см", "Text6", nullptr},
    {"Label6", "MV, (м/с)/см", "Text15", nullptr},
    {"Label8", "Mw, (рад/с)/см", "Text19", nullptr},
    {"Label14", "Vl, м/с", "Text25", nullptr},
    {"Label35", "Xl, м", "Text26", nullptr},
    {"Label77", "T, с", "Text10", nullptr},
    {"Label16", "LZlk =", "Text28", nullptr},
    {"Label50", "LXlk =", "Text53", nullptr},
    {"Label5", "LXls =", "Text55", nullptr},
    {"Label40", "FZlkSR = EZlk / LZlk = ", "Text29", nullptr},
    {"Label51", "FXlkSR = EXlk / LXlk =", "Text54", nullptr},
    {"Label39", "FXlsSR = EXls / LXls =", "Text56", nullptr},
    {"L", "NlL", "Text41", nullptr},
    {"Label24", "NlP", "Text42", nullptr},
    {"Label13", "NsL", "Text43", nullptr},
    {"Label25", "NsP", "Text44", nullptr},
    {"Label36", "FXlk", "Text45", nullptr},
    {"Label33", "FXls", "Text46", nullptr},
    {"Label26", "FXks", "Text47", "Check7"},
    {"Label22", "FZlk", "Text48", "Check8"},
    {"Label47", "Slk", "Text49", "Check9"},
    {"Label27", "Sls", "Text50", "Check10"},
    {"Label46", "Sks", "Text23", "Check12"},
    {"Label12", "Xk", "Text31", nullptr},
    {"Label42", "Yk", "Text32", nullptr},
    {"Label41", "fik", "Text33", nullptr},
    {"Label45", "VXk", "Text34", nullptr},
    {"Label30", "VYk", "Text35", nullptr},
    {"Label28", "wk", "Text36", nullptr},
    {"Label49", "Ek", "Text37", nullptr},
    {"Label31", "EZlk", "Text38", nullptr},
    {"Label10", "EXlk", "Text39", nullptr},
    {"Label44", "EXls", "Text40", nullptr},
    {"Label9", "Alfa ", "Text30", nullptr},
};

// Each label stands on its field's row, left of it (left of the channel box
// where the box stands between them), with nothing between.
TEST_F(LayoutTest, LabelsStandLeftOfTheirFieldsOnTheSameRow) {
    for (const LabelRow& row : kLabels) {
        SCOPED_TRACE(row.name);
        auto* label = Find<QLabel>(row.name);
        auto* field = Find<QLineEdit>(row.field);
        ASSERT_TRUE(label && field);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.caption));
        const QRect l = label->geometry();
        const QRect f = field->geometry();
        EXPECT_LT(l.top(), f.bottom());
        EXPECT_GT(l.bottom(), f.top());
        int nextLeft = f.left();
        if (row.box) {
            auto* box = Find<QCheckBox>(row.box);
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
    const char* name;
    int left, top;
    int width, height;  // 0 for the captioned boxes, whose size is the layout's
    const char* caption;
    bool checked;
};

const BoxRow kBoxes[] = {
    {"Check1", 6960, 4440, 255, 255, "", true},
    {"Check2", 6960, 4800, 255, 255, "", false},
    {"Check3", 6960, 5160, 255, 255, "", false},
    {"Check4", 6960, 5520, 255, 255, "", true},
    {"Check5", 6960, 5880, 255, 255, "", true},
    {"Check6", 6960, 6240, 255, 255, "", false},
    {"Check7", 7320, 6600, 255, 255, "", false},
    {"Check8", 7320, 6960, 255, 255, "", false},
    {"Check9", 7320, 7320, 255, 255, "", false},
    {"Check10", 7320, 7680, 255, 255, "", false},
    {"Check12", 7320, 8040, 255, 255, "", false},
    {"Check14", 3360, 3120, 185, 195, "", false},
    {"Check15", 3480, 3390, 185, 195, "", true},
    {"Check13", 2400, 3120, 0, 0, "SleepS0", false},
    {"Check11", 2160, 3390, 0, 0, "VSlk=VX+VZ", false},
};

TEST_F(LayoutTest, CheckBoxesHaveTheirPlaceCaptionAndState) {
    for (const BoxRow& row : kBoxes) {
        SCOPED_TRACE(row.name);
        auto* box = Find<QCheckBox>(row.name);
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
    {"Label61", "4", -1, 4680},     {"Label60", "3", -1, 5040},   {"Label59", "2", -1, 5400},
    {"Label58", "1", -1, 5760},     {"Label57", "0", -1, 6120},   {"Label62", "-1", -1, 6480},
    {"Label63", "-2", -1, 6840},    {"Label64", "-3", -1, 7200},  {"Label65", "-4", -1, 7560},
    {"Label66", "0", 360, 8040},    {"Label67", "2", 1080, 8040}, {"Label68", "4", 1800, 8040},
    {"Label69", "6", 2520, 8040},   {"Label70", "8", 3240, 8040}, {"Label80", "10", 3960, 8040},
    {"Label81", "12", 4680, 8040},  {"Label20", "14", 5400, 8040},
    {"Label71", "T/Mt, см", 6000, 8040},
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
    EXPECT_EQ(measured, 55 + 18 + 7 + 2 + 3);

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
    auto is = [&](const char* name) {
        return a->objectName() == name || b->objectName() == name;
    };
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
    const char* order[] = {"Text8",  "Text9",  "Text2",  "Text7",  "Text13", "Text27",
                           "Text21", "Text17", "Text52", "Text1",  "Text4",  "Text5",
                           "Text3",  "Text16", "Text24", "Text20", "Text22", "Text14",
                           "Text18", "Text11", "Text12", "Text6",  "Text15", "Text19"};
    QWidget* w = Find<QWidget>(order[0]);
    for (const char* name : order) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), name);
        // The next control that the Tab key reaches.
        do {
            w = w->nextInFocusChain();
        } while (w && !(w->focusPolicy() & Qt::TabFocus));
    }
    // The output fields are not in the Tab chain but take focus on a click,
    // to be selected and copied.
    auto* output = Find<QLineEdit>("Text10");
    EXPECT_FALSE(output->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(output->focusPolicy() & Qt::ClickFocus);
}

}  // namespace
}  // namespace orlek2
