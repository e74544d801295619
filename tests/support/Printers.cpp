// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Printers.h"

#include <gtest/gtest.h>

#include "engine/ChartMoment.h"
#include "kp/KPTables.h"
#include "platform/OleDate.h"
#include "predictions/FortuneText.h"
#include "predictions/HealthReading.h"
#include "strengths/AshtakavargaReductions.h"
#include "texts/ChalitPlacement.h"
#include "texts/QuickViewCharts.h"
#include "texts/TextDbTools.h"
#include "texts/TextValue.h"
#include "varshaphala/YearTable.h"

namespace {

// The text in quotes as UTF-8, letters of every script as they are; quotes, backslashes and
// control characters escaped, so a stray line end or tab shows.
std::string Quoted(const QString& text) {
  std::string out = "\"";
  for (const char c : text.toStdString()) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      static const char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

void PrintTo(const QString& text, std::ostream* os) {
  *os << (text.isNull() ? std::string("null QString") : Quoted(text));
}

void PrintTo(const QStringList& texts, std::ostream* os) {
  *os << "{ ";
  for (qsizetype i = 0; i < texts.size(); ++i) *os << (i ? ", " : "") << Quoted(texts[i]);
  *os << (texts.isEmpty() ? "}" : " }");
}

void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << ::testing::PrintToString(bytes.toStdString()); }

void PrintTo(QChar character, std::ostream* os) { *os << Quoted(QString(character)); }

void PrintTo(const QVariant& value, std::ostream* os) {
  if (!value.isValid()) {
    *os << "invalid QVariant";
    return;
  }
  *os << value.typeName() << ' ' << (value.isNull() ? std::string("null") : Quoted(value.toString()));
}

void PrintTo(const QDate& date, std::ostream* os) {
  *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("invalid QDate"));
}

void PrintTo(const QTime& time, std::ostream* os) {
  *os << (time.isValid() ? time.toString(QStringLiteral("HH:mm:ss.zzz")).toStdString()
                         : std::string("invalid QTime"));
}

void PrintTo(const QDateTime& moment, std::ostream* os) {
  *os << (moment.isValid() ? moment.toString(Qt::ISODateWithMs).toStdString()
                           : std::string("invalid QDateTime"));
}

void PrintTo(const OleDate& date, std::ostream* os) {
  *os << date.Year() << '-' << TwoDigits(date.Month()) << '-' << TwoDigits(date.Day()) << ' '
      << TwoDigits(date.Hour()) << ':' << TwoDigits(date.Minute()) << ':' << TwoDigits(date.Second())
      << " (" << ::testing::PrintToString(date.Days()) << " days)";
}

void PrintTo(const ChartMoment& m, std::ostream* os) {
  *os << m.year << '-' << TwoDigits(m.month) << '-' << TwoDigits(m.day) << ' ' << TwoDigits(m.hour)
      << ':' << TwoDigits(m.minutes) << ':' << TwoDigits(m.seconds);
}

void PrintTo(const TextValue& value, std::ostream* os) {
  if (value.IsNull()) {
    *os << "null text";
  } else if (value.IsEmpty()) {
    *os << "empty text";
  } else {
    *os << "text " << Quoted(value.ToText());
  }
}

void PrintTo(const FortuneKey& key, std::ostream* os) {
  *os << Quoted(key.head) << " in " << Quoted(key.category);
}

void PrintTo(const TextRun& run, std::ostream* os) {
  *os << Quoted(run.text) << " in " << Quoted(run.font) << ' ' << run.size << (run.bold ? " bold" : "");
}

namespace Ashtakavarga {
void PrintTo(const Pindas& p, std::ostream* os) {
  *os << "graha " << p.graha << ", rasi " << p.rasi << ", shodhya " << p.shodhya;
}
}  // namespace Ashtakavarga

namespace ChalitPlacement {
void PrintTo(const Placement& p, std::ostream* os) { *os << "body " << p.body << " in sign " << p.sign; }
}  // namespace ChalitPlacement

namespace HealthReading {
void PrintTo(const Piece& p, std::ostream* os) {
  ::PrintTo(p.key, os);
  *os << " + " << p.lineEnds << " line ends";
}
}  // namespace HealthReading

namespace KPTables {
void PrintTo(const Placement& p, std::ostream* os) { *os << "body " << p.body << " in sign " << p.sign; }
void PrintTo(const YearsMonthsDays& s, std::ostream* os) {
  *os << s.years << " y " << s.months << " m " << s.days << " d";
}
}  // namespace KPTables

namespace QuickViewCharts {
void PrintTo(const Placement& p, std::ostream* os) {
  ::PrintTo(p.text, os);
  *os << " in sign " << p.sign;
}
}  // namespace QuickViewCharts

namespace YearTable {
void PrintTo(const Remainder& r, std::ostream* os) {
  *os << r.days << " d " << r.hours << " h " << r.minutes << " m " << r.centiseconds << " cs";
}
}  // namespace YearTable
