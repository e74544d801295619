// SPDX-License-Identifier: GPL-3.0-or-later
// The three Jaimini pages, built for charts cast through the ephemeris and for charts of
// stated longitudes, read with the built English texts. Pictures of each are kept.
#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "controls/Kundali.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"
#include "pages/ThreeBirthsFixture.h"
#include "pages/jaimini/frmJaimini1.h"
#include "pages/jaimini/frmJaimini2.h"
#include "pages/jaimini/frmJaimini3.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/kp/KPPage.h"
#include "shell/TopicPages.h"
#include "shell/WindowTestSupport.h"
#include "texts/PageStyle.h"

namespace {

class JaiminiPages : public ThreeBirthsFixture {
 protected:
  static QString Place(const NamedBirth& b) { return QString::fromLatin1(b.place).section(u' ', -1); }
  static double At(int sign, double degree) { return (sign - 1) * 30.0 + degree; }
  // The "Item Not Found" boxes of a stated chart that name a head.
  int StatedNotFound(const QString& head) {
    int count = 0;
    for (const MessageSink::Message& m : positions_.Messages().shown) {
      count += m.text.startsWith(QStringLiteral("Item Not Found")) && m.text.contains(u'\'' + head + u'\'');
    }
    return count;
  }
};

TEST_F(JaiminiPages, TopicsBuildTheirOwnPages) {
  for (const char* form : {"frmJaimini1", "frmJaimini2", "frmJaimini3"}) {
    std::unique_ptr<QWidget> page(TopicPages::Build(QLatin1String(form)));
    EXPECT_EQ(QLatin1String(page->metaObject()->className()), QLatin1String(form));
  }
}

// The hora and ghatika lagnas count from sunrise: where the Sun neither rises nor sets they
// still fill, and the page says which day it reckons.
TEST_F(JaiminiPages, PolarLagnasFillAndThePageSaysWhy) {
  for (const SunNoteCase& c : kSunNoteCases) {
    state_.CurrentJaimini.reset();
    Cast(c.birth);
    frmJaimini1 lagnas;
    for (int row = 0; row < frmJaimini1::kRows; ++row) {
      EXPECT_FALSE(lagnas.Values[row]->text().isEmpty()) << c.birth.name << " row " << row;
    }
    EXPECT_TRUE(SunNoteAsExpected(lagnas.lblSunNote->text(), c))
        << c.birth.name << ": " << lagnas.lblSunNote->text().toStdString();
    EXPECT_EQ(AnyNotFound(), 0) << c.birth.name;
  }
}

TEST_F(JaiminiPages, ThreePagesForThreeBirths) {
  for (const NamedBirth& birth : Births()) {
    state_.CurrentJaimini.reset();
    clsPlanets& chart = Cast(birth);
    frmJaimini1 lagnas;
    frmJaimini2 charts;
    frmJaimini3 sphutas;
    for (const auto& [page, form] : {std::pair<QWidget*, const char*>{&lagnas, "frmJaimini1"},
                                     {&charts, "frmJaimini2"}, {&sphutas, "frmJaimini3"}}) {
      SavePicture(page, QLatin1String(form) + u'-' + Place(birth));
    }
    EXPECT_EQ(AnyNotFound(), 0) << birth.name;
    clsJaiminiSystem& j = state_.Jaimini();

    // Lagnas: 28 rows in order, each a caption and a sign name.
    ASSERT_EQ(lagnas.Captions.size(), frmJaimini1::kRows);
    EXPECT_EQ(lagnas.Captions[0]->objectName(), QStringLiteral("lblJanmaH"));
    EXPECT_EQ(lagnas.Captions[0]->text(), chart.GetHeadValue(1, "Janm", "JaiminiLagnas").ToText());
    EXPECT_EQ(lagnas.Values[27]->objectName(), QStringLiteral("lblSphuV"));
    for (int row = 0; row < frmJaimini1::kRows; ++row) EXPECT_FALSE(lagnas.Captions[row]->text().isEmpty()) << row;
    EXPECT_EQ(lagnas.Values[0]->text(), chart.ConvertRashi(chart.Sign(0)));
    EXPECT_EQ(lagnas.Values[6]->text(), chart.ConvertRashi(j.ArudhaLagna(1)));
    EXPECT_EQ(lagnas.Values[20]->text(), chart.ConvertRashi(j.VarnadaLagnaSign(1)));
    EXPECT_EQ(lagnas.Values[17]->text(), chart.ConvertRashi(j.GhatikaLagnaSign()));
    EXPECT_EQ(lagnas.Values[10]->text(), lagnas.Values[4]->text()) << "Swamsha is the Lagna's navamsha";

    // Charts: house 1 by the Jaimini lagna of each, the Lagna first in it.
    EXPECT_EQ(charts.kunJMAruda->HouseNumber(), j.ArudhaLagna(1));
    EXPECT_EQ(charts.kunJMUpaPad->HouseNumber(), j.UpaPadaLagna(1));
    EXPECT_EQ(charts.kunJMKarak->HouseNumber(), chart.KarakamsaLagna());
    EXPECT_EQ(charts.kunJMNavKri->HouseNumber(), j.NavamshLagna(2));
    EXPECT_EQ(charts.kunJMDSoma->HouseNumber(), j.DrekkanaLagna(3));
    for (Kundali* k : charts.Charts()) {
      EXPECT_TRUE(k->HouseText(k->HouseNumber()).startsWith(chart.PlanetNameSmall(0))) << k->objectName().toStdString();
    }
    EXPECT_EQ(charts.lblJMAruda->text(), lagnas.Captions[6]->text());

    // Sphutas: a sign and degrees in each row.
    for (int row = 0; row < 6; ++row) {
      EXPECT_FALSE(sphutas.SphutaSigns[row]->text().isEmpty()) << row;
      EXPECT_EQ(sphutas.SphutaValues[row]->text().size(), 8) << row;
    }
  }
}

TEST_F(JaiminiPages, ChartsFollowTheirRulesAndTheStyleInForce) {
  // Lagna in Aries with the Sun and Saturn; the Moon in Taurus, Mars in Cancer.
  CastAt(At(1, 5), {{1, At(1, 20)}, {2, At(6, 3)}, {3, At(10, 8)}, {4, At(4, 10)}, {5, At(2, 12)}, {6, At(1, 25)},
                    {7, At(2, 17)}, {8, At(9, 4)}, {9, At(3, 4)}});
  clsPlanets& chart = *state_.CurrentChart;
  frmJaimini2 southern;
  EXPECT_EQ(southern.kunJMTrad->ChartStyle(), 2);
  EXPECT_EQ(southern.kunJMTrad->HouseText(1).split(u' ', Qt::SkipEmptyParts),
            (QStringList{chart.PlanetNameSmall(0), chart.PlanetNameSmall(1), chart.PlanetNameSmall(6)}));
  QString all;
  for (int sign = 1; sign <= 12; ++sign) all += southern.kunJMTrad->HouseText(sign);
  EXPECT_FALSE(all.contains(chart.PlanetNameSmall(10)));
  clsJaiminiSystem& j = state_.Jaimini();
  for (int body = 1; body <= 9; ++body) {
    const QString name = chart.PlanetNameSmall(body);
    EXPECT_TRUE(southern.kunJMAruda->HouseText(chart.Sign(body)).contains(name)) << body;
    EXPECT_TRUE(southern.kunJMKarak->HouseText(*chart.PrediVarga(body, 6)).contains(name)) << body;
    EXPECT_TRUE(southern.kunJMNavKri->HouseText(j.kmNavSign(body)).contains(name)) << body;
  }
  // The Krishna Mishra chart does not follow the native's sex.
  const QString krishnaMishra = southern.kunJMNavKri->HouseText(j.kmNavSign(7));
  chart.Person().setSex(1);
  frmJaimini2 male;
  EXPECT_EQ(male.kunJMNavKri->HouseText(j.kmNavSign(7)), krishnaMishra);

  Functions2::SetKundStyle(settings_, state_.Style().Kundali, 0);
  frmJaimini2 northern;
  for (Kundali* k : northern.Charts()) EXPECT_EQ(k->ChartStyle(), 0);
}

TEST_F(JaiminiPages, SphutasKarakasAndAspectsByPlanet) {
  // Lagna in Aries; the Sun and Moon in Scorpio.
  const ChartFixture::Bodies bodies{{1, At(8, 5)}, {2, At(3, 10)}, {3, At(3, 12)}, {4, At(5, 4)}, {5, At(2, 1)},
                                    {6, At(6, 2)}, {7, At(8, 20)},  {8, At(10, 3)}, {9, At(4, 3)}};
  CastAt(At(1, 3), bodies);
  clsPlanets& chart = *state_.CurrentChart;
  chart.Person().setSex(1);
  frmJaimini3 male;
  chart.Person().setSex(2);
  frmJaimini3 female;
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(male.SphutaSigns[row]->text(), female.SphutaSigns[row]->text()) << row;
    EXPECT_EQ(male.SphutaValues[row]->text(), female.SphutaValues[row]->text()) << row;
  }
  // The Rahu row holds only its Ashta Chara karaka.
  EXPECT_FALSE(male.lblAshtaKarak[7]->text().isEmpty());
  for (const QList<QLabel*>* column : {&male.lblSaptaChara, &male.lblSaptaSthira, &male.lblSaptaBhava}) {
    EXPECT_TRUE(column->at(7)->text().isEmpty());
  }
  // Bhava karakas with the Lagna in Aries: two texts for Venus and Mercury, one for Mars,
  // the Moon and the Sun, none for Jupiter and Saturn.
  const QString second = chart.GetHeadValue(1, "2", "JaiminiSaptaKarak").ToText();
  const QString seventh = chart.GetHeadValue(1, "7", "JaiminiSaptaKarak").ToText();
  EXPECT_EQ(male.lblSaptaBhava[2]->text(), u' ' + second + u' ' + seventh);
  EXPECT_EQ(male.lblSaptaBhava[3]->text(), u' ' + chart.GetHeadValue(1, "1", "JaiminiSaptaKarak").ToText());
  EXPECT_EQ(male.lblSaptaBhava[1]->text().count(QStringLiteral("Karaka")), 2);
  for (int row : {0, 6}) EXPECT_EQ(male.lblSaptaBhava[row]->text().count(QStringLiteral("Karaka")), 1) << row;
  for (int row : {4, 5}) EXPECT_TRUE(male.lblSaptaBhava[row]->text().isEmpty()) << row;

