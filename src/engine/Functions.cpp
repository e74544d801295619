// SPDX-License-Identifier: GPL-3.0-or-later
#include "Functions.h"

#include <QFileInfo>
#include <cmath>

#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/Numeric.h"
#include "platform/ProgramFolder.h"

namespace Functions {
namespace {

// Repeated subtraction rather than fmod: the bound itself must survive, and whole numbers
// stay whole. Large inputs are first brought near the range in one step.
template <typename T>
T WrapBound(T x, T bound) {
  if (x > bound) {
    if (x > bound * 1000) x -= static_cast<T>(std::floor(static_cast<double>(x) / bound) - 1) * bound;
    while (x > bound) x -= bound;
  }
  if (x < 0) {
    if (x < -bound * 1000) x += static_cast<T>(std::floor(-static_cast<double>(x) / bound) - 1) * bound;
    while (x < 0) x += bound;
    // A negative multiple of the bound arrives at 0 and goes on to the bound itself.
    if (x == 0) x = bound;
  }
  return x;
}

}  // namespace

double WrapDegrees(double x) { return WrapBound(x, 360.0); }
int WrapDegrees(int x) { return WrapBound(x, 360); }
double WrapLongitude(double x) {
  const double r = WrapBound(x, 360.0);
  return r >= 360.0 ? 0.0 : r;
}
double ShortArc(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}
double WrapNakshatra(double x) { return WrapBound(x, 27.0); }
int WrapNakshatra(int x) { return WrapBound(x, 27); }
double WrapSign(double x) {
  const double r = WrapBound(x, 12.0);
  return r == 0 ? 12.0 : r;
}
int WrapSign(int x) {
  const int r = WrapBound(x, 12);
  return r == 0 ? 12 : r;
}

int SignOfLongitude(double longitude) { return WrapSign(static_cast<int>(std::floor(longitude / 30.0)) + 1); }
int WrapSign(const QString& x) {
  return WrapSign(static_cast<int>(Numeric::ToInt32(Numeric::NumberFromText(x))));
}
double WrapHours(double x) { return WrapBound(x, 24.0); }
int WrapHours(int x) { return WrapBound(x, 24); }
double WrapWeekDay(double x) { return WrapBound(x, 7.0); }
int WrapWeekDay(int x) { return WrapBound(x, 7); }
double WrapSeven(double x) { return WrapWeekDay(x); }
int WrapSeven(int x) { return WrapWeekDay(x); }
double WrapDegreeInSign(double x) { return WrapBound(x, 30.0); }
int WrapDegreeInSign(int x) { return WrapBound(x, 30); }
double WrapForty(double x) { return WrapBound(x, 40.0); }
int WrapForty(int x) { return WrapBound(x, 40); }

double WrapNine(double x) {
  while (x > 9) x -= 9;
  while (x <= 0) x += 9;
  return x;
}
int WrapNine(int x) {
  int r = x % 9;
  if (r <= 0) r += 9;
  return r;
}

double WrapTo(double x, double bound) {
  if (x > bound) x -= std::floor(x / bound) * bound;
  while (x > bound) x -= bound;
  if (x <= 0) x -= std::floor(x / bound) * bound;
  while (x <= 0) x += bound;
  return x;
}

double FractionPart(double x) { return x - std::trunc(x); }
double FractionPart(const QString& x) { return FractionPart(Numeric::NumberFromText(x)); }

QString DecimalPartText(const QString& x) {
  const int dot = x.indexOf(u'.');
  return dot < 0 ? QStringLiteral("0") : x.mid(dot);
}
QString DecimalPartText(double x) { return DecimalPartText(Numeric::NumberToText(x)); }

QString TextAfterDot(const QString& x) {
  const int dot = x.indexOf(u'.');
  return dot < 0 ? x : x.mid(dot + 1);
}

QString NewLines(int n) { return n <= 0 ? QString() : QStringLiteral("\r\n").repeated(n); }

std::optional<QString> GetTaggedText(const QString& text, const QString& tag) {
  if (tag.isEmpty()) return std::nullopt;
  const int at = text.indexOf(tag, 0, Qt::CaseInsensitive);
  if (at < 0) return std::nullopt;
  const QString rest = text.mid(at + tag.size());
  const QString closing = tag.left(1) + u'/' + tag.mid(1);
  const int end = rest.indexOf(closing, 0, Qt::CaseInsensitive);
  if (end < 0) return std::nullopt;
  return rest.left(end);
}

QString PadTwoDigits(const QString& x) { return x.size() < 2 ? x.rightJustified(2, u'0') : x; }
QString PadTwoDigits(int x) { return PadTwoDigits(QString::number(x)); }

std::optional<int> VimOrderPlanet(int n) {
  static const int kBodies[] = {9, 3, 1, 7, 4, 8, 5, 6, 2};
  if (n < 1 || n > 9) return std::nullopt;
  return kBodies[n - 1];
}

double RoundTwoDecimals(double x) {
  const double whole = std::trunc(x);
  const double fraction = FractionPart(x);
  // Decided on the written digits, as the third decimal is read from the text.
  const QString text = Numeric::NumberToPlainText(fraction);
  double kept = fraction;
  if (text.size() > 4) {
    kept = text.left(4).toDouble();
    if (text[4] >= u'6' && text[4] <= u'9') kept += 0.01;
  }
  return whole + kept;
}

int OddOrEven(int n) { return n % 2 != 0 ? 1 : 2; }

int SignCountOrder(int sign) {
  if (sign < 1 || sign > 12) return 0;
  return ((sign - 1) / 3) % 2 == 0 ? 1 : 2;
}

bool IsBetween(double low, double high, double value) { return value >= low && value < high; }

OleDate TextToDate(const QString& text) {
  const int day = Numeric::ToInt32(Numeric::NumberFromText(text.mid(0, 2)));
  const int month = Numeric::ToInt32(Numeric::NumberFromText(text.mid(3, 2)));
  const int year = Numeric::ToInt32(Numeric::NumberFromText(text.right(4)));
  return OleDate::FromParts(year, month, day);
}

double DegToDec(int d, int m, int s) {
  return d + (100.0 / 60.0 * m) / 100.0 + (100.0 / 60.0 / 60.0 * s) / 100.0;
}

std::unique_ptr<Database> OpenLanguageDatabase(const QString& languageFolder, MessageSink& messages) {
  const QString path = ProgramFolder::FindFile(
      ProgramFolder::PathOf({QStringLiteral("EPHE"), languageFolder, languageFolder + QStringLiteral(".Dat")}));
  if (!QFileInfo(path).isFile()) {
    messages.Show({QStringLiteral("File Not Found"),
                   QStringLiteral("Could Not Locate Data File For This Language.\r\nPlease Re-install Software."),
                   MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
    return nullptr;
  }
  return std::make_unique<Database>(Database::Open(path));
}

QString FindSunRise(const clsPlanets& chart, int days) { return chart.SunHorizonClock(false, days); }

QString FindSunSet(const clsPlanets& chart, int days) { return chart.SunHorizonClock(true, days); }

}  // namespace Functions
