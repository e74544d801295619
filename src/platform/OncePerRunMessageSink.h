// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>

#include "MessageSink.h"

// Stands between the program and the sink that shows messages. A message with a kind is
// shown the first time that kind comes up in a report run; later ones of that kind are
// written to the log and answered with the box's default button, so one damaged file
// raises one box, not one per lookup. Messages without a kind always pass.
class OncePerRunMessageSink : public MessageSink {
 public:
  explicit OncePerRunMessageSink(MessageSink& shown) : shown_(shown) {}

  Choice Show(const Message& message) override;
  // A new report run: every kind may be shown once again.
  void NewRun() { seen_.clear(); }

 private:
  MessageSink& shown_;
  QSet<QString> seen_;
};
