// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// The about box of the Help menu: title, version and a short notice, and the credits of the
// data and libraries the program is made with (the program folder's CREDITS.txt, beside the
// licence). It is not modal and deletes itself when closed by "&OK" or Esc.
class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* parent = nullptr);

  QFrame* Picture1;
  QLabel* Image1;
  QLabel* lblVerNo;
  QFrame* Line1;
  QTextEdit* rtf;
  QPushButton* cmdCredits;
  QPushButton* cmdOK;

  // Opens the credits in a window of their own (or raises the one open), which goes with the
  // about box; a file that cannot be read is named there.
  QDialog* ShowCredits();

 private:
  QPointer<QDialog> credits_;
};
