// SPDX-License-Identifier: GPL-3.0-or-later
// The Quick View dashboard, General Details and Lagna & Planet Positions pages, on charts
// cast through the Swiss Ephemeris and read with the built English texts.
#include <gtest/gtest.h>

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <memory>

#include "controls/ImageButton.h"
#include "controls/Kundali.h"
#include "controls/PainterPageSurface.h"
#include "engine/dasha_vimshottari.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"
#include "pages/LabelFit.h"
#include "pages/ReportBirths.h"
#include "pages/SymbolFont.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/general/frmHoroReckoner.h"
#include "pages/general/frmPage1.h"
#include "pages/general/frmPage2.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "shell/EntryScreen.h"
#include "shell/PrintServices.h"
#include "shell/SettingsWindows.h"
#include "shell/TopicNavigation.h"
#include "shell/WindowTestSupport.h"
#include "shell/mdiMother.h"
#include "shell/modNavigate.h"
#include "state/AppState.h"
#include "strengths/shadbala.h"
#include "support/KeptFile.h"
#include "support/ProgramFixture.h"
#include "texts/PageStyle.h"

namespace {

using Birth = ReportBirth;

// The phrase may stand in the body or in the title, so both are searched. A message that carries
// it in both still counts as one.
bool ItemNotFound(const MessageSink::Message& m) {
  return m.text.contains(QStringLiteral("Item Not Found")) || m.title.contains(QStringLiteral("Item Not Found"));
}

// Gives a test a program folder with copied data files, settings held in memory and a sink that
// records messages instead of showing them. A test casts a chart into state_, builds a page, which
// picks the chart up from the current state, and then reads the page's labels.
class GeneralPages : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSymbolFont();
    // The files keep their relative paths, so program_.Path with the same string finds the copy
    // again below and in WriteIni.
    for (const char* file : {"EPHE/COMMON/RECOS.Dat", "EPHE/ENGLISH/ENGLISH.Dat", "EPHE/INIFILES/GENDAT.INI"}) {
      program_.Copy(QString::fromLatin1(file));
    }
    // Blanks the settings file just copied, so the footer starts with neither a name nor an
    // address unless a test writes them.
    WriteIni(QString());
    // Tests run DELETE on this database to imitate missing texts, so it is opened anew from the
    // program folder for each test.
    state_.TextDatabase = std::make_unique<Database>(Database::Open(program_.Path("EPHE/ENGLISH/ENGLISH.Dat")));
    state_.SetMainDatabase(std::make_unique<Database>(Database::Open(program_.Path("EPHE/COMMON/RECOS.Dat"))));
  }

  // Replaces the whole file instead of adding to it. The QFile closes when the method returns, so
  // a page built afterwards reads the complete text. A failed ASSERT leaves just this helper; the
  // calling test runs on.
  void WriteIni(const QString& text) {
    QFile ini(program_.Path("EPHE/INIFILES/GENDAT.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(text.toUtf8());
  }

  // Makes the birth the current chart and returns a reference into state_, without handing over
  // ownership. A later Cast or a reset of CurrentChart can end that object's life, so a reference
  // taken earlier must not be used after it. Call this before building the page that is to show
  // the chart.
  clsPlanets& Cast(const Birth& b) {
    state_.CurrentChart = CastReportBirth(b, state_.Settings(), state_.Messages(), state_.TextDatabase.get(),
                                          state_.MainDatabase());
    return *state_.CurrentChart;
  }

  // Counts over everything recorded since the fixture was built; nothing here clears the list. A
  // test that builds several pages therefore sees the sum for all of them.
  int NotFound() const {
    int n = 0;
    for (const MessageSink::Message& m : messages_.shown) n += ItemNotFound(m) ? 1 : 0;
    return n;
  }

  // The order of these members matters: state_ is built from settings_ and messages_, so they must
  // be declared before it, and they are then destroyed after it.
  ScreenOverride screen_{1280, 1024};
  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  AppState state_{settings_, messages_};
};

// ---- General Details ----

TEST_F(GeneralPages, GeneralDetailsOfADelhiBirth) {
  // The page's constructor takes no arguments and fills its labels from the current state, so the
  // cast has to come first.
  clsPlanets& chart = Cast(kDelhi);
  frmPage1 page;
  SavePicture(&page, QStringLiteral("frmPage1-delhi"));
  EXPECT_EQ(NotFound(), 0);

  EXPECT_EQ(page.lblName->text(), QStringLiteral("Ravi Kumar"));
  EXPECT_EQ(page.lblDateB->text(), QStringLiteral("Date of Birth:"));
  EXPECT_EQ(page.lblDtVal->text(), QStringLiteral("15 August 1987 Saturday"));
  EXPECT_EQ(page.lblTimeVal->text(), QStringLiteral("10:00 AM"));
  EXPECT_EQ(page.lblPlace->text(), QStringLiteral("Delhi, India"));
  EXPECT_EQ(page.lblLatLong->text(), QStringLiteral("Latitude:"));
  // The two digits after the point are arc minutes, not a decimal fraction: 77.12E is 77 deg 12
  // min.
  EXPECT_EQ(page.lblLatNum->text(), QStringLiteral("28.38N   Longitude:  77.12E"));
  // 77 deg 12 min E against the zone meridian of 82 deg 30 min: 21 min 12 s behind.
  EXPECT_EQ(page.lblLTVal->text(), QStringLiteral("-21:12"));
  // The gap of 5 deg 18 min to the zone meridian, at 4 minutes of time a degree, is 21 min 12 s.
  // Local mean time is the birth time less that: 10:00:00 - 0:21:12 = 09:38:48.
  EXPECT_EQ(page.lblLMTVal->text(), QStringLiteral("09:38:48"));
  EXPECT_EQ(page.lblObliqVal->text(), QStringLiteral("23.4"));
  EXPECT_EQ(page.lblAyanName->text(), chart.AyanamshName());
  EXPECT_FALSE(page.lblAyanVal->text().isEmpty());
  EXPECT_EQ(page.lblSidTVal->text(), chart.DecToDeg(chart.SidrealTime()));

  // Index 0 is the Lagna and index 7 the Moon. The expected texts are asked of the chart itself,
  // so these checks cover which value reaches which label, not the astronomy behind it.
  EXPECT_EQ(page.lblLagna->text(), chart.ConvertRashi(chart.PlanetRashiNum(0)));
  EXPECT_EQ(page.lblRashi->text(), chart.RashiName());
  EXPECT_EQ(page.lblNak->text(), chart.GetNakshatraName(chart.NakOf(7)));
  EXPECT_EQ(page.lblVarnaHead->text(), QStringLiteral("Varna"));
  // Captions that name avakahada attributes are repeated in the ghatak rows, with no colon.
  EXPECT_EQ(page.lblGRasiHead->text(), page.lblRashiHead->text());
  EXPECT_EQ(page.lblGKaranHead->text(), QStringLiteral("Karana"));
  // Day 15 gives lucky number 6.
  EXPECT_EQ(page.lblLuckyNumber->text(), QStringLiteral("6"));
  // The digits of each year listed add up to the lucky number 6: 1+5, 2+4, 3+3, 4+2, 5+1. The
  // years are thus nine apart.
  EXPECT_EQ(page.lblLuckyYears->text(), QStringLiteral("15,24,33,42,51"));
  const int moon = chart.PlanetRashiNum(7);
  EXPECT_EQ(page.lblGhatRasi->text(), chart.GetHeadValue(1, moon, "GhatMaleChandra").ToText());
  // The comparison above would also hold if the lookup gave nothing on both sides; this rules that
  // out.
  EXPECT_FALSE(page.lblGhatRasi->text().isEmpty());
  EXPECT_EQ(page.lblGhatMonth->text(), chart.GetHeadValue(1, moon, "GhatMonth").ToText());
  // From here on the rows are keyed by the Lagna's sign, where the ghatak rows above used the
  // Moon's.
  const int lagna = chart.PlanetRashiNum(0);
  EXPECT_EQ(page.lblLuckyDays->text(), chart.GetHeadValue(1, lagna, "FavDays").ToText());
  EXPECT_EQ(page.lblFriendlyNum->text(), chart.GetHeadValue(1, lagna, "FavNumber").ToText());
  EXPECT_EQ(page.lblBadNum->text(), chart.GetHeadValue(1, lagna, "BadNumber").ToText());

  // Without the user's details the footer prints no name line, only the credit line.
  EXPECT_EQ(page.lblDispName->text(), QString());
  EXPECT_EQ(page.lblDispAddress->text(), QStringLiteral("Generated by Vantrel - free software by the Vantrel developers"));
  // No frame of its own; the emblem takes the front logo's colour.
  EXPECT_TRUE(page.Shape5->isHidden());
  EXPECT_TRUE(page.Line1->isHidden());
}

// The ghatak rows follow the Moon's sign and the favourable rows the Lagna's; whichever sign
// a birth has, each value stands whole in its row, on screen and in the PDF, and no row's box
// reaches into the next one's.
TEST_F(GeneralPages, EveryGhatakAndFavourableValueStandsWholeInItsRow) {
  // The chart serves as a way into the text tables here. The sign is passed to GetHeadValue
  // explicitly, so one birth is enough to cover all twelve signs.
  clsPlanets& chart = Cast(kDelhi);
  frmPage1 page;
  // Pairs each label with the text categories that can fill it. The ghatak Rasi has two, since
  // male and female charts read different ones. That makes 20 labels and 21 categories, or 252
  // texts over the twelve signs. A new row on the page needs an entry here to be measured.
  const std::vector<std::pair<QLabel*, std::vector<const char*>>> rows = {
      {page.lblGhatRasi, {"GhatMaleChandra", "GhatFemaleChandra"}},
      {page.lblGhatMonth, {"GhatMonth"}},       {page.lblGhatTithi, {"GhatTithi"}},
      {page.lblGhatDay, {"GhatDay"}},           {page.lblGhatNakshatra, {"GhatNak"}},
      {page.lblGhatPrahar, {"GhatPrahar"}},     {page.lblGhatLagna, {"GhatLagna"}},
      {page.lblGhatYog, {"GhatYog"}},           {page.lblGhatKaran, {"GhatKaran"}},
      {page.lblLuckyDays, {"FavDays"}},         {page.lblGoodPlanets, {"FavPlanets"}},
      {page.lblBadPlanets, {"BadPlanets"}},     {page.lblPalAsc, {"FavAsc"}},
      {page.lblLuckyMetal, {"FavMetal"}},       {page.lblLuckyTime, {"FavTime"}},
      {page.lblLuckyDir, {"FavDirection"}},     {page.lblFriendlyNum, {"FavNumber"}},
      {page.lblBadNum, {"BadNumber"}},          {page.lblPalSigns, {"FavSigns"}},
      {page.lblLuckyStone, {"FavStones"}}};
  for (const auto& [label, categories] : rows) {
    for (const char* category : categories) {
      for (int sign = 1; sign <= 12; ++sign) {
        const QString text = chart.GetHeadValue(1, sign, category).ToText();
        // An empty text would fit any box and make the two height checks below meaningless.
        ASSERT_FALSE(text.isEmpty()) << category << " " << sign;
        // The two checks use different units: the screen height is held against the widget's own
        // height, the paper height against the label's box in twips. A text may fit one and
        // overflow the other, so both are needed.
        EXPECT_LE(ScreenHeight(label, text), label->height()) << category << " " << sign << ": " << text.toStdString();
        EXPECT_LE(PaperHeight(label, text), TwipsForm::TwipsOf(label).height())
            << category << " " << sign << ": " << text.toStdString();
      }
    }
    // Compares the label's box with those of the other rows. Boxes that merely touch pass, because
    // QRect::intersects needs a shared point and a box ending at y = 9 shares none with one
    // starting at y = 10.
    for (const auto& [other, unused] : rows) {
      if (other != label) {
        EXPECT_FALSE(TwipsForm::TwipsOf(label).intersects(TwipsForm::TwipsOf(other)));
      }
    }
  }
}

TEST_F(GeneralPages, TheTimeRowsFollowTheCorrectedClock) {
  // 12.30 PM entered with one hour of daylight saving: the zone time is 11:30, before noon.
  Birth b = kNewDelhi;
  b.hour = 12;
  b.minute = 30;
  b.timeCorr = "-01.00";
  b.timeCorrIndex = 1;
  Cast(b);
  frmPage1 page;
  // The correction carries the time back over noon: 12:30 less 1:00 is 11:30. A page that took AM
  // or PM from the hour as entered would print PM here.
  EXPECT_EQ(page.lblTimeVal->text(), QStringLiteral("11:30 AM"));
  EXPECT_EQ(page.lblDtVal->text(), QStringLiteral("1 January 2000 Saturday"));
  // 77 deg 12 min E: 21 min 12 s before the zone's clock.
  EXPECT_EQ(page.lblLMTVal->text(), QStringLiteral("11:08:48"));
  // A female chart reads the female ghatak Rasi.
  EXPECT_EQ(page.lblGhatRasi->text(),
            state_.CurrentChart->GetHeadValue(1, state_.CurrentChart->PlanetRashiNum(7), "GhatFemaleChandra").ToText());
}

TEST_F(GeneralPages, FooterPrintsWhatTheUserGaveAndNothingElse) {
  Cast(kDelhi);
  // The cases cover four outcomes: nothing given, a name of blanks that counts as nothing, one
  // part standing alone without a separator, and both parts joined by " - ".
  const struct {
    const char* ini;
    const char* line;
  } cases[] = {{"[Vantrel]\nDispName=\nDispAdd=\n", ""},
               {"[Vantrel]\nDispName=  \nDispAdd=\n", ""},
               {"[Vantrel]\nDispName=Jyotish Kendra\n", "Jyotish Kendra"},
               {"[Vantrel]\nDispAdd=5 Temple Road, Pune\n", "5 Temple Road, Pune"},
               {"[Vantrel]\nDispName=Jyotish Kendra\nDispAdd=5 Temple Road, Pune\n", "Jyotish Kendra - 5 Temple Road, Pune"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    WriteIni(QString::fromLatin1(c.ini));
    // A new page is needed for each case, built after the file is rewritten, since the footer is
    // filled while the page is constructed.
    frmPage1 page;
    EXPECT_EQ(page.lblDispName->text(), QString::fromLatin1(c.line));
  }
}

TEST_F(GeneralPages, AMissingColonIsReportedOnceAndLeavesPlainCaptions) {
  // The row has to go before the page is built, because the captions are composed in the
  // constructor.
  state_.TextDatabase->Execute(QStringLiteral("DELETE FROM CNVT WHERE Head = ':' AND Category = 'Symbols'"));
  Cast(kDelhi);
  frmPage1 page;
  // Several captions want the colon, yet one message is expected, so the symbol must be looked up
  // once and its result shared, not fetched anew for each caption.
  EXPECT_EQ(NotFound(), 1);
  EXPECT_EQ(page.lblDateB->text(), QStringLiteral("Date of Birth"));
  EXPECT_EQ(page.lblObliq->text(), QStringLiteral("Obliquity"));
  // The latitude caption keeps its plain colon.
  EXPECT_EQ(page.lblLatLong->text(), QStringLiteral("Latitude:"));
}

TEST_F(GeneralPages, AFailingStepLeavesTheOthersFilled) {
  // A ghatak table that is missing gives empty labels and its messages; the rest is filled.
  state_.TextDatabase->Execute(QStringLiteral("DELETE FROM CNVT WHERE Category = 'GhatMonth'"));
  Cast(kDelhi);
  frmPage1 page;
  // The one missing value gives one message; the remaining ghatak categories are still in the
  // table.
  EXPECT_EQ(NotFound(), 1);
  EXPECT_TRUE(page.lblGhatMonth->text().isEmpty());
  // These two rows show that filling went on past the missing month, in the ghatak group and in
  // the favourable group.
  EXPECT_FALSE(page.lblGhatDay->text().isEmpty());
  EXPECT_FALSE(page.lblLuckyStone->text().isEmpty());

  // Without a chart the steps that read it stop; the fonts and colours are still set.
  state_.CurrentChart.reset();
  // The first page is still alive and keeps its texts; this second one is built with no current
  // chart and must come through its constructor.
  frmPage1 empty;
  EXPECT_TRUE(empty.lblDtVal->text().isEmpty());
  // The expected sizes are read from the style in force, so the check holds whatever sizes the
  // settings give.
  EXPECT_EQ(empty.lblAvkhada->font().pointSize(), state_.Style().Fonts.HeaderSize);
  EXPECT_EQ(empty.lblGhatTithi->font().pointSize(), state_.Style().Fonts.EngSize);
}

// ---- Lagna & Planet Positions ----

TEST_F(GeneralPages, PlanetPositionsOfADelhiBirth) {
  clsPlanets& chart = Cast(kDelhi);
  // Fixes the chart style before the page is built, so that the style check on kunLagna further
  // down has a known value to meet.
  Functions2::SetKundStyle(settings_, state_.Style().Kundali, 2);
  frmPage2 page;
  SavePicture(&page, QStringLiteral("frmPage2-delhi"));
  EXPECT_EQ(NotFound(), 0);

  EXPECT_EQ(page.lblName->text(), QStringLiteral("Ravi Kumar"));
  EXPECT_EQ(page.lblPlanetHead->text(), QStringLiteral("Planetary Positions at the Time of Birth"));
  EXPECT_EQ(page.lblPNakLHead->text(), QStringLiteral("Nak. Lord"));
  // Thirteen rows are checked by body index: 0 is the Lagna, 7 the Moon, and 10 to 12 the outer
  // planets.
  for (int body = 0; body <= 12; ++body) {
    EXPECT_EQ(page.lblPName[body]->text(), chart.PlanetNameFull(body)) << body;
    EXPECT_EQ(page.lblDegrees[body]->text(), chart.ConvertValNoDeg(*chart.PlanetLongi(body))) << body;
    EXPECT_EQ(page.lblPada[body]->text(), QString::number(*chart.NakPadaPlanet(body))) << body;
  }
  // The Lagna has no direction; it and the outer planets have no dignity class.
  EXPECT_TRUE(page.lblDir[0]->text().isEmpty());
  EXPECT_FALSE(page.lblDir[1]->text().isEmpty());
  for (int body : {0, 10, 11, 12}) EXPECT_EQ(page.lblState[body]->text(), QStringLiteral("-")) << body;

  // Bodies of one sign share its cell in body order, the Lagna first.
  EXPECT_EQ(page.kunLagna->ChartStyle(), 2);
  EXPECT_EQ(page.kunLagna->HouseNumber(), chart.PlanetRashiNum(0));
  // Rebuilds the cell text the way the chart should: each body in the Lagna's sign adds its short
  // name and a space, in index order. The trailing space is part of the expected text.
  QString expected;
  for (int body = 0; body <= 12; ++body) {
    if (chart.PrediVarga(body, 1) == chart.PlanetRashiNum(0)) expected += chart.PlanetName(body) + u' ';
  }
  EXPECT_EQ(page.kunLagna->HouseText(chart.PlanetRashiNum(0)), expected);
  // The Lagna is by definition in its own sign and has index 0, so the cell must open with it.
  // This also shows that the expected text was not empty.
  EXPECT_TRUE(expected.startsWith(QStringLiteral("Asc ")));
}

TEST_F(GeneralPages, ColumnHeadingsEndInTheTableHeadColour) {
  Cast(kDelhi);
  // Three different colours are set so that a mix-up shows. The values hold red in the low byte:
  // 0x0000FF is red and 0xFF0000 is blue, which is why the heading is compared with Qt::blue
  // below. They must be set before the page is built.
  state_.Style().Colors.SubHeadCol = 0x0000FF;
  state_.Style().Colors.TableHeadText = 0xFF0000;
  state_.Style().Colors.TableHeadCol = 0x00FFFF;
  frmPage2 page;
  EXPECT_EQ(page.lblPStateHead->palette().color(QPalette::WindowText), QColor(Qt::blue));
  // FillColor gives back the stored number, so it is compared as it was set, without turning it
  // into a QColor.
  EXPECT_EQ(page.Shape2->FillColor(), std::optional<quint32>(0x00FFFF));
}

// ---- The Quick View dashboard ----

class QuickView : public GeneralPages {
 protected:
  // The base set-up must run first, because the style is written into state_ and settings_. Style
  // 2 is the starting point that later checks of ChartStyle rely on.
  void SetUp() override {
    GeneralPages::SetUp();
    Functions2::SetKundStyle(settings_, state_.Style().Kundali, 2);
  }
  // Takes the rows of the dasha panel as plain texts. The list is a copy, so a test can hold it
  // across clicks and compare it with what the panel shows later.
  static QStringList Periods(const frmHoroReckoner& page) {
    QStringList texts;
    for (const QLabel* label : page.lblVimElement) texts << label->text();
    return texts;
  }
};

TEST_F(QuickView, StartsWithNavamshAndBhavaChalit) {
  clsPlanets& chart = Cast(kDelhi);
  frmHoroReckoner page;
  page.show();
  SavePicture(&page, QStringLiteral("frmHoroReckoner-delhi"));
  EXPECT_EQ(NotFound(), 0);
  // A window of its own, not a report page: no page head, and nothing a print run walks.
  EXPECT_EQ(qobject_cast<ReportPage*>(&page), nullptr);
  EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("lblName")), nullptr);
  EXPECT_EQ(page.Label1->text(), QStringLiteral("Lagna Kundli"));
  EXPECT_EQ(page.lblHorReckon->text(), QStringLiteral("Right Click the chart to change it."));
  EXPECT_EQ(page.lblKunHD1->text(), QStringLiteral("Navamsh"));
  // The second argument is a slot number, not the division itself: the Navamsh, the ninth
  // division, is in slot 6, and the birth chart is in slot 1.
  EXPECT_EQ(page.Kun1->HouseNumber(), *chart.PrediVarga(0, 6));
  EXPECT_EQ(page.lblKunHD2->text(), QStringLiteral("Bhava Chalit"));
  // Before any right-click the menu entries act on Kun2. Tests that call the entry handlers
  // directly depend on this starting value.
  EXPECT_EQ(page.PopupTarget(), frmHoroReckoner::Target::Kun2);
  EXPECT_EQ(page.kunLagna->HouseNumber(), *chart.PrediVarga(0, 1));
  EXPECT_TRUE(page.kunLagna->HouseText(*chart.PrediVarga(0, 1)).startsWith(QStringLiteral("Asc")));
  // The charts keep their own light yellow, whatever the page colours.
  EXPECT_EQ(page.Kun1->BackColor(), 0xC0FFFFu);
  // The strength panel promises its bars until the event loop has run, then shows the seven
  // totals of a Shadbala model.
  EXPECT_EQ(page.lblShadbalaHead->text(), QStringLiteral("Shadbala Strengths of Planets"));
  EXPECT_TRUE(page.chrtShadbala->isHidden());
  EXPECT_FALSE(page.Label2->isHidden());
  EXPECT_EQ(page.Label2->text(), QStringLiteral("Computing Shadbala...."));
  // Runs the event loop and polls until the bars appear. The checks of the waiting text must stand
  // before this line, since the text is gone afterwards.
  QTRY_VERIFY(!page.chrtShadbala->isHidden());
  SavePicture(&page, QStringLiteral("frmHoroReckoner-delhi-strengths"));
  EXPECT_TRUE(page.Label2->isHidden());
  // value(0) gives a null pointer when the chart has no series, and the cast passes null through,
  // so an empty chart ends at the ASSERT below instead of crashing.
  const auto* series = qobject_cast<QBarSeries*>(page.chrtShadbala->chart()->series().value(0));
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->count(), 7);
  clsShadBala model(chart);
  // Each planet has a bar set of its own holding a single value, so planets 1 to 7 are in sets 0
  // to 6, at position 0.
  for (int planet = 1; planet <= 7; ++planet) {
    EXPECT_DOUBLE_EQ(series->barSets().at(planet - 1)->at(0), model.TotalShadBala(planet).toDouble()) << planet;
  }
}

