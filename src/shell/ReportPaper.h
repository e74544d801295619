// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class SettingsStore;

// The paper, orientation and printer of the report's print runs and PDF exports. What is
// chosen under File > Printer Setup is kept in the user's settings and serves every later run.
// Until a paper is chosen, a print goes on the paper of its printer, and a PDF on the paper of
// the user's country: Letter where the locale measures in US units, A4 elsewhere. The PDF paper
// is never asked of the print service, which may be slow or silent.
class ReportPaper {
 public:
  // The decision itself: `stored` as Keep writes it (empty for none), `printerPaper` the
  // printer's (invalid for none).
  static QPageSize Choose(const QString& stored, const QPageSize& printerPaper, const QLocale& locale);
  // The paper for this user now, from the settings alone.
  static QPageSize Current(const SettingsStore& settings);
  // The paper chosen under Printer Setup; invalid until one is.
  static QPageSize Chosen(const SettingsStore& settings);
  // The orientation of the prints, Portrait until Landscape is chosen.
  static QPageLayout::Orientation Orientation(const SettingsStore& settings);
  static void KeepOrientation(SettingsStore& settings, QPageLayout::Orientation orientation);
  // Keeps the paper chosen for the user's later runs.
  static void Keep(SettingsStore& settings, const QPageSize& paper);
  // The printer chosen for the user's prints, by name; empty until one is chosen.
  static QString Printer(const SettingsStore& settings);
  static void KeepPrinter(SettingsStore& settings, const QString& name);

  // True the first time `notice` is given since another was: a notice about the printer is told
  // once, not at every print, and again only once things have changed.
  static bool FirstTelling(SettingsStore& settings, const QString& notice);
  // The paper's name as the user knows it: "US Letter", never Qt's "Letter / ANSI A".
  static QString Name(const QPageSize& paper);

  // The stored form of a paper: its width and height in points, "612x792"; empty for an
  // invalid one. A size that is no known paper's comes back as a paper of its own.
  static QString Text(const QPageSize& paper);
  static QPageSize FromText(const QString& text);
};
