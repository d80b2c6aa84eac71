// SPDX-License-Identifier: GPL-3.0-or-later
// orlek2-ts-check FILE.ts...: lists every text of the translation files that
// has no finished translation; exits 1 when there is one, 2 when a file does
// not read, 0 when every text of every file is translated.
#include <cstdio>

#include <QFile>
#include <QString>

#include "tests/translations/check/ts_problems.h"

namespace {

// The beginning of a long text, on one line.
std::string Shown(const std::string& source) {
    QString text = QString::fromStdString(source);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    constexpr int kShown = 72;
    if (text.size() > kShown) text = text.left(kShown) + QStringLiteral("...");
    return text.toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: orlek2-ts-check FILE.ts...\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot open: %s\n", argv[i], qPrintable(file.errorString()));
            status = 2;
            continue;
        }
        const orlek2::TsReport report = orlek2::CheckTs(file);
        if (!report.readError.empty()) {
            std::fprintf(stderr, "%s: does not read: %s\n", argv[i], report.readError.c_str());
            status = 2;
            continue;
        }
        for (const orlek2::TsProblem& p : report.problems)
            std::printf("%s: %s: %s: \"%s\"\n", argv[i], p.what.c_str(), p.context.c_str(),
                        Shown(p.source).c_str());
        std::printf("%s: %d texts, %zu of them to translate or remove\n", argv[i], report.messages,
                    report.problems.size());
        if (!report.problems.empty() && status == 0) status = 1;
    }
    return status;
}
