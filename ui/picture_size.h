// SPDX-License-Identifier: GPL-3.0-or-later
// The size of a picture exported for a report: a small dialog with its width
// and height in pixels. Tests answer it with a function of their own, as they
// do the file dialogs.
#pragma once

#include <functional>

#include <QSize>

class QWidget;

namespace orlek2 {

// The smallest and the largest side a picture may have.
inline constexpr int kMinPictureSide = 100;
inline constexpr int kMaxPictureSide = 10000;

// Asks with `size` filled in; false when cancelled, else size holds the choice.
bool AskPictureSize(QWidget* parent, QSize& size);

// Answers instead of the dialog; an empty function brings the dialog back.
// Returns the replacement set before.
using PictureSizeHook = std::function<bool(QSize& size)>;
PictureSizeHook SetPictureSizeHook(PictureSizeHook hook);

}  // namespace orlek2
