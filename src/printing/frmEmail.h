// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProcess;
class QPushButton;
class QTimer;

// The window that sends the report just exported to PDF: it proposes a subject and a text,
// packs the PDF into HORO.ZIP and opens the user's mail program with the message filled in
// and the zip attached; the user sends it from there. The mail program is started without
// waiting for it: some desktops' xdg-email returns only when the mail program closes, and the
// window stays usable meanwhile. What the window says is what xdg-email reports: that the mail
// program was asked to open, or how that failed.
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

  // How long the window waits for xdg-email to report a failure before it says the mail
  // program was asked to open and closes; one that runs on past it is left to the user, and
  // its failure is still told.
  static constexpr int kHandOverMs = 3000;

  // The archive the mail carries, in the program's cache folder.
  static QString ArchivePath();
  // The text of the mail: the user's text and the line that names the program, its lines
  // broken by line feeds alone.
  QString MessageBody() const;

  QLabel* lblMailTo;
  QLineEdit* txtMailTo;
  QLabel* Label1;
  QLineEdit* txtSubject;
  QPlainTextEdit* txtMailText;
  QLabel* lblStatus;
  QPushButton* cmdSendMail;
  // Started with xdg-email, for kHandOverMs (its interval as set when the send starts): at its
  // end a mail program still running counts as asked to open.
  QTimer* tmrHandOver;

 private:
  // Shows the failure of a mail step; the window stays open.
  void Fail(const QString& reason);
  // Starts the mail program; what becomes of it is told as it happens.
  void StartMailProgram(const QString& program, const QStringList& arguments);
  // Says that the mail program was asked to open, and closes the window.
  void AskedToOpen();

  int emailKind_;
  QString file_;
  // The mail program while the window waits for its start.
  QPointer<QProcess> mail_;
};
