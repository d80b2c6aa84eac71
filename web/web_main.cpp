// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's program: the form built and loaded, then the page's event
// loop for as long as the page is open.
#include "web/web_form.h"

int main() {
    static orlek2::web::WebForm form;
    form.Load();
    form.Run();
}
