// SPDX-License-Identifier: GPL-3.0-or-later
// A print service of the test's own on a unix socket, named by CUPS_SERVER while it lives,
// that stands in for a CUPS that misbehaves. Alone it takes every connection and never
// answers: a hung CUPS, or a network print server gone away behind a live connection. In
// front of a real scheduler (PrivateCups) it passes everything on, or answers the first
// connections and then holds every later one (a server that drops off after the printer
// list, a CUPS busy with a large spool), answers each connection late, or takes a job's
// document and then never confirms it. Alone it may also answer every request with bytes that
// are no answer, or with the start of one cut off.
//
// Each CUPS client command opens one connection and sends all its requests on it. Counted
// through this stand-in against cupsd 2.4 (Debian 12):
//   lpstat -e               1 connection, 2 requests (CUPS-Get-Default, CUPS-Get-Printers)
//   lpstat -d               1 connection, 1 request  (CUPS-Get-Default)
//   lpoptions -p Q [-l]     1 connection, 2 requests (CUPS-Get-Default, CUPS-Get-Printers);
//                           as root the PPD is read from CUPS_SERVERROOT, not fetched
//   lp -d Q FILE            1 connection, 5 requests (Get-Printer-Attributes three times,
//                           Create-Job, Send-Document)
//   lpstat -W completed -o  1 connection, 1 request  (Get-Jobs)
// So holding after N connections lets the first N commands through whole and stalls the
// next at its first request: N is the number of commands that make up the printer list (2
// for lpstat -e followed by lpstat -d).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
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

// Whether the process `pid` still runs (a zombie no longer does).
inline bool ProcessRuns(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');
  return close > 0 && line.size() > close + 2 && line[close + 2] != 'Z';
}

// CUPS's clients stood in for, for the object's life, by one shell script put first on PATH
// under each client's name (lpstat, lpoptions, lp): a client that prints nothing, too much,
// fails or crashes. Without a script the clients are missing: PATH names only an empty folder.
class FakePrintClients {
 public:
  explicit FakePrintClients(const QByteArray& script = {}) {
    if (!script.isEmpty()) {
      for (const char* name : {"lpstat", "lpoptions", "lp"}) {
        QFile client(dir_.filePath(QString::fromLatin1(name)));
        if (client.open(QIODevice::WriteOnly)) client.write("#!/bin/sh\n" + script + '\n');
        client.close();
        client.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      }
    }
    const QByteArray folder = QFile::encodeName(dir_.path());
    path_.emplace("PATH", script.isEmpty() ? folder : folder + ":/usr/bin:/bin");
  }
  // The folder of the scripts, where they may also leave what they did.
  QString Folder() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  std::optional<ScopedVariable> path_;
};

