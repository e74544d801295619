// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

class QCheckBox;
class QPushButton;

// The program's modal message window, with the optional box "&Dont Show This To Me Again".
// One window serves the whole run: Close only hides it, so the message number it remembers
// and the state of the box carry over from one showing to the next. At each Close the box's
// state is written under the remembered number in section SHOWERROR of GENDAT.INI ("False":
// do not show again), whether or not the box was shown that time.
class frmMessage : public QMessageBox {
  Q_OBJECT

 public:
  explicit frmMessage(QWidget* parent = nullptr);

  // The window of the whole run (it remembers its "Dont Show" box between uses), kept by the
  // current process-wide state and made at its first use.
  static frmMessage& OfRun();

  // Shows string-table text MessageNo under the caption string-table text TitleNo, modal over
  // Parent, and returns when the user has closed the window.
  void ShowMessage(int MessageNo, int TitleNo, QWidget* Parent, bool ShowCheck);
  // The same with the texts themselves. It has no message number, so its Close records
  // nothing.
  void ShowMessageTxt(const QString& Message, const QString& Title, QWidget* Parent, bool ShowCheck);

  // The number of the last ShowMessage, 0 before the first.
  int MessageNo() const { return messageNo_; }

  QCheckBox* chkDontShow;
  QPushButton* cmdOK;

 private:
  void Present(const QString& message, const QString& title, QWidget* parent, bool showCheck);
  void cmdOK_Click();

  int messageNo_ = 0;
  bool recordOnClose_ = false;
};
