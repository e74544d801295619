// SPDX-License-Identifier: GPL-3.0-or-later
// The Maitri chakra and the karaka, avastha and Nav Tara pages, built for charts cast
// through the ephemeris and read with the built English texts. Pictures of each are kept
// to look at.
#include <gtest/gtest.h>

#include <QLabel>
#include <set>

#include "pages/DashaPageFixture.h"
#include "pages/ReportBirths.h"
#include "pages/chakras/frmKaraka.h"
#include "pages/chakras/frmMaitri.h"
#include "pages/common/PageShape.h"
#include "shell/TopicPages.h"
#include "shell/WindowTestSupport.h"
#include "strengths/Avasthas.h"
#include "strengths/Karakas.h"

namespace {

constexpr int kMercury = 2, kMoon = 7, kRahu = 8, kKetu = 9;

class ChakraPages : public DashaPageFixture {
 protected:
  clsPlanets& Cast(const ReportBirth& birth) {
    state_.CurrentChart = CastReportBirth(birth, settings_, messages_, state_.TextDatabase.get(),
                                          state_.MainDatabase.get());
    return *state_.CurrentChart;
  }
  int AnyNotFound() const {
    int count = 0;
    for (const MessageSink::Message& m : messages_.shown) count += m.text.startsWith(QStringLiteral("Item Not Found"));
    return count;
  }
  QString Text(const LookupKey& head, const char* category) {
    return state_.CurrentChart->GetHeadValue(1, head, category).ToText();
  }
  static QString Place(const ReportBirth& birth) { return QString::fromLatin1(birth.place).remove(u' '); }
};

int Top(const QWidget* control) { return ReportPage::TwipsOf(control).top(); }
int Left(const QWidget* control) { return ReportPage::TwipsOf(control).left(); }

TEST_F(ChakraPages, TopicsBuildTheirOwnPages) {
  for (const char* form : {"frmMaitri", "frmKaraka"}) {
    std::unique_ptr<ReportPage> page(TopicPages::Build(QLatin1String(form)));
    EXPECT_EQ(QLatin1String(page->metaObject()->className()), QLatin1String(form));
  }
}

TEST_F(ChakraPages, KarakaPageForThreeBirths) {
  for (const ReportBirth* birth : {&kNewDelhi, &kChicago, &kAdelaide}) {
    clsPlanets& chart = Cast(*birth);
    frmKaraka page;
    SavePicture(&page, QStringLiteral("frmKaraka-") + Place(*birth));
    EXPECT_EQ(AnyNotFound(), 0) << birth->place;
    EXPECT_EQ(page.lblName->text(), QString::fromUtf8(birth->name));
    EXPECT_EQ(page.NoneText(), QStringLiteral("---"));

    const Karakas::Ranks sapta = Karakas::SaptaKarakas(chart);
    const Karakas::Ranks ashta = Karakas::AshtaKarakas(chart);
    for (int body = 1; body <= 9; ++body) {
      const auto i = static_cast<size_t>(body - 1);
      EXPECT_EQ(page.lblPlanets[i]->text(), chart.PlanetName(body));
      EXPECT_EQ(page.lblSthira[i]->text(), Text(body, "SthiraKarak")) << body;
      EXPECT_EQ(page.lblSapta[i]->text(), body >= kRahu ? page.NoneText() : Text(*sapta[i], "SaptaKarak")) << body;
      EXPECT_EQ(page.lblAshta[i]->text(), body == kKetu ? page.NoneText() : Text(*ashta[i], "AshtaKarak")) << body;
      const struct {
        std::optional<int> state;
        QLabel* cell;
        const char* category;
      } schemes[] = {
          {Avasthas::Avastha3(chart, body), page.lblAva3[i], "Ava3"},
          {Avasthas::Avastha5(chart, body), page.lblAva5[i], "Ava5"},
          {Avasthas::Avastha6(chart, body), page.lblAva6[i], "Ava6"},
          {Avasthas::Avastha9(chart, body), page.lblAva9[i], "Ava9"},
          {Avasthas::Avastha10(chart, body), page.lblAva10[i], "Ava10"},
      };
      for (const auto& s : schemes) {
        EXPECT_EQ(s.cell->text(), s.state ? Text(*s.state, s.category) : page.NoneText()) << s.category << " " << body;
      }
      EXPECT_FALSE(page.lblAva12[i]->text().isEmpty()) << body;
    }
    // Every nakshatra once, in two digits, the birth nakshatra first.
    std::set<QString> seen;
    for (QLabel* cell : page.lblNav) {
      EXPECT_EQ(cell->text().size(), 2) << cell->objectName().toStdString();
      seen.insert(cell->text());
    }
    EXPECT_EQ(seen.size(), 27u);
    EXPECT_EQ(page.lblNav[0]->text().toInt(), chart.NakOf(kMoon));
    EXPECT_EQ(page.lblTaraHead[0]->text(), QStringLiteral("Janma"));
    EXPECT_EQ(page.lblTaraHead[8]->text(), QStringLiteral("Parama Mitra"));
    messages_.shown.clear();
  }
}

TEST_F(ChakraPages, KarakaSectionsAndColumnsRunInTheirOrder) {
  state_.Style().Colors.TableHeadText = 0xFF0000;
  frmKaraka page;
  EXPECT_LT(Top(page.lblKaraka), Top(page.lblPlanets[8]));
  EXPECT_LT(Top(page.lblPlanets[8]), Top(page.lblPlAvasthaHead));
  EXPECT_LT(Top(page.lblPlanetAva[8]), Top(page.lblNavTaraHead));
  EXPECT_LT(Top(page.lblNavTaraHead), Top(page.lblNav[0]));
  EXPECT_LT(Top(page.lblNav[8]), Top(page.lblNav[9]));
  EXPECT_LT(Top(page.lblNav[17]), Top(page.lblNav[18]));
  for (int i = 0; i < 8; ++i) EXPECT_LT(Left(page.lblTaraHead[i]), Left(page.lblTaraHead[i + 1]));
  const QLabel* heads[] = {page.lblPlanetAva[0], page.lblAva3Head, page.lblAva5Head, page.lblAva6Head,
                           page.lblAva9Head,     page.lblAva10Head, page.lblAva12Head};
  for (size_t i = 0; i + 1 < std::size(heads); ++i) EXPECT_LT(Left(heads[i]), Left(heads[i + 1])) << i;
  EXPECT_LT(Left(page.lblSthiraHead), Left(page.lblSaptaHead));
  EXPECT_LT(Left(page.lblSaptaHead), Left(page.lblAshtaHead));
  // Column and tara heads take the table head colour; the tara names are bold.
  for (const QLabel* head : {page.lblAva12Head, page.lblAshtaHead, page.lblTaraHead[4]}) {
    EXPECT_EQ(head->palette().color(QPalette::WindowText), QColor(Qt::blue)) << head->objectName().toStdString();
  }
  EXPECT_TRUE(page.lblTaraHead[4]->font().bold());
  EXPECT_EQ(page.lblTaraHead[4]->font().pointSize(), state_.Style().Fonts.SmallSize);
}

TEST_F(ChakraPages, MissingStateTextsShowTheMarkButNotInTheTwelveStates) {
  QStringList heads;
  for (int n = 1; n <= 12; ++n) heads << QString::number(n);
  DropTexts(QStringLiteral("Ava9"), heads);
  DropTexts(QStringLiteral("Ava12"), heads);
  frmKaraka page;
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(page.lblAva9[i]->text(), QStringLiteral("---")) << i;
    EXPECT_TRUE(page.lblAva12[i]->text().isEmpty()) << i;
    EXPECT_NE(page.lblAva10[i]->text(), QStringLiteral("")) << i;
  }
  EXPECT_GE(NotFound(QStringLiteral("1")) + NotFound(QStringLiteral("2")), 1);
}

