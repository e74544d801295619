// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/GeneralDetails.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

#include "engine/Functions.h"
#include "platform/Numeric.h"

namespace GeneralDetails {

int CorrectionSeconds(double ltCorrectionMinutes) {
  // The chart counts zone time less local mean time; the page shows it the other way round.
  return Numeric::ToInt32(-ltCorrectionMinutes * 60.0);
}

QString CorrectionText(int seconds) {
  const int whole = std::abs(seconds);
  return (seconds < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(whole / 60) + u':' +
         Functions::PadTwoDigits(whole % 60);
}

QString DegreesDotMinutes(const QString& degrees, const QString& minutes) {
  bool number = false;
  const int m = minutes.trimmed().toInt(&number);
  return degrees.trimmed() + u'.' + (number && m >= 0 ? Functions::PadTwoDigits(m) : minutes);
}

QString LocalMeanTime(int hour, int minute, int correctionSeconds) {
  constexpr int kDay = 24 * 3600;
  int t = ((hour * 60 + minute) * 60 + correctionSeconds) % kDay;
  if (t < 0) t += kDay;
  auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  return two(t / 3600) + u':' + two(t / 60 % 60) + u':' + two(t % 60);
}

QString DegreesMinutesSeconds(double degrees) {
  const int seconds = Numeric::ToInt32(std::fabs(degrees) * 3600.0);
  const QString text = QString::number(seconds / 3600) + u':' + Functions::PadTwoDigits(seconds / 60 % 60) + u':' +
                       Functions::PadTwoDigits(seconds % 60);
  return degrees < 0 && seconds > 0 ? u'-' + text : text;
}

QString ObliquityText(double degrees) {
  const double cut = Numeric::LeadingNumber(Numeric::NumberToPlainText(degrees).left(4));
  // At most two decimals, and no point left hanging after a whole number.
  return Numeric::NumberToPlainText(std::round(cut * 100.0) / 100.0);
}

QString TimeText(int hour, int minute) {
  return Functions::PadTwoDigits(Functions::WrapSign(hour)) + u':' + Functions::PadTwoDigits(minute) +
         (hour < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

int ReduceToNine(int n) { return static_cast<int>(Functions::WrapTo(n, 9)); }

QString GoodYears(int n) {
  QStringList years;
  for (int k = 1; k <= 5; ++k) years << QString::number(n + 9 * k);
  return years.join(u',');
}

QString GhatakRasiCategory(int sex) {
  switch (sex) {
    case 1: return QStringLiteral("GhatMaleChandra");
    case 2: return QStringLiteral("GhatFemaleChandra");
    default: return QString();
  }
}

}  // namespace GeneralDetails
