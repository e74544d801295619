// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SystemPrinters.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

QList<PrinterOffer> FromPrintService() {
  QList<PrinterOffer> printers;
  // Both calls go to the print service; nothing of an earlier answer is kept.
  const QString fallback = QPrinterInfo::defaultPrinterName();
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
    printers.append({info.printerName(), info.isDefault() || info.printerName() == fallback, info.defaultPageSize(),
                     info.supportedPageSizes()});
  }
  return printers;
}

SystemPrinters::Source& Installed() {
  static SystemPrinters::Source source;
  return source;
}

}  // namespace

QList<PrinterOffer> SystemPrinters::List() { return Installed() ? Installed()() : FromPrintService(); }

void SystemPrinters::SetSource(Source source) { Installed() = std::move(source); }

std::optional<PrinterOffer> SystemPrinters::Choose(const QString& kept, const QList<PrinterOffer>& printers) {
  const PrinterOffer* fallback = nullptr;
  for (const PrinterOffer& printer : printers) {
    if (!kept.isEmpty() && printer.name == kept) return printer;
    if (printer.isDefault && !fallback) fallback = &printer;
  }
  if (fallback) return *fallback;
  if (!printers.isEmpty()) return printers.first();
  return std::nullopt;
}

void SystemPrinters::Aim(QPrinter& printer, const QString& kept, const QPageSize& paper) {
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) return;
  const auto chosen = Choose(kept, List());
  if (!chosen) return;
  const QPageLayout::Orientation orientation = printer.pageLayout().orientation();
  printer.setPrinterName(chosen->name);
  if (paper.isValid()) printer.setPageSize(paper);
  printer.setPageOrientation(orientation);
}
