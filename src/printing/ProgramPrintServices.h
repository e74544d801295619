// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/PrintServices.h"

class QPrinter;

// The program's printing, PDF export and e-mail, as the main window uses them.
class ProgramPrintServices : public PrintServices {
 public:
  // The shared printer, the main window's; nothing is printed before it is given.
  void SetPrinter(QPrinter* printer) { printer_ = printer; }

  void OpenPrintDialog(QWidget* owner, Mode mode, bool modal, std::function<void(bool finished)> closed) override;
  void SetPdfFileName(const QString& path) override;
  void ShowEmailForm(QWidget* owner, int emailKind, const QString& file) override;
  // Prints the report page as one document of its own, numbered from 1: a text page page by
  // page under its headers, any other page as the screen shows it. The caller reports a
  // failure; the writers show nothing.
  TopicPrint PrintTopic(QWidget* page) override;

 private:
  QPrinter* printer_ = nullptr;
};
