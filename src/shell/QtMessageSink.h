// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageSink.h"

class QWidget;

// Shows each message as a modal QMessageBox over the window it belongs to (Message::over),
// else over the window the user is working in (the window of the focused control; the given
// window when none has the focus), and gives the focus back to that window's control when the
// box closes. A box owned by the main window would hand
// the focus to the main window as it closes, even when the question came from a dialog of
// its own beside it, and the next keys would land behind that dialog.
class QtMessageSink : public MessageSink {
 public:
  explicit QtMessageSink(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  Choice Show(const Message& message) override;

 private:
  Choice Ask(const Message& message, QWidget* owner);

  QWidget* parent_;
};
