// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The open and save dialogs of the entry screen's exchange-file commands. The program asks
// the user; tests answer for the user.
class FileDialogs {
 public:
  struct Request {
    QString title;
    QString filter;         // "Person Details (*.ZVP)"
    QString fileName;       // offered in a save dialog; empty for none
    QString defaultSuffix;  // added to a name typed without one, "ZVP"; empty for none
  };
  virtual ~FileDialogs() = default;
  // The chosen path, or an empty text on Cancel. A save dialog asks before it lets an existing
  // file be chosen.
  virtual QString SaveFileName(QWidget* owner, const Request& request) = 0;
  virtual QString OpenFileName(QWidget* owner, const Request& request) = 0;
};

// The dialogs of the desktop. Each starts in the folder the previous one ended in.
class QtFileDialogs : public FileDialogs {
 public:
  QString SaveFileName(QWidget* owner, const Request& request) override;
  QString OpenFileName(QWidget* owner, const Request& request) override;

 private:
  QString Run(QWidget* owner, const Request& request, bool save);
  QString folder_;
};
