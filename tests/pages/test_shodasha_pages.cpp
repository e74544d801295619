// SPDX-License-Identifier: GPL-3.0-or-later
// The shodasha varga window: which vargas each of its four pages shows, how the charts are
// placed in each style, refilling, and missing texts. Pictures of each page are kept.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSet>
#include <memory>

#include "controls/Kundali.h"
#include "texts/PageStyle.h"
#include "pages/ThreeBirthsFixture.h"
#include "pages/vargas/frmSodash.h"
#include "shell/TopicPages.h"
#include "shell/WindowTestSupport.h"

namespace {

using ShodashaPages = ThreeBirthsFixture;

// Every cell of the four charts and every caption, for comparing one filling with another.
QStringList Content(const frmSodash& page) {
  QStringList content;
  for (const Kundali* chart : page.Charts()) {
    for (int cell = 1; cell <= 12; ++cell) content << chart->HouseText(cell);
  }
  for (const QLabel* label : page.Captions() + page.Descriptions()) content << label->text();
  return content;
}

// The abbreviations a chart shows, cell by cell.
QStringList PlacedNames(const Kundali& chart) {
  QStringList names;
  for (int cell = 1; cell <= 12; ++cell) names += chart.HouseText(cell).split(u' ', Qt::SkipEmptyParts);
  return names;
}

// What a South Indian cell of a sign should hold: the bodies in that varga sign, in body
// order, each followed by one blank.
QString ExpectedCell(clsPlanets& chart, int varga, int sign) {
  QString cell;
  for (int body = 0; body <= 12; ++body) {
    if (chart.PrediVarga(body, varga) == sign) cell += chart.PlanetName(body) + u' ';
  }
  return cell;
}

TEST_F(ShodashaPages, EachPageShowsItsFourVargasInEachSign) {
  for (const NamedBirth& birth : Births()) {
    clsPlanets& chart = Cast(birth);
    std::unique_ptr<QWidget> built(TopicPages::Build(QStringLiteral("frmSodash")));
    auto* page = dynamic_cast<frmSodash*>(built.get());
    ASSERT_NE(page, nullptr);
    for (int p = 1; p <= frmSodash::kPages; ++p) {
      page->MakePage(p);
      EXPECT_TRUE(page->isVisible());
      SavePicture(page, QStringLiteral("frmSodash-%1-%2").arg(QString::fromUtf8(birth.name).section(u' ', 0, 0)).arg(p));
      EXPECT_EQ(page->lblName->text(), QString::fromUtf8(birth.name));
      for (int position = 0; position < 4; ++position) {
        const int varga = 4 * p - 3 + position;
        const QString head = frmSodash::VargaHead(p, position);
        const Kundali* kundali = page->Charts()[position];
        EXPECT_EQ(kundali->ChartStyle(), 2);
        for (int sign = 1; sign <= 12; ++sign) {
          EXPECT_EQ(kundali->HouseText(sign), ExpectedCell(chart, varga, sign))
              << birth.name << " page " << p << " varga " << varga << " sign " << sign;
        }
        EXPECT_EQ(page->Captions()[position]->text(),
                  chart.GetHeadValue(1, head, QStringLiteral("Shodashvarga")).ToText() + u' ');
        EXPECT_EQ(page->Descriptions()[position]->text(),
                  chart.GetHeadValue(1, head, QStringLiteral("Shodashnarr")).ToText() + u' ');
        EXPECT_FALSE(page->Descriptions()[position]->text().trimmed().isEmpty()) << head.toStdString();
      }
    }
  }
  EXPECT_EQ(frmSodash::VargaHead(1, 0), QStringLiteral("Lagna"));
  EXPECT_EQ(frmSodash::VargaHead(4, 3), QStringLiteral("Shashtiamsha"));
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(ShodashaPages, RefillingAPageGivesTheSamePageAndOtherNumbersChangeNothing) {
  Cast(Births()[1]);
  frmSodash page;
  page.MakePage(2);
  const QStringList second = Content(page);
  page.MakePage(1);
  EXPECT_NE(Content(page), second);
  page.MakePage(2);
  EXPECT_EQ(Content(page), second);
  // No cell holds a body twice: the thirteen abbreviations are placed once per chart.
  for (const Kundali* chart : page.Charts()) {
    const QStringList names = PlacedNames(*chart);
    EXPECT_EQ(names.size(), 13);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 13);
  }
  for (int outside : {0, 5, -1}) {
    page.MakePage(outside);
    EXPECT_EQ(Content(page), second) << outside;
  }
}

TEST_F(ShodashaPages, LagnaAndSunInOneSignShareHouseOneInEveryStyle) {
  // Lagna and Sun in Cancer, everything else in other signs of the rashi chart.
  CastAt(100.0, {{1, 101}, {2, 40}, {3, 70}, {4, 130}, {5, 160}, {6, 190}, {7, 220}, {8, 250}, {9, 70},
                 {10, 280}, {11, 310}, {12, 340}});
  const struct {
    int style;
    int cell;  // the cell house 1 is drawn in
  } cases[] = {{0, 1}, {1, 4}, {2, 4}};
  for (const auto& c : cases) {
    Functions2::SetKundStyle(settings_, state_.Style().Kundali, c.style);
    frmSodash page;
    page.MakePage(1);
    SavePicture(&page, QStringLiteral("frmSodash-style-%1").arg(c.style));
    EXPECT_EQ(page.kunLTop->ChartStyle(), c.style);
    EXPECT_EQ(page.kunLTop->HouseText(c.cell), QStringLiteral("Asc Sun ")) << c.style;
    if (c.style == 0) {
      EXPECT_EQ(page.kunLTop->HouseNumber(), 4);
    }
  }
}

TEST_F(ShodashaPages, MissingDescriptionLeavesABlankAndFillsTheRest) {
  DropTexts(QStringLiteral("Shodashnarr"), {QStringLiteral("Navamamsha")});
  Cast(Births()[2]);
  frmSodash page;
  page.MakePage(2);
  EXPECT_EQ(NotFound(QStringLiteral("Navamamsha")), 1);
  EXPECT_EQ(page.lblRTopDes->text(), QStringLiteral(" "));
  EXPECT_EQ(page.lblRTop->text(), QStringLiteral("Navamamsha "));
  EXPECT_FALSE(page.lblLBottomDes->text().trimmed().isEmpty());
  EXPECT_EQ(PlacedNames(*page.kunRBottom).size(), 13);
}

}  // namespace
