// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HeldFileLookup.h"

#include <QEvent>
#include <QFileInfo>
#include <QWidget>
#include <utility>

#include "platform/Database.h"
#include "platform/DatabaseError.h"

HeldFileLookup::HeldFileLookup(QWidget* window, std::function<void(const QString&)> held, std::function<void()> free)
    : QObject(window), widget_(window), held_(std::move(held)), free_(std::move(free)) {}

bool HeldFileLookup::Run(const Database& db, int slot, Kept kept, const std::function<void()>& step) {
  try {
    const NoWaitForFile noWait(db);
    step();
  } catch (const DatabaseError& error) {
    if (!error.Busy()) throw;
    // The word of a look-up this one replaces comes last, so that it is seen.
    if (held_) held_(QFileInfo(db.Path()).fileName());
    Keep(slot, std::move(kept));
    return false;
  }
  if (const auto same = kept_.find(slot); same != kept_.end() && same->second.kept.origin == kept.origin) {
    kept_.erase(same);
  }
  if (free_) free_();
  if (!kept_.empty()) RunKeptLater(false);
  return true;
}

void HeldFileLookup::Keep(int slot, Kept kept) {
  QStringList state = kept.state ? kept.state() : QStringList();
  std::function<void()> replaced;
  if (const auto before = kept_.find(slot); before != kept_.end() && before->second.kept.origin != kept.origin) {
    replaced = std::move(before->second.kept.dropped);
  }
  kept_[slot] = {std::move(kept), std::move(state)};
  Watch();
  // Told once the new one is in its place: what the window does then sees it kept.
  if (replaced) replaced();
}

void HeldFileLookup::Watch() {
  if (widget_ && watched_ != widget_->window()) {
    if (watched_) watched_->removeEventFilter(this);
    watched_ = widget_->window();
    watched_->installEventFilter(this);
  }
}

bool HeldFileLookup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate && watched == watched_ && !kept_.empty()) RunKeptLater(true);
  return QObject::eventFilter(watched, event);
}

void HeldFileLookup::RunKeptLater(bool activated) {
  // Once the events under way are handled: the focus comes back with an activation, and the
  // work of the look-up that went through is done, so a hint written here is not replaced.
  QMetaObject::invokeMethod(
      this,
      [this, activated] {
        if (widget_ && (!activated || widget_->isActiveWindow())) RunKept();
      },
      Qt::QueuedConnection);
}

void HeldFileLookup::RunKept() {
  std::map<int, Entry> kept;
  kept.swap(kept_);
  for (auto& [slot, entry] : kept) {
    // A look-up kept again meanwhile (it met the hold once more) is the newer one.
    if (kept_.count(slot) != 0) continue;
    if (entry.kept.state && entry.kept.state() != entry.state) {
      if (entry.kept.dropped) entry.kept.dropped();
      continue;
    }
    if (entry.kept.retry) entry.kept.retry();
  }
}
