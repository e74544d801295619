// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramRun.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <memory>

#include "entry/frmLogin.h"
#include "printing/ProgramPrintServices.h"
#include "shell/SettingsWindows.h"
#include "shell/TopicNavigation.h"
#include "shell/VantrelApplication.h"
#include "shell/frmSplash.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "varshaphala/Varsha.h"

namespace ProgramRun {

int Run(SettingsStore& settings, MessageSink& messages, Options options) {
  const QElapsedTimer launch = options.launch.isValid() ? options.launch : [] {
    QElapsedTimer now;
    now.start();
    return now;
  }();
  const auto messageParent = [&options](QWidget* parent) {
    if (options.messageParent) options.messageParent(parent);
  };
  AppState state(settings, messages);

  ProgramPrintServices print;
  ProgramSettingsWindows settingsWindows;
  // The entry screen goes to the main window's work area, which deletes it; until then (or
  // when the start-up ends early) it is deleted here.
  struct EntryOwner {
    QPointer<frmLogin> form;
    ~EntryOwner() { delete form.data(); }
  } entryOwner{new frmLogin(frmLogin::Neighbours{&settingsWindows, &print})};
  frmLogin& entry = *entryOwner.form;
  TopicNavigation::Services services;
  services.newVarsha = [&state] {
    return std::make_shared<clsVarsha>(state.CurrentChart, state.VarshaChart, state.VarshaYearOffset);
  };
  TopicNavigation navigation(entry, services);

  std::unique_ptr<mdiMother> mainWindow;
  int exitStatus = -1;
  frmSplash::Hooks hooks;
  hooks.exit = [&exitStatus](int status) {
    exitStatus = status;
    QCoreApplication::exit(status);
  };
  hooks.runWizard = [&settingsWindows](QWidget* owner, std::function<void()> closed) {
    settingsWindows.ShowWizard(owner, std::move(closed));
  };
  hooks.openApplication = [&] {
    mainWindow = std::make_unique<mdiMother>(mdiMother::Neighbours{&entry, &print, &settingsWindows, &navigation});
    navigation.Attach(*mainWindow);
    print.SetHooks({[&print](int reportMode, frmPrint& dialog) { return print.RunReport(reportMode, dialog); },
                    [&mainWindow](QWidget* asking) { return mainWindow->GetPDFFile(asking); },
                    [&mainWindow](bool enabled) { mainWindow->tbMain->setEnabled(enabled); },
                    [&mainWindow] { mainWindow->mnuPrintSetup_Click(); }, [&print, &mainWindow] {
                      // The wait for the print service shows over the print dialog the user works in.
                      return print.PrinterTrouble(print.Dialog() ? static_cast<QWidget*>(print.Dialog()) : mainWindow.get());
                    },
                    [&print] { return print.LastPrint(); }});
    mainWindow->Load();
    mainWindow->AddChildForm(entry.Form());
    messageParent(mainWindow.get());
    mainWindow->show();
    entry.Form()->show();
    qCInfo(lcStartup, "main window shown %lld ms after launch (at %lld ms since the epoch)",
           static_cast<long long>(launch.elapsed()), static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    QTimer::singleShot(0, [launch] {
      qCInfo(lcStartup, "main window painted %lld ms after launch", static_cast<long long>(launch.elapsed()));
    });
    if (options.opened) options.opened(entry, *mainWindow);
  };

  frmSplash splash(hooks);
  messageParent(&splash);
  // The start-up window goes with a report too, should it still be up then.
  navigation.Forms().AddWindow(QStringLiteral("frmSplash"), &splash);
  // The start-up runs before the event loop, outside the guard of each event.
  if (!ExceptionGuard::Deliver(
          [&splash] {
            splash.Load();
            return true;
          },
          &messages)) {
    return 1;
  }
  if (exitStatus >= 0) return exitStatus;
  const int status = QApplication::exec();
  messageParent(nullptr);
  return exitStatus >= 0 ? exitStatus : status;
}

}  // namespace ProgramRun
