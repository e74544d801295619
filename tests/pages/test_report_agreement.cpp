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

#include "controls/Kundali.h"
#include "controls/RecordingPageSurface.h"
#include "engine/Functions.h"
#include "pages/ThreeBirthsFixture.h"
#include "pages/chakras/frmSudarshan.h"
#include "pages/general/frmPage1.h"
#include "pages/general/frmPage2.h"
#include "pages/strength/frmAshtak.h"
#include "pages/varshaphala/VarshaTextPages.h"
#include "pages/varshaphala/frmVarshaDasha.h"
#include "pages/varshaphala/frmVarFront.h"
#include "pages/yogas/frmPrediYogas.h"
#include "support/CellReading.h"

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
  static const std::array<Agreement, 6> kAgreements;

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

  // General Details: the Friendly Signs are the signs the page's Good Planets rule, in the
  // order of the zodiac, all but the Lagna's own sign.
  QStringList FriendlySignsAreTheGoodPlanets(const ReportCase&) {
    static const QStringList kSigns = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                       "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    static const std::map<QString, QStringList> kRules = {
        {"Sun", {"Leo"}},     {"Moon", {"Cancer"}},        {"Mars", {"Aries", "Scorpio"}},
        {"Mercury", {"Gemini", "Virgo"}}, {"Jupiter", {"Sagittarius", "Pisces"}}, {"Venus", {"Taurus", "Libra"}},
        {"Saturn", {"Capricorn", "Aquarius"}}};
    frmPage1 page;
    QStringList faults;
    QSet<QString> ruled;
    for (const QString& planet : Items(page.lblGoodPlanets->text())) {
      const auto rules = kRules.find(planet);
      if (rules == kRules.end()) {
        faults << QStringLiteral("\"%1\" rules no sign").arg(planet);
        continue;
      }
      for (const QString& sign : rules->second) ruled << sign;
    }
    if (!kSigns.contains(page.lblLagna->text())) faults << QStringLiteral("\"%1\" is no sign").arg(page.lblLagna->text());
    QStringList expected;
    for (const QString& sign : kSigns) {
      if (ruled.contains(sign) && sign != page.lblLagna->text()) expected << sign;
    }
    if (Items(page.lblPalSigns->text()) != expected) {
      faults << QStringLiteral("Lagna %1 with the Good Planets \"%2\" lists the Friendly Signs \"%3\", not \"%4\"")
                    .arg(page.lblLagna->text(), page.lblGoodPlanets->text(), page.lblPalSigns->text(),
                         expected.join(QStringLiteral(", ")));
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

  // The charts of the report show every body where the chart puts it, each name whole and
  // inside its cell: the Sudarshan Chakra's three rings as the page is put on paper and as the
  // screen shows it, the Lagna chart of the positions page and the annual chart of the
  // Varshaphala's first page as the screen shows them.
  QStringList ChartsShowEveryBody(const ReportCase&) {
    QStringList faults;
    clsPlanets& natal = *state_.CurrentChart;
    // The names of the bodies a chart puts in each sign, 1 to 12.
    const auto bySign = [](clsPlanets& chart) {
      std::array<QStringList, 13> names;
      for (int body = 0; body <= 12; ++body) names[size_t(chart.PlanetSign(body))] << chart.PlanetName(body);
      for (QStringList& list : names) list.sort();
      return names;
    };
    const std::array<QStringList, 13> natalSigns = bySign(natal);

    frmSudarshan sudarshan;
    RecordingPageSurface paper;
    sudarshan.Walk(paper, QPointF());
    // The lines drawn on paper, with their boxes and fonts.
    struct Drawn {
      QRectF box;
      QString text;
      QFont font;
    };
    std::vector<Drawn> drawn;
    for (qsizetype i = 0, font = 0; i < paper.calls.size(); ++i) {
      const QString& call = paper.calls[i];
      const bool text = call.startsWith(QStringLiteral("text ")), at = call.startsWith(QStringLiteral("textat "));
      if (text) drawn.push_back({paper.boxes[i], call.section(u' ', 5), paper.fonts[font]});
      if (text || at) ++font;
    }
    const struct {
      const std::array<QLabel*, 12>* cells;
      int body;  // the ring counts its cells from this body's sign
    } rings[] = {{&sudarshan.lblOutRing, 0}, {&sudarshan.lblMidRing, 7}, {&sudarshan.lblInner, 1}};
    QList<QRectF> numberBoxes;
    for (const auto* numbers : {&sudarshan.lblOutNum, &sudarshan.lblNumMid, &sudarshan.lblNumIn}) {
      for (const QLabel* number : *numbers) numberBoxes << QRectF(ReportPage::TwipsOf(number));
    }
    for (const auto& ring : rings) {
      for (size_t k = 0; k < 12; ++k) {
        const QLabel* cell = (*ring.cells)[k];
        const QString name = cell->objectName();
        const QStringList& expected = natalSigns[size_t(Functions::WrapSign(natal.PlanetSign(ring.body) + int(k)))];
        const CellRead screen = ReadCellOnScreen(cell);
        if (Sorted(screen.names) != expected) {
          faults << QStringLiteral("%1 shows \"%2\" on screen, not \"%3\"").arg(name, screen.names.join(u' '), expected.join(u' '));
        }
        for (const QString& fault : screen.faults) faults << name + QStringLiteral(" on screen: ") + fault;
        // On paper: the lines drawn in the cell's box.
        QRectF box(ReportPage::TwipsOf(cell));
        QPointF up;
        for (const QWidget* parent = cell->parentWidget(); parent && parent != &sudarshan; parent = parent->parentWidget()) {
          up += ReportPage::TwipsOf(parent).topLeft();
        }
        box.translate(up);
        const QPolygonF area = CellArea(cell).translated(up);
        QStringList read;
        for (const Drawn& line : drawn) {
          // A cell sets its lines in its area, each as wide as the area is there; the sign
          // numbers stand in the cells' areas too, in labels of their own.
          const bool number = std::any_of(numberBoxes.cbegin(), numberBoxes.cend(),
                                          [&](const QRectF& at) { return at.translated(up).contains(line.box.center()); });
          if (number || !Holds(area, line.box, 2)) continue;
          read << line.text.split(u' ', Qt::SkipEmptyParts);
          const double wide = paper.TextWidth(line.text.trimmed(), line.font);
          if (wide > line.box.width() || line.box.bottom() > box.bottom()) {
            faults << QStringLiteral("%1 on paper: \"%2\" stands %3 by %4 twips from the cell's top left, in a cell %5 by %6")
                          .arg(name, line.text)
                          .arg(wide)
                          .arg(line.box.bottom() - box.top())
                          .arg(box.width())
                          .arg(box.height());
          }
        }
        if (Sorted(read) != expected) {
          faults << QStringLiteral("%1 shows \"%2\" on paper, not \"%3\"").arg(name, read.join(u' '), expected.join(u' '));
        }
      }
    }

    frmPage2 positions;
    frmVarFront year;
    // The annual chart shows the Muntha too, in the sign the page gives it.
    std::array<QStringList, 13> annualSigns = bySign(Annual());
    const int muntha = year.lblMunSignVal->text().toInt();
    if (muntha < 1 || muntha > 12) {
      faults << QStringLiteral("the Muntha stands in sign \"%1\"").arg(year.lblMunSignVal->text());
    } else {
      annualSigns[size_t(muntha)] << QStringLiteral("Muntha");
      annualSigns[size_t(muntha)].sort();
    }
    const struct {
      const Kundali* chart;
      std::array<QStringList, 13> signs;
    } charts[] = {{positions.kunLagna, natalSigns}, {year.kunVarsha, annualSigns}};
    for (const auto& [chart, signs] : charts) {
      const KundaliLayout& layout = chart->Model().Layout();
      // A structured binding is named in no capture list (C++20 allows it; clang 14 does not).
      const Kundali* drawn = chart;
      const auto width = [drawn](const QString& text, const QFont& f) {
        return QFontMetricsF(f, drawn).horizontalAdvance(text);
      };
      // The names as the screen's drawing sets them.
      const Kundali::Placement placed = chart->Place(*chart, QRectF(chart->rect()), Kundali::Target::Screen);
      for (size_t i = 0; i < 12; ++i) {
        // The sign a cell stands for is the number the style writes in it.
        const int sign = layout.numberText[i].toInt();
        const CellRead read = ReadCell(placed.names[i], width);
        const QString where = QStringLiteral("%1, the cell of sign %2").arg(chart->objectName()).arg(sign);
        if (sign < 1 || sign > 12 || Sorted(read.names) != signs[size_t(sign)]) {
          faults << QStringLiteral("%1 shows \"%2\", not \"%3\"")
                        .arg(where, read.names.join(u' '), sign < 1 || sign > 12 ? QString() : signs[size_t(sign)].join(u' '));
        }
        for (const QString& fault : read.faults) faults << where + QStringLiteral(": ") + fault;
      }
    }
    return faults;
  }

  clsPlanets& Annual() { return *state_.VarshaChart; }
};

const std::array<ReportAgreement::Agreement, 6> ReportAgreement::kAgreements = {{
    {"the Ashtakavarga yogas follow the Sarvashtakavarga Total row", &ReportAgreement::AshtakYogasFollowTheTotalRow},
    {"the good and evil numbers are the good and evil planets'", &ReportAgreement::NumbersBelongToTheirPlanets},
    {"the Friendly Signs are the signs the Good Planets rule", &ReportAgreement::FriendlySignsAreTheGoodPlanets},
    {"every Varshaphala dasha row spans the days it prints", &ReportAgreement::DashaRowsSpanTheirDays},
    {"each Mudda period ends alike on the dasha page and in the predictions", &ReportAgreement::MuddaPeriodsEndAlike},
    {"every chart drawing shows every body whole inside the cell of its sign", &ReportAgreement::ChartsShowEveryBody},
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
