// Orlek2: the simulator of a book on a sheet of paper pulled out from under it.
#include <QApplication>

#include "ui/app_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orlek2::AppWindow window;
    window.show();
    return app.exec();
}
