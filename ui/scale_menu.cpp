// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scale_menu.h"

#include <iterator>
#include <string>
#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QTemporaryFile>

#include "io/experiment_file.h"
#include "ui/command_line.h"
#include "ui/experiment_menu.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/scale.h"
#include "ui/window_placement.h"

namespace orlek2 {
namespace {

// Builds the scale submenu and carries a choice through to a restart. A triggered action goes to
// Choose, which saves the scale and, when it differs from the one in use, asks whether to restart.
// RestartWithSameExperiment then gets a file from ExperimentFileFor, starts the new process and
// only after that closes the windows, so a failure on the way leaves this program running.
constexpr const char* kContext = "orlek2::ScaleMenu";
// IsRestartFile tests for the same prefix and suffix; change them together.
const QString kRestartPattern = QStringLiteral("orlek2-restart-XXXXXX.orlek2");

QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

RestartHook& Hook() {
    static RestartHook hook;
    return hook;
}

// The scale chosen is remembered; unless this start runs at it, the program
// offers to restart at it.
void Offer(MainWindow& window, double scale) {
    if (scale == ScaleInUse()) return;
    const int percent = qRound(scale * 100);
    const QString text =
        Tr(QT_TRANSLATE_NOOP("orlek2::ScaleMenu",
                             "Масштаб %1 % будет при следующем запуске программы: работающая программа своего "
                             "масштаба не меняет.\n\nПерезапустить программу сейчас с тем же экспериментом?"))
            .arg(percent);
    if (AskQuestion(&window, text, Tr(QT_TRANSLATE_NOOP("orlek2::ScaleMenu", "Перезапустить")),
                    Tr(QT_TRANSLATE_NOOP("orlek2::ScaleMenu", "Позже"))))
        RestartWithSameExperiment(window);
}

void Choose(MainWindow& window, int percent) {
    const double scale = percent / 100.0;
    SaveScale(scale);
    Offer(window, scale);
}

void ChooseFit(MainWindow& window) {
    SaveFitScale();
    Offer(window, FitScaleOf(window));
}

// What the new start is given to hold the window's experiment as it is: the
// file last opened or saved, alone when it holds just this, or else with a
// new temporary copy, which the new start opens as unsaved changes to that
// file (or to none). Not ok, with a message, when the experiment cannot be
// written as it is.
struct Handover {
    QString file;  // the file last opened or saved, or empty
    QString copy;  // the temporary copy, or empty
    bool ok = false;
};

Handover HandoverFor(MainWindow& window) {
    const Experiment current = window.Experiments().Current();
    Handover handover;
    handover.file = window.Experiments().CurrentPath();
    if (!handover.file.isEmpty()) {
        const ExperimentParse file = ReadExperimentFile(QFile::encodeName(handover.file).toStdString());
        if (file.experiment && *file.experiment == current) {
            handover.ok = true;
            return handover;
        }
    }
    const std::string text = FormatExperiment(current);
    const ExperimentParse back = ParseExperiment(text);
    const QString problem = Tr(
        QT_TRANSLATE_NOOP("orlek2::ScaleMenu",
                          "Программа не перезапущена: эксперимент нельзя записать как есть. Новый масштаб будет "
                          "при следующем запуске."));
    if (!back.experiment || !(*back.experiment == current)) {
        ShowMessageBox(&window, problem);
        return handover;
    }
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(kRestartPattern));
    file.setAutoRemove(false);
    if (!file.open() ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.flush()) {
        file.remove();
        ShowMessageBox(&window, problem);
        return handover;
    }
    handover.copy = file.fileName();
    handover.ok = true;
    return handover;
}

}  // namespace

