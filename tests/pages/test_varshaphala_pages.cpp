// SPDX-License-Identifier: GPL-3.0-or-later
// The first four Varshaphala pages over annual charts cast through the ephemeris: the charts
// page that casts the year, the dashas of the year, the planet balas and the Harsha page.
#include <gtest/gtest.h>

#include <QDate>
#include <QFontMetricsF>
#include <QLabel>
#include <cmath>
#include <vector>

#include "controls/Kundali.h"
#include "controls/PageSurface.h"
#include "controls/RecordingPageSurface.h"
#include "engine/Functions.h"
#include "pages/ThreeBirthsFixture.h"
#include "pages/varshaphala/frmVarBalas.h"
#include "pages/varshaphala/frmVarChart2.h"
#include "pages/varshaphala/frmVarFront.h"
#include "pages/varshaphala/frmVarSaham.h"
#include "pages/varshaphala/frmVarTripat.h"
#include "pages/varshaphala/frmVarshaDasha.h"
#include "pages/varshaphala/VarshaTextPages.h"
#include <QTextEdit>
#include "texts/VarshaTextKeys.h"
#include "varshaphala/Tripataka.h"
#include "support/CellReading.h"
#include "shell/TopicPages.h"
#include "shell/WindowTestSupport.h"
#include "pages/common/PageStyleSetters.h"
#include "varshaphala/Varsha.h"
#include "varshaphala/VarshaDashas.h"

