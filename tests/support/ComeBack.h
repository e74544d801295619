// SPDX-License-Identifier: GPL-3.0-or-later
// Another window in front, then `window` again, as when the user comes back from another
// program: what a window does on its activation (a look-up kept for a held file) runs as it
// would for a hand.
#pragma once

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

inline void ComeBackTo(QWidget* window) {
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}
