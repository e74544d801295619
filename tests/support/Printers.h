// SPDX-License-Identifier: GPL-3.0-or-later
// How Google Test writes the values of a failed comparison. Without these, a text shows as
// the bytes of its UTF-16 storage ("2-byte object <50-00>") and a struct of ours as raw
// memory. Every test program sees this header through its precompiled header set, so a
// comparison anywhere finds the printer of its type by argument-dependent lookup.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <ostream>

// Qt's values, as text in quotes with the characters a reader could mistake escaped.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& texts, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);
void PrintTo(QChar character, std::ostream* os);
void PrintTo(const QVariant& value, std::ostream* os);
void PrintTo(const QDate& date, std::ostream* os);
void PrintTo(const QTime& time, std::ostream* os);
void PrintTo(const QDateTime& moment, std::ostream* os);

// The program's own values that tests compare.
class OleDate;
struct ChartMoment;
class TextValue;
struct FortuneKey;
struct TextRun;
void PrintTo(const OleDate& date, std::ostream* os);
void PrintTo(const ChartMoment& moment, std::ostream* os);
void PrintTo(const TextValue& value, std::ostream* os);
void PrintTo(const FortuneKey& key, std::ostream* os);
void PrintTo(const TextRun& run, std::ostream* os);

namespace Ashtakavarga {
struct Pindas;
void PrintTo(const Pindas& pindas, std::ostream* os);
}  // namespace Ashtakavarga
namespace ChalitPlacement {
struct Placement;
void PrintTo(const Placement& placement, std::ostream* os);
}  // namespace ChalitPlacement
namespace HealthReading {
struct Piece;
void PrintTo(const Piece& piece, std::ostream* os);
}  // namespace HealthReading
namespace KPTables {
struct Placement;
struct YearsMonthsDays;
void PrintTo(const Placement& placement, std::ostream* os);
void PrintTo(const YearsMonthsDays& span, std::ostream* os);
}  // namespace KPTables
namespace QuickViewCharts {
struct Placement;
void PrintTo(const Placement& placement, std::ostream* os);
}  // namespace QuickViewCharts
namespace YearTable {
struct Remainder;
void PrintTo(const Remainder& remainder, std::ostream* os);
}  // namespace YearTable
