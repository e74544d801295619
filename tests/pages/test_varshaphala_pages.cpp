// SPDX-License-Identifier: GPL-3.0-or-later
// The first four Varshaphala pages over annual charts cast through the ephemeris: the charts
// page that casts the year, the dashas of the year, the planet balas and the Harsha page.
#include <gtest/gtest.h>

#include <QLabel>
#include <cmath>

#include "controls/Kundali.h"
#include "engine/Functions.h"
#include "pages/ThreeBirthsFixture.h"
#include "pages/varshaphala/frmVarBalas.h"
#include "pages/varshaphala/frmVarChart2.h"
#include "pages/varshaphala/frmVarFront.h"
#include "pages/varshaphala/frmVarshaDasha.h"
#include "shell/TopicPages.h"
#include "shell/WindowTestSupport.h"
#include "texts/ui/PageStyleSetters.h"
#include "varshaphala/Varsha.h"
#include "varshaphala/VarshaDashas.h"

namespace {

class VarshaPages : public ThreeBirthsFixture {
 protected:
  VarshaPages() { program_.Copy(QStringLiteral("EPHE/COMMON/CONYEAR.DAT")); }

  // Casts the birth and the annual chart of the year, as the year selector leaves them.
  void CastYear(const NamedBirth& b, int year) {
    Cast(b);
    state_.VarshaYearOffset = static_cast<qint16>(year - b.year);
    state_.CastVarsha();
  }

