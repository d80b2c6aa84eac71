// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/graph_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include "form/control_numbers.h"
#include "form/outputs.h"
#include "model/model_state.h"
#include "ui/experiment_form.h"
#include "ui/graph_plot.h"
#include "ui/loop_window.h"
#include "ui/plot_words.h"
#include "ui/replay.h"
#include "ui/scene_speaker.h"
#include "ui/views/chart_words.h"
#include "ui/views/graph_texts.h"
#include "ui/window_keys.h"

namespace orlek2 {

namespace {

const char kShownKey[] = "graphQuantities";
const char kCompareKey[] = "graphCompare";
// Ticked at the first start.
const char* const kFirstShown[] = {"Xk", "VXk", "FXlk"};

QSettings Settings() { return QSettings(QStringLiteral("Orlek2"), QStringLiteral("orlek2")); }

// Looks the text up at each call with the translators installed at that moment, so Retranslate
// only has to ask again.
QString Text(const char* source) { return QCoreApplication::translate(graph_text::kContext, source); }

// The name is not translated: it also identifies the quantity in the settings. The view need not
// end in a zero, hence the explicit length.
QString Name(int q) {
    const std::string_view name = kGraphQuantities[q].name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// What a quantity is: the form's tool tip of its field, or the sum's own.
QString Tip(int q) {
    // The two sums are answered first with texts of their own; other names are looked up among the
    // form's outputs. A name found nowhere gives an empty string, which means no tool tip.
    if (Name(q) == QLatin1String("NlL+NlP")) return Text(graph_text::kSheetLoadTip);
    if (Name(q) == QLatin1String("NsL+NsP")) return Text(graph_text::kTableLoadTip);
    for (const OutputRow& row : kOutputs)
        if (row.name == kGraphQuantities[q].name) return QCoreApplication::translate("orlek2::Tooltips", row.tip);
    return {};
}

}  // namespace

GraphWindow::GraphWindow(ExperimentForm& form, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("GraphWindow"));
    setWindowIcon(form.windowIcon());
    // Closing hides it; the record goes on being kept for the next opening.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);

    plot_ = new GraphPlot(trace_, this);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("GraphQuantities"));
    list_->setUniformItemSizes(true);
    QStringList shown;
    const QVariant saved = Settings().value(QString::fromLatin1(kShownKey));
    if (saved.isValid())
        shown = saved.toStringList();
    else
        for (const char* name : kFirstShown) shown << QString::fromLatin1(name);
    filling_ = true;
    for (std::size_t q = 0; q < kGraphQuantityCount; ++q) {
        auto* item = new QListWidgetItem(list_);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        const bool on = shown.contains(Name(static_cast<int>(q)));
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        plot_->View().SetShown(static_cast<int>(q), on);
    }
    filling_ = false;
    list_->setMaximumWidth(list_->fontMetrics().horizontalAdvance(QStringLiteral("NsL+NsP, рад/с")) + 60);
    connect(list_, &QListWidget::itemChanged, this, &GraphWindow::OnItemChanged);

    auto* bar = new QHBoxLayout;
    compare_ = new QCheckBox(this);
    compare_->setObjectName(QStringLiteral("GraphCompare"));
    compare_->setChecked(Settings().value(QString::fromLatin1(kCompareKey), false).toBool());
    plot_->View().SetCompare(compare_->isChecked());
    connect(compare_, &QCheckBox::toggled, this, [this](bool on) {
        plot_->View().SetCompare(on);
        plot_->View().FitValues();
        plot_->Redraw();
        Remember();
        words_->Now();
    });
    bar->addWidget(compare_);
    bar->addStretch(1);
    auto button = [this, bar](const char* name, auto slot) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    fit_ = button("GraphFit", [this] { OnFit(); });
    clear_ = button("GraphClear", [this] { OnClear(); });
    copy_ = button("GraphCopy", [this] { plot_->CopyImage(); });
    export_ = button("GraphExport", [this] { plot_->AskExport(); });
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("GraphHint"));
    hint_->setWordWrap(true);
    hint_->setForegroundRole(QPalette::PlaceholderText);
    words_ = new PlotWords(plot_, [this] { return Description(); });
    AddKeys();
    Retranslate();

    auto* right = new QVBoxLayout;
    right->addLayout(bar);
    right->addWidget(plot_, 1);
    right->addWidget(hint_);
    right_ = right;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(list_);
    layout->addLayout(right, 1);
    resize(900, 620);
    plot_->View().Fit();

    // The form may outlive this one; its listeners then do nothing.
    const QPointer<GraphWindow> self(this);
    form.AddStartListener([self](const ModelState& s) {
        if (self) self->OnStart(s);
    });
    form.AddDisplayListener([self](const ModelState& s) {
        if (self) self->OnDisplay(s);
    });
    form.AddClearPlotsListener([self] {
        if (self) self->OnClear();
    });
    form.AddRunEndListener([self](RunEnd) {
        if (self) self->OnRunEnd();
    });
}

