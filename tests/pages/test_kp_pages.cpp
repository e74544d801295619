// SPDX-License-Identifier: GPL-3.0-or-later
// The four KP pages and the dashboard's KP Lagna chart, built for charts cast through the
// ephemeris and read with the built English texts. Pictures of each are kept.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "controls/Kundali.h"
#include "controls/PageSurface.h"
#include "controls/PainterPageSurface.h"
#include "engine/Functions.h"
#include "kp/KPSystem.h"
#include "kp/KPTables.h"
#include "pages/ThreeBirthsFixture.h"
#include "pages/general/frmHoroReckoner.h"
#include "pages/kp/frmKP1.h"
#include "pages/kp/frmKP2.h"
#include "pages/kp/frmKP3.h"
#include "pages/kp/frmKP4.h"
#include "shell/PdfWriterSettings.h"
#include "shell/TopicPages.h"
#include "shell/WindowTestSupport.h"
#include "support/EphemerisSiderealSun.h"

namespace {

class KPPages : public ThreeBirthsFixture {
 protected:
  // The body numbers of a list cell's abbreviations, in the order shown.
  std::vector<int> Bodies(clsPlanets& chart, const QString& cell) {
    QHash<QString, int> bodyOf;
    for (int body = 1; body <= 9; ++body) bodyOf.insert(chart.PlanetName(body), body);
    std::vector<int> bodies;
    for (const QString& name : cell.split(u' ', Qt::SkipEmptyParts)) bodies.push_back(bodyOf.value(name, -1));
    return bodies;
  }
  static QString Place(const NamedBirth& b) { return QString::fromUtf8(b.name).section(u' ', 0, 0); }
};

QString AllCells(const Kundali& chart) {
  QString all;
  for (int sign = 1; sign <= 12; ++sign) all += chart.HouseText(sign);
  return all;
}

TEST_F(KPPages, TopicsBuildTheirOwnPages) {
  for (const char* form : {"frmKP1", "frmKP2", "frmKP3", "frmKP4"}) {
    std::unique_ptr<QWidget> page(TopicPages::Build(QLatin1String(form)));
    EXPECT_EQ(QLatin1String(page->metaObject()->className()), QLatin1String(form));
  }
}

TEST_F(KPPages, FourPagesAndTheDashboardChartForThreeBirths) {
  for (const NamedBirth& birth : Births()) {
    clsPlanets& chart = Cast(birth);
    frmKP1 longitudes;
    frmKP2 significations;
    frmKP3 continued;
    frmKP4 charts;
    frmHoroReckoner dashboard;
    dashboard.mnuPopupKPKun_Click();
    for (const auto& [page, form] : {std::pair<QWidget*, const char*>{&longitudes, "frmKP1"},
                                     {&significations, "frmKP2"}, {&continued, "frmKP3"}, {&charts, "frmKP4"}}) {
      SavePicture(page, QLatin1String(form) + u'-' + Place(birth));
    }
    EXPECT_EQ(AnyNotFound(), 0) << birth.name;
    clsKPSystem& kp = state_.KP();

    // The longitudes: the lords joined by the dash, no motion word for the Lagna, and each
    // house reaching to the next cusp, the twelfth back to the first.
    for (int i = 0; i <= 12; ++i) {
      EXPECT_EQ(longitudes.lblLord[i]->text(), chart.PlanetName(kp.SignLord(i)) + u'-' +
                                                   chart.PlanetName(kp.StarLord(i)) + u'-' +
                                                   chart.PlanetName(kp.SubLord(i)))
          << i;
      EXPECT_EQ(longitudes.lblNaksh[i]->text(), chart.GetNakshatraName(kp.NakOf(i))) << i;
    }
    EXPECT_TRUE(longitudes.lblDir[0]->text().isEmpty());
    EXPECT_FALSE(longitudes.lblDir[12]->text().isEmpty());
    for (int h = 1; h <= 12; ++h) {
      EXPECT_EQ(longitudes.lblToBhav[h - 1]->text(), longitudes.lblFromBhav[h % 12]->text()) << h;
      EXPECT_EQ(longitudes.lblFromBhav[h - 1]->text(), KPTables::FullLongitude(chart.KPHouse(h))) << h;
    }
    EXPECT_TRUE(longitudes.lblParsFort->text().startsWith(QStringLiteral("Pars Fortuna: ")));

    // The KP Lagna chart names every body in full, the outer planets too; the bhava chalit
    // abbreviates, once per bhava holding a body, and hides the sign numbers.
    const QString lagnaChart = AllCells(*charts.kunKPLagna);
    for (int body = 1; body <= 12; ++body) EXPECT_TRUE(lagnaChart.contains(chart.PlanetNameFull(body))) << body;
    EXPECT_EQ(charts.kunKPLagna->HouseNumber(), kp.Sign(0));
    EXPECT_EQ(AllCells(*charts.kunKPBhav).split(u' ', Qt::SkipEmptyParts).size(),
              static_cast<qsizetype>(KPTables::ChalitChart(kp).size()));
    EXPECT_TRUE(charts.kunKPBhav->Model().NumbersHidden());
    EXPECT_FALSE(charts.kunKPLagna->Model().NumbersHidden());
    EXPECT_EQ(charts.lblKPAyan->text(), chart.ConvertValNoDeg(chart.KPAyanVal()));

    // The dashboard's chart is drawn from the same calculator.
    EXPECT_EQ(dashboard.lblKunHD2->text(), QStringLiteral("KP Lagna"));
    EXPECT_EQ(dashboard.Kun2->HouseNumber(), kp.Sign(0));
    EXPECT_TRUE(dashboard.Kun2->HouseText(kp.Sign(0)).startsWith(QStringLiteral("Asc")));
  }
}

// How wide the text runs, in twips, on screen and as a PDF or a printer sets it.
// A list cell as the screen and as a PDF set it, each by its own measure, in its box.
class ListSettings {
 public:
  ListSettings() : writer_(&sink_) {
    sink_.open(QIODevice::WriteOnly);
    PdfWriterSettings().Apply(writer_, QPageSize(QPageSize::A4));
    painter_.begin(&writer_);
    pdf_ = std::make_unique<PainterPageSurface>(painter_, Kundali::Target::Pdf);
  }
  std::vector<std::pair<CellTextLabel::Setting, const char*>> Of(const QLabel* label) const {
    const auto* cell = qobject_cast<const CellTextLabel*>(label);
    if (!cell) {
      ADD_FAILURE() << label->objectName().toStdString() << " is no cell of names";
      return {};
    }
    return {{cell->SetOnScreen(), "screen"}, {cell->SetOn(*pdf_, QRectF(ReportPage::TwipsOf(cell))), "PDF"}};
  }

