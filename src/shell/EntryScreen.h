// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// What the start-up and the main window use of the entry screen `frmLogin`: its window, shown
// as the main window's first child, whether it is shown, and its Print Horoscope.
class EntryScreen {
 public:
  virtual ~EntryScreen() = default;
  // The window; the main window takes it in as a child and from then on owns it.
  virtual QWidget* Form() = 0;
  // frmLogin.Visible.
  virtual bool IsShown() const = 0;
  // Generates the report and, when the entries are valid, opens the print dialog.
  virtual void PrintHoro() = 0;
};

// Stands in for the entry screen until the real one is built: a plain page that says where
// the birth details will be entered. Print Horoscope does nothing.
class PlaceholderEntryScreen : public EntryScreen {
 public:
  QWidget* Form() override;
  bool IsShown() const override { return form_ && form_->isVisible(); }
  void PrintHoro() override {}

 private:
  QPointer<QWidget> form_;
};
