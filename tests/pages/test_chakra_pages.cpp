// SPDX-License-Identifier: GPL-3.0-or-later
// The Maitri chakra and the karaka, avastha and Nav Tara pages, built for charts cast
// through the ephemeris and read with the built English texts. Pictures of each are kept
// to look at.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "pages/ThreeBirthsFixture.h"
#include "pages/LabelFit.h"
#include "platform/Database.h"
#include "pages/ReportBirths.h"
#include "controls/PainterPageSurface.h"
#include "shell/PdfWriterSettings.h"
#include "pages/chakras/frmKaraka.h"
#include "pages/chakras/frmMaitri.h"
#include "pages/chakras/frmSadeSati.h"
#include "pages/chakras/frmSudarshan.h"
#include "pages/chakras/frmUpagraha.h"
#include "pages/common/PagePicture.h"
#include "pages/common/PageShape.h"
#include "shell/TopicPages.h"
#include "printing/clsPDFExporter.h"
#include "shell/WindowTestSupport.h"
#include "support/CellReading.h"
#include "support/KeptFile.h"
#include "support/PdfSheets.h"
#include "engine/Functions.h"
#include "strengths/Avasthas.h"
#include "strengths/Karakas.h"

namespace {

constexpr int kMercury = 2, kMoon = 7, kRahu = 8, kKetu = 9;

class ChakraPages : public ThreeBirthsFixture {
 protected:
  clsPlanets& Cast(const ReportBirth& birth) {
    state_.CurrentChart = CastReportBirth(birth, settings_, messages_, state_.TextDatabase.get(),
                                          state_.MainDatabase());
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
  for (const char* form : {"frmMaitri", "frmKaraka", "frmSadeSati", "frmUpagraha", "frmSudarshan"}) {
    std::unique_ptr<QWidget> page(TopicPages::Build(QLatin1String(form)));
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

// ---- Shani Sade Sati ----

const ReportBirth kDelhi2015{"Meera", 17, 2, 2015, 12, 0, 28, 38, "N", 77, 13, "E", "5.5", "New Delhi", "India", 2};

TEST_F(ChakraPages, SadeSatiOfA2015DelhiBirth) {
  program_.Copy(QStringLiteral("EPHE/COMMON/SADESAT.Dat"));
  clsPlanets& chart = Cast(kDelhi2015);
  std::vector<double> longitudes;
  for (int body = 0; body <= 12; ++body) longitudes.push_back(chart.LysPlnt(body));
  const ChartMoment zone = *chart.ZoneTime();
  const clsPerson person = chart.Person();

  frmSadeSati page;
  SavePicture(&page, QStringLiteral("frmSadeSati-NewDelhi2015"));
  EXPECT_EQ(AnyNotFound(), 0);
  EXPECT_EQ(page.lblSadeSati->text(), QStringLiteral("Shani Sade Sati"));
  EXPECT_EQ(page.Rows().size(), 30u);
  const QStringList first[] = {
      {"Sade Sati, Phase 1", "Sagittarius", "26-01-2017", "21-06-2017", "Iron"},
      {"Sade Sati, Phase 1", "Sagittarius", "26-10-2017", "24-01-2020", "Iron"},
      {"Sade Sati, Phase 2", "Capricorn", "24-01-2020", "29-04-2022", "Gold"},
      {"Sade Sati, Phase 3", "Aquarius", "29-04-2022", "12-07-2022", "Copper"},
      {"Sade Sati, Phase 2", "Capricorn", "12-07-2022", "17-01-2023", "Iron"},
      {"Sade Sati, Phase 3", "Aquarius", "17-01-2023", "29-03-2025", "Copper"},
  };
  for (size_t k = 0; k < std::size(first); ++k) {
    const QStringList shown = {page.lblSadeNam[k]->text(), page.lblRashi[k]->text(), page.lblDT[k]->text(),
                               page.lblExitDT[k]->text(), page.lblPaya[k]->text()};
    EXPECT_EQ(shown, first[k]) << k;
  }
  EXPECT_FALSE(page.lblPaya[29]->text().isEmpty());
  // Every other page still sees the birth chart.
  for (int body = 0; body <= 12; ++body) EXPECT_EQ(chart.LysPlnt(body), longitudes[size_t(body)]) << body;
  EXPECT_EQ(*chart.ZoneTime(), zone);
  EXPECT_EQ(chart.Person().GetBirthTime(), person.GetBirthTime());
  EXPECT_EQ(chart.Person().YearValue(), 2015);
  EXPECT_EQ(chart.Person().DayValue(), 17);
  // Rows run down the page at 360 twips.
  EXPECT_EQ(ReportPage::TwipsOf(page.lblDT[0]).topLeft(), QPoint(4920, 2880));
  EXPECT_EQ(ReportPage::TwipsOf(page.lblPaya[29]).topLeft(), QPoint(9000, 13320));
}

TEST_F(ChakraPages, SadeSatiListsEveryPassageOfTheFileOnceInDateOrder) {
  const QString path = program_.Copy(QStringLiteral("EPHE/COMMON/SADESAT.Dat"));
  const Database file = Database::Open(path);
  const struct {
    ReportBirth birth;
    QStringList mustShow;  // one row the page must hold
  } cases[] = {
      // Moon in Cancer: the Sade Sati of the 1970s, its second phase in Cancer.
      {{"Hari", 9, 3, 1914, 12, 0, 28, 38, "N", 77, 13, "E", "5.5", "New Delhi", "India"}, {"Sade Sati, Phase 2", "Cancer"}},
      // Moon in Sagittarius: Saturn in Pisces, the 4th from it, from 29 March 2025.
      {{"Nisha", 23, 6, 1994, 12, 0, 28, 38, "N", 77, 13, "E", "5.5", "New Delhi", "India", 2},
       {"Kantak Shani", "Pisces", "29-03-2025"}},
      // Moon in Scorpio, Saturn in Sagittarius: the third phase runs at birth and comes first.
      {{"Arun", 16, 1, 1988, 12, 0, 28, 38, "N", 77, 13, "E", "5.5", "New Delhi", "India"}, {"Sade Sati, Phase 3"}},
  };
  for (const auto& c : cases) {
    clsPlanets& chart = Cast(c.birth);
    frmSadeSati page;
    SavePicture(&page, QStringLiteral("frmSadeSati-%1").arg(c.birth.year));
    EXPECT_EQ(AnyNotFound(), 0) << c.birth.year;
    // The passages read from the file by the test's own query: every entry into the 12th,
    // 1st, 2nd, 4th or 8th sign from the Moon leaving after the birth day, in date order.
    QStringList signs;
    for (int house : {12, 1, 2, 4, 8}) {
      signs << QStringLiteral("'%1'").arg(Functions::WrapSign(chart.PlanetRashiNum(kMoon) + house - 1));
    }
    const QString birthDay = QStringLiteral("%1%2%3").arg(c.birth.year).arg(c.birth.month, 2, 10, QLatin1Char('0'))
                                 .arg(c.birth.day, 2, 10, QLatin1Char('0'));
    Recordset rs = file.OpenQuery(QStringLiteral("SELECT dt, exitDT FROM LEPH WHERE RASHI IN (%1) AND exitDT > ? "
                                                 "ORDER BY dt LIMIT 30")
                                      .arg(signs.join(u',')),
                                  {birthDay});
    auto shown = [](const QString& digits) { return digits.mid(6, 2) + u'-' + digits.mid(4, 2) + u'-' + digits.left(4); };
    QStringList expected, onPage;
    for (; !rs.Eof(); rs.MoveNext()) {
      expected << shown(rs.Text(QStringLiteral("dt"))) + u' ' + shown(rs.Text(QStringLiteral("exitDT")));
    }
    for (size_t k = 0; k < page.lblDT.size() && !page.lblDT[k]->text().isEmpty(); ++k) {
      onPage << page.lblDT[k]->text() + u' ' + page.lblExitDT[k]->text();
    }
    EXPECT_EQ(onPage, expected) << c.birth.year;
    EXPECT_EQ(onPage.size(), 30) << c.birth.year;
    bool found = false;
    for (size_t k = 0; k < page.lblDT.size(); ++k) {
      const QStringList row = {page.lblSadeNam[k]->text(), page.lblRashi[k]->text(), page.lblDT[k]->text()};
      found = found || row.mid(0, c.mustShow.size()) == c.mustShow;
    }
    EXPECT_TRUE(found) << c.birth.year << ": " << c.mustShow.join(u' ').toStdString();
    messages_.shown.clear();
  }
}

TEST_F(ChakraPages, SadeSatiWithoutATableShowsItsHeadingsOnly) {
  Cast(kDelhi2015);
  {
    // No entry file at all: the headings, and a word why there is nothing under them.
    frmSadeSati page;
    EXPECT_TRUE(page.Rows().empty());
    EXPECT_TRUE(page.lblSadeNam[0]->text().isEmpty());
    EXPECT_EQ(page.lblPayaHead->text(), QStringLiteral("Paya"));
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_TRUE(messages_.shown.front().text.contains(QStringLiteral("SADESAT.Dat")));
    EXPECT_EQ(page.lblTableEnd->text(),
              QStringLiteral("No passages can be listed: the Saturn entry file SADESAT.Dat is missing."));
    // With no dates listed there is no clock to name.
    EXPECT_TRUE(page.lblDateZone->text().isEmpty());
  }
  messages_.shown.clear();
  program_.Copy(QStringLiteral("EPHE/COMMON/SADESAT.Dat"));
  settings_.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("13"));
  frmSadeSati page;
  EXPECT_TRUE(page.Rows().empty());
  EXPECT_EQ(page.lblRashiHead->text(), QStringLiteral("Rashi"));
  EXPECT_TRUE(page.lblTableEnd->text().isEmpty());
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ChakraPages, SadeSatiSaysWhereTheEntryFileEndsAndWhatIsDamaged) {
  Cast(kDelhi2015);
  const QString path = program_.Path(QStringLiteral("EPHE/COMMON/SADESAT.Dat"));
  QDir().mkpath(QFileInfo(path).path());
  auto add = [&path](int sign, const char* dt, const char* exitDT) {
    Database::Open(path).Execute(QStringLiteral("INSERT INTO LEPH VALUES (?, ?, ?, ?)"),
                                 {QString::number(sign), QLatin1String(dt), (sign - 1) * 30.0 + 0.5, QLatin1String(exitDT)});
  };
  Database::Create(path).Execute(QStringLiteral("CREATE TABLE LEPH (RASHI TEXT, dt TEXT, val REAL, exitDT TEXT)"));
  for (int sign = 1; sign <= 12; ++sign) add(sign, "20170126", "20200124");
  auto told = [this] {
    QStringList texts;
    for (const MessageSink::Message& m : messages_.shown) texts << m.text;
    messages_.shown.clear();
    return texts;
  };
  {
    // A file that ends in 2017, for a birth whose listing runs to 2125.
    frmSadeSati page;
    SavePicture(&page, QStringLiteral("frmSadeSati-ShortFile"));
    EXPECT_TRUE(told().isEmpty());
    EXPECT_FALSE(page.Rows().empty());
    EXPECT_EQ(page.lblTableEnd->text(), QStringLiteral("Saturn's entries in the data file end in the year 2017."));
    EXPECT_GT(ReportPage::TwipsOf(page.lblTableEnd).top(), ReportPage::TwipsOf(page.lblDateZone).bottom());
  }
  // An entry stored after a later one of its sign.
  add(9, "20140101", "20160101");
  {
    frmSadeSati page;
    const QStringList texts = told();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("SADESAT.Dat")) && texts[0].contains(QStringLiteral("damaged")))
        << texts[0].toStdString();
    EXPECT_FALSE(page.Rows().empty());
  }
}

// For a birth outside India the dates are still the file's, Indian Standard Time: the page says
// so under its 30 rows, whole on screen and in the PDF (which scales the page onto A4 and
// Letter alike), in the language's words, or in English where the language has none.
TEST_F(ChakraPages, SadeSatiSaysItsDatesAreIndianStandardTime) {
  program_.Copy(QStringLiteral("EPHE/COMMON/SADESAT.Dat"));
  Cast({"Anna Steiner", 3, 3, 1912, 8, 30, 46, 50, "N", 12, 46, "E", "1", "Lienz", "Austria", 2});
  const QString english = Text("DATEZONE", "SHANISADESATI");
  ASSERT_TRUE(english.contains(QStringLiteral("Indian Standard Time (GMT +05:30)"))) << english.toStdString();
  {
    frmSadeSati page;
    SavePicture(&page, QStringLiteral("frmSadeSati-Lienz"));
    EXPECT_EQ(AnyNotFound(), 0);
    ASSERT_EQ(page.Rows().size(), 30u);
    const QLabel* note = page.lblDateZone;
    EXPECT_EQ(note->text(), english);
    const QRect box = ReportPage::TwipsOf(note);
    EXPECT_GT(box.top(), ReportPage::TwipsOf(page.lblPaya[29]).bottom());
    EXPECT_LE(box.bottom(), ReportPage::kPageHeight);
    EXPECT_LE(ScreenHeight(note, note->text()), note->height());
    EXPECT_LE(PaperHeight(note, note->text()), box.height());
  }
  const QString own = QStringLiteral("Alle Daten in indischer Normalzeit (GMT +05:30).");
  state_.TextDatabase->Execute(QStringLiteral("UPDATE CNVT SET Val = ? WHERE Category = 'SHANISADESATI' AND Head = 'DATEZONE'"),
                               {own});
  EXPECT_EQ(frmSadeSati().lblDateZone->text(), own);
  DropTexts(QStringLiteral("SHANISADESATI"), {QStringLiteral("DATEZONE")});
  EXPECT_EQ(frmSadeSati().lblDateZone->text(), english);
  EXPECT_EQ(AnyNotFound(), 0);
}

// However the entry file is damaged, the page says so in words and names the file; the
// engine's words and statements go to the log only.
TEST_F(ChakraPages, ADamagedSadeSatiFileIsToldInWordsWithoutTheEnginesText) {
  const int moonSign = Cast(kDelhi2015).PlanetRashiNum(kMoon);
  const QString path = program_.Copy(QStringLiteral("EPHE/COMMON/SADESAT.Dat"));
  const QByteArray sound = [&path] {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  ASSERT_GT(sound.size(), 65536);
  const auto rewrite = [&path](const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  };
  const auto change = [&](const QString& sql) {
    rewrite(sound);
    Database::Open(path).Execute(sql);
  };
  const struct {
    const char* what;
    std::function<void()> damage;
  } cases[] = {
      {"the chart's table dropped", [&] { change(QStringLiteral("DROP TABLE LEPH")); }},
      {"a column gone", [&] { change(QStringLiteral("ALTER TABLE LEPH DROP COLUMN exitDT")); }},
      {"the table emptied", [&] { change(QStringLiteral("DELETE FROM LEPH")); }},
      {"no entry into the Moon's sign",
       [&] { change(QStringLiteral("DELETE FROM LEPH WHERE CAST(RASHI AS INTEGER) = %1").arg(moonSign)); }},
      {"cut short after its first pages", [&] { rewrite(sound.left(16384)); }},
      {"no database at all", [&] { rewrite("not a database, only text that someone saved over the entry file"); }},
      {"empty", [&] { rewrite(QByteArray()); }},
  };
  static const QRegularExpression engineWords(
      QStringLiteral("SELECT|FROM|WHERE|LEPH|RASHI|exitDT|[Nn]o such|Unable|statement|malformed|SQL|query|disk image"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    messages_.shown.clear();
    frmSadeSati page;
    ASSERT_EQ(messages_.shown.size(), 1);
    const QString told = messages_.shown.front().text;
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path)) && told.contains(QStringLiteral("is damaged")))
        << told.toStdString();
    EXPECT_FALSE(told.contains(engineWords)) << told.toStdString();
    EXPECT_TRUE(page.Rows().empty());
    EXPECT_EQ(page.lblTableEnd->text(),
              QStringLiteral("No passages can be listed: the Saturn entry file SADESAT.Dat is damaged."));
    if (QLatin1String(c.what) == QLatin1String("the chart's table dropped")) {
      SavePicture(&page, QStringLiteral("frmSadeSati-DamagedFile"));
    }
  }
}

