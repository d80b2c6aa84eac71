// Orlek2: the simulator of a book on a sheet of paper pulled out from under it.
#include <QApplication>
#include <QFile>

#include "ui/app_window.h"
#include "ui/experiment_menu.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orlek2::AppWindow window;
    window.show();
    // `orlek2 FILE`: the experiment opens with the window.
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-') {
            window.Experiments().Open(QFile::decodeName(argv[i]));
            break;
        }
    return app.exec();
}