TEST_F(QuickView, AStrengthThatFailsLeavesThePanelEmpty) {
  // A chart that was never cast has no moment to time its strengths by.
  auto uncast = std::make_shared<clsPlanets>(state_.Settings(), state_.Messages());
  // With the text databases attached, the missing cast is what sets this chart apart from a usable
  // one.
  uncast->setTextDB(state_.TextDatabase.get(), state_.MainDatabase());
  state_.CurrentChart = uncast;
  frmHoroReckoner page;
  // The strengths are worked out once events are processed. Without this call the panel would
  // still show its waiting text and the last check would fail.
  QCoreApplication::processEvents();
  EXPECT_TRUE(page.chrtShadbala->isHidden());
  EXPECT_TRUE(page.Label2->isHidden());
}

TEST_F(QuickView, DashaPanelGoesDownAndBackUp) {
  clsPlanets& chart = Cast(kDelhi);
  frmHoroReckoner page;
  ASSERT_NE(page.DashaBrowser(), nullptr);
  EXPECT_EQ(page.lblMainChartName->text(), QStringLiteral("Vimshottari Dasha-Maha Dasha"));
  EXPECT_EQ(page.lblVimShotHead->text(), QStringLiteral("Mahadasha"));
  // Level 1 starts at or before birth and spans the 120-year cycle. A copy: the clicks
  // below fill the browser's periods anew.
  const auto maha = page.DashaBrowser()->Periods();
  EXPECT_LE(maha[0].StartDate, chart.ZoneTime()->DateTime());
  // The years are floating-point fractions of a cycle, so their sum is compared with a small
  // tolerance.
  double years = 0;
  for (const DashaPeriod& p : maha) years += p.Years;
  EXPECT_NEAR(years, 120.0, 1e-9);

  const QStringList level1 = Periods(page);
  page.ImageButton1_Click();  // nothing above level 1
  EXPECT_EQ(Periods(page), level1);

  // A real mouse event proves that the label is wired to its handler; the later steps call the
  // handler directly.
  QTest::mouseClick(page.lblVimElement[3], Qt::LeftButton);
  const QStringList level2 = Periods(page);
  const QString lord3 = chart.PlanetNameEng(maha[3].Lord);
  EXPECT_EQ(page.lblVimShotHead->text(), QStringLiteral("Dasha: ") + lord3);
  EXPECT_TRUE(level2[0].startsWith(lord3 + u'-'));
  // The first row below any period belongs to the same lord as the period itself, which is why the
  // heading then shows lord3 twice. Two steps down from Mahadasha is the Pratyantara level.
  page.lblVimElement_Click(0);
  EXPECT_EQ(page.lblMainChartName->text(), QStringLiteral("Vimshottari Dasha-Pratyantara Dasha"));
  EXPECT_EQ(page.lblVimShotHead->text(), QStringLiteral("Dasha: ") + lord3 + QStringLiteral("->") + lord3);
  // Goes up a single level, so the panel must show the level 2 rows again and not those of level
  // 1.
  page.ImageButton1_Click();
  EXPECT_EQ(Periods(page), level2);
  EXPECT_EQ(page.lblVimShotHead->text(), QStringLiteral("Dasha: ") + lord3);

  // The panel is on level 2 here, so the three clicks lead through levels 3 and 4 to level 5.
  for (int level = 2; level < 5; ++level) page.lblVimElement_Click(0);
  EXPECT_EQ(page.lblMainChartName->text(), QStringLiteral("Vimshottari Dasha-Prana Dasha"));
  const QStringList level5 = Periods(page);
  page.lblVimElement_Click(2);  // nothing below level 5
  EXPECT_EQ(Periods(page), level5);
}