TEST_F(ChakraPages, AFailingSchemeLeavesTheLaterOnesEmpty) {
  // Jupiter without a position: its degree cannot be read, so the karaka ranks and the
  // 5-state scheme stop at it, while the steps and schemes before go through.
  state_.CurrentChart->setPlanetLongi(5, std::nullopt);
  frmKaraka page;
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_FALSE(page.lblSthira[i]->text().isEmpty()) << i;
    EXPECT_TRUE(page.lblSapta[i]->text().isEmpty()) << i;
    EXPECT_FALSE(page.lblAva3[i]->text().isEmpty()) << i;
    EXPECT_EQ(page.lblAva5[i]->text().isEmpty(), i >= 4) << i;
    for (const auto* later : {&page.lblAva9, &page.lblAva10, &page.lblAva6, &page.lblAva12}) {
      EXPECT_TRUE((*later)[i]->text().isEmpty()) << i;
    }
  }
  EXPECT_FALSE(page.lblNav[26]->text().isEmpty());
}

TEST_F(ChakraPages, MaitriPageForThreeBirths) {
  for (const ReportBirth* birth : {&kNewDelhi, &kChicago, &kAdelaide}) {
    clsPlanets& chart = Cast(*birth);
    frmMaitri page;
    SavePicture(&page, QStringLiteral("frmMaitri-") + Place(*birth));
    EXPECT_EQ(AnyNotFound(), 0) << birth->place;
    EXPECT_EQ(page.lblName->text(), QString::fromUtf8(birth->name));
    EXPECT_EQ(page.lblPermanent->text(), QStringLiteral("Permanent Friendship"));
    const MaitriChakra::Table temporal = MaitriChakra::TemporalFriendship(chart);
    const MaitriChakra::Table five = MaitriChakra::FiveFold(MaitriChakra::NaturalFriendshipTable(), temporal);
    for (int r = 1; r <= 9; ++r) {
      for (frmMaitri::Block block : {frmMaitri::Permanent, frmMaitri::Temporal, frmMaitri::Panchadha}) {
        EXPECT_EQ(page.RowHead(block, r)->text(), chart.PlanetName(r));
        EXPECT_EQ(page.ColumnHead(block, r)->text(), chart.PlanetName(r));
        EXPECT_EQ(page.Cell(block, r, r)->text(), QStringLiteral("---")) << block << " " << r;
      }
      for (int c = 1; c <= 9; ++c) {
        if (r == c) continue;
        const auto rc = [&](const MaitriChakra::Table& t) { return t[size_t(r - 1)][size_t(c - 1)]; };
        EXPECT_EQ(page.Cell(frmMaitri::Temporal, r, c)->text(), Text(MaitriChakra::TemporalHead(rc(temporal)), "Maitri"));
        EXPECT_EQ(page.Cell(frmMaitri::Temporal, r, c)->text(), page.Cell(frmMaitri::Temporal, c, r)->text());
        EXPECT_EQ(page.Cell(frmMaitri::Panchadha, r, c)->text(), Text(MaitriChakra::FiveFoldHead(rc(five)), "Maitri"));
      }
    }
    EXPECT_EQ(page.Cell(frmMaitri::Permanent, kMercury, kMoon)->text(), QStringLiteral("Enemy"));
    EXPECT_EQ(page.Cell(frmMaitri::Permanent, kMoon, kMercury)->text(), QStringLiteral("Friend"));
    messages_.shown.clear();
  }
}

