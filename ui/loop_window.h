// SPDX-License-Identifier: GPL-3.0-or-later
// «Петля трения», a window of its own beside the main window: the friction
// force against the displacement of the three contacts, live during a run;
// against S, or against the bodies' relative displacement since the start
// («По горизонтали»).
// It follows the experiment form through its listeners: Start begins a new trace,
// every display adds to it, «Очистить графики» empties it, as does its own
// «Очистить». A box for each contact shows or hides its loop; «Вписать» fits
// the axes to what is drawn. Its texts follow the language in use, the trace
// kept through a change.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "ui/views/loop_trace.h"
#include "ui/window_placement.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace orlek2 {

class LoopPlot;
class PlotWords;
class Replay;
class ExperimentForm;
struct ModelState;

class LoopWindow : public QWidget {
    Q_OBJECT
public:
    // parent: the window it belongs to, which it stays with; may be null.
    explicit LoopWindow(ExperimentForm& form, QWidget* parent = nullptr);

    // Shows the window, the first time beside `beside`, and raises it.
    void Open(const QWidget* beside);

    const LoopTrace& Trace() const { return trace_; }
    LoopPlot& Plot() { return *plot_; }
    QCheckBox* ContactBox(int contact) const { return boxes_[contact]; }
    // Item 0: S; item 1: the relative displacement.
    QComboBox* AbscissaBox() const { return abscissa_; }

    // A marker on the loops at the replayed display.
    void FollowReplay(Replay& replay);

    // The contacts' boxes' samples in the palette in use.
    void ShowContactSamples();

public slots:
    void OnFit();
    void OnClear();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void OnStart(const ModelState& s);
    void OnDisplay(const ModelState& s);
    void OnShownChanged(int contact, bool shown);
    void OnAbscissaChanged(int index);
    void AddKeys();
    QString Description() const;

    LoopTrace trace_;
    LoopPlot* plot_ = nullptr;
    QCheckBox* boxes_[kContacts] = {};
    QPushButton* fit_ = nullptr;
    QPushButton* clear_ = nullptr;
    QLabel* abscissaCaption_ = nullptr;
    QComboBox* abscissa_ = nullptr;
    PlotWords* words_ = nullptr;
    bool placed_ = false;
};

}  // namespace orlek2