TEST_F(QuickView, EntriesSwitchOnlyTheChartRightClicked) {
  clsPlanets& chart = Cast(kDelhi);
  frmHoroReckoner page;
  // House text and heading are joined into one string, to be compared once the entries have been
  // run on the other chart.
  const QString kun1Before = page.Kun1->HouseText(1) + page.lblKunHD1->text();

  // The Chandra entry keeps the chart's style; only the Lagna entry reads the one in force.
  Functions2::SetKundStyle(settings_, state_.Style().Kundali, 0);
  // No chart has been right-clicked, so the entry acts on Kun2, the starting target.
  page.mnuPopUpChanKun_Click();
  EXPECT_EQ(page.lblKunHD2->text(), QStringLiteral("Chandra"));
  // In the Chandra chart the houses are counted from the Moon's sign, so that sign takes the place
  // the Lagna's has elsewhere.
  EXPECT_EQ(page.Kun2->HouseNumber(), chart.PlanetSign(7));
  EXPECT_EQ(page.Kun2->ChartStyle(), 2);
  EXPECT_TRUE(page.Kun2->HouseText(chart.PlanetSign(7)).contains(QStringLiteral("Moon")));
  page.mnuPopLagnaKundli_Click();
  EXPECT_EQ(page.lblKunHD2->text(), QStringLiteral("Lagna"));
  EXPECT_EQ(page.Kun2->ChartStyle(), 0);
  // Puts style 2 back and runs the Lagna entry again, because changing the setting alone does not
  // redraw Kun2 in it.
  Functions2::SetKundStyle(settings_, state_.Style().Kundali, 2);
  page.mnuPopLagnaKundli_Click();

  // index is the menu entry and varga the slot PrediVarga is asked for. In these three cases the
  // slot is the index plus two: 2 gives 4, 7 gives 9 and 14 gives 16.
  const struct {
    int index;
    const char* heading;
    int varga;
  } vargas[] = {{2, "Chaturthamsh", 4}, {7, "Shodashamsh", 9}, {14, "Shashtiamsh", 16}};
  for (const auto& v : vargas) {
    page.mnuPopupSodash_Click(v.index);
    EXPECT_EQ(page.lblKunHD2->text(), QString::fromLatin1(v.heading));
    EXPECT_EQ(page.Kun2->HouseNumber(), *chart.PrediVarga(0, v.varga)) << v.index;
  }
  EXPECT_EQ(page.Kun1->HouseText(1) + page.lblKunHD1->text(), kun1Before);

  // Jaimini charts: one "Asc", in house 1; after the grahas but in the Karakamsa chart.
  const struct {
    int index;
    const char* heading;
    int firstHouse;
    bool ascFirst;
  } jaimini[] = {{0, "Jaimini Lagna", chart.Sign(0), false},
                 {4, "Jaimini Navamsh", chart.NavamshSign(0), false},
                 {8, "Jaimini Karakamsa", chart.KarakamsaLagna(), true}};
  for (const auto& j : jaimini) {
    page.mnuPopupJaimini_Click(j.index);
    EXPECT_EQ(page.lblKunHD2->text(), QString::fromLatin1(j.heading));
    EXPECT_EQ(page.Kun2->HouseNumber(), j.firstHouse);
    // Collects the text of the twelve signs, so that a second "Asc" anywhere in the chart would be
    // counted.
    QString all;
    for (int sign = 1; sign <= 12; ++sign) all += page.Kun2->HouseText(sign);
    EXPECT_EQ(all.count(QStringLiteral("Asc")), 1) << j.index;
    EXPECT_FALSE(all.contains(QStringLiteral("Ura")) || all.contains(QStringLiteral("Plu"))) << j.index;
    // House texts end in a space, so empty parts must be skipped; otherwise last() would be an
    // empty string instead of the last name.
    const QStringList first = page.Kun2->HouseText(j.firstHouse).split(u' ', Qt::SkipEmptyParts);
    EXPECT_EQ(j.ascFirst ? first.first() : first.last(), QStringLiteral("Asc")) << j.index;
  }
  // The entries of the Jaimini calculator.
  clsJaiminiSystem& calculator = AppState::Current().Jaimini();
  // The expected first houses are taken from the calculator for the current chart, so these checks
  // tie each menu index to its calculation without fixing the signs themselves.
  const struct {
    int index;
    const char* heading;
    int firstHouse;
  } fromCalculator[] = {{2, "Drekkana Pravritti", calculator.DrekkanaLagna(2)},
                        {3, "Drekkana Somnath", calculator.DrekkanaLagna(3)},
                        {5, "Navamsh Krishna Mishra", calculator.NavamshLagna(2)},
                        {6, "Jaimini Arooda", calculator.ArudhaLagna(1)},
                        {7, "Jaimini Upapada", calculator.UpaPadaLagna(1)}};
  for (const auto& j : fromCalculator) {
    page.mnuPopupJaimini_Click(j.index);
    EXPECT_EQ(page.lblKunHD2->text(), QString::fromLatin1(j.heading));
    EXPECT_EQ(page.Kun2->HouseNumber(), j.firstHouse) << j.index;
    const QStringList first = page.Kun2->HouseText(j.firstHouse).split(u' ', Qt::SkipEmptyParts);
    EXPECT_EQ(first.last(), QStringLiteral("Asc")) << j.index;
    SavePicture(&page, QStringLiteral("frmHoroReckoner-Jaimini-%1").arg(j.index));
  }
  // Returns to entry 5 to check a graha as well as the first house: the Moon must stand in the
  // sign that the calculator's own Navamsh gives it.
  page.mnuPopupJaimini_Click(5);
  EXPECT_TRUE(page.Kun2->HouseText(calculator.kmNavSign(7)).contains(QStringLiteral("Moon")));
}