// ---- Upagrahas ----

TEST_F(ChakraPages, UpagrahaPageLeavesTheKalidasaRuleStored) {
  settings_.Save(QStringLiteral("Settings"), QStringLiteral("UpagrahaMode"), QStringLiteral("2"));
  clsPlanets& chart = *state_.CurrentChart;
  frmUpagraha page;
  EXPECT_EQ(settings_.Get(QStringLiteral("Settings"), QStringLiteral("UpagrahaMode"), QString()), QStringLiteral("1"));
  const char* const lords[] = {"Mars", "Rahu", "Moon", "Venus", "Ketu", "", "", "", ""};
  for (size_t k = 0; k < 9; ++k) {
    EXPECT_EQ(page.lblupaLord[k]->text(), QLatin1String(lords[k])) << k;
    EXPECT_EQ(page.lblUpaName[k]->text(), chart.UpagrahaName(int(k) + 1)) << k;
    EXPECT_FALSE(page.lblUpaNak[k]->text().isEmpty()) << k;
  }
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(page.lblDUpaName[k]->text(), page.lblDUpaName[8 + k]->text()) << k;
    // The Kalidasa rows: the lord of the sign the upagraha stands in.
    const int n = int(k) + 10;
    EXPECT_EQ(page.lblDLord[8 + k]->text(), chart.PlanetNameFull(*clsPlanets::SignLord(chart.UpagrahaSign(n)))) << n;
    EXPECT_EQ(page.lblDUpaSign[8 + k]->text(), chart.ConvertRashi(chart.UpagrahaSign(n))) << n;
    EXPECT_EQ(page.lblDDegree[8 + k]->text(), chart.ConvertValNoDeg(chart.UpagrahaLongi(n))) << n;
  }
  // Mandi is the same by both rules.
  for (const auto* column : {&page.lblDUpaSign, &page.lblDDegree, &page.lblDLord, &page.lblDUpaNak, &page.lblDUpaPada}) {
    EXPECT_EQ((*column)[7]->text(), (*column)[15]->text());
    EXPECT_FALSE((*column)[7]->text().isEmpty());
  }
  EXPECT_EQ(page.lblDUpaName[7]->text(), chart.UpagrahaName(17));
  EXPECT_EQ(page.lblDayUpaKaliHead->text(), QStringLiteral("Upagrahas of the Day, Kalidasa Rule"));
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(ChakraPages, AFailingParashariTableStillLeavesTheKalidasaRule) {
  settings_.Save(QStringLiteral("Settings"), QStringLiteral("UpagrahaMode"), QStringLiteral("2"));
  // A record the sunrise search cannot cast from.
  state_.CurrentChart->Person().setGMTDIFF(QStringLiteral("east"));
  frmUpagraha page;
  EXPECT_EQ(settings_.Get(QStringLiteral("Settings"), QStringLiteral("UpagrahaMode"), QString()), QStringLiteral("1"));
  EXPECT_FALSE(page.lblUpaName[0]->text().isEmpty());
  EXPECT_TRUE(page.lblDDegree[0]->text().isEmpty());
  EXPECT_TRUE(page.lblDDegree[8]->text().isEmpty());
  // The colours come after the tables and are set all the same.
  EXPECT_EQ(page.Bands[2]->FillColor(), std::optional<quint32>(state_.Style().Colors.TableHeadCol));
}

