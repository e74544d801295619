// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ReportPaper.h"

#include <QStringList>

#include "platform/SettingsStore.h"

namespace {

const QString kSection = QStringLiteral("Print");
const QString kKey = QStringLiteral("Paper");
const QString kPrinterKey = QStringLiteral("Printer");
const QString kOrientationKey = QStringLiteral("Orientation");
const QString kToldKey = QStringLiteral("Told");

}  // namespace

QPageSize ReportPaper::Choose(const QString& stored, const QPageSize& printerPaper, const QLocale& locale) {
  const QPageSize chosen = FromText(stored);
  if (chosen.isValid()) return chosen;
  if (printerPaper.isValid()) return printerPaper;
  return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QPageSize ReportPaper::Current(const SettingsStore& settings) {
  return Choose(settings.Get(kSection, kKey, QString()), QPageSize(), QLocale());
}

QPageSize ReportPaper::Chosen(const SettingsStore& settings) { return FromText(settings.Get(kSection, kKey, QString())); }

QPageLayout::Orientation ReportPaper::Orientation(const SettingsStore& settings) {
  return settings.Get(kSection, kOrientationKey, QString()).compare(QLatin1String("Landscape"), Qt::CaseInsensitive) == 0
             ? QPageLayout::Landscape
             : QPageLayout::Portrait;
}

void ReportPaper::KeepOrientation(SettingsStore& settings, QPageLayout::Orientation orientation) {
  settings.Save(kSection, kOrientationKey,
                orientation == QPageLayout::Landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
}

bool ReportPaper::FirstTelling(SettingsStore& settings, const QString& notice) {
  if (settings.Get(kSection, kToldKey, QString()) == notice) return false;
  settings.Save(kSection, kToldKey, notice);
  return true;
}

QString ReportPaper::Name(const QPageSize& paper) {
  if (!paper.isValid()) return QString();
  switch (paper.id()) {
    case QPageSize::Letter:
      return QStringLiteral("US Letter");
    case QPageSize::Legal:
      return QStringLiteral("US Legal");
    case QPageSize::Custom:
      return paper.name();
    default:
      // A printer's own name for a paper Qt knows may carry a driver's words; Qt's is plain.
      return QPageSize(paper.id()).name();
  }
}

QString ReportPaper::Printer(const SettingsStore& settings) { return settings.Get(kSection, kPrinterKey, QString()); }

void ReportPaper::KeepPrinter(SettingsStore& settings, const QString& name) {
  settings.Save(kSection, kPrinterKey, name);
}

void ReportPaper::Keep(SettingsStore& settings, const QPageSize& paper) {
  if (paper.isValid()) settings.Save(kSection, kKey, Text(paper));
}

QString ReportPaper::Text(const QPageSize& paper) {
  if (!paper.isValid()) return QString();
  const QSize points = paper.sizePoints();
  return QStringLiteral("%1x%2").arg(points.width()).arg(points.height());
}

QPageSize ReportPaper::FromText(const QString& text) {
  const QStringList parts = text.trimmed().split(u'x');
  if (parts.size() != 2) return QPageSize();
  bool wide = false;
  bool high = false;
  const int width = parts[0].toInt(&wide);
  const int height = parts[1].toInt(&high);
  // A size no paper has is no choice.
  if (!wide || !high || width < 100 || height < 100 || width > 5000 || height > 5000) return QPageSize();
  // A known paper by its own name and id, within a point of its size.
  return QPageSize(QSize(width, height), QString(), QPageSize::FuzzyMatch);
}