TEST_F(QuickView, EachFillOfTheStrengthsLetsGoOfTheChartBefore) {
  Cast(kDelhi);
  frmHoroReckoner page;
  // A QPointer turns null when its object is deleted. QChartView::setChart hands the old chart
  // back to the caller, so the page itself has to delete it or each fill would leak one. The
  // pointers are read without running events, so the deletion must be immediate.
  QPointer<QChart> first = page.chrtShadbala->chart();
  page.FillShadbalaChart({450.5, 380.25, 410, 360, 420, 300, 390});
  QPointer<QChart> second = page.chrtShadbala->chart();
  page.FillShadbalaChart({400, 380, 410, 360, 420, 300, 390});
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
  EXPECT_NE(page.chrtShadbala->chart(), nullptr);
}

TEST_F(QuickView, PressingTheStrengthPanelEnlargesIt) {
  Cast(kDelhi);
  frmHoroReckoner page;
  page.show();
  // Fills the bars by hand, seven values for seven planets, so the test need not wait for the
  // event loop.
  page.FillShadbalaChart({450.5, 380.25, 410, 360, 420, 300, 390});
  ASSERT_FALSE(page.chrtShadbala->isHidden());
  const QRect panel = ReportPage::TwipsOf(page.framShadbala);
  EXPECT_EQ(page.PanelMode(), 0);

  // The chart view is a scroll area, so its mouse events arrive at the viewport and have to be
  // sent there.
  QTest::mousePress(page.chrtShadbala->viewport(), Qt::LeftButton);
  EXPECT_EQ(page.PanelMode(), 1);
  // In twips the enlarged panel is 11800 wide and 8020 high. The chart inside is 11720 by 7720 at
  // (40, 200), which leaves 40 at either side, 200 above and 100 below.
  EXPECT_EQ(ReportPage::TwipsOf(page.framShadbala), QRect(0, 0, 11880 - 80, 8760 - 80 - 660));
  for (QFrame* other : {page.framJanmKun, page.framKun1, page.framKun2, page.framKun3}) EXPECT_TRUE(other->isHidden());
  EXPECT_EQ(ReportPage::TwipsOf(page.chrtShadbala), QRect(40, 200, 11880 - 80 - 80, 8760 - 80 - 660 - 300));
  SavePicture(&page, QStringLiteral("frmHoroReckoner-strength"));

  QTest::mouseRelease(page.chrtShadbala->viewport(), Qt::LeftButton);
  // After the release the mode is 2, not 0 again, although the panel is back in its old place.
  // Mode 0 therefore means that it has not been pressed yet.
  EXPECT_EQ(page.PanelMode(), 2);
  EXPECT_EQ(ReportPage::TwipsOf(page.framShadbala), panel);
  for (QFrame* other : {page.framJanmKun, page.framKun1, page.framKun2, page.framKun3}) EXPECT_FALSE(other->isHidden());
}

