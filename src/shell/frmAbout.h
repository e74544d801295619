// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// The about box of the Help menu: title, version and a short notice. It is not modal and
// deletes itself when closed by "&OK" or Esc.
class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* parent = nullptr);

  QFrame* Picture1;
  QLabel* Image1;
  QLabel* lblVerNo;
  QFrame* Line1;
  QTextEdit* rtf;
  QPushButton* cmdOK;
};