namespace {

// The two shortcuts look the pointers up in the state at every call, so they follow a chart or
// calculator that a test replaces. Both dereference directly, so a year must have been cast first.
class VarshaPages : public ThreeBirthsFixture {
 protected:
  clsPlanets& Annual() { return *state_.VarshaChart; }
  clsVarsha& Varsha() { return *state_.CurrentVarsha; }
};

// The class name comes from Qt's meta-object, so a form name that leads to another page class is
// caught even though every page is held as a plain QWidget.
TEST_F(VarshaPages, TopicsBuildTheirOwnPages) {
  CastYear(kNewDelhi, 2025);
  for (const char* form : {"frmVarFront", "frmVarshaDasha", "frmVarBalas", "frmVarChart2"}) {
    std::unique_ptr<QWidget> page(TopicPages::Build(QLatin1String(form)));
    EXPECT_EQ(QLatin1String(page->metaObject()->className()), QLatin1String(form));
  }
}

TEST_F(VarshaPages, ChartsPageCastsTheYearAndRefreshesInPlace) {
  Cast(kNewDelhi);
  // The offset has to be in place before the page is built, because the page casts the annual
  // chart while it is being constructed. The chart read through Annual() below is the one it made.
  state_.VarshaYearOffset = 25;
  frmVarFront page;
  // The 25th return falls on the last day of 2024.
  EXPECT_EQ(page.lblNowYear->text(), QStringLiteral("2024"));
  EXPECT_EQ(Annual().Person().GetBirthDate().Day(), 31);
  // The moment of the return, to the second, under the year.
  const ChartMoment& at = *Annual().ZoneTime();
  // Pads to two digits, so 7 becomes "07"; the year is written without padding.
  const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  EXPECT_EQ(page.lblReturnMoment->text(), two(at.day) + u'/' + two(at.month) + u'/' + QString::number(at.year) + u' ' +
                                              two(at.hour) + u':' + two(at.minutes) + u':' + two(at.seconds));
  EXPECT_EQ(at.year, 2024);
  EXPECT_EQ(page.lblName->text(), QStringLiteral("Asha"));
  // Index 0 is the ascendant, which has no direction, so its label stays blank while the twelve
  // after it are filled.
  EXPECT_TRUE(page.lblDir[0]->text().isEmpty());
  for (int i = 1; i <= 12; ++i) EXPECT_FALSE(page.lblDir[static_cast<size_t>(i)]->text().isEmpty()) << i;
  EXPECT_EQ(page.lblPName[0]->text(), Annual().PlanetName(0));
  EXPECT_EQ(page.lblPRashi[7]->text(), Annual().ConvertToDegNoVal(Annual().LysPlnt(7)));

  // Signs count from 1 and span 30 degrees each: a longitude of 45 gives floor(1.5) + 1 = 2, and
  // 359 gives 12.
  const int lagnaSign = static_cast<int>(std::floor(*state_.VarshaLagnaLongi / 30)) + 1;
  const int muntha = Varsha().MunthaSign();
  EXPECT_EQ(page.lblMunSignVal->text(), QString::number(muntha));
  // Houses are counted with the lagna's own sign as the first. With the Muntha in sign 2 and the
  // lagna in 11, 2 - 11 + 1 = -8, which wraps to house 4.
  EXPECT_EQ(page.lblMunHouseVal->text(), QString::number(Functions::WrapSign(muntha - lagnaSign + 1)));
  EXPECT_EQ(page.lblMuntha->text(), QStringLiteral("Muntha is in sign:"));
  EXPECT_EQ(page.lblVarsheshWar->text(),
            QStringLiteral("Year Lord: ") + Annual().PlanetNameFull(Varsha().Varsheswara()));
  // The Muntha stands on the annual chart only, after the bodies of its sign.
  ASSERT_EQ(page.kunVarsha->ChartStyle(), 2);  // South: the cell of each sign
  EXPECT_EQ(page.kunVarsha->HouseNumber(), lagnaSign);
  // The text is looked up by sign, which holds only for the chart style asserted above; in another
  // style the cell numbers would mean something else.
  EXPECT_TRUE(page.kunVarsha->HouseText(muntha).trimmed().endsWith(QStringLiteral("Muntha")));
  for (int sign = 1; sign <= 12; ++sign) EXPECT_FALSE(page.kunBirth->HouseText(sign).contains(QStringLiteral("Muntha")));
  EXPECT_EQ(page.kunBirth->HouseNumber(), state_.CurrentChart->Sign(0));
  EXPECT_TRUE(page.kunBirth->HouseText(state_.CurrentChart->Sign(0)).startsWith(state_.CurrentChart->PlanetName(0)));

  // Another year: the same page casts again and shows it, keeping its fonts and headings.
  const QFont headFont = page.lblPlanetHead->font();
  const QString heading = page.lblPlanetHead->text();
  state_.VarshaYearOffset = 26;
  // The page is not rebuilt: this call reads the new offset, casts again and rewrites the values,
  // so the labels read below are the same objects as before.
  page.MakeVarsha();
  EXPECT_EQ(page.lblNowYear->text(), QString::number(Annual().Person().GetBirthDate().Year()));
  EXPECT_NE(page.lblNowYear->text(), QStringLiteral("2024"));
  // The Muntha moves on one sign a year, and from sign 12 it wraps to sign 1.
  EXPECT_EQ(page.lblMunSignVal->text(), QString::number(Functions::WrapSign(muntha + 1)));
  EXPECT_EQ(page.lblPlanetHead->font(), headFont);
  EXPECT_EQ(page.lblPlanetHead->text(), heading);
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(VarshaPages, NoYearLordIsNamedAsNone) {
  CastYear(kNewDelhi, 2025);
  // Zero stands for no lord. The text then ends at the colon, without the blank that separates a
  // name from it.
  EXPECT_EQ(frmVarFront::VarsheshwarText(Annual(), 0), QStringLiteral("Year Lord:"));
  // A calculator without the natal chart finds no year lord.
  state_.CurrentVarsha = std::make_shared<clsVarsha>(nullptr, state_.VarshaChart, 25);
  // The replacement calculator has to come after the cast, which sets up one of its own. The
  // assertion makes sure that the page below really meets the case of no year lord.
  ASSERT_EQ(Varsha().Varsheswara(), 0);
  frmVarChart2 page;
  EXPECT_TRUE(page.lblVarMun[0]->text().isEmpty());
}

// The three tables divide the same year by different rules, so they are checked against each
// other: the same start, the same sum of days and the same closing birthday.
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
    // The sums are taken from the days shown on the page, not from the calculator, so a rounding
    // that loses or gains a day in any row shows up in the comparison with the year.
    int patyayini = 0, yogini = 0, vimshottari = 0;
    for (size_t r = 0; r < 8; ++r) {
      EXPECT_EQ(page.lblPatPName[r]->text(), Annual().PlanetNameFull(Varsha().PatPlanet(static_cast<int>(r))));
      // The last row keeps what is left of the year up to the birthday.
      const int days = r < 7 ? VarshaDashas::WholeDays(Varsha().PatPatyamsh(static_cast<int>(r)))
                             : page.lblPatDuration[r]->text().toInt();
      // For the last row the expected number comes from the label itself, so this line only proves
      // that it is a plain whole number. Its value is tested by the sum over all the rows.
      EXPECT_EQ(page.lblPatDuration[r]->text(), QString::number(days));
      // One array holds both numbers and units: rows 0 to 7 have their days at 0 to 7 and their
      // unit at 15 down to 8, so row 0 pairs with 15 and row 7 with 8. A single day takes the
      // singular.
      EXPECT_EQ(page.lblPatDuration[15 - r]->text(), days == 1 ? QStringLiteral("Day") : QStringLiteral("Days"));
      EXPECT_EQ(page.lblYogDuration[15 - r]->text(), QStringLiteral("Days"));
      patyayini += days;
      yogini += page.lblYogDuration[r]->text().toInt();
    }
    for (size_t r = 0; r < 9; ++r) vimshottari += page.lblVimDur[r]->text().toInt();
    // Each table's days add up to the year, from the return's date to the birthday.
    const auto date = [](const QString& text) { return QDate::fromString(text, QStringLiteral("dd/MM/yyyy")); };
    // A date that does not parse makes daysTo return 0, which the lower bound below rejects, so an
    // empty or badly formed label cannot pass.
    const int yearDays = date(start).daysTo(date(page.lblVimTo[8]->text()));
    // The range leaves room for a return that falls a day away from the birthday and for a year
    // that contains a 29th of February.
    EXPECT_GE(yearDays, 364);
    EXPECT_LE(yearDays, 366);
    EXPECT_EQ(patyayini, yearDays);
    EXPECT_EQ(yogini, yearDays);
    EXPECT_EQ(vimshottari, yearDays);
    // The first Vimshottari lord: the natal Moon's nakshatra moved on a place a year.
    const int first = VarshaDashas::VimshottariStart(state_.CurrentChart->Nakshatra(), state_.VarshaYearOffset);
    // The start is a place in the Vimshottari order, not a body number, so the name has to be
    // looked up with VimName and not with PlanetName.
    EXPECT_EQ(page.lblVimDasha[0]->text(), Annual().VimName(first));
    // Every table ends on the natal birthday.
    // Adelaide's return of 2023 runs into February 2024, which has a 29th.
    const QString birthday = QStringLiteral("%1/%2/").arg(birth.day, 2, 10, QLatin1Char('0'))
                                 .arg(birth.month, 2, 10, QLatin1Char('0'));
    // The prefix holds only the day and month, since the year of the closing birthday depends on
    // the return. The Vimshottari table has nine rows, the other two eight, hence the different
    // last index.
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
  // Values such as 1.87 and 0.31 have no exact binary form, so the text must be rounded without
  // showing stray digits, while a whole number such as 5 loses its point altogether.
  for (const auto& c : cases) EXPECT_EQ(frmVarBalas::BalaText(c.value), QLatin1String(c.text));
}

TEST_F(VarshaPages, BalasPageShowsTheCalculatorsStrengths) {
  CastYear(kChicago, 2025);
  // A language with a decimal comma does not change this page.
  state_.TextDatabase->Execute(QStringLiteral("UPDATE CNVT SET Val = ',' WHERE Category = 'Symbols' AND Head = '.'"), {});
  // The page is built after the decimal sign is changed in the database, so its labels are written
  // with the comma already in force as the language's sign.
  frmVarBalas page;
  for (int i = 0; i < 7; ++i) {
    const auto k = static_cast<size_t>(i);
    // Body 0 is the ascendant, so table row 0 belongs to body 1 and the seven rows cover bodies 1
    // to 7.
    const int planet = i + 1;
    EXPECT_EQ(page.lblPPName[k]->text(), Annual().PlanetNameFull(planet));
    EXPECT_EQ(page.lblPHadda[k]->text(), frmVarBalas::BalaText(Varsha().HaddaBala(planet)));
    EXPECT_EQ(page.lblPStrength[k]->text(), frmVarBalas::BalaText(Varsha().PanchBalaTotal(planet)));
    EXPECT_FALSE(page.lblPStrength[k]->text().contains(u','));
    EXPECT_EQ(page.lblPRating[k]->text(), QString::number(clsVarsha::PanchaBalaStrength(Varsha().PanchBalaTotal(planet))));
  }
  // The upper limit of a class belongs to it: exactly 13 is still rated 2, and the next hundredth
  // is rated 3.
  EXPECT_EQ(clsVarsha::PanchaBalaStrength(13), 2);
  EXPECT_EQ(clsVarsha::PanchaBalaStrength(13.01), 3);
  // Rahu has a varga column.
  EXPECT_EQ(page.lbldPName[7]->text(), Annual().PlanetName(8));
  // The first index of the grid is the body's column and the second the varga's row, while
  // DwaDashaBala takes the varga first and counts both from 1. This table has eight columns,
  // against the seven rows of the strengths.
  for (size_t p = 0; p < 8; ++p) {
    const int planet = static_cast<int>(p) + 1;
    int sum = 0;
    for (size_t r = 0; r < 12; ++r) {
      EXPECT_EQ(page.Tests[p][r]->text(), QString::number(Varsha().DwaDashaBala(static_cast<int>(r) + 1, planet)));
      sum += page.Tests[p][r]->text().toInt();
    }
    EXPECT_EQ(page.Net[p]->text(), QString::number(sum));
    // The two part totals must account for every cell of the column, so together they give the
    // same sum as the net figure.
    EXPECT_EQ(page.Benefic[p]->text().toInt() + page.Malefic[p]->text().toInt(), sum);
  }
  EXPECT_EQ(page.lbldVarga[11]->text(), QStringLiteral("Dwadashamamsha"));
  // The Navamsha head keeps the sub-heading colour; the other heads take the table's.
  const PageStyle& style = state_.Style();
  // A spare label run through the same setter supplies the expected colour, so the check follows
  // the style in use and needs no fixed colour. The second setter overwrites the first on the same
  // label.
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
    // Each of the four tests is worth 5 or nothing, so a planet's total runs from 0 to 20 in steps
    // of 5. It is added up from the labels and then compared with the calculator's own total.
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
    // Upagrahas are numbered from 1 and their labels from 0. The table shows the full name, while
    // the chart cell holds the short one.
    EXPECT_EQ(page.lblUpaName[static_cast<size_t>(n - 1)]->text(), Annual().UpagrahaName(n));
    EXPECT_TRUE(page.kunSunUP->HouseText(Annual().UpagrahaSign(n)).contains(Annual().UpagrahaNameSmall(n)));
  }
  // In this chart the ascendant is written after the other entries of its cell, while on the birth
  // chart of the charts page it comes first.
  EXPECT_TRUE(page.kunSunUP->HouseText(lagnaSign).trimmed().endsWith(Annual().PlanetName(0)));
  // Office-bearers by row, strengths with the language's decimal sign.
  const int bearers[] = {Varsha().MunthaLord(), clsPlanets::SignLord(state_.CurrentChart->Sign(0)).value_or(0),
                         clsPlanets::SignLord(lagnaSign).value_or(0), Varsha().TriRashiLord(), Varsha().DinaRatriLord()};
  // The array above follows the order of the rows on the page, so a row that moves has to move in
  // both places. A sign without a lord would give 0, the index of the ascendant.
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(page.lblPaPl[k]->text(), Annual().PlanetNameFull(bearers[k])) << k;
    // The 'g' format with 15 digits drops trailing zeros, and the point then becomes the comma set
    // above: 7.5 reads "7,5". The planet balas page keeps its point under the same setting.
    EXPECT_EQ(page.lblPaST[k]->text(),
              QString::number(Varsha().PanchBalaTotal(bearers[k]), 'g', 15).replace(u'.', u',')) << k;
  }
  EXPECT_EQ(page.lblVarMun[1]->text(), Annual().ConvertRashi(Varsha().MunthaSign()) + u':');
  EXPECT_EQ(page.lblVarMun[4]->text(), Annual().ConvertValNoDeg(Varsha().MunthaLongi()));
  EXPECT_EQ(page.lblVarMun[2]->text(), QString::number(Varsha().MunthaHouse()));
  const int lordSign = Annual().PrediVarga(Varsha().MunthaLord(), 1).value_or(0);
  // This is the house of the Muntha's lord, not of the Muntha itself. With the lord in sign 3 and
  // the lagna in 8, 3 - 8 + 1 = -4, which wraps to house 8.
  EXPECT_EQ(page.lblVarMun[3]->text(), QString::number(Functions::WrapSign(lordSign - lagnaSign + 1)));
  EXPECT_EQ(AnyNotFound(), 0);
}