// ---- Through the main window ----

class ReportWindow : public QuickView {
 protected:
  // Window and navigation need each other: the window takes the navigation's pointer when built,
  // and Attach then gives the navigation its window. Hence the navigation is made first and
  // attached afterwards.
  void SetUp() override {
    QuickView::SetUp();
    navigation_ = std::make_unique<TopicNavigation>(entry_);
    main_ = std::make_unique<mdiMother>(mdiMother::Neighbours{&entry_, &print_, &settingsWindows_, navigation_.get()});
    navigation_->Attach(*main_);
    main_->show();
  }
  // Pages are unloaded while window and navigation both exist. The window goes next, since it
  // holds a plain pointer to the navigation, which must outlive it.
  void TearDown() override {
    navigation_->Forms().UnloadAll();
    main_.reset();
    navigation_.reset();
  }
  // Opens a topic as a user would, through the combo box. Qt signals an index change only when the
  // index differs, so choosing the topic already selected loads nothing.
  ReportPage* Topic(int index) {
    main_->cmbTopic->setCurrentIndex(index);
    return navigation_->Forms().ShownPage();
  }

  PlaceholderEntryScreen entry_;
  InactivePrintServices print_;
  InactiveSettingsWindows settingsWindows_;
  std::unique_ptr<TopicNavigation> navigation_;
  std::unique_ptr<mdiMother> main_;
};

