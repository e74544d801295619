// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the computed data files of EPHE/COMMON, each from the program's own code:
//   vantrel_makecommon conyear OUTPUT   the year table CONYEAR.DAT
//   vantrel_makecommon sadesat OUTPUT   Saturn's sign entries SADESAT.Dat
//   vantrel_makecommon yoni OUTPUT      the koota point table SCYONI.DAT
//   vantrel_makecommon graha OUTPUT     SCGRAHA.DAT
//   vantrel_makecommon rasi OUTPUT      SCRASI.DAT
//   vantrel_makecommon marmatch SENTENCES OUTPUT
//                                       the English narrations of table MarMatch, as a
//                                       table source of ENGLISH.Dat, from our sentences
// Each file is written under a temporary name and renamed when complete, so a failed run
// leaves no partial file behind.
//
// Sources:
// - CONYEAR.DAT: n mean sidereal years of 365.256363 days, less whole weeks.
// - SADESAT.Dat: Saturn from the Swiss Ephemeris data files, and past their last year from
//   the library's built-in analytic ephemeris (a few seconds of arc: well within a day at a
//   sign entry), made sidereal by the chart's own ayanamsha formulas (Lahiri, B V Raman,
//   Krishnamurti, none), dates in Indian Standard Time.
// - SCYONI.DAT: the yoni animals and the seven sworn-enemy pairs of Muhurta Chintamani
//   (Vivaha Prakarana), graded by the 14 x 14 yoni table of the North Indian almanacs in
//   its symmetric printing (as the open PyJHora library publishes it).
// - SCGRAHA.DAT: the natural friendships of Brihat Parashara Hora Shastra, with the
//   classical Graha Maitri grades 5, 4, 3, 1, 0.5 and 0.
// - SCRASI.DAT: the Bhakoot rule, 7 points for the 1/1, 1/7, 3/11 and 4/10 placements and
//   none for 2/12, 5/9 and 6/8.
// The tables themselves, with these notes at length, are in src/matching/KootaGrades.cpp.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <utility>
#include <system_error>

#include "engine/SaturnIngress.h"
#include "matching/KootaGrades.h"
#include "matching/KootaPointTable.h"
#include "matching/MarriageNarration.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/SwissEphemeris.h"
#include "transits/SadeSati.h"
#include "varshaphala/YearTable.h"

namespace {

// Saturn's entries from five years before the first birth the program takes (1 January
// 1900) to 110 years after its last (2399): the listing of any birth finds every entry it
// can ask for, the passage running at birth included (without an ayanamsha Saturn entered
// that passage's sign in October 1897).
constexpr int kFirstYear = 1895;
constexpr int kLastYear = 2509;

// The tables of SADESAT.Dat and the ayanamsha type each is computed with.
struct SaturnTable {
  const char* name;
  int ayanType;
};
constexpr SaturnTable kSaturnTables[] = {{"LEPH", 1}, {"BEPH", 2}, {"KEPH", 3}, {"SEPH", 12}};

class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void WriteText(const QString& path, const QString& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw Failure("cannot write " + path.toStdString());
  file.write(text.toLatin1());
  if (!file.commit()) throw Failure("cannot write " + path.toStdString());
}

QString DateDigits(OleDate d) {
  return QStringLiteral("%1%2%3")
      .arg(d.Year(), 4, 10, QLatin1Char('0'))
      .arg(d.Month(), 2, 10, QLatin1Char('0'))
      .arg(d.Day(), 2, 10, QLatin1Char('0'));
}

// The four families step through the same days: each position is computed once and
// answered from memory after that, which makes the file four times quicker to write.
class RememberingEphemeris : public SwissEphemeris {
 public:
  RememberingEphemeris() : SwissEphemeris(BeyondTheFiles::Analytic) {}
  Position Calculate(double julianDayET, int body) const override {
    const auto key = std::make_pair(julianDayET, body);
    const auto it = known_.find(key);
    if (it != known_.end()) return it->second;
    return known_[key] = SwissEphemeris::Calculate(julianDayET, body);
  }

