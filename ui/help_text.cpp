// SPDX-License-Identifier: GPL-3.0-or-later
// The help text of the About window, built from its ten paragraphs
// (form/help_text.h).

#include "ui/help_text.h"

#include <QCoreApplication>

#include "form/help_text.h"

namespace orlek2 {

QString HelpText() {
    const QString lineEnd = QStringLiteral("\r\n");
    QString text;
    for (const HelpParagraph& paragraph : kHelpParagraphs) {
        if (!text.isEmpty()) text += lineEnd + lineEnd;
        QString body = QCoreApplication::translate(kHelpContext, paragraph.text);
        body.replace(QLatin1Char('\n'), lineEnd);
        text += QString(paragraph.indent, QLatin1Char(' ')) + body;
    }
    return text;
}

}  // namespace orlek2