// ---- Sudarshan chakra ----

TEST_F(ChakraPages, SudarshanRingsStartFromTheLagnaTheMoonAndTheSun) {
  clsPlanets& chart = *state_.CurrentChart;
  frmSudarshan page;
  auto names = [](const QLabel* cell) { return cell->text().split(u' ', Qt::SkipEmptyParts); };
  EXPECT_TRUE(names(page.lblOutRing[0]).contains(QStringLiteral("Asc")));
  EXPECT_TRUE(names(page.lblMidRing[0]).contains(QStringLiteral("Moon")));
  EXPECT_TRUE(names(page.lblInner[0]).contains(QStringLiteral("Sun")));
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(page.lblOutNum[size_t(k)]->text().toInt(), Functions::WrapSign(chart.PlanetSign(0) + k)) << k;
    EXPECT_EQ(page.lblNumIn[size_t(k)]->text().toInt(), Functions::WrapSign(chart.PlanetSign(1) + k)) << k;
  }
  EXPECT_EQ(page.lblAgesAbove[1]->text(), QStringLiteral("01/13/25/37/49/61/73/85/97/109"));
  EXPECT_EQ(page.lblAgesAbove[2]->text(), QStringLiteral("12/24/36/48/60/72/84/96/108/120"));
  EXPECT_EQ(page.lblAgesBelow[1]->text(), QStringLiteral("07/19/31/43/55/67/79/91/103"));
  EXPECT_FALSE(page.picCentre->Picture().isNull());
  EXPECT_EQ(page.lblSudharshan->text(), QStringLiteral("Sudarshan Chakra"));
  // Cells in their places: house 1 at the top centre, then counter-clockwise.
  const QRect top = ReportPage::TwipsOf(page.lblOutRing[0]);
  EXPECT_LT(ReportPage::TwipsOf(page.lblOutRing[1]).left(), top.left());
  EXPECT_GT(ReportPage::TwipsOf(page.lblOutRing[6]).top(), ReportPage::TwipsOf(page.lblOutRing[3]).top());
  EXPECT_GT(ReportPage::TwipsOf(page.lblOutRing[9]).left(), top.right());
  EXPECT_LT(ReportPage::TwipsOf(page.lblInner[0]).top(), ReportPage::TwipsOf(page.lblInner[6]).top());
  EXPECT_GT(ReportPage::TwipsOf(page.lblInner[0]).top(), ReportPage::TwipsOf(page.lblMidRing[0]).top());
}