 private:
  mutable std::map<std::pair<double, int>, Position> known_;
};

void WriteSaturnEntries(const QString& path) {
  const RememberingEphemeris ephemeris;
  const QString temporary = path + QStringLiteral(".part");
  QFile::remove(temporary);
  try {
    {
      Database db = Database::Create(temporary);
      db.BeginTransaction();
      for (const SaturnTable& t : kSaturnTables) {
        const QString table = QString::fromLatin1(t.name);
        db.Execute(QStringLiteral("CREATE TABLE %1 (RASHI TEXT NOT NULL, dt TEXT NOT NULL, val REAL NOT NULL, "
                                  "exitDT TEXT NOT NULL)")
                       .arg(table));
        const QString insert = QStringLiteral("INSERT INTO %1 (RASHI, dt, val, exitDT) VALUES (?, ?, ?, ?)").arg(table);
        // Rows in time order, so the rows of each sign stand in ascending entry date.
        const SaturnIngress search(ephemeris, t.ayanType, SadeSati::kFileZoneMinutes);
        for (const SaturnEntry& e : search.Entries(kFirstYear, kLastYear)) {
          db.Execute(insert, {QString::number(e.sign), DateDigits(e.entered), e.longitude, DateDigits(e.left)});
        }
      }
      db.Commit();
    }
    // Replaces an older file in one step: readers see the old file or the new one.
    std::error_code error;
    std::filesystem::rename(temporary.toStdString(), path.toStdString(), error);
    if (error) throw Failure("cannot write " + path.toStdString() + ": " + error.message());
  } catch (...) {
    QFile::remove(temporary);
    throw;
  }
}

void WritePointTable(const KootaPointTable& table, const QString& path, double (*points)(int, int)) {
  WriteText(path, table.Text(points));
}

double YoniPoints(int boy, int girl) { return KootaGrades::YoniPoints(boy, girl); }

void WriteNarrations(const QString& sentences, const QString& output) {
  QFile source(sentences);
  if (!source.open(QIODevice::ReadOnly)) throw Failure("cannot read " + sentences.toStdString());
  const QString rows = MarriageNarration::TableText(MarriageNarration::Rows(QString::fromUtf8(source.readAll())));
  QSaveFile file(output);
  if (!file.open(QIODevice::WriteOnly)) throw Failure("cannot write " + output.toStdString());
  file.write(rows.toUtf8());
  if (!file.commit()) throw Failure("cannot write " + output.toStdString());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 4 && args[1] == QStringLiteral("marmatch")) {
    try {
      WriteNarrations(args[2], args[3]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "vantrel_makecommon: %s: %s\n", qPrintable(args[2]), e.what());
      return 1;
    }
    return 0;
  }
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: vantrel_makecommon conyear|sadesat|yoni|graha|rasi OUTPUT\n"
                         "       vantrel_makecommon marmatch SENTENCES OUTPUT\n");
    return 2;
  }
  const QString& what = args[1];
  const QString& output = args[2];
  try {
    if (what == QStringLiteral("conyear")) {
      WriteText(output, YearTable::Text());
    } else if (what == QStringLiteral("sadesat")) {
      WriteSaturnEntries(output);
    } else if (what == QStringLiteral("yoni")) {
      WritePointTable(KootaPointTable::Yoni(), output, YoniPoints);
    } else if (what == QStringLiteral("graha")) {
      WritePointTable(KootaPointTable::GrahaMaitri(), output, KootaGrades::GrahaMaitriPoints);
    } else if (what == QStringLiteral("rasi")) {
      WritePointTable(KootaPointTable::Rasi(), output, KootaGrades::RasiPoints);
    } else {
      std::fprintf(stderr, "vantrel_makecommon: unknown file kind \"%s\"\n", qPrintable(what));
      return 2;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantrel_makecommon: %s: %s\n", qPrintable(output), e.what());
    return 1;
  }
  return 0;
}
