// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Common.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace Common {
namespace {

ScreenSource& Source() {
  static ScreenSource source;
  return source;
}

}  // namespace

void SetScreenSource(ScreenSource source) { Source() = std::move(source); }

Screen PrimaryScreen() {
  if (Source()) return Source()();
  Screen screen;
  if (const QScreen* primary = QGuiApplication::primaryScreen()) {
    screen.geometry = primary->geometry();
    screen.logicalDpiX = primary->logicalDotsPerInchX();
    screen.logicalDpiY = primary->logicalDotsPerInchY();
  }
  return screen;
}

void SetTopMost(QWidget* form, bool on) {
  if (!form) return;
  // Changing a window's flags hides it; a window that was up comes back where it was.
  const bool visible = form->isVisible();
  form->setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (visible) form->show();
}

QString AddBackslash(const QString& path) {
  if (path.endsWith(u'/')) return path;
  return path + u'/';
}

int GetScreenSize(int which) {
  const QRect geometry = PrimaryScreen().geometry;
  return which == 1 ? geometry.width() : geometry.height();
}

int TwipsToPixelsX(int twips) { return static_cast<int>(std::lround(twips * PrimaryScreen().logicalDpiX / 1440.0)); }
int TwipsToPixelsY(int twips) { return static_cast<int>(std::lround(twips * PrimaryScreen().logicalDpiY / 1440.0)); }

bool DesktopHasBrowser() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (!qEnvironmentVariableIsEmpty("BROWSER")) return true;
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
  if (!query.waitForStarted(3000)) return true;
  if (!query.waitForFinished(3000)) {
    query.kill();
    query.waitForFinished(1000);
    return true;
  }
  return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
#else
  return true;
#endif
}

}  // namespace Common
