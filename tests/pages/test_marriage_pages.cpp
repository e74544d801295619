// SPDX-License-Identifier: GPL-3.0-or-later
// The four pages of the Marriage report on couples cast through the ephemeris and read with
// the built English texts: general details, the charts, the koota score and the analysis.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QTextEdit>
#include <tuple>

#include "controls/Kundali.h"
#include "controls/PageSurface.h"
#include "controls/RecordingPageSurface.h"
#include "engine/Functions.h"
#include "engine/config/YourDetails.h"
#include "matching/MarriageNarration.h"
#include "matching/clsMarr.h"
#include "pages/MarriagePageFixture.h"
#include "pages/marriage/frmMarCover.h"
#include "pages/marriage/frmMarFront.h"
#include "pages/marriage/frmMarScore.h"
#include "pages/marriage/frmMarText.h"
#include "platform/Numeric.h"
#include "shell/TopicPages.h"
#include "shell/WindowTestSupport.h"
#include "support/Births.h"
#include "support/CellReading.h"
#include "support/ChartFixture.h"
#include "texts/PageTexts.h"

namespace {

// Builds the pages of the Marriage report and reads their labels, chart grids and running text
// back against what the two charts, the match object and the text database give for the same
// couple. A page fills itself while it is constructed, so charts, settings, texts and data files
// have to be in place first, and a changed input needs a new page. The pages meet in the shared
// state: they read the two charts from it, and the score and analysis pages leave their match
// there as the current one. The message recorder of the fixture counts the texts a page asked for
// and did not find. A second fixture replaces the cast charts with ones whose Moon is placed by
// hand, to reach chosen scores.
class MarriagePages : public MarriagePageFixture {};

// ---- General details ----

TEST_F(MarriagePages, GeneralDetailsOfBothPersonsWithTheirTimeCorrections) {
  // Local mean time is the clock time plus the correction. The Delhi girl is the case that crosses
  // midnight: 00:10:00 less 21:08 gives 23:48:52 of the evening before, so the sum has to wrap
  // rather than go negative. The second couple covers a whole number of minutes, still written
  // with two digits of seconds, and a correction of zero, which still carries its plus sign.
  const struct {
    const ReportBirth& boy;
    const ReportBirth& girl;
    const char* boyCorrection;
    const char* boyMeanTime;
    const char* girlCorrection;
    const char* girlMeanTime;
  } couples[] = {
      {kKolkataBoy, kDelhiGirl, "+23:28", "10:53:28", "-21:08", "23:48:52"},
      {kNewYorkBoy, kPrayagGirl, "+4:00", "10:04:00", "+0:00", "10:30:00"},
  };
  // The couple is cast before the page is made, because the page reads the charts only as they
  // stand at construction.
  for (const auto& c : couples) {
    Couple(c.boy, c.girl);
    frmMarFront page;
    const QString who = QString::fromUtf8(c.boy.name);
    EXPECT_EQ(ItemsNotFound(), 0) << who.toStdString();
    EXPECT_EQ(page.lblBoyName->text(), QString::fromUtf8(c.boy.name));
    EXPECT_EQ(page.lblGalName->text(), QString::fromUtf8(c.girl.name));
    EXPECT_EQ(page.RowOf("Ltc").boy->text(), QString::fromLatin1(c.boyCorrection)) << who.toStdString();
    EXPECT_EQ(page.RowOf("LMT").boy->text(), QString::fromLatin1(c.boyMeanTime)) << who.toStdString();
    EXPECT_EQ(page.RowOf("Ltc").girl->text(), QString::fromLatin1(c.girlCorrection)) << who.toStdString();
    EXPECT_EQ(page.RowOf("LMT").girl->text(), QString::fromLatin1(c.girlMeanTime)) << who.toStdString();
  }
  // The loop leaves the second couple in the state, so the first is cast again for the fixed
  // values below.
  Couple(kKolkataBoy, kDelhiGirl);
  frmMarFront page;
  SavePicture(&page, QStringLiteral("frmMarFront"));
  EXPECT_EQ(page.RowOf("Dob").boy->text(), QStringLiteral("12/03/1990"));
  EXPECT_EQ(page.RowOf("Tim").girl->text(), QStringLiteral("00:10:00"));
  EXPECT_EQ(page.RowOf("Dab").girl->text(), state_.GirlChart->GetDayName(7));  // a Saturday
  EXPECT_EQ(page.RowOf("Lat").girl->text(), QStringLiteral("28.05"));
  EXPECT_EQ(page.RowOf("Lat").girlSide->text(), QStringLiteral("N"));
  // Degrees and minutes stand around the point, not decimal degrees: 88 degrees 22 minutes at four
  // minutes of time a degree is 5:53:28, which is 23:28 ahead of a zone of 5:30, the correction
  // expected above for this boy.
  EXPECT_EQ(page.RowOf("Long").boy->text(), QStringLiteral("88.22"));
  EXPECT_EQ(page.RowOf("Long").boySide->text(), QStringLiteral("E"));
  EXPECT_EQ(page.RowOf("Rashi").boy->text(), state_.BoyChart->RashiName());
  // Body 7 is the Moon, so the birth star is the nakshatra the Moon stands in.
  EXPECT_EQ(page.RowOf("Nak").girl->text(), state_.GirlChart->GetNakshatraName(state_.GirlChart->NakOf(7)));
  EXPECT_EQ(page.RowOf("VarnaKuta").girl->text(), state_.GirlChart->Varna());
  // Varna and Vashya are headed by the match's words, the rest by the general ones.
  EXPECT_EQ(page.RowOf("VarnaKuta").head->text(), Text("VarnaKuta", "Marriage"));
  EXPECT_EQ(page.RowOf("VashyaKuta").head->text(), Text("VashyaKuta", "Marriage"));
  EXPECT_EQ(page.RowOf("Dob").head->text(), Text("Dob", "Gen"));
  EXPECT_EQ(page.RowOf("Gana").head->text(), QStringLiteral("Gana"));
  // Every heading, whole, ends clear of the boy's value, by more than a blank: the long one is
  // set smaller.
  EXPECT_EQ(page.RowOf("Ltc").head->text(), QStringLiteral("Local Time Correction"));
  // So it is on screen and on a paper whose face is wider than the screen's, each by its own
  // measure of the heading as it sets it.
  WiderPaperSurface paper;
  // Walking the page draws it on the given surface; this one keeps each drawn text with its box
  // and font, so that the paper can be measured apart from the screen.
  page.Walk(paper);
  const QList<WiderPaperSurface::Drawn> drawn = paper.Texts();
  for (const char* key : {"Dob", "Dab", "Tim", "Pob", "Cont", "Lat", "Long", "Ltc", "LMT", "Sidt", "Obliq", "NakL",
                          "SunSi", "Decanate"}) {
    SCOPED_TRACE(key);
    // The cast has to succeed, since only this label type can tell how it fitted its text; a plain
    // label would make the measurements below impossible, hence the assertion.
    const auto* head = qobject_cast<const CellTextLabel*>(page.RowOf(QLatin1String(key)).head);
    ASSERT_NE(head, nullptr);
    const double valueLeft = ReportPage::TwipsOf(page.RowOf(QLatin1String(key)).boy).left();
    const QRectF box(ReportPage::TwipsOf(head));
    const CellTextLabel::Setting screen = head->SetOnScreen();
    ASSERT_EQ(screen.fitted.lines.size(), 1);
    EXPECT_EQ(screen.fitted.lines[0], head->text());
    // Font metrics give layout pixels while boxes are in twips, so the advance is scaled before it
    // is added to the left edge. The fitted font is measured, not the label's own, because fitting
    // may have made it smaller.
    const double ends = box.left() + QFontMetricsF(screen.fitted.font).horizontalAdvance(screen.fitted.lines[0]) *
                                         PageSurface::kTwipsPerLayoutPixel;
    // At least 100 twips must stay free between the end of the heading and the boy's value.
    EXPECT_LE(ends + 100, valueLeft);
    QStringList read;
    for (const WiderPaperSurface::Drawn& line : drawn) {
      // A drawn text belongs to this heading when its centre lies in the heading's box. Testing
      // the whole box here would silently pass over a line that sticks out; that is checked as a
      // separate expectation just below.
      if (!box.contains(line.box.center())) continue;
      read << line.text;
      EXPECT_TRUE(box.contains(line.box));
      EXPECT_LE(line.box.left() + paper.TextWidth(line.text, line.font) + 100, valueLeft) << line.text.toStdString();
    }
    // Paper may break a heading into several lines. Joined with blanks they must give the full
    // heading, so a lost word or an undrawn heading, which would read as empty, fails here.
    EXPECT_EQ(read.join(u' '), head->text());
  }
  // The smaller setting is confined to the heading that needs it: this neighbour keeps the same
  // font as the date heading.
  EXPECT_EQ(page.RowOf("LMT").head->font(), page.RowOf("Dob").head->font());
  // The hidden labels get their texts all the same; the page head's name is not used.
  EXPECT_EQ(page.lblNameHead->text(), QStringLiteral("Name"));
  EXPECT_EQ(page.lblBoyData->text(), QStringLiteral("Boy's Data"));
  EXPECT_EQ(page.lblGalData->text(), QStringLiteral("Girl's Data"));
  RecordingPageSurface surface;
  page.Walk(surface);
  EXPECT_TRUE(page.lblName->isHidden());
  for (QLabel* hidden : {page.lblNameHead, page.lblBoyData, page.lblGalData}) {
    EXPECT_TRUE(hidden->isHidden());
    for (const QString& call : surface.calls) {
      // A recorded text call ends with the drawn words after a blank. Looking for the blank as
      // well keeps a longer word that merely ends in the same letters from counting as the hidden
      // label.
      EXPECT_FALSE(call.startsWith(QStringLiteral("text ")) && call.endsWith(u' ' + hidden->text())) << call.toStdString();
    }
  }
  // The two names are drawn in their own boxes of the name row, the man's ending before the
  // woman's column.
  // Each stands on one line, as high as its font sets a line.
  const auto drawnAt = [&surface](const QString& box, const QString& name) {
    // The fonts list runs parallel to the calls, so entry i is the font that call i was drawn
    // with, and its rounded line height is the height expected in the call.
    for (qsizetype i = 0; i < surface.calls.size(); ++i) {
      if (surface.calls[i] == QStringLiteral("text %1 %2 %3").arg(box).arg(qRound(surface.LineHeight(surface.fonts[i]))).arg(name)) {
        return true;
      }
    }
    return false;
  };
  // The numbers are left, top and width in twips: 4200 plus 2880 ends at 7080, short of the
  // woman's column at 7200.
  EXPECT_TRUE(drawnAt(QStringLiteral("4200 1800 2880"), QStringLiteral("Arjun Sen")));
  EXPECT_TRUE(drawnAt(QStringLiteral("7200 1800 3735"), QStringLiteral("Meera Rao")));
  // Without the user's details in GENDAT.INI the footer prints no name line, only the credit.
  EXPECT_EQ(page.lblDispName->text(), QString());
  EXPECT_EQ(page.lblDispAddress->text(), YourDetails::ProductLine());
}

TEST_F(MarriagePages, GeneralDetailsWithoutADateHeadingOrAVarnaRule) {
  // Both changes come before the page is built. The missing text costs one message and an empty
  // heading while the value beside it stays, and Varna setting 3 blanks that koota for both
  // persons without touching the row after it.
  DropTexts(QStringLiteral("Gen"), {QStringLiteral("Dob")});
  settings_.Save(QStringLiteral("Settings"), QStringLiteral("CalcVarMod"), QStringLiteral("3"));
  Couple(kKolkataBoy, kDelhiGirl);
  frmMarFront page;
  EXPECT_EQ(NotFound(QStringLiteral("Dob")), 1);
  EXPECT_EQ(ItemsNotFound(), 1);
  EXPECT_TRUE(page.RowOf("Dob").head->text().isEmpty());
  EXPECT_EQ(page.RowOf("Dob").boy->text(), QStringLiteral("12/03/1990"));
  EXPECT_FALSE(page.RowOf("Decanate").girl->text().isEmpty());
  EXPECT_TRUE(page.RowOf("VarnaKuta").boy->text().isEmpty());
  EXPECT_TRUE(page.RowOf("VarnaKuta").girl->text().isEmpty());
  EXPECT_FALSE(page.RowOf("VashyaKuta").girl->text().isEmpty());
}

TEST_F(MarriagePages, PagesWithoutTheirChartsBuildWhatTheyCanAndCastNothing) {
  state_.GirlChart.reset();
  {
    frmMarFront front;
    EXPECT_FALSE(front.RowOf("Dob").head->text().isEmpty());  // the headings read the boy's chart
    // The boy's chart is still there, yet his date is not filled in: the values of this page need
    // both charts.
    EXPECT_NE(front.RowOf("Dob").boy->text(), QStringLiteral("12/03/1990"));
    frmMarCover cover;
    EXPECT_FALSE(cover.lblBoyDataHead->text().isEmpty());
    frmMarScore score;
    EXPECT_FALSE(score.lblTag[0]->text().isEmpty());
    frmMarText text;
  }
  state_.BoyChart.reset();
  for (const char* form : {"frmMarFront", "frmMarCover", "frmMarScore", "frmMarText"}) {
    // Pages are now built by form name with neither chart present. The unique pointer owns the
    // widget that the builder returns and deletes it at the end of each round.
    std::unique_ptr<QWidget> page(TopicPages::Build(QString::fromLatin1(form)));
    EXPECT_EQ(page->objectName(), QString::fromLatin1(form));
  }
  // Building pages must not put charts into the state as a side effect.
  EXPECT_FALSE(state_.BoyChart);
  EXPECT_FALSE(state_.GirlChart);
}

// ---- Charts ----

TEST_F(MarriagePages, ChartsPageSetsBothChartsSideBySide) {
  frmMarCover page;
  SavePicture(&page, QStringLiteral("frmMarCover"));
  EXPECT_EQ(ItemsNotFound(), 0);
  EXPECT_EQ(page.lblName->text(), QStringLiteral("Arjun Sen & Meera Rao"));
  clsPlanets& boy = *state_.BoyChart;
  clsPlanets& girl = *state_.GirlChart;
  // The Lagna has a sign and a place but no motion.
  EXPECT_EQ(page.lblBoyPRashi[0]->text(), boy.ConvertRashi(boy.PlanetRashiNum(0)));
  // The longitude is optional, and a missing one is read as zero here.
  EXPECT_EQ(page.lblGalDegrees[0]->text(), girl.ConvertValNoDeg(girl.PlanetLongi(0).value_or(0)));
  EXPECT_TRUE(page.lblBoyDir[0]->text().isEmpty());
  EXPECT_TRUE(page.lblGalDir[0]->text().isEmpty());
  EXPECT_EQ(page.lblGalDir[6]->text(), girl.Direction(6));
  EXPECT_EQ(page.lblPName[12]->text(), boy.PlanetNameFull(12));
  EXPECT_EQ(page.lblGalPRashi[10]->text(), girl.ConvertRashi(girl.PlanetRashiNum(10)));
  EXPECT_EQ(page.lblPRashiHead2->text(), page.lblPRashiHead->text());
  EXPECT_EQ(page.lblPDirHead2->text(), QStringLiteral("Direction"));

  // No saved style: both charts South Indian, every body, the outer planets too, in the cell
  // of its own sign, in body order, a blank after each.
  const struct {
    Kundali* kundali;
    clsPlanets& chart;
  } charts[] = {{page.kunBoy, boy}, {page.kunGal, girl}};
  for (const auto& c : charts) {
    EXPECT_EQ(c.kundali->ChartStyle(), 2);
    // The house number handed to the chart control is the sign of body 0, the Lagna.
    EXPECT_EQ(c.kundali->HouseNumber(), c.chart.PlanetRashiNum(0));
    for (int sign = 1; sign <= 12; ++sign) {
      QString expected;
      // The expected cell text is gathered by walking the bodies from 0 to 12, so two bodies in
      // one sign appear in body order, each followed by a blank. A sign that holds no body must
      // give an empty cell.
      for (int body = 0; body <= 12; ++body) {
        if (c.chart.PlanetRashiNum(body) == sign) expected += c.chart.PlanetName(body) + u' ';
      }
      EXPECT_EQ(c.kundali->HouseText(sign), expected) << sign;
    }
  }
  // North Indian: houses count from each person's own Lagna.
  Functions2::SetKundStyle(settings_, state_.Style().Kundali, 0);
  // The style saved just before is taken up by a page made afterwards, which is why a second page
  // is built instead of reading the first again.
  frmMarCover north;
  EXPECT_EQ(north.kunBoy->ChartStyle(), 0);
  EXPECT_EQ(north.kunGal->ChartStyle(), 0);
  EXPECT_EQ(north.kunBoy->HouseNumber(), boy.PlanetRashiNum(0));
  EXPECT_EQ(north.kunGal->HouseNumber(), girl.PlanetRashiNum(0));
  EXPECT_EQ(north.kunGal->LagnaNo(), girl.PlanetRashiNum(0));
}

TEST_F(MarriagePages, TheGirlsColumnHeadsCopyTheBoysEvenWhenEmpty) {
  DropTexts(QStringLiteral("Gen"), {QStringLiteral("Rashi")});
  frmMarCover page;
  // One message, though two column heads stay empty: the girl's head copies the boy's label and
  // does not look the text up a second time, so the user is told once.
  EXPECT_EQ(NotFound(QStringLiteral("Rashi")), 1);
  EXPECT_TRUE(page.lblPRashiHead->text().isEmpty());
  EXPECT_TRUE(page.lblPRashiHead2->text().isEmpty());
  EXPECT_EQ(page.lblPDegHead2->text(), page.lblPDegHead->text());
  EXPECT_FALSE(page.lblBoyPRashi[1]->text().isEmpty());
}

// ---- Score ----

TEST_F(MarriagePages, ScorePageShowsTheKootasTheVerdictsAndTheOtherKootas) {
  frmMarScore page;
  SavePicture(&page, QStringLiteral("frmMarScore"));
  EXPECT_EQ(ItemsNotFound(), 0);
  // Building the page is what leaves the match in the state; without it the dereference below
  // would be invalid, so the test stops here if it is absent.
  ASSERT_TRUE(state_.CurrentMarr);
  const clsMarr& m = *state_.CurrentMarr;
  EXPECT_EQ(m.clsBoy(), state_.BoyChart.get());
  // The order follows the rows of the page, so the index of a point value is also the index of its
  // label.
  const double points[] = {m.ScoreVarna(), m.ScoreVashya(), m.ScoreTara(), m.ScoreYoni(),
                           m.ScoreGraha(), m.ScoreGana(),   m.ScoreRasi(), m.ScoreNadi()};
  double total = 0;
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(page.lblSco[r]->text(), Numeric::NumberToPlainText(points[r])) << r;
    total += points[r];
  }
  EXPECT_EQ(page.lblScoTotal->text(), Numeric::NumberToPlainText(total));
  EXPECT_EQ(page.lblMatchScore->text(), page.lblScoTotal->text());
  // The match gives a code for the band its total falls in, and the verdict is the text stored
  // under that code.
  EXPECT_EQ(page.lblMatchNarr->text(), Text(*m.GetTotSCO(), "Marriage"));
  // The argument of these details chooses the person: 1 is the boy, 2 the girl.
  EXPECT_EQ(page.lblBoy[2]->text(), m.DetTara(1));
  EXPECT_EQ(page.lblGal[7]->text(), m.DetNadi(2));
  QStringList maxima;
  for (QLabel* cell : page.lblMax) maxima << cell->text();
  // The eight maxima run from 1 to 8 and add up to 36, the ninth cell. In that total row the boy's
  // cell holds only dashes, as there is no single koota to describe.
  EXPECT_EQ(maxima, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "36"}));
  EXPECT_EQ(page.lblBoy[8]->text(), QStringLiteral("---"));
  // The first couple: both are Manglik, and both doshas are cancelled.
  EXPECT_EQ(m.ManglikData.value_or(QString()).toStdString(), "BCGC");
  EXPECT_EQ(page.lblManglikNarr->text(), Text("BCGC", "MANGLIK"));
  // Mahendra, Stree-Deergha and Vedha all name the Moons' nakshatras.
  const QString boyStar = state_.BoyChart->GetNakshatraName(state_.BoyChart->NakOf(7));
  for (QLabel* cell : {page.lblBoyMahen, page.lblBoySD, page.lblBoyVedha}) EXPECT_EQ(cell->text(), boyStar);
  EXPECT_EQ(page.lblGalSD->text(), page.lblGalMahen->text());
  const QString yes = Text("Yes", "GEN");
  const QString no = Text("No", "GEN");
  EXPECT_EQ(page.lblRajjuScore->text(), m.ResuRajju() ? yes : no);
  EXPECT_EQ(page.lblSDScore->text(), m.ResuStreeDee() ? yes : no);
  EXPECT_EQ(page.lblVedhaScore->text(), m.ResuVedha() ? yes : no);

  // Every load makes a match of its own. The second couple: neither is Manglik.
  const clsMarr* first = state_.CurrentMarr.get();
  Couple(kNewYorkBoy, kPrayagGirl);
  frmMarScore again;
  SavePicture(&again, QStringLiteral("frmMarScore-without-Manglik"));
  EXPECT_NE(state_.CurrentMarr.get(), first);
  EXPECT_EQ(state_.CurrentMarr->ManglikData.value_or(QString()).toStdString(), "BFGF");
  EXPECT_EQ(again.lblManglikNarr->text(), Text("BFGF", "MANGLIK"));
}

