// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageSink.h"

class QWidget;

// Shows each message as a modal QMessageBox over the given window.
class QtMessageSink : public MessageSink {
 public:
  explicit QtMessageSink(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  Choice Show(const Message& message) override;

 private:
  QWidget* parent_;
};