void GraphWindow::AddKeys() {
    CloseOnEscape(this);
    AddWindowKey(this, window_key::kFit, [this] { OnFit(); });
    AddWindowKey(this, window_key::kClear, [this] { OnClear(); });
    AddWindowKey(this, window_key::kCopy, [this] { plot_->CopyImage(); });
    AddWindowKey(this, window_key::kExport, [this] { plot_->AskExport(); });
    AddWindowKey(this, window_key::kCompare, [this] { compare_->toggle(); });
}

QString GraphWindow::Description() const {
    std::vector<int> shown;
    for (std::size_t q = 0; q < kGraphQuantityCount; ++q)
        if (plot_->View().Shown(static_cast<int>(q))) shown.push_back(static_cast<int>(q));
    const AxisRange t = plot_->View().TRange();
    const bool previous = compare_->isChecked() && trace_.Previous().Rows() > 0;
    return QString::fromStdString(
        GraphDescription(GraphFactsOf(shown, t.lo, t.hi, trace_.HasLatest() ? trace_.Latest() : nullptr, previous),
                         QtTranslate));
}

void GraphWindow::Retranslate() {
    setWindowTitle(Text(graph_text::kWindowTitle));
    compare_->setText(Text(graph_text::kCompare));
    compare_->setToolTip(TipWithKey(Text(graph_text::kCompareTip), window_key::kCompare));
    fit_->setText(Text(graph_text::kFit));
    fit_->setToolTip(TipWithKey(Text(graph_text::kFitTip), window_key::kFit));
    clear_->setText(Text(graph_text::kClear));
    clear_->setToolTip(TipWithKey(QString(), window_key::kClear));
    copy_->setText(Text(graph_text::kCopy));
    copy_->setToolTip(TipWithKey(QString(), window_key::kCopy));
    export_->setText(Text(graph_text::kExport));
    export_->setToolTip(TipWithKey(QString(), window_key::kExport));
    plot_->setAccessibleName(Text(graph_words::kPlotName));
    hint_->setText(Text(graph_text::kMouseHint));
    filling_ = true;
    for (int q = 0; q < list_->count(); ++q) {
        QListWidgetItem* item = list_->item(q);
        item->setText(
            Name(q) + QStringLiteral(", ") + Text(graph_text::kUnit[static_cast<int>(kGraphQuantities[q].unit)]));
        item->setToolTip(Tip(q));
    }
    filling_ = false;
    words_->Now();
}

void GraphWindow::changeEvent(QEvent* event) {
    // The plot, a child, hears of it too and redraws itself.
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

// Works through the list item, so OnItemChanged updates the plot and the settings; setting the
// state it already has changes nothing. The index must be a valid row, as item() gives null for
// others.
void GraphWindow::SetShown(int quantity, bool shown) {
    list_->item(quantity)->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
}

void GraphWindow::OnItemChanged(QListWidgetItem* item) {
    if (filling_) return;
    const int q = list_->row(item);
    plot_->View().SetShown(q, item->checkState() == Qt::Checked);
    plot_->View().FitUnit(kGraphQuantities[q].unit);
    plot_->Redraw();
    Remember();
    words_->Now();
}

// Writes the whole state each time. Quantities are stored by name and not by index, so a changed
// order of the table does not mix up the saved choice.
void GraphWindow::Remember() const {
    QStringList shown;
    for (std::size_t q = 0; q < kGraphQuantityCount; ++q)
        if (plot_->View().Shown(static_cast<int>(q))) shown << Name(static_cast<int>(q));
    Settings().setValue(QString::fromLatin1(kShownKey), shown);
    Settings().setValue(QString::fromLatin1(kCompareKey), compare_->isChecked());
}

void GraphWindow::OnStart(const ModelState& s) {
    // The run's model time begins at tStart; t is still where the last run
    // ended until the first step.
    trace_.Start(s.tStart, kSweepCells * s.Mt);
    plot_->View().FitRun();
    plot_->Redraw();
    words_->Now();
}

void GraphWindow::OnDisplay(const ModelState& s) {
    trace_.Add(s);
    words_->Soon();
    // The first display of a record sets the axes.
    if (trace_.Current().Displays() == 1) {
        plot_->View().FitRun();
        plot_->Redraw();
        return;
    }
    plot_->DisplayAdded();
}

void GraphWindow::OnRunEnd() {
    // The time axis was made as long as the sweep for the run to grow into;
    // the run over, it shows what the run reached, unless the user has zoomed.
    if (!plot_->View().Following()) return;
    plot_->View().Fit();
    plot_->Redraw();
    words_->Now();
}

void GraphWindow::OnClear() {
    trace_.Clear();
    plot_->View().Fit();
    plot_->Redraw();
    words_->Now();
}

void GraphWindow::OnFit() {
    plot_->View().Fit();
    plot_->Redraw();
    words_->Now();
}

void GraphWindow::FollowReplay(Replay& replay) {
    right_->addWidget(new ReplayBar(replay, this));
    connect(&replay, &Replay::Moved, this, [this, &replay] {
        plot_->SetRestingCursor(replay.Row() ? std::optional<double>(replay.Time()) : std::nullopt);
        words_->Soon();
    });
}

// placed_ belongs to the window, and closing only hides it, so a later opening still knows that it
// has been placed.
void GraphWindow::Open(const QWidget* beside) { OpenBeside(*this, beside, placed_); }

}  // namespace orlek2
