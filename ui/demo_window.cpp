// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/demo_window.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "form/commands.h"
#include "form/speed_choices.h"
#include "model/model_state.h"
#include "ui/experiment_form.h"
#include "ui/plot_painter.h"
#include "ui/replay.h"
#include "ui/run_pacer.h"
#include "ui/scene_speaker.h"
#include "ui/window_keys.h"
#include "ui/window_placement.h"

namespace orlek2 {

namespace {

// Start, Stop and Continue, as the form's buttons say them.
constexpr Command kDemoCommands[] = {Command::Start, Command::Stop, Command::Continue};

const form::CommandDesign& Design(Command command) {
    for (const form::CommandDesign& d : form::kCommands)
        if (d.command == command) return d;
    return form::kCommands[0];
}

QString Text(const char* source) { return QCoreApplication::translate(demo_text::kContext, source); }

// A painting may take this share of the wall time at most, one in twenty.
constexpr qint64 kPaintShare = 20;

// The controls' text: at least the window's first, a thirtieth of its
// height (36 pixels on 1080 lines, readable across a class) and at most a
// 52nd of its width, at which the row of buttons takes two thirds of it.
constexpr int kLinesPerControlText = 30;
constexpr int kColumnsPerControlText = 52;

// The replay's slider with a handle as thick and long as its text is large.
class LargeSliderStyle : public QProxyStyle {
public:
    explicit LargeSliderStyle(QObject* owner) { setParent(owner); }
    void SetThickness(int pixels) { thickness_ = pixels; }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (thickness_ > 0) switch (metric) {
            case PM_SliderThickness:
            case PM_SliderControlThickness: return thickness_;
            case PM_SliderLength: return thickness_ * 3 / 4;
            default: break;
            }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int thickness_ = 0;
};

}  // namespace

DemoPicture::DemoPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DemoPicture"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 200);
    frame_.setSingleShot(true);
    frame_.setTimerType(Qt::PreciseTimer);
    connect(&frame_, &QTimer::timeout, this, [this] { Frame(); });
}

// The view brought up to date, painted and put on the screen at once, so
// that the whole of it is timed: the backing store's copy to the screen of
// a large window costs more than the painting.
void DemoPicture::Frame() {
    QElapsedTimer took;
    took.start();
    if (before_) before_();
    inFrame_ = true;
    repaint();
    inFrame_ = false;
    lastCostNs_ = took.nsecsElapsed();
    costNs_ += lastCostNs_;
}

int DemoFrameDelayMs(qint64 frameMs, qint64 lastCostNs, qint64 sinceMs, bool budgeted) {
    const qint64 budgetMs = budgeted ? lastCostNs * (kPaintShare - 1) / 1000000 : 0;
    return static_cast<int>(std::clamp<qint64>(std::max(frameMs, budgetMs) - sinceMs, 0, 1000));
}

void DemoPicture::Changed() {
    if (frame_.isActive()) return;
    const QScreen* s = screen();
    const double rate = s && s->refreshRate() > 1 ? s->refreshRate() : 60;
    const qint64 frameMs = static_cast<qint64>(std::ceil(1000 / rate));
    const qint64 since = sincePaint_.isValid() ? sincePaint_.elapsed() : frameMs;
    frame_.start(DemoFrameDelayMs(frameMs, lastCostNs_, since, !budgeted_ || budgeted_()));
}

void DemoPicture::Paint(QPainter& painter, double width, double height) {
    painter.setRenderHint(QPainter::Antialiasing);
    QFont sceneFont = font();
    sceneFont.setPixelSize(static_cast<int>(std::lround(DemoSceneTextPixels(width, height))));
    QFont headlineFont = font();
    headlineFont.setPixelSize(static_cast<int>(std::lround(DemoHeadlineTextPixels(width, height))));
    headlineFont.setBold(true);
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    painter.setFont(headlineFont);
    PainterSurface headline(painter, width, height, dpr);
    const double top = view_.HeadlineHeight(headline);
    painter.setFont(sceneFont);
    {
        PainterSurface scene(painter, width, height, dpr);
        view_.DrawScene(scene, top);
    }
    painter.setFont(headlineFont);
    view_.DrawHeadline(headline);
}

