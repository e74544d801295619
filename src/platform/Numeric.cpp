// SPDX-License-Identifier: GPL-3.0-or-later
#include "Numeric.h"

#include <cmath>
#include <limits>

namespace Numeric {
namespace {

template <typename Int>
Int RoundToInt(double value) {
  if (!std::isfinite(value)) throw OverflowError("number is not finite");
  const double rounded = std::nearbyint(value);  // default rounding mode: halves to even
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
    throw OverflowError("number " + NumberToText(value).toStdString() + " does not fit");
  }
  return static_cast<Int>(rounded);
}

// Length of the number at the start of s (after blanks were skipped), 0 when none.
int ScanNumber(const QString& s, int start) {
  int i = start;
  const int n = s.size();
  if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
  int digits = 0;
  while (i < n && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++digits; }
  if (i < n && s[i] == u'.') {
    ++i;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++digits; }
  }
  if (digits == 0) return 0;
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    int j = i + 1;
    if (j < n && (s[j] == u'+' || s[j] == u'-')) ++j;
    int expDigits = 0;
    while (j < n && s[j].isDigit() && s[j].unicode() < 128) { ++j; ++expDigits; }
    if (expDigits > 0) i = j;
  }
  return i - start;
}

QString Significant15(double value, bool allowExponent) {
  if (value == 0.0) return QStringLiteral("0");
  const double magnitude = std::fabs(value);
  if (allowExponent && (magnitude < 1e-4 || magnitude >= 1e15)) {
    // QString::number never follows the process locale, unlike printf.
    QString text = QString::number(value, 'E', 14);
    const int e = text.indexOf(u'E');
    QString mantissa = text.left(e);
    QString exponent = text.mid(e + 1);
    if (mantissa.contains(u'.')) {
      while (mantissa.endsWith(u'0')) mantissa.chop(1);
      if (mantissa.endsWith(u'.')) mantissa.chop(1);
    }
    const int expValue = exponent.toInt();
    return mantissa + (expValue < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
           QString::number(std::abs(expValue)).rightJustified(2, u'0');
  }
  // 15 significant digits, written out in full.
  const int intDigits = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
  int decimals = 15 - intDigits;
  if (magnitude < 1) {
    const int leadingZeros = -static_cast<int>(std::floor(std::log10(magnitude))) - 1;
    decimals = 15 + leadingZeros;
  }
  if (decimals < 0) decimals = 0;
  if (decimals > 340) decimals = 340;
  QString text = QString::number(value, 'f', decimals);
  if (text.contains(u'.')) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
  }
  if (text == QStringLiteral("-0")) text = QStringLiteral("0");
  return text;
}

enum class Halves { ToEven, AwayFromZero };

QString Fixed2(double value, Halves halves) {
  if (!std::isfinite(value)) return QString::number(value);
  const QString plain = Significant15(value, false);
  const bool negative = plain.startsWith(u'-');
  const QString digits = negative ? plain.mid(1) : plain;
  const int point = digits.indexOf(u'.');
  QString whole = point < 0 ? digits : digits.left(point);
  const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
  // Hundredths as one whole number, with what lies beyond them judged against a half.
  QString kept = whole + fraction.left(2).leftJustified(2, u'0');
  const QString rest = fraction.mid(2);
  bool up = false;
  if (!rest.isEmpty()) {
    if (rest[0] > u'5') {
      up = true;
    } else if (rest[0] == u'5') {
      const bool exactHalf = rest.mid(1).count(u'0') == rest.size() - 1;
      if (!exactHalf || halves == Halves::AwayFromZero) {
        up = true;
      } else {
        up = (kept.back().digitValue() % 2) == 1;
      }
    }
  }
  if (up) {
    int i = kept.size() - 1;
    while (i >= 0 && kept[i] == u'9') kept[i--] = u'0';
    if (i < 0) kept.prepend(u'1');
    else kept[i] = QChar(u'0' + kept[i].digitValue() + 1);
  }
  while (kept.size() < 3) kept.prepend(u'0');
  QString text = kept.left(kept.size() - 2) + u'.' + kept.right(2);
  while (text.size() > 4 && text.startsWith(u'0')) text.remove(0, 1);
  const bool nought = text.count(u'0') == text.size() - 1;
  return negative && !nought ? u'-' + text : text;
}

}  // namespace

int16_t ToInt16(double value) { return RoundToInt<int16_t>(value); }
int32_t ToInt32(double value) { return RoundToInt<int32_t>(value); }

double NumberFromText(const QString& text) {
  const QString trimmed = text.trimmed();
  const int length = ScanNumber(trimmed, 0);
  if (length == 0 || length != trimmed.size()) {
    throw ConversionError("not a number: \"" + text.toStdString() + "\"");
  }
  // "1e999" is written like a number but stands for none a field could hold.
  const double value = trimmed.toDouble();
  if (!std::isfinite(value)) throw ConversionError("not a finite number: \"" + text.toStdString() + "\"");
  return value;
}

double LeadingNumber(const QString& text) {
  int start = 0;
  while (start < text.size() && text[start].isSpace()) ++start;
  const int length = ScanNumber(text, start);
  if (length == 0) return 0.0;
  return text.mid(start, length).toDouble();
}

QString NumberToText(double value) { return Significant15(value, true); }
QString NumberToPlainText(double value) { return Significant15(value, false); }
QString NumberToFixed2(double value) { return Fixed2(value, Halves::ToEven); }
QString NumberToFixed2AwayFromZero(double value) { return Fixed2(value, Halves::AwayFromZero); }

}  // namespace Numeric
