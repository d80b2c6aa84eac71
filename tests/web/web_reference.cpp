// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's side of the web page's tests: what the window shows
// and how fast it runs, for the page to be compared with.
//
//   orlek2-web-reference frames EXPERIMENT T OUT [contrast]
//       the program window (offscreen, at a pixel ratio of 1) with the
//       experiment file's settings ("-" for the opening ones), in the
//       contrast colours when asked (as «Вид → Контрастные цвета» remembered
//       from the last start gives them), Start, the run ended after the
//       display at which T reaches T; the animation and the oscillogram as
//       they stand then, OUT-1.ppm and OUT-2.ppm (binary PPM)
//   orlek2-web-reference speed T
//       the opening experiment at «Максимальная» to T: "MODEL WALL", the
//       model seconds run and the wall seconds they took
//   orlek2-web-reference help LANGUAGE
//       the About window's help text in that language (ru, en)
//   orlek2-web-reference save EXPERIMENT OUT
//       the program window opens the experiment file as «Файл → Открыть
//       эксперимент…» does and saves it to OUT as «Сохранить эксперимент…»
//   orlek2-web-reference geometry
//       every named control of the form and of its frame: "NAME X Y WIDTH
//       HEIGHT" a line, in pixels within its parent
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QGroupBox>
#include <QImage>

#include "io/experiment_file.h"
#include "ui/contrast_menu.h"
#include "ui/experiment_controls.h"
#include "ui/experiment_menu.h"
#include "ui/experiment_form.h"
#include "ui/help_text.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"

namespace {

int Fail(const std::string& what) {
    std::fprintf(stderr, "orlek2-web-reference: %s\n", what.c_str());
    return 2;
}

bool WritePpm(const QImage& image, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(qRed(p)),
                                          static_cast<unsigned char>(qGreen(p)),
                                          static_cast<unsigned char>(qBlue(p))};
            std::fwrite(rgb, 1, 3, f);
        }
    }
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2)
        return Fail(
            "usage: frames EXPERIMENT T OUT [contrast] | speed T | help LANGUAGE | save EXPERIMENT OUT | geometry");
    const QString mode = args[1];

    if (mode == QLatin1String("help")) {
        if (!orlek2::ApplyLanguage(args[2])) return Fail("no such language");
        std::fputs(orlek2::HelpText().toUtf8().constData(), stdout);
        return 0;
    }

    orlek2::MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    orlek2::ExperimentForm& form = window.Form();

    if (mode == QLatin1String("frames") &&
        (args.size() == 5 || (args.size() == 6 && args[5] == QLatin1String("contrast")))) {
        orlek2::ApplyContrast(window, args.size() == 6, false);
        orlek2::Experiment e = orlek2::OpeningExperiment();
        if (args[2] != QLatin1String("-")) {
            const orlek2::ExperimentParse file = orlek2::ReadExperimentFile(args[2].toStdString());
            if (!file.experiment) return Fail(orlek2::DescribeExperimentError(args[2].toStdString(), file.error));
            e = *file.experiment;
        }
        orlek2::ApplyControls(form, e);
        window.SetStopTimeText(args[3]);
        form.Pacer().SetSpeed(0);
        form.OnStart();
        for (int n = 1; n <= 2; ++n) {
            const auto* picture = form.findChild<orlek2::PictureBox*>(QStringLiteral("Picture%1").arg(n));
            if (!picture) return Fail("no picture");
            if (picture->Image().devicePixelRatio() != 1.0)
                return Fail("the pictures are not at a pixel ratio of 1");
            if (!WritePpm(picture->Image(), (args[4] + QStringLiteral("-%1.ppm").arg(n)).toStdString()))
                return Fail("cannot write the pictures");
        }
        std::printf("%.17g\n", form.State().t);
        return 0;
    }
    if (mode == QLatin1String("speed")) {
        // «Максимальная»: the form's pacer unpaced, as the speed box sets it.
        form.Pacer().SetSpeed(0);
        window.SetStopTimeText(args[2]);
        const auto start = std::chrono::steady_clock::now();
        form.OnStart();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%.17g %.17g\n", form.State().t, wall);
        return 0;
    }
    if (mode == QLatin1String("save") && args.size() == 4) {
        // A failure's message box goes to standard error.
        orlek2::SetMessageBoxHook([](const QString&, const QString& text) {
            std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        });
        if (!window.Experiments().Open(args[2])) return Fail("the experiment did not open");
        if (!window.Experiments().Save(args[3])) return Fail("the experiment was not saved");
        return 0;
    }
    if (mode == QLatin1String("geometry")) {
        QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (auto* frame = form.findChild<QGroupBox*>(QStringLiteral("Frame1")))
            controls += frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* w : controls) {
            if (w->objectName().isEmpty()) continue;
            const QRect r = w->geometry();
            std::printf("%s %d %d %d %d\n", w->objectName().toUtf8().constData(), r.x(), r.y(), r.width(),
                        r.height());
        }
        return 0;
    }
    return Fail(
        "usage: frames EXPERIMENT T OUT [contrast] | speed T | help LANGUAGE | save EXPERIMENT OUT | geometry");
}