void DemoPicture::paintEvent(QPaintEvent*) {
    QElapsedTimer took;
    took.start();
    QPainter painter(this);
    Paint(painter, width(), height());
    const qint64 ns = took.nsecsElapsed();
    paintingNs_ += ns;
    ++paintings_;
    // A painting of the window system's (an expose, a resize) is timed
    // alone; a frame's, with its copy to the screen (Frame).
    if (!inFrame_) {
        lastCostNs_ = ns;
        costNs_ += ns;
    }
    sincePaint_.start();
}

QImage DemoPicture::Render() {
    const double dpr = devicePixelRatioF();
    QImage image(QSize(std::max(1, width()), std::max(1, height())) * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    QPainter painter(&image);
    Paint(painter, width(), height());
    return image;
}

DemoWindow::DemoWindow(ExperimentForm& form, Replay* replay, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form), replay_(replay) {
    setObjectName(QStringLiteral("DemoWindow"));
    setWindowIcon(form.windowIcon());
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);

    picture_ = new DemoPicture(this);
    picture_->View().SetTexts(TranslatedDemoTexts(QtTranslate));
    // A run at «Максимальная» pays for every picture; a paced one waits for
    // the clock, and is shown at every screen frame.
    picture_->SetBudgeted([this] { return !form_.Pacer().Paced(); });
    picture_->SetBeforePaint([this] {
        if (!live_) return;
        live_ = false;
        picture_->View().Show(run_, DemoDisplayOf(form_.State()));
    });

    auto* bar = new QHBoxLayout;
    for (std::size_t i = 0; i < std::size(kDemoCommands); ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("DemoCommand%1").arg(Design(kDemoCommands[i]).designNo));
        const Command command = kDemoCommands[i];
        connect(button, &QPushButton::clicked, this, [this, command] { form_.Do(command); });
        button->installEventFilter(this);
        bar->addWidget(button);
        commands_[i] = button;
    }
    speed_ = new QComboBox(this);
    speed_->setObjectName(QStringLiteral("DemoSpeedBox"));
    speed_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (std::size_t i = 0; i < std::size(kSpeedChoices); ++i) speed_->addItem(QString());
    speed_->setCurrentIndex(kDefaultSpeedChoice);
    connect(speed_, &QComboBox::activated, this, &DemoWindow::SpeedChosen);
    bar->addWidget(speed_);
    if (replay_) {
        bar_ = new ReplayBar(*replay_, this);
        sliderStyle_ = new LargeSliderStyle(bar_->Slider());
        bar_->Slider()->setStyle(sliderStyle_);
        connect(replay_, &Replay::Moved, this, &DemoWindow::OnReplay);
    }
    bar->addStretch(1);
    fullScreen_ = new QToolButton(this);
    fullScreen_->setObjectName(QStringLiteral("DemoFullScreen"));
    fullScreen_->setCheckable(true);
    fullScreen_->installEventFilter(this);
    connect(fullScreen_, &QToolButton::clicked, this, &DemoWindow::ToggleFullScreen);
    bar->addWidget(fullScreen_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(picture_, 1);
    layout->addLayout(bar);
    // The replay's slider on a line of its own, the whole width long.
    if (bar_) layout->addWidget(bar_);

    AddWindowKey(this, QKeySequence(Qt::Key_F11), [this] { ToggleFullScreen(); });
    // The form's keys of the three commands; Esc stops a run as there, and
    // otherwise leaves the full screen or closes the window.
    AddWindowKey(this, QKeySequence(QString::fromLatin1(Design(Command::Start).key.portable)),
                 [this] { form_.Do(Command::Start); });
    AddWindowKey(this, QKeySequence(QString::fromLatin1(Design(Command::Continue).key.portable)),
                 [this] { form_.Do(Command::Continue); });
    AddWindowKey(this, window_key::kClose, [this] {
        if (form_.RunDepth() > 0)
            form_.Do(Command::Stop);
        else if (isFullScreen())
            ToggleFullScreen();
        else
            close();
    })->setObjectName(QStringLiteral("CloseOnEscape"));
    Retranslate();
    // The window may be made as small as its controls in the usual text
    // allow, whatever text they have grown to: resizing it sets their text.
    setMinimumSize(minimumSizeHint());
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    resize(1000, 640);

    const QPointer<DemoWindow> self(this);
    form.AddStartListener([self](const ModelState& s) {
        if (self) self->OnStart(s);
    });
    form.AddDisplayListener([self](const ModelState& s) {
        if (self) self->OnDisplay(s);
    });
}