TEST_F(ChakraPages, MaitriBlocksStandOneAboveTheOther) {
  state_.Style().Colors.TableHeadCol = 0x00FFFF;
  frmMaitri page;
  EXPECT_LT(Top(page.Cell(frmMaitri::Permanent, 9, 9)), Top(page.lblTemporal));
  EXPECT_LT(Top(page.Cell(frmMaitri::Temporal, 9, 9)), Top(page.lblPanchadha));
  EXPECT_LT(Top(page.lblPanchadha), Top(page.ColumnHead(frmMaitri::Panchadha, 1)));
  for (int b = 1; b < 9; ++b) {
    EXPECT_LT(Left(page.ColumnHead(frmMaitri::Temporal, b)), Left(page.ColumnHead(frmMaitri::Temporal, b + 1)));
    EXPECT_LT(Top(page.RowHead(frmMaitri::Temporal, b)), Top(page.RowHead(frmMaitri::Temporal, b + 1)));
  }
  for (PageShape* band : page.Bands) EXPECT_EQ(band->FillColor(), std::optional<quint32>(0x00FFFF));
}

TEST_F(ChakraPages, AMissingRelationWordLeavesItsCellsEmpty) {
  DropTexts(QStringLiteral("Maitri"), {QStringLiteral("Friend")});
  frmMaitri page;
  EXPECT_EQ(NotFound(QStringLiteral("Friend")), 1);
  EXPECT_TRUE(page.Cell(frmMaitri::Permanent, kMoon, kMercury)->text().isEmpty());
  EXPECT_EQ(page.Cell(frmMaitri::Permanent, kMercury, kMoon)->text(), QStringLiteral("Enemy"));
  EXPECT_EQ(page.Cell(frmMaitri::Panchadha, 1, 1)->text(), QStringLiteral("---"));
}

}  // namespace
