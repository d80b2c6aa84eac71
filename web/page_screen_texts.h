// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the page's «Вид → Масштаб»: the window's menu title, in the
// window's context so that the two share its translation, and the page's
// own choice of fitting the form to the browser's window. The per cents are
// written as the window writes them ("125 %"), untranslated.
#pragma once

#include "form/translate_noop.h"

namespace orlek2::web::text {

inline constexpr const char* kScaleContext = "orlek2::ScaleMenu";
inline constexpr const char* kScaleMenu = ORLEK2_TRANSLATE_NOOP("orlek2::ScaleMenu", "Мас&штаб");
inline constexpr const char* kScaleFit = ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "По размеру &окна");

}  // namespace orlek2::web::text
