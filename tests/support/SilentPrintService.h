// SPDX-License-Identifier: GPL-3.0-or-later
// A print service that takes every connection and never answers: a hung CUPS, or a network
// print server gone away behind a live connection. It listens on a unix socket of its own,
// named by CUPS_SERVER while it lives, and counts the connections it was offered.
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "support/ScopedVariable.h"

// The processes this one has started that have not been reaped yet, read from /proc: the
// print service's clients still running, or ended and not yet waited for.
inline int ChildProcesses() {
  int children = 0;
  const QByteArray self = QByteArray::number(static_cast<qint64>(getpid()));
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // pid (name) state ppid ...: the name may hold blanks, the part after its ')' does not.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1 && fields[1] == self) ++children;
  }
  return children;
}

// The threads of this process.
inline int Threads() {
  return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A timer on the window's thread, ticking every 10 ms while it lives: how often it fired, and
// the longest pause between its ticks, the time since the last one counted in.
class WindowThreadTicks {
 public:
  WindowThreadTicks() {
    clock_.start();
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.elapsed();
      longest_ = std::max(longest_, now - last_);
      last_ = now;
      ++count_;
    });
    timer_.start(10);
  }
  int Count() const { return count_; }
  qint64 LongestPause() const { return std::max(longest_, clock_.elapsed() - last_); }
  qint64 Elapsed() const { return clock_.elapsed(); }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
  int count_ = 0;
};

class SilentPrintService {
 public:
  SilentPrintService() {
    // A short folder: a socket's path has room for about a hundred bytes.
    path_ = dir_.filePath(QStringLiteral("cups.sock")).toLocal8Bit();
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.constData(), sizeof(address.sun_path) - 1);
    listening_ = listener_ >= 0 && bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                 listen(listener_, 16) == 0;
    cupsServer_.emplace("CUPS_SERVER", path_);
    thread_ = std::thread([this] { Serve(); });
  }
  ~SilentPrintService() {
    stop_ = true;
    thread_.join();
    // The callers still waiting get their connection closed, so they end.
    for (const int client : clients_) close(client);
    if (listener_ >= 0) close(listener_);
  }
  SilentPrintService(const SilentPrintService&) = delete;
  SilentPrintService& operator=(const SilentPrintService&) = delete;

  bool Listening() const { return listening_; }
  // The connections taken so far.
  int Connections() const { return connections_.load(); }

 private:
  void Serve() {
    while (!stop_ && listening_) {
      pollfd wait{listener_, POLLIN, 0};
      if (poll(&wait, 1, 20) <= 0) continue;
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      // Held open, never read and never answered.
      clients_.push_back(client);
      ++connections_;
    }
  }

  QTemporaryDir dir_{QStringLiteral("/tmp/vantrel-cups-XXXXXX")};
  QByteArray path_;
  std::optional<ScopedVariable> cupsServer_;
  int listener_ = -1;
  bool listening_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::vector<int> clients_;
  std::thread thread_;
};
