// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/WriteWhenFree.h"

#include <QScopedValueRollback>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/Database.h"

WriteWhenFree::WriteWhenFree(Hooks hooks, QObject* parent) : QObject(parent), hooks_(std::move(hooks)) {
  timer_.setSingleShot(true);
  timer_.setInterval(kRetryMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (hooks_.commandRunning()) {
      timer_.start();
      return;
    }
    hooks_.asCommand([this] { Try(); });
  });
}

bool WriteWhenFree::Run(std::function<void()> write) {
  if (Waiting() || trying_) return false;
  const Database* db = hooks_.store();
  if (!db) return true;
  // As long as every other statement of the connection waits for a hold.
  int patience = Database::kWaitMs;
  try {
    patience = db->FirstValue(QStringLiteral("PRAGMA busy_timeout")).value_or(QVariant(patience)).toInt();
  } catch (const std::runtime_error&) {
    // The try tells what the file met.
  }
  deadline_ = QDeadlineTimer(patience);
  write_ = std::move(write);
  Try();
  return true;
}

void WriteWhenFree::Try() {
  const Database* db = hooks_.store();
  if (!db || !write_) {
    End();
    return;
  }
  std::optional<NoWaitForFile> noWait;
  try {
    noWait.emplace(*db);
  } catch (const std::runtime_error&) {
    // Only a closed connection refuses its wait to be turned off: there is nothing to write to.
    End();
    return;
  }
  std::optional<Held> held;
  {
    const QScopedValueRollback<bool> trying(trying_, true);
    try {
      write_();
    } catch (const Held& met) {
      held = met;
    }
  }
  noWait.reset();
  if (!held) {
    End();
    return;
  }
  if (deadline_.hasExpired()) {
    End();
    hooks_.gaveUp(*held);
    return;
  }
  if (!waitShown_) {
    waitShown_ = true;
    hooks_.waiting(true);
  }
  timer_.start();
}

void WriteWhenFree::Aside(const std::function<void()>& step) {
  const QScopedValueRollback<bool> aside(trying_, false);
  step();
}

void WriteWhenFree::End() {
  timer_.stop();
  write_ = nullptr;
  if (std::exchange(waitShown_, false)) hooks_.waiting(false);
}
