// SPDX-License-Identifier: GPL-3.0-or-later
// The Planetary Conjunctions, Planetary Conjunction Results and Bhava Table pages, for charts
// of stated longitudes and for the three births, with the built English texts. Pictures of
// each are kept to look at.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTextBlock>
#include <QTextEdit>
#include <stdexcept>

#include "controls/Kundali.h"
#include "controls/OleColor.h"
#include "pages/TextPageStyles.h"
#include "pages/ThreeBirthsFixture.h"
#include "pages/common/PlaceChalitPlanets.h"
#include "pages/predictions/frmBhav.h"
#include "pages/predictions/frmConj.h"
#include "pages/predictions/frmConjPredi.h"
#include "shell/TopicPages.h"
#include "shell/WindowTestSupport.h"
#include "texts/PageStyle.h"

namespace {

constexpr int kMoon = 7;

class ConjunctionPages : public ThreeBirthsFixture {
 protected:
  QString Cnvt(const char* head, const char* category) {
    return state_.CurrentChart->GetHeadValue(1, head, category).ToText();
  }
  QString Asp(const QString& key) { return state_.CurrentChart->GetHeadValue(5, key, QString()).ToText(); }
  // A results block: the heading line, the text, an empty line.
  QString Block(int i, const char* code, int j, const QString& key) {
    clsPlanets& chart = *state_.CurrentChart;
    return chart.PlanetNameFull(i) + u' ' + Cnvt(code, "Aspects") + u' ' + chart.PlanetNameFull(j) + u'\n' + Asp(key) +
           QStringLiteral("\n\n");
  }
  QString Title() { return QStringLiteral("\n") + Cnvt("AspectHeadText", "Gen") + QStringLiteral("\n\n"); }
  static QString Place(const ReportBirth& birth) { return QString::fromLatin1(birth.place).remove(u' '); }

  // Mercury with Mars, Saturn with Uranus and Neptune with Pluto are the only pairs in one of
  // the seven aspects; the Sun and Venus are 151 degrees apart, a quincunx.
  clsPlanets& ThreeAspects() {
    return CastAt(100, {{1, 107.5}, {2, 38.5}, {3, 258.5}, {4, 36}, {5, 51.5}, {6, 252}, {7, 241},
                        {8, 244.5}, {9, 64.5}, {10, 254}, {11, 25}, {12, 357}});
  }
  // No pair in any of the seven aspects.
  clsPlanets& NoAspects() {
    return CastAt(100, {{1, 324}, {2, 210}, {3, 136.5}, {4, 132}, {5, 218.5}, {6, 3.5}, {7, 284},
                        {8, 260}, {9, 80}, {10, 214}, {11, 358}, {12, 68}});
  }
};

// A page whose aspect grid fails part-way.
class GridFails : public frmConj {
 public:
  GridFails() : frmConj(nullptr, false) { Form_Load(); }

 protected:
  void FillAspectGrid() override {
    Label2->setText(QStringLiteral("begun"));
    throw std::runtime_error("grid");
  }
};

// A page whose Chalit chart fails, or whose table does.
class BhavFails : public frmBhav {
 public:
  explicit BhavFails(bool table) : frmBhav(nullptr, false), table_(table) { Form_Load(); }

 protected:
  void FillBhavTable() override {
    if (table_) throw std::runtime_error("table");
    frmBhav::FillBhavTable();
  }
  void DrawBhavKundlis() override {
    if (!table_) throw std::runtime_error("chart");
    frmBhav::DrawBhavKundlis();
  }

