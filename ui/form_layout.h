// SPDX-License-Identifier: GPL-3.0-or-later
// The design of the experiment form Form1 (form/layout.h), for the window.
#pragma once

#include "form/layout.h"