TEST_F(ReportWindow, TheFirstThreeTopicsLoadForThreeBirthsWithoutMissingTexts) {
  for (const Birth* birth : {&kNewDelhi, &kChicago, &kAdelaide}) {
    // Drops the pages of the previous birth and empties the topic list before the next cast, so no
    // page filled from the old chart is found again.
    navigation_->Forms().UnloadAll();
    main_->cmbTopic->clear();
    Cast(*birth);
    modNavigate::StartNavigation();
    // The dashboard is not a ReportPage, so it is fetched as a plain widget through Shown, not
    // with the Topic helper.
    QWidget* dashboard = navigation_->Forms().Shown();
    ASSERT_NE(dashboard, nullptr);
    EXPECT_EQ(dashboard->objectName(), QStringLiteral("frmHoroReckoner"));
    EXPECT_NE(dynamic_cast<frmHoroReckoner*>(dashboard), nullptr);
    EXPECT_EQ(main_->mdiArea->background(), QBrush(Qt::white));
    auto* details = dynamic_cast<frmPage1*>(Topic(1));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->lblPageNo->text(), QStringLiteral("1"));
    auto* positions = dynamic_cast<frmPage2*>(Topic(2));
    ASSERT_NE(positions, nullptr);
    EXPECT_EQ(NotFound(), 0) << birth->name;
    const QString tag = QString::fromLatin1(birth->place).remove(u' ');
    // The dashboard and the details page are used here after later topics were opened, so the
    // forms have to stay loaded when another one is chosen.
    SavePicture(dashboard, QStringLiteral("frmHoroReckoner-") + tag);
    SavePicture(details, QStringLiteral("frmPage1-") + tag);
    SavePicture(positions, QStringLiteral("frmPage2-") + tag);
  }
  // Chicago's clock was an hour ahead for daylight saving; the page shows the zone time.
  navigation_->Forms().UnloadAll();
  main_->cmbTopic->clear();
  Cast(kChicago);
  modNavigate::StartNavigation();
  auto* details = dynamic_cast<frmPage1*>(Topic(1));
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->lblTimeVal->text(), QStringLiteral("05:45 AM"));
  EXPECT_EQ(details->lblPlace->text(), QStringLiteral("Chicago, USA"));
  // 87 deg 38 min W against the zone meridian at 90 deg W.
  EXPECT_EQ(details->lblLTVal->text(), QStringLiteral("+9:28"));
}