class PrintServiceStandIn {
 public:
  struct Behaviour {
    // The real scheduler's socket the connections are passed to; none: nothing is answered.
    QByteArray upstream;
    // How many connections are passed on; every later one is taken and never answered.
    int passed = std::numeric_limits<int>::max();
    // How long after it was taken each passed connection gets its first answer.
    std::chrono::milliseconds delay{0};
    // Once a caller has sent this many bytes on a passed connection (its document), nothing more
    // is answered on it.
    qsizetype withholdAfter = std::numeric_limits<qsizetype>::max();
    // Without an upstream: what each connection's first request is answered with, before the
    // connection is closed; empty: nothing, and the connection held.
    QByteArray reply;
  };
  // Takes every connection and never answers.
  static Behaviour Silent() { return {}; }
  // Passes every connection to `upstream` and back.
  static Behaviour Pass(const QByteArray& upstream) {
    Behaviour behaviour;
    behaviour.upstream = upstream;
    return behaviour;
  }
  // Passes the first `connections` whole, and holds every later one unanswered.
  static Behaviour AnswerThenHold(const QByteArray& upstream, int connections) {
    Behaviour behaviour = Pass(upstream);
    behaviour.passed = connections;
    return behaviour;
  }
  // Passes every connection, but holds each one's answers until `delay` after it was taken.
  static Behaviour Slow(const QByteArray& upstream, std::chrono::milliseconds delay) {
    Behaviour behaviour = Pass(upstream);
    behaviour.delay = delay;
    return behaviour;
  }
  // Passes every connection, but answers nothing more on one after its caller sent `bytes`: a
  // job's document taken and its receipt never given.
  static Behaviour WithholdAfter(const QByteArray& upstream, qsizetype bytes) {
    Behaviour behaviour = Pass(upstream);
    behaviour.withholdAfter = bytes;
    return behaviour;
  }
  // Answers every request with bytes that are neither HTTP nor IPP.
  static Behaviour Garbage() {
    Behaviour behaviour;
    behaviour.reply = QByteArray(4096, '\0');
    quint32 state = 2463534242u;
    for (char& byte : behaviour.reply) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      byte = static_cast<char>(state & 0xff);
    }
    return behaviour;
  }
  // Answers every request with the start of a sound answer, and hangs up mid-way.
  static Behaviour CutMidAnswer() {
    Behaviour behaviour;
    behaviour.reply = "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 4096\r\n\r\n";
    // IPP 2.0, successful-ok, request 1, the operation group begun, a charset named and cut.
    behaviour.reply += QByteArray::fromHex("0200000000000001014700126174747269627574");
    return behaviour;
  }

  explicit PrintServiceStandIn(Behaviour behaviour = Silent()) : behaviour_(std::move(behaviour)) {
    // A short folder: a socket's path has room for about a hundred bytes.
    path_ = dir_.filePath(QStringLiteral("cups.sock")).toLocal8Bit();
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = Address(path_);
    listening_ = listener_ >= 0 && bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                 listen(listener_, 64) == 0;
    cupsServer_.emplace("CUPS_SERVER", path_);
    thread_ = std::thread([this] { Serve(); });
  }
  ~PrintServiceStandIn() {
    stop_ = true;
    thread_.join();
    // The callers still waiting get their connection closed, so they end.
    for (const Link& link : links_) Close(link);
    if (listener_ >= 0) close(listener_);
  }
  PrintServiceStandIn(const PrintServiceStandIn&) = delete;
  PrintServiceStandIn& operator=(const PrintServiceStandIn&) = delete;

  bool Listening() const { return listening_; }
  // The connections taken so far.
  int Connections() const { return connections_.load(); }
  // The connections taken and never to be answered.
  int Held() const { return held_.load(); }
  // Waits, up to `bound`, until every caller has hung up and none waits to be taken: what a
  // caller sent before it ended has been read by then.
  bool WaitUntilIdle(std::chrono::milliseconds bound) const {
    const auto until = std::chrono::steady_clock::now() + bound;
    // A round that began before the call may have looked before the last caller came.
    const int from = rounds_.load();
    while (!(rounds_.load() > from + 1 && idle_.load())) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  // Its own socket, what CUPS_SERVER names while it lives.
  const QByteArray& Socket() const { return path_; }

 private:
  // One connection taken: held when it has no upstream, else relayed both ways.
  struct Link {
    int client = -1;
    int upstream = -1;
    std::chrono::steady_clock::time_point answerFrom;
    QByteArray toClient;
    QByteArray toUpstream;
    // All the caller sent, and whether its answers are withheld from now on.
    qsizetype sent = 0;
    bool withheld = false;
    // Answered with the canned reply at its first request.
    bool canned = false;
    bool upstreamEnded = false;
    bool ended = false;
  };
  static constexpr qsizetype kBuffer = 1 << 16;

  static sockaddr_un Address(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
    return address;
  }
  static void Close(const Link& link) {
    close(link.client);
    if (link.upstream >= 0) close(link.upstream);
  }

  void Serve() {
    while (!stop_ && listening_) {
      const auto now = std::chrono::steady_clock::now();
      std::vector<pollfd> waits{{listener_, POLLIN, 0}};
      std::vector<Link*> relayed;
      std::vector<Link*> canned;
      std::vector<pollfd> asking;
      for (Link& link : links_) {
        if (link.canned) {
          canned.push_back(&link);
          asking.push_back({link.client, POLLIN, 0});
        }
        if (link.upstream < 0) continue;
        relayed.push_back(&link);
        short client = link.toUpstream.size() < kBuffer ? POLLIN : 0;
        if (!link.toClient.isEmpty() && now >= link.answerFrom && !link.withheld) client |= POLLOUT;
        short upstream = link.toClient.size() < kBuffer && !link.upstreamEnded ? POLLIN : 0;
        if (!link.toUpstream.isEmpty()) upstream |= POLLOUT;
        waits.push_back({link.client, client, 0});
        waits.push_back({link.upstream, upstream, 0});
      }
      waits.insert(waits.end(), asking.begin(), asking.end());
      // A short wait, so that a stop and the end of a delay are seen soon.
      if (poll(waits.data(), waits.size(), 10) < 0) continue;
      for (size_t i = 0; i < relayed.size(); ++i) {
        Pump(*relayed[i], waits[1 + 2 * i], waits[2 + 2 * i]);
        if (!relayed[i]->withheld && relayed[i]->sent > behaviour_.withholdAfter) {
          relayed[i]->withheld = true;
          ++held_;
        }
      }
      for (size_t i = 0; i < canned.size(); ++i) {
        if (waits[1 + 2 * relayed.size() + i].revents) Answer(*canned[i]);
      }
      std::erase_if(links_, [](const Link& link) {
        if (link.ended) Close(link);
        return link.ended;
      });
      if (waits[0].revents & POLLIN) Take();
      idle_ = links_.empty() && !(waits[0].revents & POLLIN);
      ++rounds_;
    }
  }

  void Take() {
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    const int taken = ++connections_;
    Link link;
    link.client = client;
    if (!behaviour_.upstream.isEmpty() && taken <= behaviour_.passed) {
      link.upstream = socket(AF_UNIX, SOCK_STREAM, 0);
      const sockaddr_un address = Address(behaviour_.upstream);
      if (link.upstream < 0 || connect(link.upstream, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        // As a scheduler that is not there: the caller is refused at once.
        Close(link);
        return;
      }
      fcntl(link.client, F_SETFL, fcntl(link.client, F_GETFL) | O_NONBLOCK);
      fcntl(link.upstream, F_SETFL, fcntl(link.upstream, F_GETFL) | O_NONBLOCK);
      link.answerFrom = std::chrono::steady_clock::now() + behaviour_.delay;
    } else if (behaviour_.upstream.isEmpty() && !behaviour_.reply.isEmpty()) {
      link.canned = true;
    } else {
      // Held open, never read and never answered.
      ++held_;
    }
    links_.push_back(link);
  }

  // The canned reply to whatever the caller asked, then the connection closed.
  void Answer(Link& link) const {
    char buffer[1 << 14];
    if (recv(link.client, buffer, sizeof(buffer), MSG_DONTWAIT) > 0) {
      send(link.client, behaviour_.reply.constData(), behaviour_.reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    link.ended = true;
  }

  // Moves what each side has to say to the other. A caller that hangs up ends the link; the
  // scheduler hanging up ends it once its last words are delivered.
  static void Pump(Link& link, const pollfd& client, const pollfd& upstream) {
    const qsizetype before = link.toUpstream.size();
    if ((client.revents & (POLLIN | POLLHUP | POLLERR)) && !Receive(link.client, link.toUpstream)) {
      link.ended = true;
      return;
    }
    link.sent += link.toUpstream.size() - before;
    if ((upstream.revents & (POLLIN | POLLHUP | POLLERR)) && !Receive(link.upstream, link.toClient)) {
      link.upstreamEnded = true;
    }
    if ((upstream.revents & POLLOUT) && !Send(link.upstream, link.toUpstream)) link.ended = true;
    if ((client.revents & POLLOUT) && !Send(link.client, link.toClient)) link.ended = true;
    if (link.upstreamEnded && link.toClient.isEmpty()) link.ended = true;
  }

  // A read or write that would block, or that a signal broke off, is tried again later;
  // false when the other end has hung up or failed.
  static bool Retried() { return errno == EAGAIN || errno == EINTR; }
  static bool Receive(int from, QByteArray& into) {
    char buffer[1 << 14];
    const ssize_t got = recv(from, buffer, sizeof(buffer), 0);
    if (got > 0) into.append(buffer, got);
    return got > 0 || (got < 0 && Retried());
  }
  static bool Send(int to, QByteArray& from) {
    if (from.isEmpty()) return true;
    const ssize_t sent = send(to, from.constData(), from.size(), MSG_NOSIGNAL);
    if (sent > 0) from.remove(0, sent);
    return sent > 0 || Retried();
  }

  Behaviour behaviour_;
  QTemporaryDir dir_{QDir::temp().filePath(QStringLiteral("cups-XXXXXX"))};
  QByteArray path_;
  std::optional<ScopedVariable> cupsServer_;
  int listener_ = -1;
  bool listening_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::atomic<int> held_{0};
  std::atomic<int> rounds_{0};
  std::atomic<bool> idle_{true};
  std::vector<Link> links_;
  std::thread thread_;
};
