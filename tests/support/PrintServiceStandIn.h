// SPDX-License-Identifier: GPL-3.0-or-later
// A print service of the test's own on a unix socket, named by CUPS_SERVER while it lives,
// that stands in for a CUPS that misbehaves. Alone it takes every connection and never
// answers: a hung CUPS, or a network print server gone away behind a live connection. In
// front of a real scheduler (PrivateCups) it passes everything on, or answers the first
// connections and then holds every later one (a server that drops off after the printer
// list, a CUPS busy with a large spool), answers each connection once the window has turned
// (below), or takes a job's document and then never confirms it. Alone it may also answer every request with bytes that
// are no answer, or with the start of one cut off.
//
// Whether the window's thread waits on the service is told by events, not by the clock, so
// that a machine that stalls the whole process tells nothing: the stand-in counts the turns of
// the window's event loop (a timer on the thread that made it) while a caller waits on it, and
// may withhold every answer until the window has turned so often meanwhile. A window that waits
// on its client then never gets the answer. A caller that waits through two minutes in which
// the window never turns is hung up on, and the test fails: a hang told from an end.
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
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "printing/SystemPrinters.h"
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

// A timer on the window's thread, ticking every 10 ms while it lives: how often the window's
// event loop turned, counted only while `counted` holds where that is given.
class WindowThreadTicks {
 public:
  explicit WindowThreadTicks(std::function<bool()> counted = {}) {
    QObject::connect(&timer_, &QTimer::timeout, [this, counted = std::move(counted)] {
      if (!counted || counted()) ++count_;
    });
    timer_.start(10);
  }
  int Count() const { return count_; }

 private:
  QTimer timer_;
  int count_ = 0;
};

// For its life, the print service's limits pass once the window's event loop has turned
// `turns` times while `waiting` held, so that a limit passes at a known point of the exchange
// and only after the window turned through it; with no `turns`, never. Two minutes only tell a
// hang from an end.
class LimitAfterTurns {
 public:
  explicit LimitAfterTurns(int turns = 0, std::function<bool()> waiting = {}) : ticks_(std::move(waiting)) {
    SystemPrinters::SetLimitPassed([this, turns, hang = QDeadlineTimer(std::chrono::minutes(2))] {
      return (turns > 0 && ticks_.Count() >= turns) || hang.hasExpired();
    });
  }
  ~LimitAfterTurns() { SystemPrinters::SetLimitPassed({}); }
  LimitAfterTurns(const LimitAfterTurns&) = delete;
  LimitAfterTurns& operator=(const LimitAfterTurns&) = delete;
  // The turns counted so far.
  int Turns() const { return ticks_.Count(); }

 private:
  WindowThreadTicks ticks_;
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
    // Once a caller has sent this many bytes on a passed connection (its document), nothing more
    // is answered on it.
    qsizetype withholdAfter = std::numeric_limits<qsizetype>::max();
    // Without an upstream: what each connection's first request is answered with, before the
    // connection is closed; empty: nothing, and the connection held.
    QByteArray reply;
    // How often the window's event loop has to turn while a passed connection waits before its
    // answers go out: a service as slow as the window lets it be.
    int turnsBeforeAnswer = 0;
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
  // Passes every connection, but holds each one's answers until the window's event loop has
  // turned `turns` times while it waited.
  static Behaviour AnsweringAsTheWindowTurns(const QByteArray& upstream, int turns) {
    Behaviour behaviour = Pass(upstream);
    behaviour.turnsBeforeAnswer = turns;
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
    QObject::connect(&turns_, &QTimer::timeout, [this] { Turned(); });
    turns_.start(10);
    thread_ = std::thread([this] { Serve(); });
  }
  ~PrintServiceStandIn() {
    stop_ = true;
    thread_.join();
    // The callers still waiting get their connection closed, so they end.
    for (const Link& link : links_) Close(link);
    if (listener_ >= 0) close(listener_);
    if (hungUp_) ADD_FAILURE() << "a caller waited on the print service through two minutes in which the window's "
                                  "event loop never turned: the window's thread waited on the service";
  }
  PrintServiceStandIn(const PrintServiceStandIn&) = delete;
  PrintServiceStandIn& operator=(const PrintServiceStandIn&) = delete;

