// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers the window tests share: pictures for a person to look at, answering modal windows,
// and a screen of a chosen size.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "shell/Common.h"

// Pictures of the windows for a person to look at, kept in the build tree.
inline void SavePicture(QWidget* window, const QString& name) {
  const QString folder = QStringLiteral(VANTREL_PROGRAM_DIR "/../window-pictures");
  QDir().mkpath(folder);
  EXPECT_TRUE(window->grab().save(folder + u'/' + name + QStringLiteral(".png")));
}

// Runs the check on the modal window as soon as it is up; the check closes it. Code that
// lets events run before its window opens is waited for, up to a few seconds.
inline void WhenModal(std::function<void(QWidget*)> check) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, check] {
    QWidget* modal = QApplication::activeModalWidget();
    // The window that says the print service is being asked comes and goes by itself.
    if (modal && modal->objectName() == QLatin1String("PrintServiceWait")) modal = nullptr;
    if (!modal && ++*tries < 500) return;
    timer->stop();
    timer->deleteLater();
    ASSERT_NE(modal, nullptr) << "no modal window came up";
    check(modal);
  });
  timer->start(10);
}

// Closes any modal window that comes up and remembers its title: for checks that expect none.
class ModalGuard {
 public:
  ModalGuard() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        titles << modal->windowTitle();
        modal->close();
      }
    });
    timer_.start();
  }
  QStringList titles;

 private:
  QTimer timer_;
};

class ScreenOverride {
 public:
  ScreenOverride(int width, int height, double dpi = 96.0) {
    Common::SetScreenSource([=] { return Common::Screen{QRect(0, 0, width, height), dpi, dpi}; });
  }
  ~ScreenOverride() { Common::SetScreenSource({}); }
};
