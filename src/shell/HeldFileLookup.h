// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>

class Database;
class QWidget;

// The look-ups a window runs while the user types, picks or opens a page, over a data file
// another program may hold (sqlite3 inside BEGIN EXCLUSIVE, a second copy of the program
// writing). None of them waits for the hold, so that no key, click or page waits: a look-up
// that meets it fails at once, the window is told (to show a hint), and the look-up is kept.
//
// Every look-up kept is kept here, each in the slot its window gives it: one for each part of
// the window the user works in (a column, a page, a command), one for each of the window's own
// fills. In its slot, the last look-up that met the hold takes the place of the one before,
// which is told it is dropped, unless it is the same look-up made again. They run again once
// the file is likely free: when the window is activated, and after any look-up that goes
// through. A look-up kept with the state it was made for (what its part of the window showed)
// runs again only while that part still shows it: once the user typed or picked there, it
// would go over what the user has done since, so it is dropped and the window told.
class HeldFileLookup : public QObject {
  Q_OBJECT

 public:
  // A look-up to run again once the file is free.
  struct Kept {
    std::function<void()> retry;
    // What the part of the window the look-up is for showed when it met the hold; none: the
    // look-up keeps what was typed meanwhile by itself and always runs again.
    std::function<QStringList()> state;
    // Told when the look-up is dropped: that part changed since, or another look-up took its
    // slot.
    std::function<void()> dropped;
    // Which look-up it is: the same one going through later drops it untold, as made, and the
    // same one kept again takes its place untold.
    QString origin;
  };

  // `window` is any widget of the window whose activation retries; `held` is called with the
  // file's name when a look-up met the hold, `free` (when given) whenever one goes through.
  HeldFileLookup(QWidget* window, std::function<void(const QString& fileName)> held, std::function<void()> free);

  // Runs `step` on `db` without waiting for the file. True when it went through: a look-up of
  // the same origin kept in the slot is dropped, as made now; the others kept follow, once the
  // events under way are handled. False when the file was held: `kept`
  // is kept in `slot`, and `held` told (before the look-up it replaces, if any, is told that it
  // is dropped). Any other failure is thrown on, for the window to tell in its own words.
  bool Run(const Database& db, int slot, Kept kept, const std::function<void()>& step);
  // Keeps a look-up without running one, as if it had met the hold: another look-up kept in
  // the slot is dropped and told.
  void Keep(int slot, Kept kept);
  // Whether the look-up of `slot` is kept.
  bool Holds(int slot) const { return kept_.count(slot) != 0; }
  // The origin of the look-up kept in `slot`; empty when none is.
  QString OriginOf(int slot) const {
    const auto found = kept_.find(slot);
    return found == kept_.end() ? QString() : found->second.kept.origin;
  }
  // The look-up of the slot is dropped unasked and untold: a pick the user makes again.
  void Forget(int slot) { kept_.erase(slot); }
  // The window itself changed what it shows, as a command does before it reads it (Cast for
  // Now writing the present moment), which is no change of the user's: each look-up kept is
  // made over the window as it now shows, never dropped as if the user had changed it.
  void TakeShownAsKept() {
    for (auto& [slot, entry] : kept_) {
      if (entry.kept.state) entry.state = entry.kept.state();
    }
  }
  // The look-ups kept run now, as the window's activation runs them: before a command judges
  // what the window shows, so that it judges what the look-ups the user was promised leave there,
  // not what stood before the file was free. One that meets the hold again is kept again.
  void RunKeptNow() {
    if (!kept_.empty()) RunKept();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    Kept kept;
    QStringList state;
  };
  void Watch();
  void RunKeptLater(bool activated);
  void RunKept();

  QPointer<QWidget> widget_;
  // The top-level window watched for its activation; the widget may move into another one.
  QPointer<QWidget> watched_;
  std::function<void(const QString&)> held_;
  std::function<void()> free_;
  std::map<int, Entry> kept_;
};