 private:
  QBuffer sink_;
  QPdfWriter writer_;
  QPainter painter_;
  std::unique_ptr<PainterPageSurface> pdf_;
};

TEST_F(KPPages, EverySignificatorListFitsItsCellOnScreenAndOnPaper) {
  // A morning at Delhi whose first house has six significators in one list.
  const NamedBirth crowded{"Six Lists", 28, 2, 2026, 6, 0, 28, 36, "N", 77, 12, "E", "5.5", "New Delhi", "India", 1};
  std::vector<NamedBirth> births = Births();
  births.push_back(crowded);
  const ListSettings settings;
  int longest = 0;
  for (const NamedBirth& birth : births) {
    clsPlanets& chart = Cast(birth);
    frmKP2 houses;
    for (const QList<QLabel*>* column : {&houses.lblVeryStrong, &houses.lblStrong, &houses.lblMode, &houses.lblWeak,
                                         &houses.lblPlCuspLord, &houses.lblPLHoOc, &houses.lblPlSiCu, &houses.lblPLSTHoC}) {
      for (const QLabel* cell : *column) {
        SCOPED_TRACE((Place(birth) + u' ' + cell->objectName() + u':' + cell->text()).toStdString());
        // Each list on one line of its cell, whole, in its order.
        for (const auto& [set, where] : settings.Of(cell)) {
          EXPECT_TRUE(set.fitted.fits) << where;
          const QString list = cell->text().simplified();
          EXPECT_EQ(set.fitted.lines, list.isEmpty() ? QStringList() : QStringList{list}) << where;
        }
        longest = std::max(longest, static_cast<int>(Bodies(chart, cell->text()).size()));
      }
    }
  }
  EXPECT_EQ(longest, 6);

  // The six widest names, the most a list holds, still fit on one line, in no less than 8
  // points; a short list keeps the page's size.
  Cast(Births()[0]);
  frmKP2 houses;
  QLabel* cell = houses.lblPLSTHoC[2];
  const QFont normal = cell->font();
  cell->setText(QStringLiteral(" Moon Rah Sun Ven Mer Mar"));
  for (const auto& [set, where] : settings.Of(cell)) {
    SCOPED_TRACE(where);
    EXPECT_TRUE(set.fitted.fits);
    EXPECT_EQ(set.fitted.lines.size(), 1);
    EXPECT_GE(set.fitted.font.pointSizeF(), 8);
    EXPECT_LT(set.fitted.font.pointSizeF(), normal.pointSizeF());
    EXPECT_EQ(set.fitted.font.family(), normal.family());
  }
  cell->setText(QStringLiteral(" Sun Moon"));
  for (const auto& [set, where] : settings.Of(cell)) EXPECT_EQ(set.fitted.font, normal) << where;
}

TEST_F(KPPages, SignificatorCellsKeepTheirOrderAndDashes) {
  // A dash of its own shows where the language's dash is used and where a plain "-".
  state_.TextDatabase->Execute(QStringLiteral("UPDATE CNVT SET Val = '~' WHERE Category = 'Symbols' AND Head = '-'"));
  clsPlanets& chart = Cast(Births()[1]);
  frmKP1 longitudes;
  frmKP2 houses;
  frmKP3 planets;
  EXPECT_EQ(longitudes.lblLord[7]->text().count(u'~'), 2);
  EXPECT_EQ(longitudes.lblDash[0]->text(), QStringLiteral("~"));

  int emptyOccupancy = 0;
  for (int row = 0; row < 12; ++row) {
    for (QLabel* cell : {houses.lblWeak[row], houses.lblMode[row], houses.lblStrong[row], houses.lblVeryStrong[row],
                         houses.lblPLHoOc[row], houses.lblPlSiCu[row], houses.lblPLSTHoC[row]}) {
      if (cell->text() == QStringLiteral("~")) continue;
      ASSERT_TRUE(cell->text().startsWith(u' ')) << cell->objectName().toStdString();
      const std::vector<int> bodies = Bodies(chart, cell->text());
      EXPECT_TRUE(std::is_sorted(bodies.begin(), bodies.end())) << cell->objectName().toStdString();
      EXPECT_EQ(std::count(bodies.begin(), bodies.end(), -1), 0) << cell->objectName().toStdString();
    }
    EXPECT_NE(houses.lblPlCuspLord[row]->text(), QStringLiteral("~"));
    emptyOccupancy += houses.lblPLHoOc[row]->text() == QStringLiteral("~");
  }
  EXPECT_GE(emptyOccupancy, 3);  // nine planets leave at least three houses empty

  // Houses ascending, a plain "-" where a band is empty, and the same lists for every cusp
  // whose sub lord is the same (twelve cusps share nine lords).
  std::map<QString, QStringList> bySubLord;
  int shared = 0;
  for (int row = 0; row < 12; ++row) {
    QStringList cells;
    for (QLabel* cell : {planets.lblWeakS[row], planets.lblModS[row], planets.lblStrongS[row], planets.lblVStrongS[row]}) {
      cells << cell->text();
      if (cell->text() == QStringLiteral("-")) continue;
      QList<int> numbers;
      for (const QString& n : cell->text().split(u' ', Qt::SkipEmptyParts)) numbers << n.toInt();
      EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end())) << cell->objectName().toStdString();
    }
    EXPECT_FALSE(cells.contains(QStringLiteral("~")));
    const QString lord = planets.lblSubLord[row]->text();
    if (bySubLord.count(lord)) {
      EXPECT_EQ(cells, bySubLord[lord]) << lord.toStdString();
      ++shared;
    }
    bySubLord[lord] = cells;
  }
  EXPECT_GE(shared, 3);
  for (int p = 0; p < 9; ++p) EXPECT_EQ(planets.lblPName[p]->text(), chart.PlanetName(p + 1));
}