  clsPlanets& Annual() { return *state_.VarshaChart; }
  clsVarsha& Varsha() { return *state_.CurrentVarsha; }
};

TEST_F(VarshaPages, TopicsBuildTheirOwnPages) {
  CastYear(kNewDelhi, 2025);
  for (const char* form : {"frmVarFront", "frmVarshaDasha", "frmVarBalas", "frmVarChart2"}) {
    std::unique_ptr<QWidget> page(TopicPages::Build(QLatin1String(form)));
    EXPECT_EQ(QLatin1String(page->metaObject()->className()), QLatin1String(form));
  }
}

TEST_F(VarshaPages, ChartsPageCastsTheYearAndRefreshesInPlace) {
  Cast(kNewDelhi);
  state_.VarshaYearOffset = 25;
  frmVarFront page;
  // The 25th return falls on the last day of 2024.
  EXPECT_EQ(page.lblNowYear->text(), QStringLiteral("2024"));
  EXPECT_EQ(Annual().Person().GetBirthDate().Day(), 31);
  EXPECT_EQ(page.lblName->text(), QStringLiteral("Asha"));
  EXPECT_TRUE(page.lblDir[0]->text().isEmpty());
  for (int i = 1; i <= 12; ++i) EXPECT_FALSE(page.lblDir[static_cast<size_t>(i)]->text().isEmpty()) << i;
  EXPECT_EQ(page.lblPName[0]->text(), Annual().PlanetName(0));
  EXPECT_EQ(page.lblPRashi[7]->text(), Annual().ConvertToDegNoVal(Annual().LysPlnt(7)));

  const int lagnaSign = static_cast<int>(std::floor(*state_.VarshaLagnaLongi / 30)) + 1;
  const int muntha = Varsha().MunthaSign();
  EXPECT_EQ(page.lblMunSignVal->text(), QString::number(muntha));
  EXPECT_EQ(page.lblMunHouseVal->text(), QString::number(Functions::WrapSign(muntha - lagnaSign + 1)));
  EXPECT_EQ(page.lblMuntha->text(), QStringLiteral("Muntha is in sign:"));
  EXPECT_EQ(page.lblVarsheshWar->text(),
            QStringLiteral("Year Lord: ") + Annual().PlanetNameFull(Varsha().Varsheswara()));
  // The Muntha stands on the annual chart only, after the bodies of its sign.
  ASSERT_EQ(page.kunVarsha->ChartStyle(), 2);  // South: the cell of each sign
  EXPECT_EQ(page.kunVarsha->HouseNumber(), lagnaSign);
  EXPECT_TRUE(page.kunVarsha->HouseText(muntha).trimmed().endsWith(QStringLiteral("Muntha")));
  for (int sign = 1; sign <= 12; ++sign) EXPECT_FALSE(page.kunBirth->HouseText(sign).contains(QStringLiteral("Muntha")));
  EXPECT_EQ(page.kunBirth->HouseNumber(), state_.CurrentChart->Sign(0));
  EXPECT_TRUE(page.kunBirth->HouseText(state_.CurrentChart->Sign(0)).startsWith(state_.CurrentChart->PlanetName(0)));

  // Another year: the same page casts again and shows it, keeping its fonts and headings.
  const QFont headFont = page.lblPlanetHead->font();
  const QString heading = page.lblPlanetHead->text();
  state_.VarshaYearOffset = 26;
  page.MakeVarsha();
  EXPECT_EQ(page.lblNowYear->text(), QString::number(Annual().Person().GetBirthDate().Year()));
  EXPECT_NE(page.lblNowYear->text(), QStringLiteral("2024"));
  EXPECT_EQ(page.lblMunSignVal->text(), QString::number(Functions::WrapSign(muntha + 1)));
  EXPECT_EQ(page.lblPlanetHead->font(), headFont);
  EXPECT_EQ(page.lblPlanetHead->text(), heading);
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(VarshaPages, NoYearLordIsNamedAsNone) {
  CastYear(kNewDelhi, 2025);
  EXPECT_EQ(frmVarFront::VarsheshwarText(Annual(), 0), QStringLiteral("Year Lord:"));
  // A calculator without the natal chart finds no year lord.
  state_.CurrentVarsha = std::make_shared<clsVarsha>(nullptr, state_.VarshaChart, 25);
  ASSERT_EQ(Varsha().Varsheswara(), 0);
  frmVarChart2 page;
  EXPECT_TRUE(page.lblVarMun[0]->text().isEmpty());
}

TEST_F(VarshaPages, DashaPageRunsThreeTablesThroughTheYear) {
  for (const auto& [birth, year] : {std::pair{kNewDelhi, 2025}, std::pair{kAdelaide, 2023}}) {
    CastYear(birth, year);
    frmVarshaDasha page;
    const QString start = page.lblPatFrom[0]->text();
    EXPECT_EQ(start, page.lblYogFrom[0]->text());
    EXPECT_EQ(start, page.lblVimFrom[0]->text());
    const OleDate moment = Annual().Person().GetBirthDate();
    EXPECT_EQ(start, QStringLiteral("%1/%2/%3")
                         .arg(moment.Day(), 2, 10, QLatin1Char('0'))
                         .arg(moment.Month(), 2, 10, QLatin1Char('0'))
                         .arg(moment.Year()));
    int yogini = 0, vimshottari = 0;
    for (size_t r = 0; r < 8; ++r) {
      EXPECT_EQ(page.lblPatPName[r]->text(), Annual().PlanetNameFull(Varsha().PatPlanet(static_cast<int>(r))));
      EXPECT_EQ(page.lblPatDuration[r]->text(),
                QString::number(VarshaDashas::WholeDays(Varsha().PatPatyamsh(static_cast<int>(r)))));
      EXPECT_EQ(page.lblPatDuration[15 - r]->text(), QStringLiteral("Days"));
      yogini += page.lblYogDuration[r]->text().toInt();
    }
    for (size_t r = 0; r < 9; ++r) vimshottari += page.lblVimDur[r]->text().toInt();
    EXPECT_EQ(yogini, 365);
    EXPECT_EQ(vimshottari, 365);
    // The first Vimshottari lord: the natal Moon's nakshatra moved on a place a year.
    const int first = VarshaDashas::VimshottariStart(state_.CurrentChart->Nakshatra(), state_.VarshaYearOffset);
    EXPECT_EQ(page.lblVimDasha[0]->text(), Annual().VimName(first));
    // Every table ends on the natal birthday.
    // Adelaide's return of 2023 runs into February 2024, which has a 29th.
    const QString birthday = QStringLiteral("%1/%2/").arg(birth.day, 2, 10, QLatin1Char('0'))
                                 .arg(birth.month, 2, 10, QLatin1Char('0'));
    for (QLabel* last : {page.lblPatTo[7], page.lblYogTo[7], page.lblVimTo[8]}) {
      EXPECT_TRUE(last->text().startsWith(birthday)) << last->text().toStdString();
    }
    EXPECT_EQ(page.lblPatHead->text(), QStringLiteral("Patyayini Dasha"));
  }
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(VarshaPages, BalasAreWrittenWithAPointAndNoTrailingZeros) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{7.5, "7.5"}, {1.87, "1.87"}, {0.31, "0.31"}, {12.37, "12.37"}, {5, "5"}, {0, "0"}, {13.01, "13.01"}};
  for (const auto& c : cases) EXPECT_EQ(frmVarBalas::BalaText(c.value), QLatin1String(c.text));
}

TEST_F(VarshaPages, BalasPageShowsTheCalculatorsStrengths) {
  CastYear(kChicago, 2025);
  // A language with a decimal comma does not change this page.
  state_.TextDatabase->Execute(QStringLiteral("UPDATE CNVT SET Val = ',' WHERE Category = 'Symbols' AND Head = '.'"), {});
  frmVarBalas page;
  for (int i = 0; i < 7; ++i) {
    const auto k = static_cast<size_t>(i);
    const int planet = i + 1;
    EXPECT_EQ(page.lblPPName[k]->text(), Annual().PlanetNameFull(planet));
    EXPECT_EQ(page.lblPHadda[k]->text(), frmVarBalas::BalaText(Varsha().HaddaBala(planet)));
    EXPECT_EQ(page.lblPStrength[k]->text(), frmVarBalas::BalaText(Varsha().PanchBalaTotal(planet)));
    EXPECT_FALSE(page.lblPStrength[k]->text().contains(u','));
    EXPECT_EQ(page.lblPRating[k]->text(), QString::number(clsVarsha::PanchaBalaStrength(Varsha().PanchBalaTotal(planet))));
  }
  EXPECT_EQ(clsVarsha::PanchaBalaStrength(13), 2);
  EXPECT_EQ(clsVarsha::PanchaBalaStrength(13.01), 3);
  // Rahu has a varga column.
  EXPECT_EQ(page.lbldPName[7]->text(), Annual().PlanetName(8));
  for (size_t p = 0; p < 8; ++p) {
    const int planet = static_cast<int>(p) + 1;
    int sum = 0;
    for (size_t r = 0; r < 12; ++r) {
      EXPECT_EQ(page.Tests[p][r]->text(), QString::number(Varsha().DwaDashaBala(static_cast<int>(r) + 1, planet)));
      sum += page.Tests[p][r]->text().toInt();
    }
    EXPECT_EQ(page.Net[p]->text(), QString::number(sum));
    EXPECT_EQ(page.Benefic[p]->text().toInt() + page.Malefic[p]->text().toInt(), sum);
  }
  EXPECT_EQ(page.lbldVarga[11]->text(), QStringLiteral("Dwadashamamsha"));
  // The Navamsha head keeps the sub-heading colour; the other heads take the table's.
  const PageStyle& style = state_.Style();
  QLabel probe;
  Functions2::SetSubHeadingFont(&probe, style);
  EXPECT_EQ(page.lblNavamshHead->palette().color(QPalette::WindowText), probe.palette().color(QPalette::WindowText));
  Functions2::SetTableHeadTextColor(&probe, style);
  EXPECT_EQ(page.lblHaddaHead->palette().color(QPalette::WindowText), probe.palette().color(QPalette::WindowText));
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(VarshaPages, HarshaPageShowsTestsUpagrahasAndOfficeBearers) {
  CastYear(kAdelaide, 2023);
  state_.TextDatabase->Execute(QStringLiteral("UPDATE CNVT SET Val = ',' WHERE Category = 'Symbols' AND Head = '.'"), {});
  frmVarChart2 page;
  for (int i = 0; i < 7; ++i) {
    const auto k = static_cast<size_t>(i);
    const int planet = i + 1;
    int total = 0;
    for (QLabel* test : {page.lblFBala[k], page.lblSBala[k], page.lblTBala[k], page.lblFoBala[k]}) {
      EXPECT_TRUE(test->text() == QLatin1String("5") || test->text() == QLatin1String("0"));
      total += test->text().toInt();
    }
    EXPECT_EQ(page.lblHBala[k]->text(), QString::number(total));
    EXPECT_EQ(total, Varsha().HarshaBalaDet(planet));
  }
  const int lagnaSign = Annual().Sign(0);
  EXPECT_EQ(page.kunSunUP->HouseNumber(), lagnaSign);
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(page.lblUpaName[static_cast<size_t>(n - 1)]->text(), Annual().UpagrahaName(n));
    EXPECT_TRUE(page.kunSunUP->HouseText(Annual().UpagrahaSign(n)).contains(Annual().UpagrahaNameSmall(n)));
  }
  EXPECT_TRUE(page.kunSunUP->HouseText(lagnaSign).trimmed().endsWith(Annual().PlanetName(0)));
  // Office-bearers by row, strengths with the language's decimal sign.
  const int bearers[] = {Varsha().MunthaLord(), clsPlanets::SignLord(state_.CurrentChart->Sign(0)).value_or(0),
                         clsPlanets::SignLord(lagnaSign).value_or(0), Varsha().TriRashiLord(), Varsha().DinaRatriLord()};
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(page.lblPaPl[k]->text(), Annual().PlanetNameFull(bearers[k])) << k;
    EXPECT_EQ(page.lblPaST[k]->text(),
              QString::number(Varsha().PanchBalaTotal(bearers[k]), 'g', 15).replace(u'.', u',')) << k;
  }
  EXPECT_EQ(page.lblVarMun[1]->text(), Annual().ConvertRashi(Varsha().MunthaSign()) + u':');
  EXPECT_EQ(page.lblVarMun[4]->text(), Annual().ConvertValNoDeg(Varsha().MunthaLongi()));
  EXPECT_EQ(page.lblVarMun[2]->text(), QString::number(Varsha().MunthaHouse()));
  const int lordSign = Annual().PrediVarga(Varsha().MunthaLord(), 1).value_or(0);
  EXPECT_EQ(page.lblVarMun[3]->text(), QString::number(Functions::WrapSign(lordSign - lagnaSign + 1)));
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(VarshaPages, ThreeBirthsRaiseNoMissingText) {
  const std::pair<NamedBirth, int> years[] = {{kNewDelhi, 2025}, {kChicago, 2025}, {kAdelaide, 2023}};
  for (const auto& [birth, year] : years) {
    Cast(birth);
    state_.VarshaYearOffset = static_cast<qint16>(year - birth.year);
    for (const char* form : {"frmVarFront", "frmVarshaDasha", "frmVarBalas", "frmVarChart2"}) {
      std::unique_ptr<QWidget> page(TopicPages::Build(QLatin1String(form)));
      SavePicture(page.get(), QStringLiteral("%1-%2").arg(QLatin1String(form), QString::fromLatin1(birth.place).remove(u' ')));
    }
  }
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(VarshaPages, AYearThatCannotBeCastLeavesBlanks) {
  Cast(kNewDelhi);
  state_.VarshaYearOffset = 120;  // beyond the year table
  frmVarFront front;
  EXPECT_TRUE(front.lblNowYear->text().isEmpty());
  EXPECT_TRUE(front.lblPRashi[1]->text().isEmpty());
  EXPECT_FALSE(front.lblPlanetHead->text().isEmpty());
  frmVarshaDasha dashas;
  EXPECT_TRUE(dashas.lblPatFrom[0]->text().isEmpty());
  EXPECT_FALSE(dashas.lblPatHead->text().isEmpty());
  frmVarBalas balas;
  EXPECT_TRUE(balas.lblPStrength[0]->text().isEmpty());
  frmVarChart2 harsha;
  EXPECT_TRUE(harsha.lblHBala[0]->text().isEmpty());
  EXPECT_FALSE(harsha.lblHarshaHead->text().isEmpty());
}

}  // namespace
