// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QFont>
#include <QObject>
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

class QKeyEvent;

// Alt (or Alt+Shift) with a key that no mnemonic, menu or shortcut took types nothing: a
// desktop program answers a mistyped Alt+letter with silence, where Qt's fields, lists and
// combo boxes would take the letter (Alt+B meant for a button wiped a birth date). Shortcuts
// are resolved before a key press is delivered, so what reaches a widget is what nothing took.
// A key pressed with Ctrl+Alt keeps its text: that is AltGr as some keyboards report it
// (a German layout's AltGr+Q gives "@"); on X11 AltGr comes as its own modifier, without Alt.
class AltKeyGuard : public QObject {
 public:
  using QObject::QObject;
  // True for a key press that would type with Alt held.
  static bool IsStrayAltText(const QKeyEvent& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The program's application object: every event goes through ExceptionGuard, stray Alt keys
// through AltKeyGuard, and the windows' face is a proportional one.
class VantrelApplication : public QApplication {
 public:
  VantrelApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