// Crowds of up to the most a sign can hold (the Lagna and twelve bodies) in the top centre and
// in corner cells of each ring, exported onto A4 and Letter and read back: every name each
// ring puts in a cell is read there, inside the cell's box. On screen every cell's names fit
// its box.
TEST_F(ChakraPages, SudarshanCellsShowEveryBodyOfACrowdInsideTheCellOnPaper) {
  const auto at = [](int sign) { return (sign - 1) * 30.0 + 10.0; };
  // Every body but the Sun and the Moon in sign `crowd`, they and the Lagna where given.
  const auto cast = [&](int lagna, int sun, int moon, int crowd) {
    const double in = at(crowd);
    CastAt(at(lagna), {{1, at(sun)}, {2, in + 1}, {3, in + 2}, {4, in + 3}, {5, in + 4}, {6, in + 5}, {7, at(moon)},
                       {8, in + 6}, {9, in + 7}, {10, in + 8}, {11, in + 9}, {12, in + 10}});
  };
  struct Crowd {
    int lagna, sun, moon, crowd;
    const char* where;
  };
  const Crowd crowds[] = {
      {5, 5, 5, 5, "the Lagna and twelve bodies in every ring's top centre"},
      {4, 6, 3, 5, "ten bodies in a corner of each ring: outer 1, middle 2, inner 11"},
      {5, 7, 5, 5, "the Lagna and eleven bodies in the inner ring's corner 10"},
      {5, 5, 9, 5, "the Lagna and eleven bodies in the middle ring's corner 8"},
      {6, 5, 5, 5, "twelve bodies in the outer ring's corner 11"},
  };
  const struct {
    QPageSize::PageSizeId id;
    const char* name;
  } papers[] = {{QPageSize::A4, "A4"}, {QPageSize::Letter, "Letter"}};
  for (const Crowd& c : crowds) {
    SCOPED_TRACE(c.where);
    cast(c.lagna, c.sun, c.moon, c.crowd);
    clsPlanets& chart = *state_.CurrentChart;
    frmSudarshan page;
    const std::array<QLabel*, 12>* rings[] = {&page.lblOutRing, &page.lblMidRing, &page.lblInner};
    const int references[] = {chart.PlanetSign(0), chart.PlanetSign(7), chart.PlanetSign(1)};
    // The names each ring puts in each cell, counted from the ring's own sign.
    std::array<std::array<QStringList, 12>, 3> expected;
    for (size_t r = 0; r < 3; ++r) {
      for (int body = 0; body <= 12; ++body) {
        const int k = ((chart.PlanetSign(body) - references[r]) % 12 + 12) % 12;
        expected[r][size_t(k)] << chart.PlanetName(body);
      }
      for (auto& names : expected[r]) names.sort();
    }
    const size_t largest = std::max_element(expected[2].begin(), expected[2].end(), [](const auto& a, const auto& b) {
                             return a.size() < b.size();
                           })->size();
    EXPECT_GE(largest, 10u);

    for (size_t r = 0; r < 3; ++r) {
      for (size_t k = 0; k < 12; ++k) {
        const QLabel* cell = (*rings[r])[k];
        const CellRead read = ReadCellOnScreen(cell);
        EXPECT_EQ(Sorted(read.names), expected[r][k]) << cell->objectName().toStdString();
        EXPECT_EQ(read.faults, QStringList()) << cell->objectName().toStdString();
      }
    }
    SavePicture(&page, QStringLiteral("frmSudarshan-crowd-%1%2%3").arg(c.lagna).arg(c.sun).arg(c.moon));

    for (const auto& paper : papers) {
      SCOPED_TRACE(paper.name);
      const KeptFile kept(QStringLiteral("frmSudarshan-crowd-%1-%2.pdf").arg(&c - crowds).arg(paper.name));
      const QString& file = kept.Path();
      {
        clsPDFExporter exporter;
        exporter.setFilename(file);
        exporter.setPaper(QPageSize(paper.id));
        ASSERT_TRUE(exporter.StartExport());
        exporter.PrintForm(page);
        ASSERT_TRUE(exporter.FinishFile());
      }
      const QList<QList<SheetLine>> sheets = LinesOfSheets(file, true);
      ASSERT_EQ(sheets.size(), 1);
      // Where the page's twips fall on the sheet, from the ages written above and below the
      // chakra: the first begins at its left edge, the last of the row above ends at its right.
      const auto word = [&](const QString& text) {
        for (const SheetLine& w : sheets[0])
          if (w.text == text) return w.box;
        ADD_FAILURE() << "no " << text.toStdString() << " on the sheet";
        return QRectF();
      };
      const QRect leftAges = ReportPage::TwipsOf(page.lblAgesAbove[0]);
      const QRect rightAges = ReportPage::TwipsOf(page.lblAgesAbove[2]);
      const QRect belowAges = ReportPage::TwipsOf(page.lblAgesBelow[0]);
      const QRectF left = word(page.lblAgesAbove[0]->text());
      const QRectF right = word(page.lblAgesAbove[2]->text());
      const QRectF below = word(page.lblAgesBelow[0]->text());
      const double scale = (right.right() - left.left()) / (rightAges.right() + 1 - leftAges.left());
      const QPointF origin(left.left() - leftAges.left() * scale, left.top() - leftAges.top() * scale);
      EXPECT_NEAR(below.top(), origin.y() + belowAges.top() * scale, 0.5);
      const auto onSheet = [&](const QRect& twips) {
        return QRectF(origin + QPointF(twips.topLeft()) * scale, QSizeF(twips.size()) * scale);
      };
      std::array<std::array<QStringList, 12>, 3> read;
      // The sign numbers, and a blank's width in the names' face per height of its line: a
      // name closer than a blank to a number on its line reads as one word with it.
      QList<QRectF> signNumbers;
      for (const SheetLine& w : sheets[0]) {
        bool digits = false;
        const int n = w.text.toInt(&digits);
        if (digits && n >= 1 && n <= 12) signNumbers << w.box;
      }
      const double blankPerHeight = [] {
        QFont face(QStringLiteral("Arial"));
        face.setPointSize(100);
        const QFontMetricsF metrics(face);
        return metrics.horizontalAdvance(u' ') / metrics.height();
      }();
      const QSet<QString> bodyNames = [&] {
        QSet<QString> names;
        for (int body = 0; body <= 12; ++body) names << chart.PlanetName(body);
        return names;
      }();
      for (const SheetLine& w : sheets[0]) {
        if (!bodyNames.contains(w.text)) continue;
        const QRectF ink = w.box.adjusted(0.2, 0.2, -0.2, -0.2);
        bool inside = false;
        for (size_t r = 0; r < 3 && !inside; ++r) {
          for (size_t k = 0; k < 12 && !inside; ++k) {
            const QPolygonF area = CellArea((*rings[r])[k]);
            QPolygonF areaOnSheet;
            for (const QPointF& corner : area) areaOnSheet << origin + corner * scale;
            if (!Holds(areaOnSheet, ink)) continue;
            inside = true;
            read[r][k] << w.text;
          }
        }
        // The explanation below the chakra may name a body too; nothing else stands near it.
        if (!inside && w.box.top() < below.top()) ADD_FAILURE() << w.text.toStdString() << " outside every cell";
        for (const QRectF& number : signNumbers) {
          if (w.box.bottom() <= number.top() || w.box.top() >= number.bottom()) continue;
          const double gap = std::max(number.left() - w.box.right(), w.box.left() - number.right());
          EXPECT_GE(gap, w.box.height() * blankPerHeight - 0.02)
              << w.text.toStdString() << " at " << w.box.left() << ", " << w.box.top() << " runs into the number at "
              << number.left() << ", " << number.top();
        }
        // Nor does a name touch a square's side: set flush against it, it reads as run into the line.
        constexpr double kClear = 1.0;  // points of the sheet
        for (const PageShape* square : page.Squares) {
          const QRectF side = onSheet(ReportPage::TwipsOf(square));
          const bool across = w.box.bottom() > side.top() && w.box.top() < side.bottom();
          const bool along = w.box.right() > side.left() && w.box.left() < side.right();
          for (const double x : {side.left(), side.right()}) {
            if (across && w.box.left() - kClear < x && w.box.right() + kClear > x)
              ADD_FAILURE() << w.text.toStdString() << " touches the side at x " << x;
          }
          for (const double y : {side.top(), side.bottom()}) {
            if (along && w.box.top() - kClear < y && w.box.bottom() + kClear > y)
              ADD_FAILURE() << w.text.toStdString() << " touches the side at y " << y;
          }
        }
      }
      for (size_t r = 0; r < 3; ++r) {
        for (size_t k = 0; k < 12; ++k) {
          read[r][k].sort();
          EXPECT_EQ(read[r][k], expected[r][k]) << (*rings[r])[k]->objectName().toStdString();
        }
      }
    }
  }
}

