// SPDX-License-Identifier: GPL-3.0-or-later
// The tool tips of the program window: every field and its label name the
// quantity; inputs give a sensible range, the two angles are in degrees; every
// channel box names the colours its traces are drawn in.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "form/control_numbers.h"
#include "form/inputs.h"
#include "form/outputs.h"
#include "tests/ui/qt_app.h"
#include "tests/ui/recording_surface.h"
#include "ui/main_window.h"
#include "ui/form_layout.h"
#include "ui/experiment_form.h"
#include "ui/views/osc_view.h"

namespace orlek2 {
namespace {

// The quantity a caption names: "V0, м/с" -> "V0", "LZlk =" -> "LZlk".
QString Quantity(const char* caption) {
    QString name = QString::fromUtf8(caption);
    for (const char* end : {",", " =", "="}) {
        const qsizetype at = name.indexOf(QString::fromUtf8(end));
        if (at > 0) name.truncate(at);
    }
    return name.trimmed();
}

QString LabelName(int labelNo) {
    return labelNo == 0 ? QStringLiteral("L") : QStringLiteral("Label%1").arg(labelNo);
}

class TooltipTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        window_ = std::make_unique<MainWindow>();
    }
    QString Tip(const QString& name) {
        QWidget* w = window_->Form().findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << qPrintable(name);
        return w ? w->toolTip() : QString();
    }
    std::unique_ptr<MainWindow> window_;
};

TEST_F(TooltipTest, EveryFieldAndItsLabelSayWhichQuantityItIs) {
    struct Field {
        int textNo, labelNo;
        const char* caption;
        bool input;
    };
    std::vector<Field> fields;
    for (const InputRow& row : kInputs) fields.push_back({row.textNo, row.place.labelNo, row.caption, true});
    for (const OutputRow& d : kOutputs) fields.push_back({d.textNo, d.place.labelNo, d.caption, false});
    for (const Field& f : fields) {
        SCOPED_TRACE(f.caption);
        const QString tip = Tip(QStringLiteral("Text%1").arg(f.textNo));
        EXPECT_TRUE(tip.contains(Quantity(f.caption))) << qPrintable(tip);
        EXPECT_EQ(Tip(LabelName(f.labelNo)), tip);
        if (f.input) {
            EXPECT_TRUE(tip.contains("Разумно:")) << qPrintable(tip);
        }
    }
    // The two angles are shown in degrees.
    for (int textNo : {text::fik, text::Alfa})
        EXPECT_TRUE(Tip(QStringLiteral("Text%1").arg(textNo)).contains("градус")) << textNo;
}

// The colours' names, by the colour the oscillogram draws.
const std::map<long, QString> kColourNames = {
    {1, "чёрн"},
    {Rgb(0, 0, 255), "син"},
    {Rgb(0, 0, 250), "син"},
    {Rgb(255, 0, 0), "красн"},
    {Rgb(0, 250, 0), "зелён"},
};

// A window in which only one box is ticked.
class OneBox : public ChannelBoxes {
public:
    explicit OneBox(int checkNo) : checkNo_(checkNo) {}
    int CheckBoxValue(int checkNo) override { return checkNo == checkNo_ ? 1 : 0; }

private:
    int checkNo_;
};

TEST_F(TooltipTest, EveryChannelBoxNamesTheColoursOfItsTraces) {
    ModelState s;
    s.Mt = s.Mx = s.MF = s.MV = s.Mw = 1;
    for (int checkNo : {check::NlL, check::NlP, check::NsL, check::NsP, check::FXlk, check::FXls, check::FXks,
                        check::FZlk, check::Slk, check::Sls, check::Sks, check::Vl, check::Xl}) {
        SCOPED_TRACE(checkNo);
        test::RecordingSurface picture;
        OneBox box(checkNo);
        PlotPoints(s, picture, box);
        std::set<QString> drawn;
        for (const test::SurfaceCall& call : picture.calls) drawn.insert(kColourNames.at(call.colour));
        ASSERT_FALSE(drawn.empty());
        const QString tip = Tip(QStringLiteral("Check%1").arg(checkNo));
        for (const auto& [colour, name] : kColourNames) {
            EXPECT_EQ(tip.contains(name), drawn.count(name) > 0) << qPrintable(name + ": " + tip);
        }
    }
}

TEST_F(TooltipTest, TheToolBarsControlsAndTheFrictionOptionsHaveTheirsToo) {
    for (const char* name : {"Check11", "Check13", "Option1", "Option2", "Option3"})
        EXPECT_FALSE(Tip(QString::fromUtf8(name)).isEmpty()) << name;
    // The tool bar's buttons say what the form's buttons say.
    for (Command command :
         {Command::Start, Command::Stop, Command::Continue, Command::Steps, Command::ClearPlots}) {
        const QString button = QString::fromStdString(form::ButtonName(command));
        const QAction* action = window_->CommandAction(command);
        EXPECT_EQ(action->toolTip(), Tip(button)) << qPrintable(button);
    }
    for (const char* name : {"SpeedBox", "SpeedLabel", "StopTimeField", "StopTimeLabel"}) {
        QWidget* w = window_->findChild<QWidget*>(QString::fromUtf8(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->toolTip().isEmpty()) << name;
    }
}

}  // namespace
}  // namespace orlek2
