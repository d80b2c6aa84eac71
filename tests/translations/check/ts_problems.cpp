// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/translations/check/ts_problems.h"

#include <QIODevice>
#include <QXmlStreamReader>

namespace orlek2 {
namespace {

// One <message>: its source and what its <translation> says.
struct Message {
    QString source;
    QString type;  // the translation's type attribute
    bool translated = false;
    bool hasTranslation = false;
    // Set by any blank <numerusform> and not reset by a later one, so a single blank form makes
    // the whole message untranslated.
    bool emptyForm = false;  // a plural form left empty
};

// Expects the reader on a <message> start tag and leaves it on the matching end tag, so the loop
// in CheckTs goes on with the next sibling. On broken XML it returns what it has so far, and the
// error stays in the reader.
Message ReadMessage(QXmlStreamReader& xml) {
    Message m;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            m.hasTranslation = true;
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            bool forms = false;
            QString text;
            // Walked token by token, because the content may be plain text or <numerusform>
            // children. atEnd() is also true after an error, so a file cut off here ends the loop.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
                if (xml.isCharacters()) text += xml.text();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    forms = true;
                    const QString form = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    if (form.trimmed().isEmpty()) m.emptyForm = true;
                }
            }
            // With plural forms the loose text is only the white space between them, so the forms
            // alone decide.
            m.translated = forms ? !m.emptyForm : !text.trimmed().isEmpty();
        } else {
            xml.skipCurrentElement();
        }
    }
    return m;
}

}  // namespace

TsReport CheckTs(QIODevice& ts) {
    TsReport report;
    QXmlStreamReader xml(&ts);
    QString context;
    auto problem = [&](const Message& m, const char* what) {
        report.problems.push_back({context.toStdString(), m.source.toStdString(), what});
    };
    // Empty input sets a reader error, while well-formed XML with another root, such as <html>,
    // does not and needs its own wording.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        report.readError = xml.hasError() ? xml.errorString().toStdString() : "not a TS file";
        return report;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        // Cleared so that a context without a <name> does not report under the previous one's.
        context.clear();
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                const Message m = ReadMessage(xml);
                ++report.messages;
                if (!m.hasTranslation)
                    problem(m, "no translation");
                else if (m.type == QLatin1String("unfinished"))
                    problem(m, "unfinished");
                else if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
                    problem(m, "gone from the sources");
                else if (!m.translated)
                    problem(m, "empty translation");
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // An error makes the loops above stop early; the problems found until then stay in the report.
    if (xml.hasError()) report.readError = xml.errorString().toStdString();
    return report;
}

}  // namespace orlek2