// Charts whose Moons stand where a test puts them, for scores of every kind.
class MoonPairs : public MarriagePageFixture {
 protected:
  // Makes a chart without the ephemeris: the positions are handed in directly, and the longitude
  // given for body 7, the Moon, is the only one a caller can vary. The birth is a default one, and
  // the text database is attached before the casting.
  std::shared_ptr<clsPlanets> MoonAt(double longitude) {
    auto chart = std::make_shared<clsPlanets>(settings_, messages_);
    chart->setTextDB(state_.TextDatabase.get(), state_.MainDatabase());
    FillBirth(chart->Person(), Birth{});
    chart->CastFromPositions(ChartFixture::Positions(10.0, {{7, longitude}}));
    return chart;
  }
  // Nakshatras count from 1 and span 40/3 degrees each. Taking off a half lands in the middle of
  // the star, far from a boundary where rounding could tip it into a neighbour: star 1 gives about
  // 6.67 degrees and star 13 about 166.67.
  std::shared_ptr<clsPlanets> MoonIn(int nakshatra) { return MoonAt((nakshatra - 0.5) * 40.0 / 3.0); }
  void Pair(int boy, int girl) {
    state_.BoyChart = MoonIn(boy);
    state_.GirlChart = MoonIn(girl);
  }
};

