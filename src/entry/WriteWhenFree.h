// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class Database;

// Runs a write of the entry screen so that the window's thread never waits on another
// program's hold of the main database. A try meets a held file at once (the connection does
// not wait during it) and the write is tried again between events, with the event loop turning
// in between, until it goes through or the connection's own patience (its busy timeout) has
// passed since the first try. Qt Sql connections belong to the thread that opened them, so the
// waiting is done here, by a timer on the window's thread, and never by a worker thread.
class WriteWhenFree : public QObject {
 public:
  // Thrown by a try that met the hold: the box to show should the wait end with the file
  // still held.
  struct Held {
    QString title;
    QString text;
  };
  struct Hooks {
    // The main database; none ends the write.
    std::function<const Database*()> store;
    // The wait begins (true) or ends (false), whatever its outcome.
    std::function<void(bool waiting)> waiting;
    // Runs a try made from the timer as a command of the window is run.
    std::function<void(const std::function<void()>& attempt)> asCommand;
    // Another command of the window is under way (its message box open, say): the next try
    // waits for its end, so that no write lands in the middle of it.
    std::function<bool()> commandRunning;
    // The file was still held when the patience ran out.
    std::function<void(const Held& held)> gaveUp;
  };

  WriteWhenFree(Hooks hooks, QObject* parent);

  // Tries the write at once; when it throws Held, again between events (see above). False,
  // and nothing is run, while another write waits.
  bool Run(std::function<void()> write);
  // A write is waiting for the file.
  bool Waiting() const { return static_cast<bool>(write_); }
  // The write has waited: the try under way is a later one.
  bool Waited() const { return waitShown_; }
  // A try is under way: a step that meets the hold throws Held.
  bool Trying() const { return trying_; }

  // Runs the step as no part of a try: a question asked within one lets other events through
  // while it is open, and what they run is not the write's.
  void Aside(const std::function<void()>& step);

  // Between two tries.
  static constexpr int kRetryMs = 50;

 private:
  void Try();
  void End();

  Hooks hooks_;
  std::function<void()> write_;
  QTimer timer_;
  QDeadlineTimer deadline_;
  bool trying_ = false;
  bool waitShown_ = false;
};