QMenu* AddScaleMenu(MainWindow& window) {
    QMenu* menu = window.ViewMenu()->addMenu(QString());
    menu->setObjectName(QStringLiteral("ScaleMenu"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const int percent : kScalePercents) {
        QAction* action = menu->addAction(QStringLiteral("%1 %").arg(percent));
        action->setObjectName(QStringLiteral("Scale%1").arg(percent));
        action->setCheckable(true);
        action->setData(percent);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [&window, percent] { Choose(window, percent); });
    }
    menu->addSeparator();
    QAction* fit = menu->addAction(QString());
    fit->setObjectName(QStringLiteral("ScaleFit"));
    fit->setCheckable(true);
    group->addAction(fit);
    QObject::connect(fit, &QAction::triggered, menu, [&window] { ChooseFit(window); });
    // The mark is on the scale chosen last, which the next start takes.
    auto mark = [group, fit] {
        const bool fits = SavedScaleFits();
        for (QAction* action : group->actions())
            action->setChecked(
                action == fit ? fits : !fits && action->data().toInt() == qRound(SavedScale() * 100));
    };
    mark();
    QObject::connect(menu, &QMenu::aboutToShow, menu, mark);
    auto retranslate = [menu, fit] {
        menu->setTitle(Tr(QT_TRANSLATE_NOOP("orlek2::ScaleMenu", "Мас&штаб")));
        fit->setText(Tr(QT_TRANSLATE_NOOP("orlek2::ScaleMenu", "По размеру экрана")));
    };
    retranslate();
    WhenLanguageChanges(menu, retranslate);
    return menu;
}

bool RestartWithSameExperiment(MainWindow& window) {
    const Handover handover = HandoverFor(window);
    if (!handover.ok) return false;
    QStringList arguments = RestartOptions();
    arguments << QStringLiteral("--lang=%1").arg(CurrentLanguage());
    if (!handover.copy.isEmpty()) arguments << QStringLiteral("--unsaved=") + handover.copy;
    if (!handover.file.isEmpty()) arguments << QStringLiteral("--") << handover.file;
    const QString program = QCoreApplication::applicationFilePath();
    const QProcessEnvironment environment = RestartEnvironment();
    bool started = false;
    if (Hook()) {
        const RestartHook hook = Hook();
        started = hook(program, arguments, environment);
    } else {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setProcessEnvironment(environment);
        started = process.startDetached();
    }
    if (!started) {
        if (!handover.copy.isEmpty()) QFile::remove(handover.copy);
        ShowMessageBox(&window,
                       Tr(QT_TRANSLATE_NOOP("orlek2::ScaleMenu",
                                            "Программа не перезапущена. Новый масштаб будет при следующем "
                                            "запуске.")));
        return false;
    }
    // The new start has the experiment, its unsaved changes included, and
    // asks about them when it closes; this one ends without asking, its
    // windows with it.
    window.Experiments().HandedOn();
    QApplication::closeAllWindows();
    return true;
}

void OpenStartExperiment(MainWindow& window, const CommandLine& line) {
    const QString file = line.file.empty() ? QString() : QFile::decodeName(line.file.c_str());
    if (!line.unsaved.empty())
        window.Experiments().OpenChanges(QFile::decodeName(line.unsaved.c_str()), file);
    else if (!file.isEmpty())
        window.Experiments().Open(file);
}

double FitScaleOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return ScaleInUse();
    // In the screen's pixels at 100 %: the window's own pixels are the same
    // at every scale, the screen has fewer of them the larger the scale. The
    // frame is the one allowed for before a window is shown, so that the
    // menu offers the scale that the next start, measuring an unshown
    // window, takes.
    return FitScale(window.sizeHint(), kAssumedFrame, screen->availableSize() * ScaleInUse());
}

double MeasureFitScale(int argc, char** argv, const QString& language) {
    QApplication probe(argc, argv);
    ApplyLanguage(language);
    double scale = 1;
    {
        MainWindow window;
        scale = FitScaleOf(window);
    }
    ForgetLanguage();
    return scale;
}

RestartHook SetRestartHook(RestartHook hook) { return std::exchange(Hook(), std::move(hook)); }

bool IsRestartFile(const QString& path) {
    const QFileInfo info(path);
    return info.absolutePath() == QFileInfo(QDir::tempPath()).absoluteFilePath() &&
           info.fileName().startsWith(QStringLiteral("orlek2-restart-")) &&
           info.fileName().endsWith(QStringLiteral(".orlek2"));
}

}  // namespace orlek2
