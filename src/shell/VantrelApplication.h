// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QFont>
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

// The face the windows are drawn in: the desktop's own, unless it resolves to a fixed-pitch
// face, as it does on a bare machine whose only fonts are the Liberation family (there the
// generic sans-serif falls to Liberation Mono). Then it is Liberation Sans, the face the
// pages draw "Arial" with, at the same size.
QFont ProportionalFont(const QFont& font);

// The program's application object: every event goes through ExceptionGuard, and the
// windows' face is a proportional one.
class VantrelApplication : public QApplication {
 public:
  VantrelApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
