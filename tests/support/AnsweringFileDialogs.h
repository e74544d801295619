// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen's file dialogs, answered as a user would: a test never waits on the
// desktop's own.
#pragma once

#include <QString>
#include <QStringList>

#include "entry/FileDialogs.h"

// Answers the file dialogs as a user would, and notes what each offered.
class AnsweringFileDialogs : public FileDialogs {
 public:
  QString SaveFileName(QWidget*, const Request& request) override { return Answer(request, QStringLiteral("save")); }
  QString OpenFileName(QWidget*, const Request& request) override { return Answer(request, QStringLiteral("open")); }

  QString answer;  // empty: Cancel
  QStringList asked;

 private:
  QString Answer(const Request& r, const QString& kind) {
    asked << QStringList{kind, r.title, r.filter, r.fileName, r.defaultSuffix}.join(u'|');
    return answer;
  }
};