// The Harsha table shares a half-width box: every heading and planet name must show whole and
// end before the next column starts.
TEST_F(VarshaPages, HarshaHeadingsAndNamesFitTheirColumns) {
  CastYear(kAdelaide, 2023);
  frmVarChart2 page;
  // The headings are listed from left to right, because the loop further down compares each one
  // with its right-hand neighbour.
  const std::vector<QLabel*> heads = {page.lblHBala1, page.lblHBala2, page.lblHBala3, page.lblHBala4, page.lblBalaHead};
  for (QLabel* head : heads) {
    // An empty heading has no width and would pass the fitting test below, so it has to be ruled
    // out first.
    ASSERT_FALSE(head->text().isEmpty()) << head->objectName().toStdString();
    EXPECT_LE(head->fontMetrics().horizontalAdvance(head->text()), head->width()) << head->text().toStdString();
  }
  // QRect's right() is the last pixel inside the label, so labels that touch still pass and any
  // shared pixel column fails. Writing i + 1 < size keeps the last heading from being compared
  // with one past the end.
  for (size_t i = 0; i + 1 < heads.size(); ++i) EXPECT_LT(heads[i]->geometry().right(), heads[i + 1]->x());
  EXPECT_LE(heads.back()->geometry().right(), page.lblBalaHead->parentWidget()->width());
  for (QLabel* name : page.lblPatPName) {
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->width()) << name->text().toStdString();
    // The names stand to the left of the first test column, so the widest label must end before
    // that column begins.
    EXPECT_LT(name->geometry().right(), page.lblHBala1->x());
  }
}

