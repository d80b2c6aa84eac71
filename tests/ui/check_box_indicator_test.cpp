// SPDX-License-Identifier: GPL-3.0-or-later
// Every check box of the form holds its style's tick box whole.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>

#include "tests/ui/qt_app.h"
#include "ui/experiment_form.h"

namespace orlek2 {
namespace {

// The window is built but not shown here; each box is measured by asking its own style where the
// tick box goes.
TEST(CheckBoxIndicator, EveryCheckBoxShowsItsTickBoxWhole) {
    test::TestApp();
    ExperimentForm window;
    const QList<QCheckBox*> boxes = window.findChildren<QCheckBox*>();
    // An empty list would let the loop below pass without checking a box, so the count is asserted
    // first.
    ASSERT_EQ(boxes.size(), 15);
    for (QCheckBox* box : boxes) {
        SCOPED_TRACE(qPrintable(box->objectName()));
        QStyleOptionButton option;
        // The style computes the indicator from the option's rectangle, so the box's geometry must
        // be copied in before asking.
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        EXPECT_TRUE(box->rect().contains(indicator))
            << indicator.width() << "x" << indicator.height() << " at " << indicator.x() << "," << indicator.y()
            << " in " << box->width() << "x" << box->height();
    }
}

}  // namespace
}  // namespace orlek2