TEST_F(ReportWindow, RightClickOpensTheChartMenuForThatChart) {
  clsPlanets& chart = Cast(kDelhi);
  modNavigate::StartNavigation();
  auto* page = dynamic_cast<frmHoroReckoner*>(navigation_->Forms().Shown());
  ASSERT_NE(page, nullptr);

  // A right-click on the Lagna chart opens nothing; a left-click on Kun1 neither.
  QTest::mouseClick(page->kunLagna, Qt::RightButton);
  EXPECT_FALSE(main_->mnuPopup->isVisible());
  QTest::mouseClick(page->Kun1, Qt::LeftButton);
  EXPECT_FALSE(main_->mnuPopup->isVisible());

  // Shows the menu and returns while it is open, so the test can look at the entries. The click
  // also makes Kun1 the target of the entries run below.
  QTest::mouseClick(page->Kun1, Qt::RightButton);
  EXPECT_TRUE(main_->mnuPopup->isVisible());
  EXPECT_EQ(page->PopupTarget(), frmHoroReckoner::Target::Kun1);
  // Entries are found by object name, which holds the handler's name and, for groups of entries,
  // the index in brackets.
  auto action = [this](const QString& name) { return main_->mnuPopup->findChild<QAction*>(name); };
  ASSERT_NE(action(QStringLiteral("mnuPopupKPKun_Click")), nullptr);
  EXPECT_TRUE(action(QStringLiteral("mnuPopupKPKun_Click"))->isEnabled());
  EXPECT_TRUE(action(QStringLiteral("mnuPopupJaimini_Click(2)"))->isEnabled());
  EXPECT_TRUE(action(QStringLiteral("mnuPopupJaimini_Click(7)"))->isEnabled());
  EXPECT_TRUE(action(QStringLiteral("mnuPopupJaimini_Click(8)"))->isEnabled());
  main_->mnuPopup->hide();

  // "&Click on an Option" does nothing.
  const QString kun2 = page->lblKunHD2->text();
  main_->mnuPopup->actions().first()->trigger();
  EXPECT_EQ(page->lblKunHD1->text(), QStringLiteral("Navamsh"));
  // Triggers the entry through the menu itself, so the whole path from the window to the page's
  // current target is covered.
  action(QStringLiteral("mnuPopUpChanKun_Click"))->trigger();
  EXPECT_EQ(page->lblKunHD1->text(), QStringLiteral("Chandra"));
  EXPECT_EQ(page->Kun1->HouseNumber(), chart.PlanetSign(7));
  EXPECT_EQ(page->lblKunHD2->text(), kun2);
}

