// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "MessageSink.h"

// Keeps every message instead of showing it, and answers with queued choices (then OK, or
// Yes for a question without OK).
class RecordingMessageSink : public MessageSink {
 public:
  Choice Show(const Message& message) override {
    shown.append(message);
    if (!answers.isEmpty()) return answers.takeFirst();
    return DefaultChoice(message.buttons);
  }

  QList<Message> shown;
  QList<Choice> answers;
};
