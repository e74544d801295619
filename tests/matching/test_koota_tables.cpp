// SPDX-License-Identifier: GPL-3.0-or-later
// The Yoni, Graha Maitri and Rasi point tables: the classical grades, the built files, and
// the match's lookup on them.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <set>
#include <stdexcept>

#include "matching/KootaGrades.h"
#include "matching/KootaPointTable.h"

namespace {

using KootaGrades::GrahaMaitriPoints;
using KootaGrades::RasiPoints;
using KootaGrades::YoniPoints;

enum Yoni { Horse = 1, Elephant, Sheep, Serpent, Dog, Cat, Rat, Cow, Buffalo, Tiger, Deer, Monkey, Mongoose, Lion };
enum Lord { Sun = 1, Mercury, Venus, Mars, Jupiter, Saturn, Moon };

TEST(KootaGrades, YoniTable) {
  const std::set<std::pair<int, int>> swornEnemies = {{Horse, Buffalo}, {Elephant, Lion}, {Sheep, Monkey},
                                                      {Serpent, Mongoose}, {Dog, Deer}, {Cat, Rat},
                                                      {Cow, Tiger}};
  for (int b = 1; b <= 14; ++b) {
    EXPECT_EQ(YoniPoints(b, b), 4);
    for (int g = 1; g <= 14; ++g) {
      const int p = YoniPoints(b, g);
      EXPECT_EQ(p, YoniPoints(g, b)) << b << " " << g;
      EXPECT_GE(p, 0);
      EXPECT_LE(p, 4);
      const bool sworn = swornEnemies.count({b, g}) || swornEnemies.count({g, b});
      EXPECT_EQ(p == 0, sworn) << KootaGrades::YoniAnimal(b).toStdString() << "-"
                               << KootaGrades::YoniAnimal(g).toStdString();
      if (b != g) {
        EXPECT_LT(p, 4);
      }
    }
  }
  // A few grades of the classical table between friends, neutrals and enemies.
  EXPECT_EQ(YoniPoints(Horse, Serpent), 3);
  EXPECT_EQ(YoniPoints(Elephant, Buffalo), 3);
  EXPECT_EQ(YoniPoints(Cow, Sheep), 3);
  EXPECT_EQ(YoniPoints(Dog, Horse), 2);
  EXPECT_EQ(YoniPoints(Tiger, Horse), 1);
  EXPECT_EQ(YoniPoints(Horse, Deer), 1);
  EXPECT_EQ(KootaGrades::YoniAnimal(Monkey), QStringLiteral("Monkey"));
  EXPECT_THROW(YoniPoints(0, 1), std::out_of_range);
  EXPECT_THROW(YoniPoints(1, 15), std::out_of_range);
}

TEST(KootaGrades, GrahaMaitriFromTheNaturalFriendships) {
  EXPECT_EQ(GrahaMaitriPoints(Sun, Moon), 5);        // mutual friends
  EXPECT_EQ(GrahaMaitriPoints(Sun, Saturn), 0);      // mutual enemies
  EXPECT_EQ(GrahaMaitriPoints(Sun, Mercury), 4);     // Sun neutral, Mercury friendly
  EXPECT_EQ(GrahaMaitriPoints(Mars, Venus), 3);      // mutual neutrals
  EXPECT_EQ(GrahaMaitriPoints(Moon, Mercury), 1);    // Moon friendly, Mercury hostile
  EXPECT_EQ(GrahaMaitriPoints(Moon, Saturn), 0.5);   // Moon neutral, Saturn hostile
  EXPECT_EQ(GrahaMaitriPoints(Jupiter, Venus), 0.5);
  EXPECT_EQ(GrahaMaitriPoints(Mercury, Saturn), 4);
  const std::set<double> grades = {0, 0.5, 1, 3, 4, 5};
  for (int b = 1; b <= 7; ++b) {
    EXPECT_EQ(GrahaMaitriPoints(b, b), 5);
    for (int g = 1; g <= 7; ++g) {
      EXPECT_EQ(GrahaMaitriPoints(b, g), GrahaMaitriPoints(g, b));
      EXPECT_TRUE(grades.count(GrahaMaitriPoints(b, g))) << b << " " << g;
    }
  }
  EXPECT_THROW(GrahaMaitriPoints(8, 1), std::out_of_range);
}

TEST(KootaGrades, RasiByThePlacesOfTheSigns) {
  const struct {
    int boy, girl;
    double points;
  } cases[] = {
      {1, 1, 7},  {1, 7, 7},  {7, 1, 7},  {1, 3, 7},  {3, 1, 7},   {1, 11, 7}, {1, 4, 7},  {4, 1, 7},
      {12, 9, 7}, {1, 2, 0},  {2, 1, 0},  {12, 1, 0}, {1, 5, 0},   {5, 1, 0},  {1, 9, 0},  {1, 6, 0},
      {6, 1, 0},  {1, 8, 0},  {8, 1, 0},  {11, 6, 0}, {10, 4, 7},  {4, 10, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(RasiPoints(c.boy, c.girl), c.points) << c.boy << " " << c.girl;
  for (int b = 1; b <= 12; ++b) {
    int full = 0;
    for (int g = 1; g <= 12; ++g) {
      const double p = RasiPoints(b, g);
      EXPECT_TRUE(p == 0 || p == 7);
      EXPECT_EQ(p, RasiPoints(g, b));
      full += p == 7;
    }
    EXPECT_EQ(full, 6) << b;  // 1, 3, 4, 7, 10 and 11 of 12 places
  }
  EXPECT_THROW(RasiPoints(13, 1), std::out_of_range);
}

// ---- The built files and the lookup ----

struct Built {
  const KootaPointTable& table;
  double (*grade)(int, int);
  double maximum;
};

double Yoni(int b, int g) { return YoniPoints(b, g); }

const Built kBuilt[] = {{KootaPointTable::Yoni(), Yoni, 4},
                        {KootaPointTable::GrahaMaitri(), GrahaMaitriPoints, 5},
                        {KootaPointTable::Rasi(), RasiPoints, 7}};

QString BuiltPath(const KootaPointTable& t) { return QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/COMMON/") + t.FileName(); }

QString ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

TEST(KootaPointFiles, LookupGivesTheGradeOfEveryPair) {
  for (const Built& b : kBuilt) {
    const KootaPointTable& t = b.table;
    SCOPED_TRACE(t.FileName().toStdString());
    const QString path = BuiltPath(t);
    ASSERT_TRUE(QFile::exists(path));
    for (int k = 1; k <= t.KeyCount(); ++k) {
      for (int g = 1; g <= t.KeyCount(); ++g) {
        const double grade = b.grade(k, g);
        EXPECT_EQ(t.Read(path, k, g), grade) << k << " " << g;
        const std::optional<double> lenient = t.ReadLenient(path, k, g);
        ASSERT_TRUE(lenient.has_value());
        EXPECT_EQ(std::floor(*lenient), std::floor(grade));
        EXPECT_LE(grade, b.maximum);
      }
    }
  }
  // Fractions are kept: Moon (7) with Saturn (6) is half a point.
  EXPECT_EQ(KootaPointTable::GrahaMaitri().Read(BuiltPath(KootaPointTable::GrahaMaitri()), 7, 6), 0.5);
}

TEST(KootaPointFiles, BlocksAndEntriesStandInAscendingKeys) {
  for (const Built& b : kBuilt) {
    const KootaPointTable& t = b.table;
    SCOPED_TRACE(t.FileName().toStdString());
    const QString text = ReadAll(BuiltPath(t));
    EXPECT_EQ(text, t.Text(b.grade));
    const QString tag = QRegularExpression::escape(t.TagWord());
    const QString letter = QRegularExpression::escape(t.EntryLetter());
    const QRegularExpression block(QStringLiteral(R"(\[%1(\d+)\]([^\[]*)\[/%1(\d+)\])").arg(tag));
    const QRegularExpression entry(QStringLiteral(R"(%1(\d+)-\s*(\d+(\.\d+)?)\s*\|)").arg(letter));
    int k = 0;
    for (auto blocks = block.globalMatch(text); blocks.hasNext();) {
      const QRegularExpressionMatch m = blocks.next();
      ++k;
      EXPECT_EQ(m.captured(1).toInt(), k);
      EXPECT_EQ(m.captured(3).toInt(), k);
      int g = 0;
      for (auto entries = entry.globalMatch(m.captured(2)); entries.hasNext();) {
        const QRegularExpressionMatch e = entries.next();
        ++g;
        EXPECT_EQ(e.captured(1).toInt(), g);
        EXPECT_EQ(e.captured(2).toDouble(), b.grade(k, g));
      }
      EXPECT_EQ(g, t.KeyCount());
    }
    EXPECT_EQ(k, t.KeyCount());
  }
}

TEST(KootaPointFiles, FirstMatchLookupOnOtherTexts) {
  const KootaPointTable& rasi = KootaPointTable::Rasi();
  const KootaPointTable& yoni = KootaPointTable::Yoni();
  // Keys matched on leading digits: with 10 written before 1, girl's key 1 finds 10.
  const QString descending = QStringLiteral("[H1]R10-7|R1-0|[/H1]");
  EXPECT_EQ(rasi.Find(descending, 1, 1), 7);
  EXPECT_EQ(rasi.Find(QStringLiteral("[H1]R1-0|R10-7|[/H1]"), 1, 1), 0);
  // The block is cut at its closing tag, and blanks around the points are allowed.
  EXPECT_EQ(rasi.Find(QStringLiteral("[H2]R1- 7 |[/H2][H3]R1-0|[/H3]"), 2, 1), 7);
  EXPECT_THROW(rasi.Find(QStringLiteral("[H2]R1-7|[/H2]"), 3, 1), KootaTableError);
  EXPECT_THROW(rasi.Find(QStringLiteral("[H2]R1-7|"), 2, 1), KootaTableError);
  EXPECT_THROW(rasi.Find(QStringLiteral("[H2]R1-7|[/H2]"), 2, 2), KootaTableError);
  EXPECT_THROW(rasi.Find(QStringLiteral("[H2]R2-x|[/H2]"), 2, 2), KootaTableError);
  EXPECT_THROW(rasi.Find(QStringLiteral("[h2]R2-7|[/h2]"), 2, 2), KootaTableError);  // case counts
  EXPECT_EQ(KootaPointTable::GrahaMaitri().Find(QStringLiteral("[H1]P1-0.5|[/H1]"), 1, 1), 0.5);

  // The Yoni way: a missing entry falls back on the block's first, a non-number is empty.
  EXPECT_EQ(yoni.FindLenient(QStringLiteral("[HEAD3]S1-3|S2-2|[/HEAD3]"), 3, 9), 3);
  EXPECT_EQ(yoni.FindLenient(QStringLiteral("[HEAD3]S1-2.5|[/HEAD3]"), 3, 1), 2.5);
  EXPECT_FALSE(yoni.FindLenient(QStringLiteral("[HEAD3]S1-two|[/HEAD3]"), 3, 1).has_value());
  EXPECT_FALSE(yoni.FindLenient(QStringLiteral("[HEAD3]S1|[/HEAD3]"), 3, 1).has_value());

  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("SCYONI.DAT"));
  EXPECT_FALSE(yoni.ReadLenient(missing, 1, 1).has_value());
  EXPECT_THROW(rasi.Read(missing, 1, 1), KootaTableError);
}

}  // namespace
