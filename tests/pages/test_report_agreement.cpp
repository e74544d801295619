// SPDX-License-Identifier: GPL-3.0-or-later
// One report read as a careful reader reads it, page by page, for a table of births cast by
// the ephemeris: what one page states, another page of the same report must not refute.
// Every reading takes the texts the pages' controls show, never the figures behind them.
//
// A new agreement is one more entry of kAgreements: a member that reads the pages of the
// births cast and says, in words, each place where they disagree.
#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextEdit>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "pages/ThreeBirthsFixture.h"
#include "pages/general/frmPage1.h"
#include "pages/strength/frmAshtak.h"
#include "pages/varshaphala/VarshaTextPages.h"
#include "pages/varshaphala/frmVarshaDasha.h"
#include "pages/yogas/frmPrediYogas.h"

namespace {

// A birth of the table and the year whose annual chart is read with it.
struct ReportCase {
  const char* why;
  ReportBirth birth;
  int year;
};

// Births at Delhi on one day at half past the hour, each of the twelve Lagnas rising at one.
ReportBirth LagnaBirth(int hour) {
  return {"Lagna Hour", 21, 3, 2001, hour, 30, 28, 38, "N", 77, 12, "E", "5.5", "Delhi", "India"};
}
constexpr int kLagnaHours[] = {0, 2, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20};

const std::vector<ReportCase>& Cases() {
  static const std::vector<ReportCase> cases = [] {
    std::vector<ReportCase> list = {
        {"Leo holds Mercury, Venus, Uranus and Pluto", kSampleDelhi, 2026},
        {"seven planets and the Lagna in Capricorn", {"Crowded Sky", 5, 2, 1962, 7, 0, 28, 38, "N", 77, 12, "E", "5.5", "Delhi", "India"}, 2001},
        {"born on 29 February; the annual chart of 2023 falls a day after the birthday", kAdelaide, 2023},
        {"born in the southern hemisphere", kSampleBuenosAires, 2025},
        {"born at dawn", kSamplePune, 2024},
        // Three years on, the return has moved 18 hours later, past a 29 February.
        {"born after midnight; the annual chart of 2004 falls a day before the birthday", LagnaBirth(0), 2004},
    };
    for (int hour : kLagnaHours) list.push_back({"one of twelve Lagnas", LagnaBirth(hour), 2030});
    return list;
  }();
  return cases;
}

QDate DateOf(const QString& text) { return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy")); }

// The numbers the good and evil numbers of General Details stand for.
const std::map<QString, int>& PlanetNumbers() {
  static const std::map<QString, int> numbers = {{"Sun", 1},     {"Moon", 2},  {"Jupiter", 3}, {"Rahu", 4}, {"Mercury", 5},
                                                 {"Venus", 6},   {"Ketu", 7},  {"Saturn", 8},  {"Mars", 9}};
  return numbers;
}

// The natal birthday in a year; one born on 29 February keeps the 28th in a common year.
QDate Birthday(const ReportBirth& b, int year) {
  const QDate date(year, b.month, b.day);
  return date.isValid() ? date : QDate(year, b.month, b.day - 1);
}

QStringList Items(const QString& text) {
  QStringList items = text.split(u',', Qt::SkipEmptyParts);
  for (QString& item : items) item = item.trimmed();
  return items;
}

class ReportAgreement : public ThreeBirthsFixture {
 protected:
  // Each reading: the disagreements it finds between the pages of the chart (and year) cast.
  using Reading = QStringList (ReportAgreement::*)(const ReportCase&);
  struct Agreement {
    const char* what;
    Reading read;
  };
  static const std::array<Agreement, 4> kAgreements;

  // The Ashtakavarga page's Sarvashtakavarga Total row, grouped as the yogas group it (signs
  // 12 to 3, 4 to 7, 8 to 11), against the Ashtakavarga yogas the Yogas page lists.
  QStringList AshtakYogasFollowTheTotalRow(const ReportCase&) {
    frmAshtak ashtak;
    const QList<QLabel*>& total = ashtak.Bindus.cells[frmAshtak::kTotalRow];
    auto group = [&total](std::initializer_list<int> signs) {
      int sum = 0;
      for (int sign : signs) sum += total[sign - 1]->text().toInt();
      return sum;
    };
    const int a = group({12, 1, 2, 3}), b = group({4, 5, 6, 7}), c = group({8, 9, 10, 11});
    // What the yogas say of the three groups, in the reader's own words.
    const std::pair<QString, bool> yogas[] = {
        {"Damaruka Yoga", a > b && c > b},
        {"Kahala Yoga (Ashtakavarga)", a < b && b < c},
        {"Veena Yoga", a > b && b > c},
        {"Sarvanga Yoga", a == b || (std::abs(a - b) == 1 && c == b) || std::abs(c - b) == 1},
    };
    frmPrediYogas page;
    const QStringList lines = page.rtfText->toPlainText().split(u'\n');
    QStringList faults;
    for (const auto& [name, holds] : yogas) {
      if (lines.contains(name) != holds) {
        faults << QStringLiteral("%1 %2 while the Total row gives %3, %4, %5")
                      .arg(name, holds ? QStringLiteral("is not listed") : QStringLiteral("is listed"))
                      .arg(a)
                      .arg(b)
                      .arg(c);
      }
    }
    return faults;
  }

  // General Details: no good number is an evil planet's, no evil number a good planet's.
  QStringList NumbersBelongToTheirPlanets(const ReportCase&) {
    frmPage1 page;
    QStringList faults;
    auto numbersOf = [&faults](const QString& planets) {
      QSet<int> numbers;
      for (const QString& planet : Items(planets)) {
        const auto found = PlanetNumbers().find(planet);
        if (found == PlanetNumbers().end()) {
          faults << QStringLiteral("\"%1\" is no planet").arg(planet);
        } else {
          numbers << found->second;
        }
      }
      return numbers;
    };
    const QSet<int> good = numbersOf(page.lblGoodPlanets->text());
    const QSet<int> evil = numbersOf(page.lblBadPlanets->text());
    const struct {
      QLabel* numbers;
      const QSet<int>& refuting;
      const char* kind;
    } rows[] = {{page.lblFriendlyNum, evil, "evil"}, {page.lblBadNum, good, "good"}};
    for (const auto& row : rows) {
      for (const QString& item : Items(row.numbers->text())) {
        if (row.refuting.contains(item.toInt())) {
          faults << QStringLiteral("Lagna %1: %2 is among \"%3\" but belongs to a planet called %4 (\"%5\" / \"%6\")")
                        .arg(page.lblLagna->text(), item, row.numbers->text(), QLatin1String(row.kind),
                             page.lblGoodPlanets->text(), page.lblBadPlanets->text());
        }
      }
    }
    if (page.lblFriendlyNum->text().isEmpty() || page.lblBadNum->text().isEmpty()) {
      faults << QStringLiteral("Lagna %1 shows no numbers").arg(page.lblLagna->text());
    }
    return faults;
  }

  // The Varshaphala dasha page: each row of each table runs from its From to its To in the
  // days it prints, the rows follow each other from the annual chart's date, and every table
  // ends on the natal birthday.
  QStringList DashaRowsSpanTheirDays(const ReportCase& c) {
    frmVarshaDasha page;
    const QDate start(Annual().ZoneTime()->year, Annual().ZoneTime()->month, Annual().ZoneTime()->day);
    struct Table {
      const char* name;
      std::vector<QLabel*> names, days, from, to;
    };
    std::vector<Table> tables(3);
    tables[0].name = "Patyayini";
    tables[1].name = "Mudda Yogini";
    tables[2].name = "Mudda Vimshottari";
    for (size_t r = 0; r < 8; ++r) {
      tables[0].names.push_back(page.lblPatPName[r]);
      tables[0].days.push_back(page.lblPatDuration[r]);
      tables[0].from.push_back(page.lblPatFrom[r]);
      tables[0].to.push_back(page.lblPatTo[r]);
      tables[1].names.push_back(page.lblYogDasha[r]);
      tables[1].days.push_back(page.lblYogDuration[r]);
      tables[1].from.push_back(page.lblYogFrom[r]);
      tables[1].to.push_back(page.lblYogTo[r]);
    }
    for (size_t r = 0; r < 9; ++r) {
      tables[2].names.push_back(page.lblVimDasha[r]);
      tables[2].days.push_back(page.lblVimDur[r]);
      tables[2].from.push_back(page.lblVimFrom[r]);
      tables[2].to.push_back(page.lblVimTo[r]);
    }
    QStringList faults;
    for (const Table& t : tables) {
      QDate expectedFrom = start;
      for (size_t r = 0; r < t.names.size(); ++r) {
        const QString row = QStringLiteral("%1 %2 %3 %4 %5")
                                .arg(QLatin1String(t.name), t.names[r]->text(), t.days[r]->text(), t.from[r]->text(),
                                     t.to[r]->text());
        const QDate from = DateOf(t.from[r]->text());
        const QDate to = DateOf(t.to[r]->text());
        if (!from.isValid() || !to.isValid()) {
          faults << row + QStringLiteral(": no dates");
          continue;
        }
        if (from != expectedFrom) faults << row + QStringLiteral(": does not start where the row before ends");
        if (from.daysTo(to) != t.days[r]->text().toInt()) {
          faults << row + QStringLiteral(": spans %1 days").arg(from.daysTo(to));
        }
        expectedFrom = to;
      }
      if (expectedFrom != Birthday(c.birth, expectedFrom.year())) {
        faults << QStringLiteral("%1 ends on %2, not on the birthday").arg(QLatin1String(t.name), expectedFrom.toString());
      }
    }
    return faults;
  }

  // Each Mudda period the predictions page tells ("Period of ... From ... To ...") is the
  // Mudda Vimshottari row of the dasha page: the same lord, from the same date to the same
  // date.
  QStringList MuddaPeriodsEndAlike(const ReportCase&) {
    frmVarshaDasha dashas;
    frmVarshaText predictions;
    static const QRegularExpression period(
        QStringLiteral("^Period of (?:the )?(.+) From (\\d\\d/\\d\\d/\\d{4}) To (\\d\\d/\\d\\d/\\d{4})"),
        QRegularExpression::MultilineOption);
    QStringList told;
    for (auto it = period.globalMatch(predictions.rtfText->toPlainText()); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      told << m.captured(1) + u' ' + m.captured(2) + u' ' + m.captured(3);
    }
    QStringList listed;
    for (size_t r = 0; r < 9; ++r) {
      listed << dashas.lblVimDasha[r]->text() + u' ' + dashas.lblVimFrom[r]->text() + u' ' + dashas.lblVimTo[r]->text();
    }
    if (told == listed) return {};
    return {QStringLiteral("the dasha page lists \"%1\", the predictions tell \"%2\"")
                .arg(listed.join(QStringLiteral("; ")), told.join(QStringLiteral("; ")))};
  }

  clsPlanets& Annual() { return *state_.VarshaChart; }
};

const std::array<ReportAgreement::Agreement, 4> ReportAgreement::kAgreements = {{
    {"the Ashtakavarga yogas follow the Sarvashtakavarga Total row", &ReportAgreement::AshtakYogasFollowTheTotalRow},
    {"the good and evil numbers are the good and evil planets'", &ReportAgreement::NumbersBelongToTheirPlanets},
    {"every Varshaphala dasha row spans the days it prints", &ReportAgreement::DashaRowsSpanTheirDays},
    {"each Mudda period ends alike on the dasha page and in the predictions", &ReportAgreement::MuddaPeriodsEndAlike},
}};

TEST_F(ReportAgreement, NoPageRefutesAnother) {
  std::set<int> lagnas;
  std::set<qint64> offsets;  // days from the birthday nearest the annual chart to the chart
  for (const ReportCase& c : Cases()) {
    ASSERT_TRUE(CastYear(c.birth, c.year)) << c.why;
    lagnas.insert(state_.CurrentChart->PlanetRashiNum(0));
    const ChartMoment& at = *Annual().ZoneTime();
    const QDate annual(at.year, at.month, at.day);
    qint64 offset = Birthday(c.birth, at.year - 1).daysTo(annual);
    for (int year : {at.year, at.year + 1}) {
      const qint64 gap = Birthday(c.birth, year).daysTo(annual);
      if (std::abs(gap) < std::abs(offset)) offset = gap;
    }
    offsets.insert(offset);
    for (const Agreement& agreement : kAgreements) {
      const QStringList faults = (this->*agreement.read)(c);
      EXPECT_TRUE(faults.isEmpty()) << c.birth.name << " (" << c.why << "), " << agreement.what << ":\n  "
                                    << faults.join(QStringLiteral("\n  ")).toStdString();
    }
  }
  // The table holds what it is meant to hold: every Lagna, and years begun on the birthday, a
  // day before it and a day after it.
  EXPECT_EQ(lagnas.size(), 12u);
  EXPECT_EQ(offsets, std::set<qint64>({-1, 0, 1}));
  EXPECT_EQ(AnyNotFound(), 0);
}

}  // namespace
