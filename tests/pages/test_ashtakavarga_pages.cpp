// SPDX-License-Identifier: GPL-3.0-or-later
// The Sarva and the two Bhinna Ashtakavarga pages on three cast births and on charts of
// stated longitudes: what each cell shows, the fixed totals, the texts and how the pages bear
// a missing text. Pictures of each page are kept to look at.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

#include "controls/RecordingPageSurface.h"
#include "pages/ThreeBirthsFixture.h"
#include "pages/common/PageShape.h"
#include "pages/strength/frmAshtak.h"
#include "pages/strength/frmBhinnaAshtak.h"
#include "pages/strength/frmBhinnaAshtak2.h"
#include "queries/BeneficPlaceTable.h"
#include "shell/TopicPages.h"
#include "shell/WindowTestSupport.h"
#include "strengths/SarvaAshtakavarga.h"

namespace {

using Ashtakavarga::SignCounts;

// Each test sets up the chart, style or texts first and builds its page afterwards, because a page
// is already filled when its constructor returns; a change to the state made later would not be
// seen in the labels. The expected values come from two sides: the strengths code run on the same
// chart, which checks what is displayed, and fixed totals written out here, which check the
// counting itself.
class AshtakavargaPages : public ThreeBirthsFixture {
 protected:
  // Reads thirteen slots, 0 to 12, and wants them all zero once the pages have been built, so a
  // chart shared with other pages carries no counts over from these. The failure names the slot.
  void ExpectAshtakCleared(const clsPlanets& chart) {
    for (int sign = 0; sign <= 12; ++sign) EXPECT_EQ(chart.Ashtak(sign), 0) << sign;
  }
};

// Reads the first twelve cells of a row, which must have at least that many; a total column after
// them is left out. toInt gives 0 for an empty or non-numeric text, so a zero here does not tell a
// blank cell from a written 0.
SignCounts Numbers(const QList<QLabel*>& cells) {
  SignCounts counts{};
  for (int s = 0; s < 12; ++s) counts[static_cast<std::size_t>(s)] = cells[s]->text().toInt();
  return counts;
}

int Sum(const SignCounts& counts) {
  int sum = 0;
  for (int c : counts) sum += c;
  return sum;
}

TEST_F(AshtakavargaPages, TopicsBuildTheirOwnPages) {
  for (const char* form : {"frmAshtak", "frmBhinnaAshtak", "frmBhinnaAshtak2"}) {
    // The class name is read from the object itself through its meta-object, so a topic that got a
    // general page in place of its own would fail here. The unique_ptr frees each page before the
    // next is built.
    std::unique_ptr<QWidget> page(TopicPages::Build(QLatin1String(form)));
    EXPECT_EQ(QLatin1String(page->metaObject()->className()), QLatin1String(form));
  }
}

TEST_F(AshtakavargaPages, SarvaPageShowsTheTablesReductionsAndPindasOfEachBirth) {
  for (const NamedBirth& birth : Births()) {
    clsPlanets& chart = Cast(birth);
    frmAshtak page;
    SavePicture(&page, QStringLiteral("frmAshtak-") + QString::fromUtf8(birth.name).section(u' ', 0, 0));
    // Worked out anew from the same chart, so the comparisons below show that the right number
    // reached the right cell. They would not notice an error made inside SarvaOf; the fixed totals
    // further down do that.
    const Ashtakavarga::SarvaTables expected = Ashtakavarga::SarvaOf(chart);
    EXPECT_EQ(page.lblName->text(), QString::fromUtf8(birth.name));

    for (int row = 0; row < 7; ++row) {
      const Ashtakavarga::PlanetTable& planet = expected.planets[static_cast<std::size_t>(row)];
      EXPECT_EQ(Numbers(page.Bindus.cells[row]), planet.bindus) << birth.name << " row " << row;
      EXPECT_EQ(Numbers(page.Trikona.cells[row]), planet.trikona) << birth.name << " row " << row;
      EXPECT_EQ(Numbers(page.Ekadhipatya.cells[row]), planet.ekadhipatya) << birth.name << " row " << row;
      EXPECT_EQ(page.Bindus.rowNames[row]->text(), chart.PlanetNameFull(planet.body));
      EXPECT_EQ(page.Ekadhipatya.rowNames[row]->text(), chart.PlanetNameFull(planet.body));
      // The pinda cells of a body sit in its own column.
      EXPECT_EQ(page.lblShodhPl[row]->text(), chart.PlanetName(planet.body));
      // The headings go by table row, but the pinda labels go by body number less one: the Moon is
      // body 7, so its values are in lblGraha[6] whichever row it has. Comparing the left edges
      // ties the two orders together, and a value under another body's heading fails.
      EXPECT_EQ(ReportPage::TwipsOf(page.lblGraha[planet.body - 1]).left(),
                ReportPage::TwipsOf(page.lblShodhPl[row]).left());
      EXPECT_EQ(page.lblGraha[planet.body - 1]->text(), QString::number(planet.pindas.graha));
      EXPECT_EQ(page.lblRasi[planet.body - 1]->text(), QString::number(planet.pindas.rasi));
      EXPECT_EQ(page.lblShodhya[planet.body - 1]->text(), QString::number(planet.pindas.shodhya));
    }
    // The Sarva total row adds the planets' rows only; Rahu and the Lagna stand below it and
    // in the first table alone.
    const SignCounts total = Numbers(page.Bindus.cells[frmAshtak::kTotalRow]);
    EXPECT_EQ(total, expected.total);
    // The total is the same for every birth: a contributor's sign only turns its places round the
    // zodiac and does not change how many there are. By planet it is 48 + 49 + 39 + 54 + 56 + 52 +
    // 39 = 337.
    EXPECT_EQ(Sum(total), 337);
    EXPECT_EQ(Numbers(page.Bindus.cells[frmAshtak::kRahuRow]), expected.rahu);
    EXPECT_EQ(Numbers(page.Bindus.cells[frmAshtak::kLagnaRow]), expected.lagna);
    EXPECT_EQ(page.Bindus.rowNames[frmAshtak::kRahuRow]->text(), QStringLiteral("Rahu"));
    EXPECT_EQ(page.Bindus.rowNames[frmAshtak::kLagnaRow]->text(), QStringLiteral("Ascendant"));
    // Seven rows and no more: the two reduced tables have no total, Rahu or Lagna row, so the row
    // constants of the first table must not be used on them.
    EXPECT_EQ(page.Trikona.cells.size(), 7);
    EXPECT_EQ(page.Ekadhipatya.cells.size(), 7);

    QStringList totals;
    for (const QList<QLabel*>& row : page.Bindus.cells) totals << row[frmAshtak::kTotalColumn]->text();
    // Ten rows from the top down: the seven planets, their sum, then Rahu with 44 and the Lagna
    // with 49, neither of which is counted in the 337.
    EXPECT_EQ(totals.join(u' '), QStringLiteral("48 49 39 54 56 52 39 337 44 49"));
    for (const frmAshtak::SignTable* table : {&page.Bindus, &page.Trikona, &page.Ekadhipatya}) {
      for (int s = 0; s < 12; ++s) EXPECT_EQ(table->columnHeads[s]->text(), QString::number(s + 1));
    }
    // By now both the page and SarvaOf have worked on this chart, so the check covers what either
    // of them leaves behind.
    ExpectAshtakCleared(chart);
  }
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(AshtakavargaPages, SarvaPageTextsFontsColoursAndFrames) {
  // The style must be set before the page is built. These numbers hold blue in the high byte and
  // red in the low one, so 0x800000 is the dark blue that is expected below as QColor(0x00, 0x00,
  // 0x80).
  state_.Style().Colors.TableHeadCol = 0x00C0FF;
  state_.Style().Colors.TableBackCol = 0xF0F0F0;
  state_.Style().Colors.TableHeadText = 0x800000;
  Cast(Births()[0]);
  frmAshtak page;
  EXPECT_EQ(page.windowTitle(), QStringLiteral("Ashtakvarga"));
  const QLabel* texts[] = {page.lblAstHead, page.lblTrikHead, page.lblEkadhHead, page.lblShodhPindaHead,
                           page.lblPindaHead, page.lblGrahaHead, page.lblRasiHead, page.lblShodhyaHead};
  for (const QLabel* label : texts) EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
  EXPECT_EQ(page.Bindus.rowNames[frmAshtak::kTotalRow]->text(), QStringLiteral("Total"));
  EXPECT_EQ(page.Bindus.columnHeads[frmAshtak::kTotalColumn]->text(), QStringLiteral("Total"));

  // Left, top, width and height in twips, 1440 to the inch. Each frame begins slightly above the
  // end of the one before it: the first ends at 1725 + 4455 = 6180 and the second starts at 6150.
  // Moving one therefore means looking at its neighbours too.
  EXPECT_EQ(ReportPage::TwipsOf(page.Bindus.frame), QRect(840, 1725, 9735, 4455));
  EXPECT_EQ(ReportPage::TwipsOf(page.Trikona.frame), QRect(1200, 6150, 8655, 3255));
  EXPECT_EQ(ReportPage::TwipsOf(page.Ekadhipatya.frame), QRect(1200, 9360, 8655, 3255));
  EXPECT_EQ(ReportPage::TwipsOf(page.fraPindas), QRect(1200, 12600, 8655, 2175));

  EXPECT_TRUE(page.Bindus.cells[frmAshtak::kTotalRow][0]->font().bold());
  EXPECT_TRUE(page.Bindus.cells[0][frmAshtak::kTotalColumn]->font().bold());
  EXPECT_FALSE(page.Bindus.cells[0][0]->font().bold());
  EXPECT_EQ(page.Bindus.cells[0][0]->font().pointSize(), state_.Style().Fonts.EngSize);
  const QColor headText = page.Trikona.columnHeads[3]->palette().color(QPalette::WindowText);
  EXPECT_EQ(headText, QColor(0x00, 0x00, 0x80));
  EXPECT_EQ(page.lblPindaHead->palette().color(QPalette::WindowText), headText);
  // Shapes keep the style's number as it is, so it is compared unconverted, unlike the label
  // colours above, which come back as a QColor.
  EXPECT_EQ(page.Ekadhipatya.band->FillColor(), std::optional<quint32>(0x00C0FF));
  EXPECT_EQ(page.shpPindaGround->FillColor(), std::optional<quint32>(0xF0F0F0));
}

TEST_F(AshtakavargaPages, MissingTextLeavesItsLabelEmptyAndTheRestFilled) {
  // Dropped before any page is built, since the texts are looked up during construction. Each page
  // meets one of the two gaps: the Sarva page misses "Pinda", the Bhinna page "Houses".
  DropTexts(QStringLiteral("Gen"), {QStringLiteral("Pinda"), QStringLiteral("Houses")});
  Cast(Births()[1]);
  frmAshtak sarva;
  EXPECT_EQ(NotFound(QStringLiteral("Pinda")), 1);
  EXPECT_TRUE(sarva.lblPindaHead->text().isEmpty());
  EXPECT_FALSE(sarva.lblGrahaHead->text().isEmpty());
  EXPECT_EQ(Sum(Numbers(sarva.Bindus.cells[frmAshtak::kTotalRow])), 337);

  frmBhinnaAshtak bhinna;
  // One message for each of the page's four tables, as every table looks the heading up for
  // itself.
  EXPECT_EQ(NotFound(QStringLiteral("Houses")), 4);
  EXPECT_TRUE(bhinna.GridAt(0).lblHouseHead->text().isEmpty());
  EXPECT_EQ(bhinna.GridAt(3).lblTotal->text(), QStringLiteral("Total"));
  EXPECT_EQ(Sum(Numbers(bhinna.GridAt(3).totals)), 48);
}

// Each row marks the signs its contributor's mask reaches from the contributor's sign.
void ExpectBhinnaTables(const BhinnaAshtakPage& page, clsPlanets& chart, const std::array<int, 4>& bindus,
                        const char* birth) {
  // Needed only for the comparison with BeneficPlaceTable::Table at the end of each table; the
  // rows below take the contributor's sign straight from the chart.
  const Ashtakavarga::ContributorSigns signs = Ashtakavarga::ContributorSignsOf(chart);
  for (int t = 0; t < BhinnaAshtakPage::kTables; ++t) {
    const BhinnaAshtakPage::Grid& grid = page.GridAt(t);
    EXPECT_EQ(grid.heading->text(), chart.PlanetNameFull(page.TableBody(t)));
    SignCounts counted{};
    // Contributor rows count from 1, while the labels and marks are stored from 0, hence the row -
    // 1 below.
    for (int row = 1; row <= BhinnaAshtakPage::kContributorRows; ++row) {
      const int contributor = BhinnaAshtakPage::ContributorOfRow(row);
      const BeneficPlaceTable::Mask mask = *BeneficPlaceTable::MaskOf(page.TableBody(t), contributor);
      const SignCounts places = BeneficPlaceTable::Places(mask, chart.PlanetRashiNum(contributor));
      EXPECT_EQ(grid.lblPlName[row - 1]->text(), chart.PlanetName(contributor));
      for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(grid.marks[row - 1][s]->text(), places[static_cast<std::size_t>(s)] ? QStringLiteral("o")
                                                                                       : QStringLiteral("-"))
            << birth << " table " << t << " row " << row << " sign " << s + 1;
        counted[static_cast<std::size_t>(s)] += places[static_cast<std::size_t>(s)];
      }
      // Places that run past Pisces go on from Aries, so turning the mask to the contributor's
      // sign must neither lose nor add one.
      EXPECT_EQ(Sum(places), Sum(SignCounts(mask)));
    }
    const SignCounts totals = Numbers(grid.totals);
    EXPECT_EQ(totals, counted) << birth << " table " << t;
    EXPECT_EQ(Sum(totals), bindus[static_cast<std::size_t>(t)]) << birth << " table " << t;
    // The same table as the Sarva page builds.
    const auto index = std::find(BeneficPlaceTable::kTableBodies.begin(), BeneficPlaceTable::kTableBodies.end(),
                                 page.TableBody(t)) - BeneficPlaceTable::kTableBodies.begin();
    // The page shows its tables in an order of its own, so the index is found by the body and not
    // taken from t.
    EXPECT_EQ(totals, BeneficPlaceTable::Table(static_cast<std::size_t>(index), signs));
    for (int s = 0; s < 12; ++s) EXPECT_EQ(grid.signs[s]->text(), QString::number(s + 1));
    EXPECT_EQ(grid.lblSignHead->text(), QStringLiteral("Signs"));
    EXPECT_EQ(grid.lblHouseHead->text(), QStringLiteral("Houses"));
  }
}

TEST_F(AshtakavargaPages, BhinnaPagesMarkEveryContributorsPlacesForEachBirth) {
  for (const NamedBirth& birth : Births()) {
    clsPlanets& chart = Cast(birth);
    const QString who = QString::fromUtf8(birth.name).section(u' ', 0, 0);
    frmBhinnaAshtak first;
    frmBhinnaAshtak2 second;
    SavePicture(&first, QStringLiteral("frmBhinnaAshtak-") + who);
    SavePicture(&second, QStringLiteral("frmBhinnaAshtak2-") + who);
    // Compares the pointers: the named label and the heading of the grid are one and the same
    // control, not two with equal text.
    EXPECT_EQ(first.lblSaturnHead, first.GridAt(0).heading);
    EXPECT_EQ(second.lblPlAscHead, second.GridAt(3).heading);
    EXPECT_EQ(first.lblBAshtHead->text(), QStringLiteral("Bhinna Ashtakavarga"));
    // The fixed totals in the page's table order. This page's four make 182 and the second page's
    // 204, together 386, which is the Sarva total of 337 plus the Lagna's own 49.
    ExpectBhinnaTables(first, chart, {39, 56, 39, 48}, birth.name);
    ExpectBhinnaTables(second, chart, {52, 54, 49, 49}, birth.name);
    ExpectAshtakCleared(chart);
  }
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(AshtakavargaPages, HousesCountFromTheLagnasSign) {
  const struct {
    double lagna;
    const char* aries;
    const char* pisces;
    const char* first12;
  } cases[] = {
      {10.0, "I", "XII", "I II III IV V VI VII VIII IX X XI XII"},
      {345.0, "II", "I", "II III IV V VI VII VIII IX X XI XII I"},
      {100.0, "X", "IX", "X XI XII I II III IV V VI VII VIII IX"},
  };
  // Only the Lagna moves between the cases. Its sign is house I: 345 degrees lies in Pisces, so
  // Aries is II; 100 degrees lies in Cancer, so Aries is X and Pisces IX. Different tables are
  // read, as all of them should number the houses alike.
  for (const auto& c : cases) {
    CastAt(c.lagna, {{1, 40}, {2, 70}, {3, 100}, {4, 130}, {5, 160}, {6, 355}, {7, 220}});
    frmBhinnaAshtak2 page;
    QStringList houses;
    for (const QLabel* cell : page.GridAt(2).houses) houses << cell->text();
    EXPECT_EQ(houses.join(u' '), QLatin1String(c.first12)) << c.lagna;
    EXPECT_EQ(page.GridAt(0).houses[0]->text(), QLatin1String(c.aries));
    EXPECT_EQ(page.GridAt(3).houses[11]->text(), QLatin1String(c.pisces));
  }
}

TEST_F(AshtakavargaPages, SaturnsOwnRowMarksItsThirdFifthSixthAndEleventh) {
  // Saturn in Pisces: houses 3, 5, 6 and 11 from it are Taurus, Cancer, Leo and Capricorn.
  CastAt(10.0, {{1, 40}, {2, 70}, {3, 100}, {4, 130}, {5, 160}, {6, 355}, {7, 220}});
  frmBhinnaAshtak page;
  QString row;
  // One character for each sign from Aries on, so a position in the string is a sign number: the
  // marks at 2, 4, 5 and 10 are the four signs named above. The first row of the first table is
  // Saturn's own contribution, which the label check below confirms.
  for (const QLabel* mark : page.GridAt(0).marks[0]) row += mark->text();
  EXPECT_EQ(row, QStringLiteral("-o-oo----o--"));
  EXPECT_EQ(page.GridAt(0).lblPlName[0]->text(), QStringLiteral("Sat"));
}

TEST_F(AshtakavargaPages, WithoutAChartThePagesStayEmpty) {
  // The fixture starts with a chart, so it has to be taken away before the pages are built.
  state_.CurrentChart.reset();
  frmAshtak sarva;
  EXPECT_TRUE(sarva.lblName->text().isEmpty());
  EXPECT_TRUE(sarva.Bindus.cells[0][0]->text().isEmpty());
  EXPECT_TRUE(sarva.lblGraha[0]->text().isEmpty());
  frmBhinnaAshtak2 bhinna;
  // Unlike the Sarva cells, which stay blank, the marks start out as dashes and the sign numbers
  // are written even without a chart. The sum of 0 also holds for blank totals, since Numbers
  // reads those as 0.
  EXPECT_EQ(bhinna.GridAt(1).marks[3][5]->text(), QStringLiteral("-"));
  EXPECT_EQ(Sum(Numbers(bhinna.GridAt(1).totals)), 0);
  EXPECT_EQ(bhinna.GridAt(1).signs[11]->text(), QStringLiteral("12"));
}

TEST_F(AshtakavargaPages, PrintingAndShowingAgainKeepTheTotals) {
  Cast(Births()[2]);
  frmBhinnaAshtak page;
  page.show();
  // Twelve totals for each of the four tables, in table order, so before[36] is the first total of
  // the last table (3 * 12).
  QStringList before;
  for (int t = 0; t < 4; ++t) {
    for (const QLabel* total : page.GridAt(t).totals) before << total->text();
  }
  RecordingPageSurface paper;
  // Printing and then hiding and showing the page are the points where totals could be added up a
  // second time; a 39 grown to 78 would show in the comparison.
  page.Walk(paper);
  page.hide();
  page.show();
  QStringList after;
  for (int t = 0; t < 4; ++t) {
    for (const QLabel* total : page.GridAt(t).totals) after << total->text();
  }
  EXPECT_EQ(after, before);
  // Paper gets the frames' contents at their page positions: the first total of the last
  // frame lies at (5760 + 840, 8400 + 4680).
  EXPECT_TRUE(paper.calls.contains(QStringLiteral("text 6600 13080 375 375 %1").arg(before[36])))
      << paper.calls.filter(QStringLiteral("13080")).join(u'\n').toStdString();
  // Each "o" on paper is one mark and each mark adds one to a total, so the number of recorded
  // calls ending in " o" must equal the sum of the four tables' totals, 39 + 56 + 39 + 48 = 182.
  EXPECT_EQ(paper.calls.filter(QRegularExpression(QStringLiteral(" o$"))).size(),
            Sum(Numbers(page.GridAt(0).totals)) + Sum(Numbers(page.GridAt(1).totals)) +
                Sum(Numbers(page.GridAt(2).totals)) + Sum(Numbers(page.GridAt(3).totals)));
}

}  // namespace
