// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPageSize>
#include <QString>
#include <functional>
#include <optional>

class QPrinter;

// One printer the machine offers: its name, whether it is the default, its own paper and the
// papers it takes.
struct PrinterOffer {
  QString name;
  bool isDefault = false;
  QPageSize paper;
  QList<QPageSize> papers;
};

// The printers of the machine, asked of the print service afresh at every call and never kept,
// so that a printer added, or a default changed, while the program runs is offered at the
// next printer setup or print.
class SystemPrinters {
 public:
  using Source = std::function<QList<PrinterOffer>()>;

  // The printers now, the default among them marked.
  static QList<PrinterOffer> List();
  // Stands another list in for the print service's (tests); an empty source gives it back.
  static void SetSource(Source source);

  // The printer of the user's prints among `printers`: the one kept, while the machine still
  // has it; otherwise the default; otherwise the first; none when there is none.
  static std::optional<PrinterOffer> Choose(const QString& kept, const QList<PrinterOffer>& printers);
  // Points the printer, before a print, at the printer of the user's prints as the machine has
  // it now (see Choose), on `paper`, its orientation kept. A printer writing into a file named
  // for it, and one with no printer to go to, stay as they are.
  static void Aim(QPrinter& printer, const QString& kept, const QPageSize& paper);
};