 private:
  bool table_;
};

TEST_F(ConjunctionPages, TopicsBuildTheirOwnPages) {
  for (const char* form : {"frmConj", "frmConjPredi", "frmBhav"}) {
    std::unique_ptr<QWidget> page(TopicPages::Build(QLatin1String(form)));
    EXPECT_EQ(QLatin1String(page->metaObject()->className()), QLatin1String(form));
  }
}

TEST_F(ConjunctionPages, GridCellsHeadsAndIndex) {
  // The Lagna at 350 and the Sun at 10; the Lagna at 300 and Mercury at 210; Venus at 0 and
  // Mars at 270; Jupiter 87.5 from Saturn, the Moon 86.5 from Rahu, Uranus 86.7 from Neptune
  // and 86.6 from Pluto.
  clsPlanets& chart = CastAt(350, {{1, 10}, {2, 210}, {3, 0}, {4, 270}, {5, 100}, {6, 12.5}, {7, 200},
                                   {8, 113.5}, {9, 293.5}, {10, 100}, {11, 13.3}, {12, 186.6}});
  frmConj page;
  EXPECT_EQ(page.Label5(0, 1)->text(), QStringLiteral("340\r\n"));
  EXPECT_EQ(page.Label5(3, 4)->text(), QStringLiteral("270\r\nSQU"));
  EXPECT_EQ(page.Label5(5, 6)->text(), QStringLiteral("88\r\nSQU"));
  EXPECT_EQ(page.Label5(7, 8)->text(), QStringLiteral("86\r\n"));
  EXPECT_EQ(page.Label5(10, 11)->text(), QStringLiteral("87\r\nSQU"));
  EXPECT_EQ(page.Label5(10, 12)->text(), QStringLiteral("87\r\n"));
  EXPECT_EQ(page.Label5(11, 12)->text(), QStringLiteral("173\r\n"));
  CastAt(300, {{2, 210}});
  frmConj second;
  EXPECT_EQ(second.Label5(0, 2)->text(), QStringLiteral("90\r\nSQU"));

  // 78 cells, each filled, and none on or below the diagonal.
  int cells = 0;
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c <= 13; ++c) {
      if (QLabel* cell = page.Label5(r, c)) {
        ++cells;
        EXPECT_TRUE(cell->text().contains(QStringLiteral("\r\n"))) << r << " " << c;
      }
    }
  }
  EXPECT_EQ(cells, 78);
  EXPECT_EQ(page.Label5(3, 3), nullptr);
  for (int b = 0; b < 12; ++b) {
    EXPECT_EQ(page.Label4[static_cast<size_t>(b)]->text(), chart.PlanetName(b));
    EXPECT_EQ(page.Label4[static_cast<size_t>(b + 14)]->text(), chart.PlanetName(b + 1));
  }
  EXPECT_EQ(page.Label6[0]->text(), QStringLiteral("CNJ: Conjunction"));
  EXPECT_EQ(page.Label6[5]->text(), QStringLiteral("SQQ: Sesquiquadrate"));
  EXPECT_EQ(page.Label6[10]->text(), QStringLiteral("BQT: Bi Quintile"));
  EXPECT_EQ(page.Label6[11]->text(), QStringLiteral("Index of Words:"));
  EXPECT_EQ(page.Label2->text(), Cnvt("PlConj", "Gen"));
  EXPECT_EQ(page.Label3->text(), Cnvt("TPLanets", "Gen"));
  EXPECT_EQ(page.Label7->text(), Cnvt("ConjuText", "Gen"));
  EXPECT_EQ(page.lblName->text(), QStringLiteral("Stated Positions"));
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(ConjunctionPages, ParashariListsAndTheirDash) {
  // Mars in Aries with the Sun in Cancer; Jupiter in Scorpio; Saturn, Mercury, Venus and the
  // Moon in Libra with the Lagna; Rahu in Gemini and Ketu in Sagittarius; Uranus to Pluto
  // where they would aspect the Sun if they counted.
  clsPlanets& chart = CastAt(190, {{1, 100}, {2, 200}, {3, 205}, {4, 10}, {5, 215}, {6, 185}, {7, 195},
                                   {8, 70}, {9, 250}, {10, 280}, {11, 280}, {12, 280}});
  frmConj page;
  auto names = [&chart](std::initializer_list<int> bodies) {
    QString list;
    for (int b : bodies) list += u' ' + chart.PlanetName(b);
    return list;
  };
  EXPECT_EQ(page.ListLabel(1)->text(), names({4, 5, 6}));  // Mars's 4th, Jupiter's 9th, Saturn's 10th
  EXPECT_EQ(page.ListLabel(4)->text(), names({2, 3, 6, 7}));  // Libra faces Aries
  EXPECT_EQ(page.ListLabel(5)->text(), names({4}));        // Mars's 8th
  EXPECT_EQ(page.ListLabel(8)->text(), names({9}));
  EXPECT_EQ(page.ListLabel(9)->text(), names({6, 8}));     // Saturn's 3rd, Rahu's 7th
  EXPECT_EQ(page.ListLabel(0)->text(), names({4}));        // Libra: not those standing in it
  EXPECT_EQ(page.ListLabel(6)->text(), names({4}));
  // With the grahas all in Cancer, the Sun's sign is aspected by nobody and shows the dash.
  CastAt(190, {{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 100}, {7, 100}, {8, 70}, {9, 250}});
  frmConj lonely;
  EXPECT_EQ(lonely.ListLabel(1)->text(), Cnvt("-", "Symbols"));  // all the grahas in Cancer with it
  EXPECT_EQ(lonely.ListLabel(0)->text(), names({4}));          // Mars's 4th from Cancer is Libra
  EXPECT_EQ(lonely.NameLabel(0)->text(), chart.PlanetName(0));
  EXPECT_EQ(lonely.NameLabel(8)->text(), chart.PlanetName(8));
  EXPECT_EQ(page.Label8->text(), Cnvt("TITLE", "PARASPECTS"));
  EXPECT_EQ(page.Label9->text(), Cnvt("PLANET", "PARASPECTS"));
  EXPECT_EQ(page.Label12->text(), Cnvt("ASPBY", "PARASPECTS"));
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(ConjunctionPages, AFailingGridLeavesTheParashariTable) {
  CastAt(190, {{1, 100}, {4, 10}});
  GridFails page;
  EXPECT_EQ(page.Label2->text(), QStringLiteral("begun"));
  EXPECT_TRUE(page.Label5(0, 1)->text().isEmpty());
  EXPECT_FALSE(page.ListLabel(1)->text().isEmpty());
  EXPECT_EQ(page.Label8->text(), Cnvt("TITLE", "PARASPECTS"));
  // The steps before it ran too.
  EXPECT_EQ(page.Label4[0]->text(), state_.CurrentChart->PlanetName(0));
}

TEST_F(ConjunctionPages, ResultsWriteEachAcceptedPairInOrder) {
  ThreeAspects();
  frmConjPredi page;
  EXPECT_EQ(page.rtfText->toPlainText(), Title() + Block(2, "CNJ", 4, "Mer-Mar:CNJ") +
                                             Block(6, "CNJ", 10, "Sat-Ura:CNJ") + Block(11, "SSX", 12, "Nep-Plu:SSX"));
  EXPECT_EQ(page.rtfText->textCursor().position(), 0);
  EXPECT_EQ(AnyNotFound(), 0);
  EXPECT_EQ(page.AspectFull(QStringLiteral("QNC")), QString());
  EXPECT_EQ(page.AspectFull(QStringLiteral("OPP")), Cnvt("OPP", "Aspects"));

  // The seven codes each write under their own word; the order is the pairs'.
  CastAt(0, {{1, 0}, {2, 270}, {3, 330}, {4, 180}, {5, 45}, {6, 120}, {7, 60}, {8, 300}, {9, 120},
             {10, 100}, {11, 220}, {12, 340}});
  frmConjPredi mixed;
  const QString text = mixed.rtfText->toPlainText();
  for (const char* key : {"Sun-Mer:SQU", "Sun-Ven:SSX", "Sun-Mar:OPP", "Sun-Jup:SSQ", "Sun-Sat:TRN", "Sun-Moon:SXT",
                          "Mar-Moon:TRN", "Moon-Rah:TRN"}) {
    EXPECT_TRUE(text.contains(Asp(QLatin1String(key)))) << key;
  }
  EXPECT_LT(text.indexOf(Asp(QStringLiteral("Sun-Mer:SQU"))), text.indexOf(Asp(QStringLiteral("Sun-Ven:SSX"))));
  EXPECT_LT(text.indexOf(Asp(QStringLiteral("Mar-Moon:TRN"))), text.indexOf(Asp(QStringLiteral("Moon-Rah:TRN"))));
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(ConjunctionPages, ResultsOfAChartWithoutAspectsAndOfMissingRows) {
  NoAspects();
  EXPECT_EQ(frmConjPredi().rtfText->toPlainText(), Title());

  // A missing row: one notice, the heading over an empty block, and the page goes on.
  ThreeAspects();
  state_.TextDatabase->Execute(QStringLiteral("DELETE FROM ASP WHERE Head = 'Sat-Ura:CNJ'"));
  // A row that holds no text reads as empty too, and is told as damage of its table.
  state_.TextDatabase->Execute(QStringLiteral("UPDATE ASP SET Val = NULL WHERE Head = 'Nep-Plu:SSX'"));
  clsPlanets& chart = *state_.CurrentChart;
  const QString heading = chart.PlanetNameFull(6) + u' ' + Cnvt("CNJ", "Aspects") + u' ' + chart.PlanetNameFull(10);
  const QString nullHeading =
      chart.PlanetNameFull(11) + u' ' + Cnvt("SSX", "Aspects") + u' ' + chart.PlanetNameFull(12);
  frmConjPredi page;
  EXPECT_EQ(page.rtfText->toPlainText(), Title() + Block(2, "CNJ", 4, "Mer-Mar:CNJ") + heading +
                                             QStringLiteral("\n\n\n") + nullHeading + QStringLiteral("\n\n\n"));
  EXPECT_EQ(AnyNotFound(), 1);
  EXPECT_EQ(messages_.shown.size() + positions_.Messages().shown.size(), 2);
  int withoutText = 0;
  for (const auto* sink : {&messages_, &positions_.Messages()}) {
    for (const auto& m : sink->shown) withoutText += m.text.contains(QStringLiteral("Table ASP of the text database")) &&
                                                     m.text.contains(QStringLiteral("holds a row without text for 'Nep-Plu:SSX'"));
  }
  EXPECT_EQ(withoutText, 1);
  EXPECT_EQ(page.rtfText->textCursor().position(), 0);

  // Without the table the build stops at the first pair: the title stays, the caret after it.
  state_.TextDatabase->Execute(QStringLiteral("DROP TABLE ASP"));
  frmConjPredi broken;
  EXPECT_EQ(broken.rtfText->toPlainText(), Title());
  EXPECT_TRUE(broken.rtfText->textCursor().atEnd());
}

TEST_F(ConjunctionPages, ResultStylesAndMargins) {
  PageStyle& style = state_.Style();
  GiveTextStylesTheirOwnLooks(style);
  style.Fonts.SubHeadBold = true;
  ThreeAspects();
  for (bool headBold : {false, true}) {
    style.Fonts.HeadBold = headBold;
    frmConjPredi page;
    QTextDocument* document = page.rtfText->document();
    const struct {
      int block;
      const char* family;
      double points;
      bool bold;
      quint32 color;
    } looks[] = {{1, "Title Face", 17, headBold, 0x0000FF}, {3, "Heading Face", 13, true, 0x00FF00},
                 {4, "Body Face", 9, false, 0xFF0000}, {9, "Heading Face", 13, true, 0x00FF00}};
    for (const auto& look : looks) {
      const QTextBlock block = document->findBlockByNumber(look.block);
      ASSERT_TRUE(block.isValid() && !block.text().isEmpty()) << look.block;
      const QTextCharFormat format = block.begin().fragment().charFormat();
      EXPECT_EQ(format.fontFamilies().toStringList().value(0), QLatin1String(look.family)) << look.block;
      EXPECT_EQ(format.fontPointSize(), look.points) << look.block;
      EXPECT_EQ(format.fontWeight() >= QFont::Bold, look.bold) << look.block << " " << headBold;
      EXPECT_EQ(format.foreground().color(), OleColor::ToQColor(look.color)) << look.block;
    }
    page.SetPageTwips(QSize(300, 350));
    page.show();
    EXPECT_EQ(ReportPage::TwipsOf(page.rtfText), QRect(200, 0, 0, 0));
  }
}

TEST_F(ConjunctionPages, BhavaTableAndCharts) {
  clsPlanets& chart = Cast(kNewDelhi);
  frmBhav page;
  for (int k = 0; k < 12; ++k) {
    const auto i = static_cast<size_t>(k);
    EXPECT_EQ(page.lblNo[i]->text(), QString::number(k + 1));
    EXPECT_EQ(page.lblBhavBegName[i]->text(), chart.ConvertToDegNoVal(chart.BhavBegin(k))) << k;
    EXPECT_EQ(page.lblBhavBegDeg[i]->text(), chart.ConvertValNoDeg(chart.BhavBegin(k))) << k;
    EXPECT_EQ(page.lblBhavMidName[i]->text(), chart.ConvertToDegNoVal(chart.BhavMid(k))) << k;
    EXPECT_EQ(page.lblBhavMidDeg[i]->text(), chart.ConvertValNoDeg(chart.BhavMid(k))) << k;
  }
  // The first bhava's middle is the Lagna.
  const double lagna = chart.PlanetLongi(0).value_or(-1);
  EXPECT_EQ(page.lblBhavMidName[0]->text(), chart.ConvertToDegNoVal(lagna));
  EXPECT_EQ(page.lblBhavMidDeg[0]->text(), chart.ConvertValNoDeg(lagna));
  EXPECT_EQ(page.lblBhavHead->text(), Cnvt("BhavT", "Gen"));
  EXPECT_EQ(page.lblBhav->text(), Cnvt("Bhav", "Gen"));
  EXPECT_EQ(page.lblBhavBegin->text(), Cnvt("BhavBG", "Gen"));
  EXPECT_EQ(page.lblMidBhav->text(), Cnvt("BhavMD", "Gen"));
  EXPECT_EQ(page.lblBChalitHead->text(), Cnvt("BhavChalitChakra", "Gen"));
  EXPECT_EQ(page.lblChanKunHead->text(), Cnvt("TChanKun", "Gen"));

  // The Chalit chart is the shared filler's; the Moon chart counts from the Moon's sign and
  // holds the Lagna and all twelve bodies, each in its own sign.
  Kundali chalit;
  chalit.setChartStyle(2);
  MiscFunctions::PlaceChalitPlanets(chart, chalit);
  EXPECT_EQ(page.kunChalit->HouseNumber(), chart.PlanetRashiNum(0));
  EXPECT_EQ(page.kunChandra->HouseNumber(), chart.PlanetSign(kMoon));
  int entries = 0;
  for (int sign = 1; sign <= 12; ++sign) {
    EXPECT_EQ(page.kunChalit->HouseText(sign), chalit.HouseText(sign)) << sign;
    const QStringList names = page.kunChandra->HouseText(sign).split(u' ', Qt::SkipEmptyParts);
    entries += static_cast<int>(names.size());
    for (int b = 0; b <= 12; ++b) {
      if (chart.PlanetSign(b) == sign) {
        EXPECT_TRUE(names.contains(chart.PlanetName(b))) << b;
      }
    }
  }
  EXPECT_EQ(entries, 13);
  for (int b : {10, 11, 12}) {
    bool inChalit = false;
    for (int sign = 1; sign <= 12; ++sign) inChalit |= page.kunChalit->HouseText(sign).contains(chart.PlanetName(b));
    EXPECT_TRUE(inChalit) << b;
  }
  // An unset chart style is South Indian; a set one is taken by both charts.
  EXPECT_EQ(page.kunChalit->ChartStyle(), 2);
  EXPECT_EQ(page.kunChandra->ChartStyle(), 2);
  Functions2::SetKundStyle(settings_, state_.Style().Kundali, 0);
  frmBhav north;
  EXPECT_EQ(north.kunChalit->ChartStyle(), 0);
  EXPECT_EQ(north.kunChandra->ChartStyle(), 0);
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(ConjunctionPages, AMissingCaptionIsOneNoticeAndAnEmptyCaption) {
  Cast(kAdelaide);
  DropTexts(QStringLiteral("Gen"), {QStringLiteral("BhavT"), QStringLiteral("PlConj")});
  frmBhav bhav;
  frmConj conj;
  EXPECT_TRUE(bhav.lblBhavHead->text().isEmpty());
  EXPECT_TRUE(conj.Label2->text().isEmpty());
  EXPECT_EQ(NotFound(QStringLiteral("BhavT")), 1);
  EXPECT_EQ(NotFound(QStringLiteral("PlConj")), 1);
  EXPECT_EQ(AnyNotFound(), 2);
  EXPECT_FALSE(bhav.lblBhavMidDeg[0]->text().isEmpty());
  EXPECT_FALSE(conj.Label5(0, 12)->text().isEmpty());
}

TEST_F(ConjunctionPages, EachBhavaStepStandsAlone) {
  Cast(kChicago);
  BhavFails chartFails(false);
  EXPECT_FALSE(chartFails.lblBhavBegDeg[11]->text().isEmpty());
  EXPECT_TRUE(chartFails.lblChanKunHead->text().isEmpty());
  BhavFails tableFails(true);
  EXPECT_TRUE(tableFails.lblBhavBegDeg[0]->text().isEmpty());
  EXPECT_FALSE(tableFails.lblChanKunHead->text().isEmpty());
  EXPECT_FALSE(tableFails.kunChandra->HouseText(tableFails.kunChandra->HouseNumber()).isEmpty());
}

TEST_F(ConjunctionPages, ThreeBirthsShowEveryText) {
  for (const ReportBirth& birth : Births()) {
    Cast(birth);
    frmConj conj;
    SavePicture(&conj, QStringLiteral("frmConj-") + Place(birth));
    frmConjPredi results;
    results.resize(conj.size());
    SavePicture(&results, QStringLiteral("frmConjPredi-") + Place(birth));
    frmBhav bhav;
    SavePicture(&bhav, QStringLiteral("frmBhav-") + Place(birth));
    EXPECT_EQ(AnyNotFound(), 0) << birth.place;
    EXPECT_GT(results.rtfText->toPlainText().size(), Title().size()) << birth.place;
    EXPECT_EQ(conj.lblName->text(), QString::fromUtf8(birth.name));
    EXPECT_EQ(bhav.lblName->text(), QString::fromUtf8(birth.name));
  }
}

}  // namespace