  bool Listening() const { return listening_; }
  // The connections taken so far.
  int Connections() const { return connections_.load(); }
  // The connections taken and never to be answered.
  int Held() const { return held_.load(); }
  // The connections held whose callers still wait on them.
  int Holding() const {
    const std::lock_guard<std::mutex> lock(heldMutex_);
    int waiting = 0;
    for (const int client : heldClients_) {
      pollfd hungUp{client, POLLRDHUP, 0};
      if (poll(&hungUp, 1, 0) == 0) ++waiting;
    }
    return waiting;
  }
  // The connections whose answers went out once the window had turned often enough meanwhile.
  int Released() const { return released_.load(); }
  // The connections whose caller sent its document and whose answer to it, the service's
  // confirmation, is withheld.
  int ConfirmationsWithheld() const { return confirmationsWithheld_.load(); }
  // Its own socket, what CUPS_SERVER names while it lives.
  const QByteArray& Socket() const { return path_; }

 private:
  // One connection taken: held when it has no upstream, else relayed both ways.
  struct Link {
    int client = -1;
    int upstream = -1;
    QByteArray toClient;
    QByteArray toUpstream;
    // All the caller sent, and whether its answers are withheld from now on.
    qsizetype sent = 0;
    bool withheld = false;
    bool confirmed = false;
    // Answered with the canned reply at its first request.
    bool canned = false;
    // Of the passed connections, which this is (from 1): its answers wait for the window's
    // turns while later than released_.
    int passedNumber = 0;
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
        if (!link.toClient.isEmpty() && !link.withheld && link.passedNumber <= released_.load()) {
          client |= POLLOUT;
        }
        short upstream = link.toClient.size() < kBuffer && !link.upstreamEnded ? POLLIN : 0;
        if (!link.toUpstream.isEmpty()) upstream |= POLLOUT;
        waits.push_back({link.client, client, 0});
        waits.push_back({link.upstream, upstream, 0});
      }
      waits.insert(waits.end(), asking.begin(), asking.end());
      // A short wait, so that a stop and the window's turns are seen soon.
      if (poll(waits.data(), waits.size(), 10) < 0) continue;
      for (size_t i = 0; i < relayed.size(); ++i) {
        Pump(*relayed[i], waits[1 + 2 * i], waits[2 + 2 * i]);
        if (!relayed[i]->withheld && relayed[i]->sent > behaviour_.withholdAfter) {
          relayed[i]->withheld = true;
          ++held_;
        }
        // The caller sends one request at a time: an answer come while its document was
        // withheld is the answer to the document.
        if (relayed[i]->withheld && !relayed[i]->confirmed && !relayed[i]->toClient.isEmpty()) {
          relayed[i]->confirmed = true;
          ++confirmationsWithheld_;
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
      GuardAgainstAHang();
    }
  }

  // On the window's thread: a turn of its event loop, counted while a passed connection waits
  // for its answers or a held one's caller still waits, and the answers let go at the count.
  void Turned() {
    const int passed = passed_.load();
    if (passed > released_.load()) {
      if (++turnsWaited_ >= behaviour_.turnsBeforeAnswer) {
        released_ = passed;
        turnsWaited_ = 0;
      }
    }
    ++windowTurns_;
  }

  // A caller that waits while the window has not turned for two minutes would wait for ever
  // where the window's thread waits on it: it is hung up on, so that the test ends and fails.
  void GuardAgainstAHang() {
    constexpr auto kHang = std::chrono::minutes(2);
    const auto now = std::chrono::steady_clock::now();
    const int turns = windowTurns_.load();
    const bool waiting = passed_.load() > released_.load() || Holding() > 0;
    if (turns != turnsSeen_ || !waiting) {
      turnsSeen_ = turns;
      stillSince_ = now;
      return;
    }
    if (now - stillSince_ < kHang) return;
    hungUp_ = true;
    for (Link& link : links_) shutdown(link.client, SHUT_RDWR);
    stillSince_ = now;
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
      if (behaviour_.turnsBeforeAnswer > 0) link.passedNumber = ++passed_;
    } else if (behaviour_.upstream.isEmpty() && !behaviour_.reply.isEmpty()) {
      link.canned = true;
    } else {
      // Held open, never read and never answered.
      ++held_;
      const std::lock_guard<std::mutex> lock(heldMutex_);
      heldClients_.push_back(client);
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
  std::atomic<int> confirmationsWithheld_{0};
  std::vector<Link> links_;
  // The callers of the held connections, open until the stand-in ends.
  mutable std::mutex heldMutex_;
  std::vector<int> heldClients_;
  // The window's turns: the timer that counts them, how many while answers waited, and all.
  QTimer turns_;
  int turnsWaited_ = 0;
  std::atomic<int> windowTurns_{0};
  std::atomic<int> passed_{0};
  std::atomic<int> released_{0};
  // The stand-in's own watch for a window that never turns.
  int turnsSeen_ = 0;
  std::chrono::steady_clock::time_point stillSince_ = std::chrono::steady_clock::now();
  std::atomic<bool> hungUp_{false};
  std::thread thread_;
};
