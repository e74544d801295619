// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The window that sends the report just exported to PDF: it proposes a subject and a text,
// packs the PDF into HORO.ZIP and opens the user's mail program with the message filled in
// and the zip attached; the user sends it from there.
class frmEmail : public QDialog {
  Q_OBJECT

 public:
  // `emailKind` 1 is the web-page report, 2 the PDF in `file`.
  frmEmail(int emailKind, const QString& file, QWidget* parent = nullptr);

  // Fills subject and text for the kind and the report mode.
  void Form_Load();
  // Whether the address field looks like an address: an at sign and a dot.
  bool Validated() const;
  void cmdSendMail_Click();

  // The archive the mail carries, in the program's cache folder.
  static QString ArchivePath();
  // The text of the mail: the user's text and the line that names the program.
  QString MessageBody() const;

  QLabel* lblMailTo;
  QLineEdit* txtMailTo;
  QLabel* Label1;
  QLineEdit* txtSubject;
  QPlainTextEdit* txtMailText;
  QLabel* lblStatus;
  QPushButton* cmdSendMail;

 private:
  // Shows the failure of a mail step; the window stays open.
  void Fail(const QString& reason);

  int emailKind_;
  QString file_;
};
