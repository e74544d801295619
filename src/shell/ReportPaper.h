// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>

class SettingsStore;

// The paper and the printer of the report's print runs and PDF exports. The paper and printer
// chosen under File > Printer Setup are kept in the user's settings and serve every later run;
// until a paper is chosen, the paper of the printer the user's prints go to; with no printer,
// the paper of the user's country: Letter where the locale measures in US units, A4 elsewhere.
class ReportPaper {
 public:
  // The decision itself: `stored` as Keep writes it (empty for none), `printerPaper` the default
  // printer's (invalid for none).
  static QPageSize Choose(const QString& stored, const QPageSize& printerPaper, const QLocale& locale);
  // The paper for this user now.
  static QPageSize Current(const SettingsStore& settings);
  // Keeps the paper chosen for the user's later runs.
  static void Keep(SettingsStore& settings, const QPageSize& paper);
  // The printer chosen for the user's prints, by name; empty until one is chosen.
  static QString Printer(const SettingsStore& settings);
  static void KeepPrinter(SettingsStore& settings, const QString& name);

  // The stored form of a paper: its width and height in points, "612x792"; empty for an
  // invalid one. A size that is no known paper's comes back as a paper of its own.
  static QString Text(const QPageSize& paper);
  static QPageSize FromText(const QString& text);
};