TEST_F(MoonPairs, PointsAreWrittenShortestAndTheTotalNamesItsBand) {
  const struct {
    double boyMoon, girlMoon;
    const char* tara;
    const char* total;
    const char* band;
  } cases[] = {
      // Krittika and Mrigashira, both in Taurus: Tara 1.5 and a total with a half point.
      {35.0, 57.0, "1.5", "27.5", "SCO28"},
      // Mrigashira and Rohini in Taurus: every koota at its maximum.
      {57.0, 45.0, "3", "36", "SCO36"},
  };
  // With spans of 40/3 degrees, 35 lies in the third star, 45 in the fourth and 57 in the fifth,
  // all between 30 and 60 degrees and so in Taurus. Whole points are written without a decimal,
  // and the total of 27.5 takes the band named SCO28.
  for (const auto& c : cases) {
    state_.BoyChart = MoonAt(c.boyMoon);
    state_.GirlChart = MoonAt(c.girlMoon);
    frmMarScore page;
    EXPECT_EQ(page.lblSco[2]->text(), QString::fromLatin1(c.tara)) << c.total;
    EXPECT_EQ(page.lblScoTotal->text(), QString::fromLatin1(c.total));
    EXPECT_EQ(page.lblMatchScore->text(), QString::fromLatin1(c.total));
    EXPECT_EQ(page.lblMatchNarr->text(), Text(QString::fromLatin1(c.band), "Marriage")) << c.total;
  }
}