TEST_F(KPPages, RulingPlanetsStandOnTheirOwnRows) {
  // 1 January 2000 was a Saturday; a KP Lagna in Capricorn has Saturn for its sign lord too.
  clsPlanets& chart = CastAt(310, {{1, 280}, {7, 100}});
  DropTexts(QStringLiteral("Krishnamurthy"), {QStringLiteral("RulPlanets")});
  frmKP4 page;
  SavePicture(&page, QStringLiteral("frmKP4-stated"));
  ASSERT_EQ(state_.KP().Sign(0), 10);
  EXPECT_EQ(page.lblRulWeek->text(), QStringLiteral("Saturn"));
  EXPECT_EQ(page.lblAscSiLord->text(), QStringLiteral("Saturn"));
  // The missing heading is told once and left empty; the rest of the page is there.
  EXPECT_EQ(AnyNotFound(), 1);
  EXPECT_TRUE(page.lblPlanetHead->text().isEmpty());
  EXPECT_EQ(page.lblKPLagKun->text(), QStringLiteral("KP Lagna Kundli"));

  const KPTables::YearsMonthsDays balance = KPTables::SplitYears(chart.VimBalAtBirthKP());
  EXPECT_EQ(page.lblVimYear->text(), QString::number(balance.years));
  EXPECT_EQ(page.lblVimMonth->text(), QString::number(balance.months));
  EXPECT_EQ(page.lblVimDay->text(), QString::number(balance.days));
  // Each count takes its own word: "1 Month", "0 Months".
  EXPECT_EQ(page.lblYearDesc->text(), balance.years == 1 ? QStringLiteral("Year") : QStringLiteral("Years"));
  EXPECT_EQ(page.lblVimMonthDesc->text(), balance.months == 1 ? QStringLiteral("Month") : QStringLiteral("Months"));
  EXPECT_EQ(page.lblDayDesc->text(), balance.days == 1 ? QStringLiteral("Day") : QStringLiteral("Days"));
  EXPECT_EQ(page.lblVimbal->text(), chart.NakLordName(state_.KP().NakOf(7)) + u':');
}

