// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OncePerRunMessageSink.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcMessages, "vantrel.messages")

}  // namespace

MessageSink::Choice OncePerRunMessageSink::Show(const Message& message) {
  if (message.kind.isEmpty()) return shown_.Show(message);
  if (seen_.contains(message.kind)) {
    qCWarning(lcMessages).noquote() << message.text;
    return DefaultChoice(message.buttons);
  }
  seen_.insert(message.kind);
  return shown_.Show(message);
}
