// SPDX-License-Identifier: GPL-3.0-or-later
// The main window put together over an entry screen as main() does it: attached to the
// topic navigation, loaded, the entry screen taken in, and shown. For window tests,
// benchmarks and the picture tool.
#pragma once

#include <memory>

#include "entry/frmLogin.h"
#include "shell/TopicNavigation.h"
#include "shell/mdiMother.h"

inline std::unique_ptr<mdiMother> OpenMainWindow(frmLogin* entry, TopicNavigation& navigation, PrintServices& print,
                                                 SettingsWindows& settingsWindows) {
  auto main = std::make_unique<mdiMother>(mdiMother::Neighbours{entry, &print, &settingsWindows, &navigation});
  navigation.Attach(*main);
  main->Load();
  main->AddChildForm(entry->Form());
  main->show();
  return main;
}