// The least size a body's name is read in, in points as printed, for a crowd of up to eight.
constexpr double kReadable = 5.0;

// A Sudarshan page exported onto a paper and read back: each word with its box, and where the
// page's twips fall on the sheet, found from the ages written above and below the chakra.
struct SudarshanSheet {
  QList<SheetLine> words;
  QPointF origin;
  double scale = 0;      // millimetres of the sheet per twip
  double agesHigh = 0;   // the height of the ages' words, set in 9.75 points
  QRectF OnSheet(const QRectF& twips) const {
    return QRectF(origin + twips.topLeft() * scale, twips.size() * scale);
  }
  QPointF OnSheet(const QPointF& twips) const { return origin + twips * scale; }
  // The size a word is printed in, in points: its box's height against the ages', which are
  // set in the same face in 9.75 points and printed at the page's scale.
  double PrintedPoints(const QRectF& word) const { return 9.75 * scale / (25.4 / 1440) * word.height() / agesHigh; }
};

SudarshanSheet ExportSudarshan(const frmSudarshan& page, QPageSize::PageSizeId paper, const QString& name) {
  SudarshanSheet sheet;
  const KeptFile kept(name);
  clsPDFExporter exporter;
  exporter.setFilename(kept.Path());
  exporter.setPaper(QPageSize(paper));
  if (!exporter.StartExport()) ADD_FAILURE() << "no export";
  exporter.PrintForm(page);
  if (!exporter.FinishFile()) ADD_FAILURE() << "no file";
  const QList<QList<SheetLine>> sheets = LinesOfSheets(kept.Path(), true);
  if (sheets.size() != 1) {
    ADD_FAILURE() << sheets.size() << " sheets";
    return sheet;
  }
  sheet.words = sheets[0];
  const auto word = [&](const QString& text) {
    for (const SheetLine& w : sheet.words)
      if (w.text == text) return w.box;
    ADD_FAILURE() << "no " << text.toStdString() << " on the sheet";
    return QRectF();
  };
  const QRect leftAges = ReportPage::TwipsOf(page.lblAgesAbove[0]);
  const QRect rightAges = ReportPage::TwipsOf(page.lblAgesAbove[2]);
  const QRectF left = word(page.lblAgesAbove[0]->text());
  const QRectF right = word(page.lblAgesAbove[2]->text());
  sheet.scale = (right.right() - left.left()) / (rightAges.right() + 1 - leftAges.left());
  sheet.origin = QPointF(left.left() - leftAges.left() * sheet.scale, left.top() - leftAges.top() * sheet.scale);
  sheet.agesHigh = left.height();
  return sheet;
}