// The balance at birth around the moments the Moon leaves a nakshatra, in New Delhi's zone:
// by the chart's ayanamsa (Lahiri's) the Moon stands some minutes of arc behind the KP
// Moon, so for the minutes between their two crossings the two Moons lie in neighbouring
// nakshatras. Each moment's page names the lord of the KP Moon's nakshatra, its own Moon
// Star Lord, beside the balance of that lord's period, worked out here from the ephemeris.
TEST_F(KPPages, TheBalanceAtBirthCountsThePeriodOfTheLordItNames) {
  constexpr double kSpan = 360.0 / 27;
  static const char* const kLords[9] = {"Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"};
  constexpr int kYears[9] = {7, 20, 6, 10, 7, 18, 16, 19, 17};
  const QDateTime from(QDate(1995, 2, 15), QTime(0, 0), Qt::UTC);  // the zone's clock, with no summer time
  const auto zoneDay = [&from](int minute) {
    const QDateTime at = from.addSecs(60LL * minute);
    return swe_julday(at.date().year(), at.date().month(), at.date().day(), at.time().hour() + at.time().minute() / 60.0,
                      SE_GREG_CAL);
  };
  const auto chartMoon = [&](int minute) { return SiderealMoonAt(zoneDay(minute) - 5.5 / 24); };
  const auto kpMoon = [&](int minute) {
    // The KP ayanamsa as the ephemeris gives it for the zone's clock.
    swe_set_sid_mode(SE_SIDM_KRISHNAMURTI, 0, 0);
    const double ut = zoneDay(minute) - 5.5 / 24;
    return std::fmod(TropicalLongitudeAt(ut, SE_MOON) - swe_get_ayanamsa(zoneDay(minute)) + 720.0, 360.0);
  };
  const auto nakshatra = [](double longitude) { return int(std::floor(longitude / kSpan)) + 1; };
  // The first minute whose KP Moon has crossed into the next nakshatra, then the last before
  // the chart's Moon follows it.
  int kpCrossed = 1;
  while (kpCrossed < 3 * 1440 && nakshatra(kpMoon(kpCrossed)) == nakshatra(kpMoon(kpCrossed - 1))) ++kpCrossed;
  int chartBehind = kpCrossed;
  while (chartBehind < 3 * 1440 && nakshatra(chartMoon(chartBehind + 1)) == nakshatra(chartMoon(kpCrossed))) ++chartBehind;
  ASSERT_LT(chartBehind, 3 * 1440);
  ASSERT_GT(chartBehind - kpCrossed, 2);  // the band is some minutes wide
  const struct {
    int minute;
    bool band;  // the two Moons in neighbouring nakshatras
    const char* why;
  } moments[] = {{kpCrossed - 1, false, "the KP Moon seconds before its nakshatra's end"},
                 {kpCrossed, true, "the KP Moon seconds past it, the chart's Moon in the band before it"},
                 {(kpCrossed + chartBehind) / 2, true, "the two Moons on either side of the end"},
                 {chartBehind, true, "the chart's Moon seconds before the end"},
                 {chartBehind + 1, false, "the chart's Moon seconds past it"}};
  for (const auto& m : moments) {
    const QDateTime at = from.addSecs(60LL * m.minute);
    SCOPED_TRACE(testing::Message() << at.toString(QStringLiteral("dd/MM/yyyy hh:mm")).toStdString() << ", " << m.why);
    const ReportBirth birth{"Moon at a Nakshatra's End", at.date().day(), at.date().month(), at.date().year(),
                            at.time().hour(), at.time().minute(), 28, 36, "N", 77, 12, "E", "5.5", "New Delhi", "India"};
    clsPlanets& chart = Cast(birth);
    const double moon = kpMoon(m.minute);
    const int k = nakshatra(moon);
    // The chart's own Moon is the ephemeris' less Lahiri's quadratic.
    ASSERT_NEAR(chart.LysPlnt(7), chartMoon(m.minute), 1e-6);
    ASSERT_EQ(nakshatra(chart.LysPlnt(7)) != k, m.band);

    frmKP4 page;
    const QString lord = QLatin1String(kLords[(k - 1) % 9]);
    EXPECT_EQ(page.lblMoonNakLord->text(), lord);
    EXPECT_EQ(page.lblVimbal->text(), lord + u':');
    // The balance as years, months of a twelfth of a year and days of a thirtieth of a month,
    // each cut: it falls short of the ephemeris' by less than a day.
    const double years = kYears[(k - 1) % 9] * (k * kSpan - moon) / kSpan;
    const double shown = page.lblVimYear->text().toInt() + page.lblVimMonth->text().toInt() / 12.0 +
                         page.lblVimDay->text().toInt() / 360.0;
    EXPECT_GE(years - shown, -1e-9) << years << " years, shown " << shown;
    EXPECT_LT(years - shown, 1 / 360.0 + 1e-9) << years << " years, shown " << shown;
  }
}

TEST_F(KPPages, OneCalculatorServesTheReportUntilTheChartChanges) {
  clsPlanets& chart = Cast(Births()[0]);
  EXPECT_EQ(state_.CurrentKP, nullptr);
  frmKP1 first;
  const clsKPSystem* made = state_.CurrentKP.get();
  ASSERT_NE(made, nullptr);
  frmKP3 second;
  EXPECT_EQ(state_.CurrentKP.get(), made);

  // The dashboard reads the signs the calculator already holds, even once the chart's store
  // would give another.
  const int lagnaSign = state_.KP().Sign(0);
  chart.setLysPlnt(0, Functions::WrapLongitude(chart.LysPlnt(0) + 90));
  frmHoroReckoner dashboard;
  dashboard.mnuPopupKPKun_Click();
  EXPECT_EQ(dashboard.Kun2->HouseNumber(), lagnaSign);
  EXPECT_EQ(state_.CurrentKP.get(), made);

  Cast(Births()[2]);
  EXPECT_NE(&state_.KP(), made);
  EXPECT_EQ(&state_.KP().Chart(), state_.CurrentChart.get());
}

}  // namespace