  // Aspects: an empty sign alone, the Lagna first in its sign, the frontal sign's bodies.
  EXPECT_EQ(male.lblPName2[11]->text(), chart.ConvertRashi(12));
  EXPECT_TRUE(male.lblPName2[0]->text().startsWith(chart.ConvertRashi(1) + QStringLiteral(" - ") + chart.PlanetNameSmall(0)));
  EXPECT_EQ(male.lblFront[0]->text(), QStringLiteral("Scorpio - Sun  - Moon "));
  EXPECT_EQ(male.lblLateral[0]->text(), QStringLiteral("Leo-Aquarius"));
  EXPECT_EQ(AnyNotFound(), 0);
}

// Every name of the sign aspects table shows whole: a cell runs on to further lines, each
// within the cell's width on screen and on paper, and its row grows to hold them. With the
// Lagna in every sign in turn, every pair of Bhava karakas a planet can hold fits its cell.
TEST_F(JaiminiPages, EverySignAspectCellShowsItsNamesWholeOnScreenAndOnPaper) {
  const auto expectFits = [this](frmJaimini3& page, const std::string& what) {
    clsPlanets& chart = *state_.CurrentChart;
    const clsJaiminiSystem::AspectTexts texts{[&chart](int sign) { return chart.ConvertRashi(sign); },
                                              [&chart](int body) { return chart.PlanetName(body); },
                                              QStringLiteral("-")};
    int lines = 0;
    for (int row = 0; row < 12; ++row) {
      QString bodies = chart.ConvertRashi(row + 1);
      for (int body = 0; body <= 9; ++body) {
        if (chart.PlanetSign(body) == row + 1) bodies += QStringLiteral(" - ") + chart.PlanetNameSmall(body) + u' ';
      }
      clsJaiminiSystem& j = state_.Jaimini();
      const std::pair<QLabel*, QString> cells[] = {{page.lblPName2[row], bodies},
                                                   {page.lblFront[row], j.FrontalAspectName(row + 1, texts)},
                                                   {page.lblLateral[row], j.LateralAspectName(row + 1, texts)}};
      for (const auto& [cell, whole] : cells) {
        SCOPED_TRACE(what + ", " + cell->objectName().toStdString() + ": " + cell->text().toStdString());
        const QRect box = ReportPage::TwipsOf(cell);
        const QStringList shown = cell->text().split(u'\n');
        for (const QString& line : shown) EXPECT_LE(KPPage::RunWidth(line, cell->font()), box.width());
        EXPECT_LE(shown.size() * KPPage::LineSpacing(cell->font()), box.height());
        EXPECT_EQ(shown.join(u' ').simplified(), whole.simplified());
        lines += static_cast<int>(shown.size()) - 1;
        if (row < 11) {
          EXPECT_LE(box.top() + box.height(), ReportPage::TwipsOf(page.lblPName2[row + 1]).top());
        }
      }
    }
    // The karakas stay on one line, two Bhava texts of one planet too.
    for (const QList<QLabel*>* column : {&page.lblPName, &page.lblAshtaKarak, &page.lblSaptaChara, &page.lblSaptaSthira,
                                         &page.lblSaptaBhava}) {
      for (const QLabel* cell : *column) {
        EXPECT_LE(KPPage::RunWidth(cell->text(), cell->font()), ReportPage::TwipsOf(cell).width())
            << what << ", " << cell->objectName().toStdString() << ": " << cell->text().toStdString();
      }
    }
    const QRect ground = ReportPage::TwipsOf(page.aspects.ground);
    const QRect last = ReportPage::TwipsOf(page.lblLateral[11]);
    const int end = ground.top() + ground.height();
    EXPECT_GE(end, last.top() + last.height()) << what;
    EXPECT_LE(end, ReportPage::kPageHeight - 720) << what;
    for (const PageLine* rule : page.aspects.rules) EXPECT_EQ(rule->To().y(), end) << what;
    return lines;
  };
  for (const NamedBirth& birth : Births()) {
    state_.CurrentJaimini.reset();
    Cast(birth);
    frmJaimini3 page;
    EXPECT_EQ(expectFits(page, birth.name), 0) << "one line a cell";
  }
  // The Lagna and all nine grahas in one sign, sign by sign: the crowded sign's row and the
  // row of the sign that faces it run on.
  for (int sign = 1; sign <= 12; ++sign) {
    state_.CurrentJaimini.reset();
    CastAt(At(sign, 1), {{1, At(sign, 2)}, {2, At(sign, 5)}, {3, At(sign, 8)}, {4, At(sign, 11)}, {5, At(sign, 14)},
                         {6, At(sign, 17)}, {7, At(sign, 20)}, {8, At(sign, 23)}, {9, At(sign, 26)}});
    frmJaimini3 page;
    EXPECT_GE(expectFits(page, "all in sign " + std::to_string(sign)), 2);
    if (sign == 9) SavePicture(&page, QStringLiteral("frmJaimini3-Crowded"));
  }
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(JaiminiPages, ASphutaOfAFullCircleReadsAriesAndMissingCaptionsStayEmpty) {
  // The Sun, Jupiter and Venus add up to 360.
  CastAt(15, {{1, 100}, {3, 140}, {5, 120}});
  frmJaimini3 sphutas;
  EXPECT_EQ(sphutas.SphutaSigns[1]->text(), state_.CurrentChart->ConvertRashi(1));
  EXPECT_EQ(sphutas.SphutaValues[1]->text(), QStringLiteral("00:00:00"));
  EXPECT_EQ(AnyNotFound(), 0);

  QStringList heads;
  for (int row = 0; row < frmJaimini1::kRows; ++row) heads << QLatin1String(frmJaimini1::RowKey(row));
  DropTexts(QStringLiteral("JaiminiLagnas"), heads);
  frmJaimini1 lagnas;
  for (int row = 0; row < frmJaimini1::kRows; ++row) {
    EXPECT_TRUE(lagnas.Captions[row]->text().isEmpty()) << row;
    EXPECT_FALSE(lagnas.Values[row]->text().isEmpty()) << row;
    EXPECT_EQ(StatedNotFound(heads[row]), 1) << heads[row].toStdString();
  }
}

}  // namespace