TEST_F(MoonPairs, StreeDeerghaFollowsTheCountOfStars) {
  // The boy's star 12th from the girl's falls short of 13; 13th is enough.
  for (const auto& [boy, girl, favourable] : {std::tuple{12, 1, false}, std::tuple{13, 1, true}}) {
    // The count includes the star it starts from. With the girl kept at star 1, the boy's star
    // number is itself the count, so 12 and 13 stand on either side of the limit.
    Pair(boy, girl);
    frmMarScore page;
    EXPECT_EQ(page.lblSDScore->text(), Text(favourable ? "Yes" : "No", "GEN")) << boy;
  }
}

TEST_F(MarriagePages, AMissingManglikRowOrPointTableLeavesTheRestFilled) {
  DropTexts(QStringLiteral("MANGLIK"), {QStringLiteral("BCGC")});
  frmMarScore page;
  EXPECT_EQ(NotFound(QStringLiteral("BCGC")), 1);
  // Only the dropped row is reported; the match verdict and the later kootas are still filled in
  // after the failed look-up.
  EXPECT_EQ(ItemsNotFound(), 1);
  EXPECT_TRUE(page.lblManglikNarr->text().isEmpty());
  EXPECT_FALSE(page.lblMatchNarr->text().isEmpty());
  EXPECT_FALSE(page.lblVedhaScore->text().isEmpty());

  // A point table that cannot be read: the total is incomplete and says so.
  QFile::remove(program_.Path("EPHE/COMMON/SCGRAHA.DAT"));
  // A new page runs the match again and meets the missing file. The unread koota, index 4, shows 0
  // points, and the verdict says the match is incomplete instead of naming a band for a total that
  // is too low.
  frmMarScore incomplete;
  EXPECT_FALSE(state_.CurrentMarr->IsComplete());
  EXPECT_EQ(incomplete.lblMatchNarr->text(), Text("MatchIncomplete", "Marriage"));
  EXPECT_EQ(incomplete.lblSco[4]->text(), QStringLiteral("0"));
}

