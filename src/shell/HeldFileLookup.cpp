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

bool HeldFileLookup::Run(const Database& db, std::function<void()> retry, const std::function<void()>& step) {
  try {
    const NoWaitForFile noWait(db);
    step();
  } catch (const DatabaseError& error) {
    if (!error.Busy()) throw;
    retry_ = std::move(retry);
    if (widget_ && watched_ != widget_->window()) {
      if (watched_) watched_->removeEventFilter(this);
      watched_ = widget_->window();
      watched_->installEventFilter(this);
    }
    if (held_) held_(QFileInfo(db.Path()).fileName());
    return false;
  }
  // The file is free again: a look-up still kept would only go over what the user has done
  // since.
  retry_ = nullptr;
  if (free_) free_();
  return true;
}

bool HeldFileLookup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate && watched == watched_ && retry_) RetryWhenActive();
  return QObject::eventFilter(watched, event);
}

void HeldFileLookup::RetryWhenActive() {
  // Once the events under way are handled: the focus comes back with them, and a hint the
  // look-up writes is not replaced by the field's own.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!retry_ || !widget_ || !widget_->isActiveWindow()) return;
        const std::function<void()> retry = std::move(retry_);
        retry_ = nullptr;
        retry();
      },
      Qt::QueuedConnection);
}
