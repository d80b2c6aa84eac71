// SPDX-License-Identifier: GPL-3.0-or-later
// Checks on the menus that hold in every language.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QList>
#include <QMenu>

namespace orlek2::test {

// Every item of the menu has a mnemonic, and no two share one.
inline void ExpectOwnMnemonics(const QMenu& menu) {
    QList<QChar> seen;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        const qsizetype at = action->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(at, 0) << qPrintable(action->text());
        const QChar mnemonic = action->text().at(at + 1).toLower();
        EXPECT_FALSE(seen.contains(mnemonic)) << qPrintable(action->text());
        seen << mnemonic;
    }
}

}  // namespace orlek2::test