TEST_F(ReportWindow, LeavingTheDashboardLeavesTheWorkspaceWhite) {
  Cast(kDelhi);
  // Grey is set first, so that finding white afterwards proves it was painted by the step under
  // test. The same is done again before the unload.
  main_->mdiArea->setBackground(QBrush(Qt::gray));
  modNavigate::StartNavigation();
  EXPECT_EQ(main_->mdiArea->background(), QBrush(Qt::white));
  main_->mdiArea->setBackground(QBrush(Qt::gray));
  navigation_->Forms().Unload(QStringLiteral("frmHoroReckoner"));
  EXPECT_EQ(main_->mdiArea->background(), QBrush(Qt::white));
}

TEST_F(ReportWindow, APageWalksOntoAPdfPage) {
  Cast(kDelhi);
  modNavigate::StartNavigation();
  ReportPage* page = Topic(2);
  ASSERT_NE(page, nullptr);
  const KeptFile kept(QStringLiteral("frmPage2-delhi.pdf"));
  const QString& pdfPath = kept.Path();
  {
    // The block ends the painter before the writer, in reverse order of declaration, and so
    // completes the file before it is read below.
    QPdfWriter pdf(pdfPath);
    // 254 dots per inch make ten dots per millimetre. Resolution, page size and margins are set
    // before the painter starts on the first page.
    pdf.setResolution(254);
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    PainterPageSurface surface(painter, Kundali::Target::Pdf);
    page->Walk(surface);
  }
  QFile written(pdfPath);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.read(5).startsWith("%PDF"));
  // A rough lower bound: the signature alone would also be there for a page on which nothing was
  // drawn.
  EXPECT_GT(written.size(), 5000);
}

}  // namespace