// How far a point lies on the inner side of the line from a to b, the side `inside` is on.
double Inside(const QPointF& a, const QPointF& b, const QPointF& inside, const QPointF& point) {
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  const auto side = [&](const QPointF& p) { return (d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())) / length; };
  return side(inside) > 0 ? side(point) : -side(point);
}

// 24 January 1990 at dawn in New Delhi: the Lagna and six bodies in Sagittarius, the Sun in
// Capricorn; counted from the Sun, Sagittarius is the inner ring's corner cell 11, a triangle
// between the inner square's top side, the centre box's right side carried up and the diagonal.
// Its seven names stand in no less than five points as the screen shows them and as A4 and
// Letter print them, every one inside the triangle and clear of its lines and of its number.
TEST_F(ChakraPages, SudarshanSevenNamesInAnInnerCornerAreReadableAndClearOfEveryLine) {
  const ReportBirth dawn{"Seven in Sagittarius", 24, 1, 1990, 6, 0, 28, 36, "N", 77, 12, "E", "5.5", "New Delhi", "India"};
  clsPlanets& chart = Cast(dawn);
  QStringList crowd;
  for (int body = 0; body <= 12; ++body) {
    if (chart.PlanetSign(body) == 9) crowd << chart.PlanetName(body);
  }
  ASSERT_EQ(chart.PlanetSign(1), 10);
  ASSERT_EQ(crowd.size(), 7) << crowd.join(u' ').toStdString();
  frmSudarshan page;
  const auto* cell = qobject_cast<const CellTextLabel*>(page.lblInner[11]);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Sorted(cell->text().split(u' ', Qt::SkipEmptyParts)), Sorted(crowd));
  EXPECT_EQ(page.lblNumIn[11]->text(), QStringLiteral("9"));

  // On screen, in points of the screen's font.
  const CellTextLabel::Setting screen = cell->SetOnScreen();
  EXPECT_TRUE(screen.fitted.fits);
  EXPECT_GE(screen.fitted.font.pointSizeF(), kReadable);
  EXPECT_EQ(Sorted(screen.fitted.lines.join(u' ').split(u' ', Qt::SkipEmptyParts)), Sorted(crowd));
  SavePicture(&page, QStringLiteral("frmSudarshan-seven-in-Sagittarius"));

  // The triangle's corners, in twips of the page, from the squares that bound it.
  const QRectF inner(ReportPage::TwipsOf(page.Squares[2]));
  const QRectF centre(ReportPage::TwipsOf(page.Squares[3]));
  const QPointF rightAngle(centre.right(), inner.top()), far(inner.right(), inner.top()), foot(centre.right(), centre.top());
  const QPointF middle = (rightAngle + far + foot) / 3;
  for (const auto& [paper, name] : {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::Letter, "Letter"}}) {
    SCOPED_TRACE(name);
    const SudarshanSheet sheet = ExportSudarshan(page, paper, QStringLiteral("frmSudarshan-seven-%1.pdf").arg(name));
    const QPointF a = sheet.OnSheet(rightAngle), b = sheet.OnSheet(far), c = sheet.OnSheet(foot);
    const QPointF in = sheet.OnSheet(middle);
    QStringList read;
    QRectF number;
    for (const SheetLine& w : sheet.words) {
      const QPointF centreOfWord = w.box.center();
      if (Inside(a, b, in, centreOfWord) < 0 || Inside(b, c, in, centreOfWord) < 0 || Inside(c, a, in, centreOfWord) < 0)
        continue;
      if (w.text == QLatin1String("9")) {
        number = w.box;
        continue;
      }
      read << w.text;
      EXPECT_GE(sheet.PrintedPoints(w.box), kReadable) << w.text.toStdString();
      // Every corner of the word's box at least a third of a millimetre inside each line.
      for (const QPointF& corner : {w.box.topLeft(), w.box.topRight(), w.box.bottomLeft(), w.box.bottomRight()}) {
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
          EXPECT_GE(Inside(from, to, in, corner), 0.33) << w.text.toStdString();
        }
      }
    }
    EXPECT_EQ(Sorted(read), Sorted(crowd));
    ASSERT_FALSE(number.isEmpty());
    for (const SheetLine& w : sheet.words) {
      if (crowd.contains(w.text) && Inside(a, b, in, w.box.center()) >= 0 && Inside(b, c, in, w.box.center()) >= 0 &&
          Inside(c, a, in, w.box.center()) >= 0) {
        EXPECT_FALSE(w.box.intersects(number.adjusted(-0.3, -0.3, 0.3, 0.3))) << w.text.toStdString();
      }
    }
  }
}

