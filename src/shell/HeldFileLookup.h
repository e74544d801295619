// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <utility>

class Database;
class QWidget;

// The look-ups a window runs while the user types, picks or opens a page, over a data file
// another program may hold (sqlite3 inside BEGIN EXCLUSIVE, a second copy of the program
// writing). None of them waits for the hold, so that no key, click or page waits: a look-up
// that meets it fails at once, the window is told (to show a hint), and the look-up is kept.
// The kept look-up runs again when the window is activated, the likely moment the other
// program has let go, once the focus is back; a key the user types runs its own look-up
// anyway. Only the last look-up that met the hold is kept: one that goes through later makes
// it needless.
class HeldFileLookup : public QObject {
  Q_OBJECT

 public:
  // `window` is any widget of the window whose activation retries; `held` is called with the
  // file's name when a look-up met the hold, `free` (when given) whenever one goes through.
  HeldFileLookup(QWidget* window, std::function<void(const QString& fileName)> held, std::function<void()> free);

  // Runs `step` on `db` without waiting for the file. True when it went through. False when
  // the file was held: `retry` is kept, and `held` told. Any other failure is thrown on, for
  // the window to tell in its own words.
  bool Run(const Database& db, std::function<void()> retry, const std::function<void()>& step);
  // Whether a look-up that met the hold is kept.
  bool Holding() const { return static_cast<bool>(retry_); }
  // The kept look-up is dropped: a pick the user makes again, rather than one repeated unasked.
  // `instead`, when given, is kept in its place: what still waits for the file, such as a
  // window's own fills.
  void Forget(std::function<void()> instead = nullptr) { retry_ = std::move(instead); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RetryWhenActive();

  QPointer<QWidget> widget_;
  // The top-level window watched for its activation; the widget may move into another one.
  QPointer<QWidget> watched_;
  std::function<void(const QString&)> held_;
  std::function<void()> free_;
  std::function<void()> retry_;
};
