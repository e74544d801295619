// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QElapsedTimer>
#include <clocale>

#include "platform/ProgramFolder.h"
#include "platform/QtSettingsStore.h"
#include "shell/ProgramRun.h"
#include "shell/QtMessageSink.h"
#include "shell/VantrelApplication.h"

int main(int argc, char** argv) {
  ProgramRun::Options options;
  options.launch.start();
  VantrelApplication app(argc, argv);
  // Qt has set the C library's locale from the environment; numbers are written with "."
  // whatever the user's region, so the numeric part goes back to "C" before anything runs.
  std::setlocale(LC_NUMERIC, "C");
  // Also names the user's data folder (on Linux ~/.local/share/Vantrel).
  QApplication::setApplicationName(QStringLiteral("Vantrel"));
  ProgramFolder::Set(QApplication::applicationDirPath());

  QtSettingsStore settings;
  QtMessageSink messages;
  options.messageParent = [&messages](QWidget* parent) { messages.SetParent(parent); };
  return ProgramRun::Run(settings, messages, std::move(options));
}