// Eight names, the longest the chart has, in each cell of each ring in turn, measured as the
// screen and as the PDF set them: all eight in one cell stand in five points or more on both,
// whole, each line inside the room the cell gives them.
TEST_F(ChakraPages, SudarshanEightNamesInAnyCellOfAnyRingStandInFivePoints) {
  QBuffer sink;
  sink.open(QIODevice::WriteOnly);
  QPdfWriter writer(&sink);
  PdfWriterSettings().Apply(writer, QPageSize(QPageSize::A4));
  QPainter painter(&writer);
  PainterPageSurface pdf(painter, Kundali::Target::Pdf);
  const auto at = [](int sign) { return (sign - 1) * 30.0 + 10.0; };
  // The reference of each ring: the Lagna (body 0), the Moon (7) and the Sun (1).
  const int references[] = {0, 7, 1};
  for (size_t r = 0; r < 3; ++r) {
    for (int k = 0; k < 12; ++k) {
      SCOPED_TRACE(QStringLiteral("ring %1 cell %2").arg(r).arg(k).toStdString());
      // The reference in Aries, eight bodies k signs on (the reference one of them when k is
      // 0), the rest three signs further on.
      const int ref = references[r];
      const int crowdSign = 1 + k;
      std::array<double, 13> longitudes;
      longitudes.fill(at(Functions::WrapSign(crowdSign + 3)));
      longitudes[size_t(ref)] = at(1);
      QList<int> crowd;
      if (k == 0) crowd << ref;
      for (int body : {7, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 1}) {
        if (crowd.size() < 8 && body != ref) crowd << body;
      }
      for (qsizetype i = 0; i < crowd.size(); ++i) {
        if (crowd[i] != ref) longitudes[size_t(crowd[i])] = at(crowdSign) + 0.5 * double(i);
      }
      const auto l = [&longitudes](int body) { return longitudes[size_t(body)]; };
      CastAt(l(0), {{1, l(1)}, {2, l(2)}, {3, l(3)}, {4, l(4)}, {5, l(5)}, {6, l(6)}, {7, l(7)}, {8, l(8)}, {9, l(9)},
                    {10, l(10)}, {11, l(11)}, {12, l(12)}});
      frmSudarshan page;
      const std::array<QLabel*, 12>* rings[] = {&page.lblOutRing, &page.lblMidRing, &page.lblInner};
      const auto* cell = qobject_cast<const CellTextLabel*>((*rings[r])[size_t(k)]);
      ASSERT_NE(cell, nullptr);
      const QStringList names = cell->text().split(u' ', Qt::SkipEmptyParts);
      ASSERT_EQ(names.size(), 8) << cell->text().toStdString();
      const QRectF box(ReportPage::TwipsOf(cell));
      const QRectF number(ReportPage::TwipsOf((r == 0 ? page.lblOutNum : r == 1 ? page.lblNumMid : page.lblNumIn)[size_t(k)]));
      for (const auto& [set, surface] : {std::pair{cell->SetOnScreen(), "screen"}, std::pair{cell->SetOn(pdf, box), "PDF"}}) {
        SCOPED_TRACE(surface);
        EXPECT_TRUE(set.fitted.fits);
        EXPECT_GE(set.fitted.font.pointSizeF(), kReadable);
        EXPECT_EQ(Sorted(set.fitted.lines.join(u' ').split(u' ', Qt::SkipEmptyParts)), Sorted(names));
      }
      // Every line the PDF sets stays a blank of its font clear of the sign number, so that no
      // name reads as run into it.
      const CellTextLabel::Setting onPdf = cell->SetOn(pdf, box);
      QFont large(onPdf.fitted.font);
      large.setPixelSize(1000);
      const double blank = QFontMetricsF(large).horizontalAdvance(u' ') / 1000 * onPdf.fitted.font.pointSizeF() * 20;
      for (const QRectF& room : onPdf.lineRooms.isEmpty() ? QList<QRectF>{onPdf.room} : onPdf.lineRooms) {
        EXPECT_FALSE(room.intersects(number.adjusted(-blank, -blank, blank, blank))) << blank;
      }
    }
  }
}

