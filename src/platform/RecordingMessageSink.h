// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

#include "MessageSink.h"

// Keeps every message instead of showing it, and answers with queued choices, then with the
// box's default button.
class RecordingMessageSink : public MessageSink {
 public:
  Choice Show(const Message& message) override {
    shown.append(message);
    if (!answers.isEmpty()) return answers.takeFirst();
    return DefaultChoice(message.buttons);
  }

  // The messages shown so far, each as "title: text".
  QStringList Titled() const {
    QStringList lines;
    for (const Message& message : shown) lines << message.title + QStringLiteral(": ") + message.text;
    return lines;
  }

  QList<Message> shown;
  QList<Choice> answers;
};
