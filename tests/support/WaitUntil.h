// SPDX-License-Identifier: GPL-3.0-or-later
// A test's wait for what it waits on, and nothing else: no clock of its own decides that a
// busy machine took too long. A wait that never ends is a hang, which CTest's time limit
// tells.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

// Turns the event loop until `done` holds. A timer wakes the loop every 10 ms, so that a state
// another thread or process changes, which sends this thread no event, is looked at again.
template <typename Done>
void WaitUntil(Done done) {
  if (done()) return;
  QTimer wake;
  wake.start(10);
  while (!done()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
