// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/contrast_menu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>
#include <QWidget>

#include "app/menu_texts.h"
#include "ui/chart_plot.h"
#include "ui/experiment_form.h"
#include "ui/language.h"
#include "ui/loop_window.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/settings_file.h"
#include "ui/views/view_palette.h"

namespace orlek2 {

namespace {

const QString kSettingsKey = QStringLiteral("contrastColours");

QSettings Settings() { return QSettings(QStringLiteral("Orlek2"), QStringLiteral("Orlek2")); }

QString Tr(const char* text) { return QCoreApplication::translate(menu_text::kContrastContext, text); }

// The form's two pictures: `clear` empties them first (at the start, when
// they hold nothing but their grids); otherwise the grids are drawn over in
// the new colours, the traces of a run left as they are.
void RedrawFormGrids(ExperimentForm& form, bool clear) {
    if (clear) {
        for (const char* name : {"Picture1", "Picture2"})
            if (auto* box = form.findChild<PictureBox*>(QString::fromLatin1(name))) box->Clear();
    }
    form.DrawAnimGrid();
    form.DrawOscGrid();
}

}  // namespace

bool SavedContrast() { return Settings().value(kSettingsKey, false).toBool(); }

void ApplyContrast(MainWindow& window, bool contrast, bool remember) {
    const PaletteChoice choice = contrast ? PaletteChoice::kContrast : PaletteChoice::kDefault;
    const bool changed = PaletteInUse() != choice;
    UsePalette(choice);
    if (remember) {
        QSettings settings = Settings();
        settings.setValue(kSettingsKey, contrast);
        SyncSettings(settings, &window);
    }
    if (!changed) return;
    RedrawFormGrids(window.Form(), !remember);
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* plot = qobject_cast<ChartPlot*>(widget)) plot->Redraw();
        if (auto* loop = qobject_cast<LoopWindow*>(widget)) loop->ShowContactSamples();
    }
}

QAction* AddContrastMenu(MainWindow& window) {
    QAction* action = window.ViewMenu()->addAction(QString());
    action->setObjectName(QStringLiteral("ContrastAction"));
    action->setCheckable(true);
    action->setChecked(SavedContrast());
    if (action->isChecked()) ApplyContrast(window, true, false);
    QObject::connect(action, &QAction::toggled, &window, [&window](bool on) { ApplyContrast(window, on, true); });
    auto retranslate = [action] {
        action->setText(Tr(menu_text::kContrastItem));
        action->setToolTip(Tr(menu_text::kContrastTip));
    };
    retranslate();
    WhenLanguageChanges(window.ViewMenu(), retranslate);
    return action;
}

}  // namespace orlek2
