// SPDX-License-Identifier: GPL-3.0-or-later
// «Графики», a window of its own beside the main window (Вид → Графики,
// Ctrl+G): the quantities ticked in its list against time, the whole run
// since Start, live during a run (graph_view.h). It follows the experiment
// form through its listeners only: Start begins a new record and keeps the
// one before for «Сравнить с прошлым запуском», every display adds to it,
// «Очистить графики» and its own «Очистить» empty it. «Вписать» fits the axes
// (and follows the run again after a zoom); the picture is copied, or
// exported for a report at a size the user picks, as PNG or SVG. The ticked
// quantities and the comparison are remembered for the next start. Its texts
// follow the language in use, the record kept through a change.
#pragma once

#include <QWidget>

#include "ui/views/graph_trace.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;

namespace orlek2 {

class ExperimentForm;
class GraphPlot;
class PlotWords;
class Replay;
struct ModelState;

class GraphWindow : public QWidget {
    Q_OBJECT
public:
    // parent: the window it belongs to, which it stays with; may be null.
    explicit GraphWindow(ExperimentForm& form, QWidget* parent = nullptr);

    // Shows the window, the first time beside `beside`, and raises it.
    void Open(const QWidget* beside);

    const GraphTrace& Trace() const { return trace_; }
    GraphTrace& Trace() { return trace_; }
    GraphPlot& Plot() { return *plot_; }
    // Ticks or clears a quantity of the list, as the user would.
    void SetShown(int quantity, bool shown);
    QCheckBox* CompareBox() const { return compare_; }
    // The replay's slider beneath the plot; the cursor at the replayed display.
    void FollowReplay(Replay& replay);

public slots:
    void OnFit();
    void OnClear();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void OnStart(const ModelState& s);
    void OnDisplay(const ModelState& s);
    void OnRunEnd();
    void OnItemChanged(QListWidgetItem* item);
    void Remember() const;
    void AddKeys();
    QString Description() const;

    GraphTrace trace_;
    GraphPlot* plot_ = nullptr;
    QListWidget* list_ = nullptr;
    QCheckBox* compare_ = nullptr;
    QPushButton* fit_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* export_ = nullptr;
    QLabel* hint_ = nullptr;
    PlotWords* words_ = nullptr;
    QVBoxLayout* right_ = nullptr;
    bool placed_ = false;
    bool filling_ = false;  // the list is being filled, not ticked
};

}  // namespace orlek2