TEST_F(ChakraPages, UpagrahaSudarshanAndSadeSatiPagesForThreeBirths) {
  program_.Copy(QStringLiteral("EPHE/COMMON/SADESAT.Dat"));
  for (const ReportBirth* birth : {&kNewDelhi, &kChicago, &kAdelaide}) {
    Cast(*birth);
    frmUpagraha upagrahas;
    frmSudarshan sudarshan;
    frmSadeSati sadeSati;
    EXPECT_EQ(AnyNotFound(), 0) << birth->place;
    EXPECT_FALSE(sadeSati.Rows().empty()) << birth->place;
    EXPECT_FALSE(upagrahas.lblDDegree[15]->text().isEmpty()) << birth->place;
    SavePicture(&upagrahas, QStringLiteral("frmUpagraha-") + Place(*birth));
    SavePicture(&sudarshan, QStringLiteral("frmSudarshan-") + Place(*birth));
    SavePicture(&sadeSati, QStringLiteral("frmSadeSati-") + Place(*birth));
    messages_.shown.clear();
  }
}

TEST_F(ChakraPages, PolarUpagrahasAndAvasthasFillAndThePageSaysWhy) {
  for (const SunNoteCase& c : kSunNoteCases) {
    Cast(c.birth);
    frmUpagraha upagrahas;
    frmKaraka karaka;
    for (size_t k = 0; k < 16; ++k) EXPECT_FALSE(upagrahas.lblDDegree[k]->text().isEmpty()) << c.birth.name << k;
    EXPECT_FALSE(karaka.lblAva12[0]->text().isEmpty()) << c.birth.name;
    for (const QLabel* note : {upagrahas.lblSunNote, karaka.lblSunNote}) {
      EXPECT_TRUE(SunNoteAsExpected(note->text(), c)) << c.birth.name << ": " << note->text().toStdString();
    }
    EXPECT_EQ(AnyNotFound(), 0) << c.birth.name;
  }
}

TEST_F(ChakraPages, WithoutAChartThePagesStayEmpty) {
  state_.CurrentChart.reset();
  frmKaraka karaka;
  frmMaitri maitri;
  frmSadeSati sadeSati;
  frmUpagraha upagrahas;
  EXPECT_TRUE(karaka.lblSapta[0]->text().isEmpty());
  EXPECT_TRUE(maitri.Cell(frmMaitri::Permanent, 1, 1)->text().isEmpty());
  EXPECT_TRUE(sadeSati.Rows().empty());
  EXPECT_TRUE(upagrahas.lblUpaName[0]->text().isEmpty());
  // The Sudarshan page traps nothing: the code that loads it hears of the failure.
  EXPECT_THROW(frmSudarshan sudarshan, std::runtime_error);
}

}  // namespace
