// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <utility>

class QObject;

// Every message box the program raises goes through this interface, so calculation code
// never touches a window: the program shows a real box, tests record what would be shown.
class MessageSink {
 public:
  enum class Icon { None, Critical, Question, Exclamation, Information };
  enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
  enum class Choice { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

  struct Message {
    Message(QString title = {}, QString text = {}, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
            QString kind = {})
        : title(std::move(title)), text(std::move(text)), icon(icon), buttons(buttons), kind(std::move(kind)) {}

    QString title;  // empty: the application's title
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    // Messages of one kind that a damaged file can raise by the thousand ("a row missing from
    // table CNVT of ENGLISH.Dat") carry a kind: a sink that filters them shows the first of
    // each kind in a report run and logs the rest. Empty: always shown.
    QString kind;
    // The window the message belongs to, which it opens over and gives the keyboard back to
    // (a QWidget); none: the window the user is working in.
    QObject* over = nullptr;
  };

  virtual ~MessageSink() = default;
  // Shows the message, waits for the user and returns the button chosen.
  virtual Choice Show(const Message& message) = 0;

  // The common case: an OK box.
  void Notify(const QString& text, Icon icon = Icon::None, const QString& title = QString()) {
    Show({title, text, icon, Buttons::Ok});
  }

  // The box's default button, which Enter presses, and the answer when no one chooses. A
  // question defaults to its answer that changes nothing (No, Cancel, Abort), so Enter never
  // replaces, deletes or leaves.
  static Choice DefaultChoice(Buttons buttons) {
    switch (buttons) {
      case Buttons::YesNo:
      case Buttons::YesNoCancel: return Choice::No;
      case Buttons::OkCancel:
      case Buttons::RetryCancel: return Choice::Cancel;
      case Buttons::AbortRetryIgnore: return Choice::Abort;
      default: return Choice::Ok;
    }
  }

  static QString ApplicationTitle() { return QStringLiteral("Vantrel"); }
};

// Passes every message on as belonging to one window (Message::over): a window beside
// another gets its questions and refusals over itself whichever window the keyboard was in.
class WindowMessageSink : public MessageSink {
 public:
  WindowMessageSink(MessageSink& shown, QObject* window) : shown_(shown), window_(window) {}
  Choice Show(const Message& message) override {
    Message own = message;
    own.over = window_;
    return shown_.Show(own);
  }

 private:
  MessageSink& shown_;
  QObject* window_;
};