TEST_F(VarshaPages, ThreeBirthsRaiseNoMissingText) {
  const std::pair<NamedBirth, int> years[] = {{kNewDelhi, 2025}, {kChicago, 2025}, {kAdelaide, 2023}};
  for (const auto& [birth, year] : years) {
    Cast(birth);
    // Only the offset is set here; the charts page, first in the list, casts the year from it.
    // Moving it down the list would build other pages before that cast.
    state_.VarshaYearOffset = static_cast<qint16>(year - birth.year);
    for (const char* form : {"frmVarFront", "frmVarshaDasha", "frmVarBalas", "frmVarChart2", "frmVarTripat", "frmVarSaham",
                             "frmVarshaText", "frmVarChartTxt", "frmVarPlHText"}) {
      std::unique_ptr<QWidget> page(TopicPages::Build(QLatin1String(form)));
      EXPECT_EQ(QLatin1String(page->metaObject()->className()), QLatin1String(form));
      // The form and the birthplace make up the picture's name, with blanks removed from the
      // place, so the three births do not overwrite each other's pictures.
      SavePicture(page.get(), QStringLiteral("%1-%2").arg(QLatin1String(form), QString::fromLatin1(birth.place).remove(u' ')));
    }
  }
  // The count is read once after all the pages, so a text missing from any page of any of the
  // births fails here.
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(VarshaPages, AMissingTextLeavesItsLabelEmptyAndTheRestFilled) {
  CastYear(kNewDelhi, 2025);
  DropTexts(QStringLiteral("Varsha"), {QStringLiteral("PlPosTable")});
  frmVarFront front;
  // The missing text is counted once, and only the heading that uses it stays blank; the other
  // headings and the positions are still written.
  EXPECT_EQ(NotFound(QStringLiteral("PlPosTable")), 1);
  EXPECT_TRUE(front.lblPlanetHead->text().isEmpty());
  EXPECT_FALSE(front.lblBirthKun->text().isEmpty());
  EXPECT_FALSE(front.lblPRashi[1]->text().isEmpty());
  // A prediction text that is missing leaves its piece empty; the pieces after it still come.
  state_.TextDatabase->Execute(QStringLiteral("DELETE FROM VPHALA WHERE Head = ?"),
                               {VarshaTextKeys::LagnaKey(Functions::WrapSign(Annual().Sign(0) - state_.CurrentChart->Sign(0) + 1))});
  // The deleted entry is the one for the annual lagna's house counted from the natal lagna, the
  // entry this page looks up. It has to go before the page is built.
  frmVarChartTxt chart;
  // The count carries on from the first page: one for the table heading and one for the lagna
  // text.
  EXPECT_EQ(AnyNotFound(), 2);
  // The heading of the piece without its text is still written, and the year lord's piece after it
  // is reached.
  EXPECT_TRUE(chart.rtfText->toPlainText().contains(QStringLiteral("Results of the Annual Lagna")));
  EXPECT_TRUE(chart.rtfText->toPlainText().contains(QStringLiteral("Results of the Year Lord")));
}

TEST_F(VarshaPages, AYearThatCannotBeCastLeavesBlanks) {
  Cast(kNewDelhi);
  state_.VarshaYearOffset = 120;  // beyond the year table
  // With no chart to show, the values stay blank while the fixed headings are still written. The
  // three pages built after this one start from the same state and must cope in the same way.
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

TEST_F(VarshaPages, SahamsPageListsTheSahamsInOrder) {
  CastYear(kChicago, 2025);
  frmVarSaham page;
  // Taken by reference from the calculator that the page used, so the expected figures come from
  // the same annual chart.
  clsSaham& sahams = Varsha().Saham();
  EXPECT_EQ(page.lblSahamName[0]->text(), QStringLiteral("Punya"));
  // Saham n has its name at n - 1, but its signification at 36 - n: the entry at 35 belongs to
  // Punya, the first saham, not to Vittahani.
  EXPECT_EQ(page.lblSahamName[35]->text(), QStringLiteral("Vittahani"));
  EXPECT_EQ(page.lblSahamSig[35]->text(), QStringLiteral("Merit and good fortune"));
  for (int n = 1; n <= 36; ++n) {
    const auto k = static_cast<size_t>(n);
    const double longitude = Functions::WrapLongitude(sahams.SahamLongi(n));
    // The longitude is shown in two forms in one array. Entries 36 to 71 run forwards and 0 to 35
    // backwards: saham 1 uses 36 and 35, and saham 36 uses 71 and 0.
    EXPECT_EQ(page.lblSahamDeg[k + 35]->text(), Annual().ConvertToDegNoVal(longitude)) << n;
    EXPECT_EQ(page.lblSahamDeg[36 - k]->text(), Annual().ConvertValNoDeg(longitude)) << n;
    const int lord = clsSaham::SahamLord(sahams.SahamSign(n));
    // The name array holds three blocks of 36: the sahams at 0 to 35, their lords at 36 to 71 and
    // the lords' dignity at 72 to 107. Saham 1 therefore uses 0, 36 and 72.
    EXPECT_EQ(page.lblSahamName[k + 35]->text(), Annual().PlanetNameFull(lord)) << n;
    EXPECT_EQ(page.lblSahamName[k + 71]->text(), Annual().ExaltClass(lord)) << n;
    // Row n stands at the same height in every column.
    EXPECT_EQ(ReportPage::TwipsOf(page.lblSahamSig[36 - k]).top(), ReportPage::TwipsOf(page.lblSahamName[k - 1]).top());
  }
  // The signification head keeps the sub-heading colour; the saham head takes the table's.
  QLabel probe;
  Functions2::SetSubHeadingFont(&probe, state_.Style());
  EXPECT_EQ(page.lblSahamSigHead->palette().color(QPalette::WindowText), probe.palette().color(QPalette::WindowText));
  Functions2::SetTableHeadTextColor(&probe, state_.Style());
  EXPECT_EQ(page.lblSahamHead->palette().color(QPalette::WindowText), probe.palette().color(QPalette::WindowText));
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(VarshaPages, APolarYearFillsItsSahamsAndSaysTheSunDoesNotRise) {
  // The returns fall near the birthdays: midsummer and midwinter at Tromso.
  const struct {
    const ThreeBirthsFixture::NamedBirth& birth;
    const char* note;
  } cases[] = {{kTromsoSummer, "The centre of the Sun stays above the horizon"},
               {kTromsoWinter, "The centre of the Sun stays below the horizon"}};
  for (const auto& c : cases) {
    // The test stops if the cast fails, since the page would then have blank degrees for another
    // reason than the polar Sun.
    ASSERT_TRUE(CastYear(c.birth, 2026)) << c.birth.name;
    frmVarSaham page;
    for (int n = 1; n <= 36; ++n) {
      // On a day without sunrise or sunset the day or night of the chart must still be settled, or
      // sahams that depend on it would stay blank.
      EXPECT_FALSE(page.lblSahamDeg[static_cast<size_t>(n + 35)]->text().isEmpty()) << c.birth.name << " " << n;
    }
    // Only the opening words are compared, enough to tell the two polar cases apart while the rest
    // of the note stays open.
    EXPECT_TRUE(page.lblSunNote->text().startsWith(QLatin1String(c.note))) << page.lblSunNote->text().toStdString();
  }
  CastYear(kChicago, 2025);
  frmVarSaham page;
  // A birthplace where the Sun rises and sets on the day leaves the label empty; it is the
  // counter-case to the two above.
  EXPECT_TRUE(page.lblSunNote->text().isEmpty());
}

TEST_F(VarshaPages, TripatakaPlacesTheGrahasAndListsTheirVedhas) {
  CastYear(kNewDelhi, 2025);
  frmVarTripat page;
  const int lagna = Annual().Sign(0);
  EXPECT_TRUE(page.lblTri[0]->text().startsWith(Annual().PlanetName(0)));
  EXPECT_EQ(page.lblTriNo[0]->text(), QString::number(lagna));
  // Cell 0 carries the sign of the annual lagna and the others follow in zodiac order, past 12
  // back to 1: with the lagna in 11, cell 3 shows 14 wrapped to 2.
  for (int k = 1; k < 12; ++k) EXPECT_EQ(page.lblTriNo[static_cast<size_t>(k)]->text(), QString::number(Functions::WrapSign(lagna + k)));
  for (int body = 1; body <= 9; ++body) {
    const int cell = Tripataka::Cell(Varsha().TriSign(body), lagna);
    // The cell is split into words so that the short name must match a whole entry; a plain search
    // could find it inside another name.
    EXPECT_TRUE(page.lblTri[static_cast<size_t>(cell)]->text().simplified().split(u' ').contains(Annual().PlanetName(body)))
        << body;
  }
  // The Moon's row first: a blank, then the bodies in vedha with it, in body order.
  QString moon;
  // The loop takes in the ascendant at 0 and does not pass over the Moon itself, body 7; InVedha
  // alone decides who is listed. Each name brings its own leading blank.
  for (int i = 0; i <= 9; ++i) {
    if (Tripataka::InVedha(Varsha().TriSign(i), Varsha().TriSign(7), lagna)) moon += u' ' + Annual().PlanetName(i);
  }
  EXPECT_EQ(page.lblPLVedh[0]->text(), moon);
  // The rows start with the Moon and then go to the ascendant, so a row number is not a body
  // number. These names come from the natal chart, those in the vedha list from the annual one.
  EXPECT_EQ(page.lblPLName[0]->text(), state_.CurrentChart->PlanetNameFull(7));
  EXPECT_EQ(page.lblPLName[1]->text(), state_.CurrentChart->PlanetNameFull(0));
  EXPECT_EQ(page.Label1->text(), QStringLiteral("*"));
  EXPECT_LT(ReportPage::TwipsOf(page.Label1).bottom(), ReportPage::TwipsOf(page.lblTri[0]).top());
  EXPECT_EQ(AnyNotFound(), 0);
}

// Every body of a cell is read in it, whole, inside its box and below its number: on screen, and
// on a paper whose face is wider than the screen's, which sets the names by its own measure.
TEST_F(VarshaPages, TripatakaCellsHoldTheirBodiesWithinTheCellAndClearOfTheirNumbers) {
  // Years enough that some cell holds three or more bodies.
  int crowded = 0;
  // Both counters guard against an empty proof: at the end they must show that a crowded cell and
  // a smaller face on paper really occurred.
  int smallerOnPaper = 0;
  for (const NamedBirth& birth : Births()) {
    // Twelve successive years for each birth give the bodies enough different placings to crowd
    // some cells.
    for (int year = birth.year + 20; year < birth.year + 32; ++year) {
      CastYear(birth, year);
      frmVarTripat page;
      WiderPaperSurface paper;
      page.Walk(paper);
      const QList<WiderPaperSurface::Drawn> drawn = paper.Texts();
      for (size_t cell = 0; cell < 12; ++cell) {
        SCOPED_TRACE(QStringLiteral("%1 %2 cell %3").arg(QLatin1String(birth.place)).arg(year).arg(cell).toStdString());
        const CellTextLabel* names = page.lblTri[cell];
        // The box is in twips, the measure in which the page is drawn on the paper surface, so the
        // drawn lines can be compared with it directly.
        const QRectF box(ReportPage::TwipsOf(names));
        const QStringList bodies = names->text().split(u' ', Qt::SkipEmptyParts);
        if (bodies.size() >= 3) ++crowded;
        const CellRead screen = ReadCellOnScreen(names);
        // Both sides are sorted, because the names may be broken over lines in any order; what
        // counts is that each body appears and none appears twice.
        EXPECT_EQ(Sorted(screen.names), Sorted(bodies));
        EXPECT_EQ(screen.faults, QStringList());
        QStringList read;
        for (const WiderPaperSurface::Drawn& line : drawn) {
          // A line is given to a cell by its centre, and only then must its whole box lie inside.
          // A line that sticks out is thus still counted to its cell and fails, instead of being
          // passed over.
          if (!box.contains(line.box.center())) continue;
          read << line.text.split(u' ', Qt::SkipEmptyParts);
          EXPECT_LE(paper.TextWidth(line.text, line.font), box.width()) << line.text.toStdString();
          EXPECT_TRUE(box.contains(line.box)) << line.text.toStdString();
          // Counts the lines for which the wider face of the paper forced a smaller size than the
          // screen uses.
          if (line.font.pointSizeF() < names->SetOnScreen().fitted.font.pointSizeF()) ++smallerOnPaper;
        }
        EXPECT_EQ(Sorted(read), Sorted(bodies));
        // The names are centred in height on the cell's point in the figure, to within one twip
        // for rounding.
        EXPECT_NEAR(box.top() + box.height() / 2, frmVarTripat::CellPoint(static_cast<int>(cell)).y(), 1);
        EXPECT_LE(ReportPage::TwipsOf(page.lblTriNo[cell]).bottom(), box.top());
      }
    }
  }
  EXPECT_GT(crowded, 0);
  EXPECT_GT(smallerOnPaper, 0);
}

// An empty cell of the figure lays no white ground over the ends of the lines that meet at
// its point, on screen and on paper; a cell with names lays one.
TEST_F(VarshaPages, TripatakaLinesReachThePointsOfEmptyCells) {
  // Counts empty cells among 5, 6 and 7, so that the test fails if none of the cast years leaves
  // one of them empty.
  int emptyFeet = 0;
  for (const NamedBirth& birth : Births()) {
    for (int year = birth.year + 20; year < birth.year + 26; ++year) {
      CastYear(birth, year);
      frmVarTripat page;
      RecordingPageSurface paper;
      page.Walk(paper);
      const QImage screen = page.grab().toImage();
      for (size_t cell = 0; cell < 12; ++cell) {
        SCOPED_TRACE(QStringLiteral("%1 %2 cell %3").arg(QLatin1String(birth.place)).arg(year).arg(cell).toStdString());
        const QPoint point = frmVarTripat::CellPoint(static_cast<int>(cell));
        const bool empty = page.lblTri[cell]->text().trimmed().isEmpty();
        if (empty && cell >= 5 && cell <= 7) ++emptyFeet;
        int grounds = 0;
        for (qsizetype i = 0; i < paper.calls.size(); ++i) {
          // The recorded calls and boxes run in step, so the same index gives a fill and the area
          // it covers. Only fills over the cell's own point count as its ground.
          if (paper.calls[i].startsWith(QLatin1String("fill")) && paper.boxes[i].contains(point)) ++grounds;
        }
        EXPECT_EQ(grounds, empty ? 0 : 1);
        // The lines' ink at the point itself.
        const QPoint pixel = page.Mapper().ToPixels(point);
        // Starts at white and keeps the darkest grey of the nine pixels around the point, so a
        // line that lands a pixel off through rounding is still found.
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) darkest = std::min(darkest, qGray(screen.pixel(pixel + QPoint(dx, dy))));
        // Only empty cells are tested for ink, since a cell with names has its ground over the
        // point.
        if (empty) {
          EXPECT_LT(darkest, 160);
        }
      }
    }
  }
  EXPECT_GT(emptyFeet, 0);
}

TEST_F(VarshaPages, PredictionPagesWriteThePeriodsAndTheYearsTexts) {
  const struct {
    int nakshatra, years, position;
  } starts[] = {{27, 8, 8}, {19, 0, 1}, {27, 73, 1}, {27, 99, 9}, {1, 0, 1}, {27, 0, 9}};
  // Every row fits (nakshatra + years - 1) % 9 + 1: 27 and 8 give 34 % 9 + 1 = 8, while 27 and 73
  // give 99 % 9 + 1 = 1. The result runs from 1 to 9, never 0.
  for (const auto& c : starts) EXPECT_EQ(VarshaDashas::VimshottariStart(c.nakshatra, c.years), c.position);

  CastYear(kAdelaide, 2023);
  frmVarshaText periods;
  const QString text = periods.rtfText->toPlainText();
  // Three steps lead to the expected first period: the place in the Vimshottari order, the body at
  // that place, and the house this body has in the annual chart.
  const int first = VarshaDashas::VimshottariStart(state_.CurrentChart->NakOf(7), state_.VarshaYearOffset);
  const int body = Functions::VimOrderPlanet(first).value_or(0);
  const int house = state_.VarshaHouse[static_cast<size_t>(body)].value_or(0);
  const OleDate start = Annual().Person().GetBirthDate();
  // The Sun and the Moon take their article inside the sentence.
  const QString name = (body == 1 || body == 7 ? QStringLiteral("the ") : QString()) + Annual().PlanetNameFull(body);
  const QString firstLine = QStringLiteral("Period of %1 From %2/%3/%4")
                                .arg(name)
                                .arg(start.Day(), 2, 10, QLatin1Char('0'))
                                .arg(start.Month(), 2, 10, QLatin1Char('0'))
                                .arg(start.Year());
  EXPECT_TRUE(text.contains(firstLine)) << text.left(400).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("is in house %1.").arg(house)));
  // The key is built from the English planet name, so the lookup does not depend on the language
  // in which the name is shown.
  EXPECT_TRUE(text.contains(Annual().GetHeadValue(3, VarshaTextKeys::MuddaKey(Annual().PlanetNameFullEng(body), house), QString()).ToText()));
  // The marker stands once in each period, so nine of them mean that all nine lords were written.
  EXPECT_EQ(text.count(QStringLiteral("(Mudda dasha)")), 9);
  for (const char* lord : {"the Sun", "the Moon"}) {
    EXPECT_TRUE(text.contains(QStringLiteral("Period of %1 From").arg(QLatin1String(lord)))) << lord;
    EXPECT_TRUE(text.contains(QStringLiteral("In the annual chart %1 is in house").arg(QLatin1String(lord)))) << lord;
  }
  // Saturn must stand without an article; with "the" before it this phrase would not be found.
  EXPECT_TRUE(text.contains(QStringLiteral("Period of Saturn From")));

  frmVarPlHText planets;
  const QString houses = planets.rtfText->toPlainText();
  for (int b = 1; b <= 9; ++b) {
    // Counts the house from the annual lagna, with the lagna's sign as 1: a body in the lagna's
    // own sign gives 0 + 1 = 1.
    const int h = Functions::WrapSign(Annual().Sign(b) - Annual().Sign(0) + 1);
    EXPECT_TRUE(houses.contains(Annual().GetHeadValue(3, VarshaTextKeys::PlanetHouseKey(Annual().PlanetNameFullEng(b), h), QString()).ToText())) << b;
  }
  // Writing the text moves the cursor to its end; it has to be put back to the start so that the
  // page opens at its first line.
  EXPECT_EQ(planets.rtfText->textCursor().position(), 0);

  frmVarChartTxt chart;
  const QString results = chart.rtfText->toPlainText();
  EXPECT_TRUE(results.contains(Annual().GetHeadValue(3, VarshaTextKeys::MunthaKey(Varsha().MunthaHouse()), QString()).ToText()));
  // Here the annual lagna is counted from the natal one, so when both stand in the same sign the
  // text for house 1 is expected.
  const int lagnaHouse = Functions::WrapSign(Annual().Sign(0) - state_.CurrentChart->Sign(0) + 1);
  EXPECT_TRUE(results.contains(Annual().GetHeadValue(3, VarshaTextKeys::LagnaKey(lagnaHouse), QString()).ToText()));
  EXPECT_TRUE(results.contains(QStringLiteral("Results of the Year Lord")));
  EXPECT_EQ(chart.rtfText->textCursor().position(), 0);
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(VarshaPages, ChartTextWithoutAYearLordKeepsItsHeading) {
  CastYear(kNewDelhi, 2025);
  state_.CurrentVarsha = std::make_shared<clsVarsha>(nullptr, state_.VarshaChart, 25);
  // The page is built after the calculator has been replaced by one without a natal chart, which
  // finds no year lord.
  frmVarChartTxt chart;
  const QString results = chart.rtfText->toPlainText();
  EXPECT_TRUE(results.contains(QStringLiteral("Results of the Year Lord")));
  // The sentence about the lord drops out while its heading stays, and the lagna's piece, which
  // does not need the year lord, is still written.
  EXPECT_FALSE(results.contains(QStringLiteral("lord of your year")));
  EXPECT_TRUE(results.contains(QStringLiteral("Results of the Annual Lagna")));
}

}  // namespace
