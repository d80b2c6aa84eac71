// Orlek2: the simulator of a book on a sheet of paper pulled out from under it.
#include <cstdio>

#include <QApplication>

#include "ui/app_window.h"
#include "ui/language.h"

int main(int argc, char* argv[]) {
    // --lang=ru|en: the language of this start; without it, the one chosen in
    // the menu before. The option is taken out of the arguments here.
    const orlek2::LanguageOption language = orlek2::TakeLanguageOption(argc, argv);
    if (!language.error.empty()) {
        std::fprintf(stderr, "orlek2: %s\n", language.error.c_str());
        return 2;
    }
    QApplication app(argc, argv);
    orlek2::ApplyLanguage(language.code.isEmpty() ? orlek2::SavedLanguage() : language.code);
    orlek2::AppWindow window;
    window.show();
    return app.exec();
}