// ---- Analysis ----

TEST_F(MarriagePages, AnalysisWritesTheTitleAndEachKootasHeadingAndNarration) {
  // The test relies on no match being there yet; otherwise it could not show that the analysis
  // page makes its own.
  EXPECT_FALSE(state_.CurrentMarr);
  frmMarText page;
  SavePicture(&page, QStringLiteral("frmMarText"));
  EXPECT_EQ(ItemsNotFound(), 0);
  ASSERT_TRUE(state_.CurrentMarr);  // made here when the score page has not made one
  // Held by its own shared pointer because the state's match is replaced further down, while the
  // reference m is still read after that.
  const std::shared_ptr<clsMarr> made = state_.CurrentMarr;
  const clsMarr& m = *made;
  clsPlanets& boy = *state_.BoyChart;
  clsPlanets& girl = *state_.GirlChart;
  int boyGana = 0, girlGana = 0;
  // One row for each koota in page order, boy first. The Tara numbers are taken from the match,
  // the other values from each person's own chart.
  const int values[8][2] = {{boy.VarnaNo(), girl.VarnaNo()},
                            {boy.VasyaNo(), girl.VasyaNo()},
                            {*m.TaraNo(1), *m.TaraNo(2)},
                            {boy.YoniNo(), girl.YoniNo()},
                            {boy.GrahaMaitriNo(), girl.GrahaMaitriNo()},
                            {boy.Gana(boyGana), girl.Gana(girlGana)},
                            {boy.RashiNum(), girl.RashiNum()},
                            {*boy.NadiNo(), *girl.NadiNo()}};
  const char* headings[] = {"VarnaKuta", "VashyaKuta", "DinaKuta", "YoniKuta",
                            "GrahaKuta", "GanaKuta",   "RasiKuta", "NadiKuta"};
  QString expected = QStringLiteral("Marriage Match Analysis\n\n");
  for (int k = 0; k < 8; ++k) {
    // Kootas are numbered from 1, the loop from 0. The number and the two values together give the
    // key of the narration, and an empty key would make the expected text meaningless, so the test
    // stops there.
    const QString code = MarriageNarrationCode(k + 1, values[k][0], values[k][1]);
    ASSERT_FALSE(code.isEmpty()) << k;
    // Each section is the heading, a line feed, the narration and two line feeds, which leaves one
    // empty line before the next heading.
    expected += Text(QString::fromLatin1(headings[k]), "Marriage") + u'\n' + Text(code, QString(), 4) +
                QStringLiteral("\n\n");
  }
  QString shown = page.rtfText->toPlainText();
  // Carriage returns are taken out so that the comparison rests on line feeds alone.
  shown.remove(u'\r');
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(page.rtfText->isReadOnly());

  // A match made before is used again, and run again on the charts.
  auto before = std::make_shared<clsMarr>(messages_);
  // This match was made without charts. That it ends up with the girl's chart and the same Tara
  // number shows that the page ran it, and did not merely leave it in place.
  state_.CurrentMarr = before;
  frmMarText again;
  EXPECT_EQ(state_.CurrentMarr, before);
  EXPECT_EQ(before->TaraNo(1), m.TaraNo(1));
  EXPECT_EQ(before->clsGal(), state_.GirlChart.get());

  // The text area keeps its margins when the page is sized anew.
  again.resize(900, 700);
  const QRect area = TextReportPage::TextArea(again.PageTwips());
  EXPECT_EQ(TwipsForm::TwipsOf(again.rtfText), area);
  EXPECT_EQ(area.left(), 200);
  // With 200 twips at the left and 320 taken from the width, 120 remain at the right.
  EXPECT_EQ(area.width(), again.PageTwips().width() - 320);
  EXPECT_EQ(area.height(), again.PageTwips().height() - 400);
}

