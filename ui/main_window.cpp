#include "ui/main_window.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSvgRenderer>

#include "model/commands.h"
#include "model/display_values.h"
#include "model/input_fields.h"
#include "model/start_run.h"
#include "ui/about_window.h"
#include "ui/caption_fit.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/views/anim_view.h"
#include "ui/views/osc_view.h"

namespace orlek2 {
namespace {

using form::Px;

QRect Place(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

QString TextName(int textNo) { return QStringLiteral("Text%1").arg(textNo); }

std::string_view DefaultText(int textNo) {
    for (const InputField& field : kInputFields)
        if (field.textNo == textNo) return field.defaultText;
    return {};
}

// Image1: a fixed drawing stretched to the control's size, sharp at any scale.
class SvgPicture : public QWidget {
public:
    SvgPicture(const QString& file, QWidget* parent) : QWidget(parent), renderer_(file) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        renderer_.render(&painter, QRectF(rect()));
    }

private:
    QSvgRenderer renderer_;
};

// A text field with a plain one-pixel border, drawn by the field itself: the
// style's rounded, shaded line-edit frame costs more to paint than the text,
// and the output fields are repainted at every screen frame of a run.
class FieldEdit : public QLineEdit {
public:
    FieldEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
        setFrame(false);
        setTextMargins(2, 1, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        const QPalette& p = palette();
        painter.setPen(hasFocus() ? p.color(QPalette::Highlight) : p.color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Between a label and its neighbours: a pixel on the left, two before the
// control it names.
constexpr int kLabelGapLeft = 1;
constexpr int kLabelGapRight = 2;

}  // namespace

// Counts the runs the commands have going, one nested in the other's yield;
// the outermost one throttles the screen.
class MainWindow::RunScope {
public:
    explicit RunScope(MainWindow& window) : window_(window) {
        if (window_.runDepth_++ == 0) window_.BeginThrottle();
    }
    ~RunScope() {
        if (--window_.runDepth_ == 0) window_.EndThrottle();
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    MainWindow& window_;
};

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orlek2"));
    setWindowIcon(QIcon(QStringLiteral(":/orlek2.svg")));
    setFixedSize(Px(form::kClientWidth), Px(form::kClientHeight));
    // The window outlives its closing: a run may still be returning through
    // the yields when it is closed.
    setAttribute(Qt::WA_DeleteOnClose, false);

    BuildForm();

    // Load.
    LoadModel(state_);
    DrawAnimGrid();
    DrawOscGrid();

    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    textsPending_ = false;
}

// ---------------------------------------------------------------------------
// The form.

void MainWindow::BuildForm() {
    QList<QWidget*> captioned;

    for (const form::FieldDesign& d : form::kInputDesign) {
        auto* edit = new FieldEdit(QString::fromUtf8(DefaultText(d.textNo)), this);
        edit->setObjectName(TextName(d.textNo));
        edit->setGeometry(Place(d.left, d.top, d.width, form::kFieldHeight));
        inputs_[d.textNo] = edit;
        // The run loop reads eight of them at every display: their texts are
        // kept ready, as they change.
        std::string& text = inputTexts_[d.textNo];
        text = edit->text().toStdString();
        connect(edit, &QLineEdit::textChanged, this,
                [&text](const QString& now) { text = now.toStdString(); });
    }
    for (const form::FieldDesign& d : form::kOutputDesign) {
        OutputSlot& slot = outputs_[d.textNo];
        slot.text = TextName(d.textNo).toStdString();
        slot.edit = new FieldEdit(TextName(d.textNo), this);
        slot.edit->setObjectName(TextName(d.textNo));
        slot.edit->setGeometry(Place(d.left, d.top, d.width, form::kFieldHeight));
        // Selectable and copyable, but only the run loop writes them; the Tab
        // key passes them by.
        slot.edit->setReadOnly(true);
        slot.edit->setFocusPolicy(Qt::ClickFocus);
    }

    for (const form::BoxDesign& d : form::kCheckDesign) {
        auto* box = new QCheckBox(QString::fromUtf8(d.caption), this);
        box->setObjectName(QStringLiteral("Check%1").arg(d.checkNo));
        box->setGeometry(Place(d.left, d.top, d.width, d.height));
        box->setChecked(d.checked);
        checks_[d.checkNo] = box;
        if (*d.caption) captioned << box;
    }

    const form::FrameDesign& f = form::kFrameDesign;
    frame1_ = new QGroupBox(QString::fromUtf8(f.caption), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(Place(f.left, f.top, f.width, f.height));
    captioned << frame1_;
    for (const form::OptionDesign& d : form::kOptionDesign) {
        auto* option = new QRadioButton(QString::fromUtf8(d.caption), frame1_);
        option->setObjectName(QStringLiteral("Option%1").arg(d.optionNo));
        option->setGeometry(Place(d.left, d.top, d.width, d.height));
        option->setChecked(d.checked);
        options_[d.optionNo] = option;
        captioned << option;
    }

    for (const form::ButtonDesign& d : form::kButtonDesign) {
        auto* button = new QPushButton(QString::fromUtf8(d.caption), this);
        button->setObjectName(QStringLiteral("Command%1").arg(d.commandNo));
        button->setGeometry(Place(d.left, d.top, d.width, d.height));
        // Enter clicks the focused button, as Space does.
        button->setAutoDefault(true);
        captioned << button;
        void (MainWindow::*command)() = nullptr;
        switch (d.commandNo) {
            case 1: command = &MainWindow::OnStart; break;
            case 2: command = &MainWindow::OnStop; break;
            case 3: command = &MainWindow::OnContinue; break;
            case 10: command = &MainWindow::OnSteps; break;
            case 5: command = &MainWindow::OnClearPlots; break;
            case 6: command = &MainWindow::OnAbout; break;
            case 4: command = &MainWindow::OnExit; break;
        }
        if (command) connect(button, &QPushButton::clicked, this, command);
    }

    // Both views are white in the usual colour schemes: the animation on the
    // background of the window's text areas, the oscillogram on the
    // highlighted-text colour. The animation erases its previous frame in
    // near-white, so its background must be the white one.
    const form::AreaDesign& p1 = form::kPicture1;
    picture1_ = new PictureBox(this, palette().color(QPalette::Base));
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(Place(p1.left, p1.top, p1.width, p1.height));
    const form::AreaDesign& p2 = form::kPicture2;
    picture2_ = new PictureBox(this, palette().color(QPalette::HighlightedText));
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setGeometry(Place(p2.left, p2.top, p2.width, p2.height));

    const form::AreaDesign& i1 = form::kImage1;
    auto* image = new SvgPicture(QStringLiteral(":/explanation.svg"), this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(Place(i1.left, i1.top, i1.width, i1.height));

    for (const form::AxisLabelDesign& d : form::kAxisLabelDesign) {
        const bool vertical = d.left == 0;
        captioned << AddLabel(d.labelNo, d.caption, Place(d.left, d.top, d.width, d.height),
                              vertical ? Qt::AlignRight | Qt::AlignVCenter
                                       : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The design lets a few controls share an edge pixel: the horizontal axis
    // labels reach a pixel up under Picture2's bottom edge, and Text11 and
    // Text12 a pixel into Picture1's left edge. Picture2 stays on top of the
    // labels, the fields on top of Picture1, whole with their frames.
    picture2_->raise();
    inputs_[11]->raise();
    inputs_[12]->raise();

    PlaceFieldLabels();
    for (QLabel* label : labels_)
        if (label && !captioned.contains(label)) captioned << label;
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("L"), Qt::FindDirectChildrenOnly))
        captioned << l;

    FitFormFont(this, captioned);
    SetTabOrder();
    inputs_[form::kInputDesign[0].textNo]->setFocus();
}

QLabel* MainWindow::AddLabel(int labelNo, const char* caption, const QRect& place,
                             Qt::Alignment align) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setObjectName(labelNo == 0 ? QStringLiteral("L") : QStringLiteral("Label%1").arg(labelNo));
    label->setGeometry(place);
    label->setAlignment(align);
    if (labelNo > 0) {
        labels_[labelNo] = label;
        labelAlignment_[labelNo] = align;
    }
    return label;
}

// Each field's label stands left of it on the same row (left of the row's
// channel box where that box stands between them) and takes the room up to
// the nearest control on its left.
void MainWindow::PlaceFieldLabels() {
    std::vector<QRect> taken;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        taken.push_back(child->geometry());

    auto place = [&](const form::FieldDesign& d, const QLineEdit* field) {
        const QRect row = field->geometry();
        const int right = d.checkNo ? checks_[d.checkNo]->x() : row.x();
        int left = 0;
        for (const QRect& r : taken) {
            const int rEnd = r.x() + r.width();
            const bool sameRow = r.y() < row.y() + row.height() && r.y() + r.height() > row.y();
            if (sameRow && rEnd <= right) left = std::max(left, rEnd + kLabelGapLeft);
        }
        AddLabel(d.labelNo, d.caption,
                 QRect(left, row.y(), right - kLabelGapRight - left, row.height()),
                 Qt::AlignRight | Qt::AlignVCenter);
    };
    for (const form::FieldDesign& d : form::kInputDesign) place(d, inputs_[d.textNo]);
    for (const form::FieldDesign& d : form::kOutputDesign) place(d, outputs_[d.textNo].edit);
}

void MainWindow::SetTabOrder() {
    std::vector<QWidget*> order;
    for (const form::FieldDesign& d : form::kInputDesign) order.push_back(inputs_[d.textNo]);
    for (const form::ButtonDesign& d : form::kButtonDesign)
        order.push_back(findChild<QPushButton*>(QStringLiteral("Command%1").arg(d.commandNo)));
    for (int n = 1; n <= 3; ++n) order.push_back(options_[n]);
    order.push_back(checks_[13]);
    order.push_back(checks_[11]);
    for (int n : {14, 15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) order.push_back(checks_[n]);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------------------
// The window as the core sees it.

std::string MainWindow::ReadText(int textNo) {
    if (textNo < 0 || textNo > form::kMaxTextNo) return {};
    if (outputs_[textNo].edit) return outputs_[textNo].text;
    if (inputs_[textNo]) return inputTexts_[textNo];
    return {};
}

void MainWindow::WriteText(int textNo, std::string_view text) {
    if (textNo < 0 || textNo > form::kMaxTextNo) return;
    OutputSlot& slot = outputs_[textNo];
    if (!slot.edit) {
        if (inputs_[textNo]) inputs_[textNo]->setText(QString::fromUtf8(text));
        return;
    }
    slot.text.assign(text);
    if (!throttling_) {
        slot.pending = false;
        slot.edit->setText(QString::fromUtf8(text));
        slot.edit->setCursorPosition(0);
        return;
    }
    if (!slot.pending) {
        slot.pending = true;
        pendingOrder_[pendingCount_++] = textNo;
    }
    textsPending_ = true;
}

void MainWindow::WriteDisplay(const DisplayValues& values) {
    WindowPort::WriteDisplay(values);
    // This display ends the run (Stop or Steps): it stays on the screen.
    if (state_.stopFlag == 1) FlushTexts();
}

void MainWindow::SetLabelCaption(int labelNo, std::string_view text) {
    if (labelNo < 0 || labelNo > form::kMaxLabelNo || !labels_[labelNo]) return;
    QLabel* label = labels_[labelNo];
    label->setText(QString::fromUtf8(text));
    FitLabelCaption(label, labelAlignment_[labelNo]);
}

int MainWindow::CheckBoxValue(int checkNo) {
    if (checkNo < 0 || checkNo >= static_cast<int>(checks_.size()) || !checks_[checkNo]) return 0;
    return checks_[checkNo]->isChecked() ? 1 : 0;
}

bool MainWindow::OptionSelected(int optionNo) {
    if (optionNo < 0 || optionNo >= static_cast<int>(options_.size()) || !options_[optionNo])
        return false;
    return options_[optionNo]->isChecked();
}

void MainWindow::ShowMessage(std::string_view text) {
    // The window shows itself as it stands behind the box.
    const bool throttled = throttling_ && !closed_;
    if (throttled) {
        FlushTexts();
        SetScreenUpdating(true);
    }
    ShowMessageBox(this, QString::fromUtf8(text));
    if (throttled && throttling_ && !closed_) {
        SetScreenUpdating(false);
        frameClock_.restart();
    }
}

void MainWindow::DrawAnimGrid() { orlek2::DrawAnimGrid(*picture1_); }

void MainWindow::DrawOscGrid() { orlek2::DrawOscGrid(*picture2_); }

void MainWindow::RestartSweep() {
    picture2_->Clear();
    orlek2::DrawOscGrid(*picture2_);
}

void MainWindow::PlotPoints() { orlek2::PlotPoints(state_, *picture2_, *this); }

void MainWindow::DrawFrame() { orlek2::DrawFrame(state_, *picture1_); }

bool MainWindow::ProcessEvents() {
    if (closed_) return false;
    if (throttling_ && frameClock_.nsecsElapsed() >= frameNs_) PresentFrame();
    QCoreApplication::processEvents();
    // Posted events as well when this yield is itself inside the delivery of
    // a posted event (a queued click, say): the glib event loop does not hand
    // those out again while it is delivering one.
    QCoreApplication::sendPostedEvents();
    if (closed_) return false;
    if (yieldHook_) {
        FlushTexts();
        const std::function<void()> hook = yieldHook_;  // it may replace itself
        hook();
    }
    return !closed_;
}

// ---------------------------------------------------------------------------
// Screen frames during a run. The run loop writes every output field and
// draws both views at every display, thousands of times a second. While a run
// goes, the texts wait in the slots, and the views and the output fields do
// not repaint, until a screen frame has passed; then the fields get their
// texts and whatever has changed is painted at once. Every event handler sees
// the latest display's texts (the event filter), and so does the message box;
// the screen catches up at the next frame.

void MainWindow::BeginThrottle() {
    throttling_ = true;
    if (const QScreen* s = screen(); s && s->refreshRate() >= 20 && s->refreshRate() <= 1000)
        frameNs_ = static_cast<qint64>(1e9 / s->refreshRate());
    SetScreenUpdating(false);
    frameClock_.start();
}

void MainWindow::EndThrottle() {
    throttling_ = false;
    if (closed_) return;
    FlushTexts();
    SetScreenUpdating(true);
}

void MainWindow::PresentFrame() {
    FlushTexts();
    for (OutputSlot& slot : outputs_)
        if (slot.stale) slot.edit->setUpdatesEnabled(true);
    picture1_->setUpdatesEnabled(true);
    picture2_->setUpdatesEnabled(true);
    // Paints whatever is out of date in the window now.
    picture1_->repaint();
    picture1_->setUpdatesEnabled(false);
    picture2_->setUpdatesEnabled(false);
    for (OutputSlot& slot : outputs_) {
        if (!slot.stale) continue;
        slot.stale = false;
        slot.edit->setUpdatesEnabled(false);
    }
    frameClock_.restart();
}

void MainWindow::SetScreenUpdating(bool on) {
    picture1_->setUpdatesEnabled(on);
    picture2_->setUpdatesEnabled(on);
    for (OutputSlot& slot : outputs_) {
        if (!slot.edit) continue;
        slot.edit->setUpdatesEnabled(on);
        slot.stale = false;
    }
}

void MainWindow::FlushTexts() {
    if (!textsPending_ || flushing_) return;
    flushing_ = true;
    textsPending_ = false;
    for (int i = 0; i < pendingCount_; ++i) {
        OutputSlot& slot = outputs_[pendingOrder_[i]];
        slot.pending = false;
        // A field whose text has not changed is not repainted.
        const QString text = QString::fromStdString(slot.text);
        if (text == slot.edit->text()) continue;
        slot.edit->setText(text);
        slot.edit->setCursorPosition(0);
        // Shown at the next screen frame while the screen is throttled.
        if (throttling_) slot.stale = true;
    }
    pendingCount_ = 0;
    flushing_ = false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (textsPending_ && !flushing_) FlushTexts();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    closed_ = true;
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------------------
// The commands. Pressed during a run they run inside its yield; Start,
// Continue and Steps then start a nested run on the same record, up to
// kMaxNestedRuns deep. Beyond that depth they act on the running loop alone,
// so that no sequence of clicks can exhaust the stack: Start re-reads the
// inputs and resets the state without starting another loop, Continue clears
// the stop flag, Steps asks the running loop to stop after NC0 steps.

void MainWindow::OnStart() {
    if (closed_) return;
    if (runDepth_ >= kMaxNestedRuns) {
        StartPrepare(state_, *this);
        return;
    }
    RunScope run(*this);
    StartRun(state_, *this);
}

void MainWindow::OnStop() {
    if (closed_) return;
    StopCommand(state_);
}

void MainWindow::OnContinue() {
    if (closed_) return;
    if (runDepth_ >= kMaxNestedRuns) {
        state_.stopFlag = 0;
        return;
    }
    RunScope run(*this);
    ContinueRun(state_, *this);
}

void MainWindow::OnSteps() {
    if (closed_) return;
    if (runDepth_ >= kMaxNestedRuns) {
        state_.dispCount = 0;
        state_.stopFlag = 1;
        return;
    }
    RunScope run(*this);
    StepsRun(state_, *this);
}

void MainWindow::OnClearPlots() {
    if (closed_) return;
    picture1_->Clear();
    picture2_->Clear();
    DrawAnimGrid();
    DrawOscGrid();
}

void MainWindow::OnAbout() {
    if (closed_) return;
    ShowAboutWindow();
}

void MainWindow::OnExit() { close(); }

}  // namespace orlek2
