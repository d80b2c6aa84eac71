// SPDX-License-Identifier: GPL-3.0-or-later
// Input fields that hold long texts whole. A line edit cuts whatever is typed
// or pasted at its maximum length (32 767 characters unless set), and a cut
// number is another number: "0," and 100 000 zeros and a 1 would become 0.
// Every input field takes up to kMaxInputLength characters instead, and a
// change that would make its text longer is refused whole: the field keeps
// the text it had. A text is converted whole or not taken at all.
#pragma once

class QLineEdit;

namespace orlek2 {

// 1 MiB of characters.
inline constexpr int kMaxInputLength = 1 << 20;

// Sets the edit up so: no cut (the edit's own limit is out of reach), a
// validator that refuses a longer text, and a guard that refuses a paste or
// a drop that would be too long before the edit takes it in.
void HoldLongTexts(QLineEdit* edit);

}  // namespace orlek2
