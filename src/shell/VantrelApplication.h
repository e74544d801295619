// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>
#include <functional>

class MessageSink;

// The last stand against an error no step caught: whatever an event handler throws (a data
// file that fails at a read, say) ends the handler's work with a message to the user, and
// the program goes on, instead of the exception ending the program.
namespace ExceptionGuard {

// The title and the opening of the message.
QString Title();
QString Lead();

// Runs one delivery; an exception out of it is shown through the sink (when there is one)
// and logged, and the delivery counts as not handled.
bool Deliver(const std::function<bool()>& deliver, MessageSink* messages);

}  // namespace ExceptionGuard

// The program's application object: every event goes through ExceptionGuard.
class VantrelApplication : public QApplication {
 public:
  VantrelApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};
