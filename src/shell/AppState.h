// SPDX-License-Identifier: GPL-3.0-or-later
// The process-wide state lives in state/, where pages and the shell both read it; this
// path still leads there for code written before it moved.
#pragma once

#include "state/AppState.h"
