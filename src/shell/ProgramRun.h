// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <functional>

class MessageSink;
class QWidget;
class SettingsStore;
class frmLogin;
class mdiMother;

// The program put together and run as a user meets it: the start-up window (the wizard first
// for a new user), then the main window with the entry screen, until the main window closes.
// main() runs it once; a test may run it again in the same process, as a restart.
namespace ProgramRun {

struct Options {
  // Where message boxes stand: given the start-up window, then the main window.
  std::function<void(QWidget* parent)> messageParent;
  // Told once the main window and the entry screen are shown.
  std::function<void(frmLogin& entry, mdiMother& main)> opened;
  // Started when the process began; the start-up log counts from it.
  QElapsedTimer launch;
};

// The exit status: 0 after a normal end, 1 when the start-up ended the program.
int Run(SettingsStore& settings, MessageSink& messages, Options options);

}  // namespace ProgramRun