void DemoWindow::Retranslate() {
    setWindowTitle(Text(demo_text::kWindowTitle));
    for (std::size_t i = 0; i < std::size(kDemoCommands); ++i) {
        const form::CommandDesign& d = Design(kDemoCommands[i]);
        commands_[i]->setText(QCoreApplication::translate("orlek2::ExperimentForm", d.caption));
        commands_[i]->setToolTip(TipWithKey(QString(), QKeySequence(QString::fromLatin1(d.key.portable))));
    }
    for (int i = 0; i < speed_->count(); ++i)
        speed_->setItemText(i, QCoreApplication::translate("orlek2::SpeedControl", kSpeedChoices[i].boxText));
    speed_->setToolTip(QCoreApplication::translate("orlek2::SpeedControl", "Скорость счёта"));
    fullScreen_->setText(Text(demo_text::kFullScreen));
    fullScreen_->setToolTip(TipWithKey(Text(demo_text::kFullScreenTip), QKeySequence(Qt::Key_F11)));
    picture_->View().SetTexts(TranslatedDemoTexts(QtTranslate));
    picture_->setAccessibleName(Text(demo_text::kWindowTitle));
    picture_->Changed();
}

void DemoWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

// ← and → step the replay: on the window, and on the buttons, which would
// move the focus with them (the slider steps itself).
bool DemoWindow::StepKey(QKeyEvent* event) {
    const bool left = event->key() == Qt::Key_Left, right = event->key() == Qt::Key_Right;
    if (!replay_ || !(left || right) || event->modifiers() != Qt::NoModifier) return false;
    replay_->Step(left ? -1 : 1);
    event->accept();
    return true;
}

void DemoWindow::keyPressEvent(QKeyEvent* event) {
    if (!StepKey(event)) QWidget::keyPressEvent(event);
}

bool DemoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && StepKey(static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

void DemoWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (basePixels_ <= 0) {
        const QFontInfo info(font());
        basePixels_ = std::max(10, info.pixelSize());
    }
    const int pixels = std::max(basePixels_,
                                std::min(height() / kLinesPerControlText, width() / kColumnsPerControlText));
    if (QFontInfo(font()).pixelSize() != pixels) {
        QFont larger = font();
        larger.setPixelSize(pixels);
        setFont(larger);
        if (sliderStyle_ && bar_) {
            static_cast<LargeSliderStyle*>(sliderStyle_)->SetThickness(pixels * 3 / 2);
            bar_->Slider()->updateGeometry();
            bar_->Slider()->update();
        }
    }
}

void DemoWindow::ShowSpeed(int choice) {
    if (choice >= 0 && choice < speed_->count()) speed_->setCurrentIndex(choice);
}

void DemoWindow::ToggleFullScreen() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    fullScreen_->setChecked(windowState() & Qt::WindowFullScreen);
}

void DemoWindow::OnStart(const ModelState& s) {
    run_ = DemoRunOf(s, form_.Settings().options.kineticOnly);
    live_ = false;
    picture_->View().ShowNothing();
    picture_->Changed();
}

// A display only asks for a picture: the record is read when one is due, at
// most once a frame, and the picture made only while the window is shown.
void DemoWindow::OnDisplay(const ModelState&) {
    live_ = true;
    if (isVisible()) picture_->Changed();
}

void DemoWindow::OnReplay() {
    if (const double* row = replay_->Row()) {
        live_ = false;
        picture_->View().Show(replay_->Run(), DemoDisplayOf(row));
    } else if (form_.Session().Recording().Rows() > 0) {
        live_ = true;  // back to the run's latest display
    }
    picture_->Changed();
}

QRect PlacedInside(const QSize& size, const QRect& free) {
    const QSize fitted = size.boundedTo(free.size());
    return {free.left() + (free.width() - fitted.width()) / 2, free.top() + (free.height() - fitted.height()) / 2,
            fitted.width(), fitted.height()};
}

void DemoWindow::Open(const QWidget* beside) {
    if (!placed_) {
        // Room for the window system's title bar and borders.
        const QRect free = AvailableArea(*this, beside) - kAssumedFrame;
        if (!free.isEmpty()) {
            const QSize wanted(free.width() * 3 / 4, free.height() * 3 / 4);
            setGeometry(PlacedInside(wanted.expandedTo(QSize(640, 420)), free));
        }
        KeepInsideScreen(*this);
        placed_ = true;
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    picture_->Changed();
}

}  // namespace orlek2