TEST_F(MarriagePages, AKootaWhoseTableIsDamagedIsNotNarratedAsScored) {
  clsPlanets& boy = *state_.BoyChart;
  clsPlanets& girl = *state_.GirlChart;
  // Both narrations are looked up beforehand from the charts' own values, which do not depend on
  // the point table damaged below.
  const QString rasi = Text(MarriageNarrationCode(7, boy.RashiNum(), girl.RashiNum()), QString(), 4);
  const QString nadi = Text(MarriageNarrationCode(8, *boy.NadiNo(), *girl.NadiNo()), QString(), 4);
  QFile file(program_.Path("EPHE/COMMON/SCRASI.DAT"));
  // Opening for writing empties the file, so the single entry written next is all the table holds,
  // with a word where the points belong.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[H1]R1-seven|[/H1]");
  file.close();
  // The score page runs the match on the damaged table first and must report it as incomplete; the
  // analysis page then follows with that match in the state.
  frmMarScore score;
  EXPECT_EQ(score.lblMatchNarr->text(), Text("MatchIncomplete", "Marriage"));
  frmMarText page;
  QString shown = page.rtfText->toPlainText();
  shown.remove(u'\r');
  EXPECT_TRUE(shown.contains(Text("RasiKuta", "Marriage") + u'\n' + Text("KootaIncomplete", "Marriage")))
      << shown.toStdString();
  // The ordinary narration still exists in the database for these signs, so its absence shows that
  // the page held it back and put the notice in its place.
  EXPECT_FALSE(shown.contains(rasi)) << shown.toStdString();
  // The koota after the damaged one is narrated as usual.
  EXPECT_TRUE(shown.contains(Text("NadiKuta", "Marriage") + u'\n' + nadi)) << shown.toStdString();
}

TEST_F(MarriagePages, AMissingNarrationLeavesTwoEmptyLinesUnderItsHeading) {
  clsPlanets& boy = *state_.BoyChart;
  clsPlanets& girl = *state_.GirlChart;
  const QString code = MarriageNarrationCode(7, boy.RashiNum(), girl.RashiNum());
  // The key is worked out first, then just that row is deleted, so the look-up of one narration
  // fails while its heading remains.
  state_.TextDatabase->Execute(QStringLiteral("DELETE FROM MarMatch WHERE Head = ?"), {code});
  frmMarText page;
  ASSERT_EQ(messages_.shown.size(), 1);
  // The first line of the message names the key that was not found.
  EXPECT_EQ(messages_.shown[0].text.section(u'\n', 0, 0), QStringLiteral("Item Not Found '%1'").arg(code));
  QString shown = page.rtfText->toPlainText();
  shown.remove(u'\r');
  // Three line feeds in a row: one ends the heading, the narration between is empty, and the two
  // that close a section follow directly.
  EXPECT_TRUE(shown.contains(Text("RasiKuta", "Marriage") + QStringLiteral("\n\n\n") + Text("NadiKuta", "Marriage")))
      << shown.toStdString();
}

}  // namespace
