// SPDX-License-Identifier: GPL-3.0-or-later
// The four dasha pages built for a chart: what they show where, in which fonts and colours,
// and how they bear missing texts and a missing chart. Pictures of each are kept to look at.
#include <gtest/gtest.h>

#include <QLabel>

#include "dashas/DashaCommon.h"
#include "dashas/TribhagiDasha.h"
#include "dashas/VimshottariDasha.h"
#include "dashas/YoginiDasha.h"
#include "pages/common/PageShape.h"
#include "pages/dasha/frmPratyan.h"
#include "pages/dasha/frmTribhagi.h"
#include "pages/dasha/frmVimsot.h"
#include "pages/dasha/frmYogini.h"
#include "pages/general/frmVisualTransits.h"
#include "pages/DashaPageFixture.h"
#include "shell/TopicPages.h"
#include "shell/WindowTestSupport.h"

namespace {

using DashaPages = DashaPageFixture;

// `what` names the label in a failure message, since the line reported is the one in here
// whichever caller failed. QFont::family() gives back the family that was asked for, so the first
// check holds even on a machine without Arial, where Qt draws with a substitute.
void ExpectFont(const QLabel* label, int points, bool bold, const char* what) {
  EXPECT_EQ(label->font().family(), QStringLiteral("Arial")) << what;
  EXPECT_EQ(label->font().pointSize(), points) << what;
  EXPECT_EQ(label->font().bold(), bold) << what;
}

// Expected dates go through the program's own formatter, so comparisons made with it check that
// the right date stands in the right label, not how a date is spelled.
QString DateOf(OleDate d) { return Dashas::DateText(d); }

TEST_F(DashaPages, TopicsBuildTheirOwnPages) {
  state_.CurrentChart->setTextDB(state_.TextDatabase.get(), state_.MainDatabase());
  const char* const forms[] = {"frmVimsot", "frmPratyan", "frmTribhagi", "frmYogini", "frmVisualTransits"};
  for (const char* form : forms) {
    // The caller owns what Build returns; holding it in a unique_ptr inside the loop destroys each
    // page before the next is built.
    std::unique_ptr<QWidget> page(TopicPages::Build(QLatin1String(form)));
    EXPECT_EQ(page->objectName(), QLatin1String(form));
    // The object name is a string that could be set on a widget of another type, while the
    // meta-object gives the class that was really built, so both are compared.
    EXPECT_EQ(QLatin1String(page->metaObject()->className()), QLatin1String(form));
  }
}

// The expected boxes are worked out here from the same two inputs, the chart's LysPlnt(7) and its
// birth moment. The test therefore checks that the page places the calculated values correctly and
// would not notice an error in the dasha calculation itself.
TEST_F(DashaPages, VimshottariShowsTheCycleOfTheBirth) {
  frmVimsot page;
  const clsPlanets& chart = *state_.CurrentChart;
  const Dashas::DashaBoxes boxes = Dashas::VimshottariDasha(chart.LysPlnt(7), Dashas::BirthMoment(chart));
  EXPECT_EQ(page.Label30->text(), QStringLiteral("Vimshottari Dasha"));
  EXPECT_EQ(page.lblName->text(), QStringLiteral("Ravi Shankar Iyer"));
  for (int k = 0; k < 9; ++k) {
    const DashaBoxPage::Box& box = page.BoxAt(k);
    const Dashas::DashaBox& maha = boxes[static_cast<size_t>(k)];
    EXPECT_EQ(box.lord->text(), state_.CurrentChart->PlanetNameFull(maha.Period.Lord)) << k;
    // A lord without a period would be expected as "0", so an empty optional shows up as a
    // mismatch or a zero and does not end the test.
    EXPECT_EQ(box.years->text(), QString::number(clsPlanets::GetVimSotPeriods(maha.Period.Lord).value_or(0))) << k;
    EXPECT_EQ(box.yearsText->text(), QStringLiteral("Years"));
    EXPECT_EQ(box.fromCaption->text(), QStringLiteral("From"));
    EXPECT_EQ(box.toCaption->text(), QStringLiteral("To"));
    EXPECT_EQ(box.from->text(), DateOf(maha.Period.StartDate)) << k;
    EXPECT_EQ(box.to->text(), DateOf(maha.To)) << k;
    // Nine rows in each of nine boxes, so 81 lords and 81 dates are compared one by one.
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(page.RowLord(k, i)->text(),
                state_.CurrentChart->PlanetNameFull(maha.Rows[static_cast<size_t>(i)].Lord));
      EXPECT_EQ(page.RowDate(k, i)->text(), DateOf(maha.Rows[static_cast<size_t>(i)].StartDate));
    }
  }
  // The boxes by their names: the first box's lord and dates, the last box's To date.
  EXPECT_EQ(page.Label2, page.BoxAt(0).lord);
  // These compare pointers, not texts: the named member and the box entry must be the same widget,
  // so that setting either one changes what the page shows.
  EXPECT_EQ(page.Label3Val, page.BoxAt(0).from);
  EXPECT_EQ(page.Label29Val, page.BoxAt(8).to);
  // The flat array holds the rows box after box, nine to a box, so the last row of the last box is
  // 8 * 9 + 8 = 80.
  EXPECT_EQ(page.Label4[80], page.RowLord(8, 8));
  // findChild searches by object name, so this ties the name given to the widget to the member
  // that points at it.
  EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("Label27ValYear")), page.Label27ValYear);
  EXPECT_EQ(page.Label27ValYear, page.BoxAt(8).yearsText);
  // The mahadashas run box to box, left to right and down.
  EXPECT_LT(ReportPage::TwipsOf(page.Label2).left(), ReportPage::TwipsOf(page.Label8).left());
  EXPECT_GT(ReportPage::TwipsOf(page.Label14).top(), ReportPage::TwipsOf(page.Label2).top());

  // Sizes and weights are read from the style in force, so the test follows a change of its
  // defaults; only the fixed sizes written as numbers below are tied to the page.
  const PageStyle& style = state_.Style();
  ExpectFont(page.Label30, style.Fonts.HeaderSize, style.Fonts.HeadBold, "heading");
  ExpectFont(page.Label2, style.Fonts.SubHeadSize, style.Fonts.SubHeadBold, "lord");
  ExpectFont(page.Label3, style.Fonts.SubHeadSize, style.Fonts.SubHeadBold, "From caption");
  ExpectFont(page.Label3Val, style.Fonts.EngSize, false, "From date");
  ExpectFont(page.Label4[0], style.Fonts.SmallSize, false, "row lord");
  // The rows' dates keep the page's own Arial 9.
  ExpectFont(page.Label4Val[0], 9, false, "row date");
  EXPECT_EQ(page.lblSymbol->font().family(), QStringLiteral("Zoded Odizi"));
  EXPECT_TRUE(messages_.shown.empty());
  SavePicture(&page, QStringLiteral("frmVimsot"));
}

// The texts have to be dropped before the page is made, because its constructor is what reads them
// and raises the notices counted here.
TEST_F(DashaPages, VimshottariWithoutItsTexts) {
  DropTexts(QStringLiteral("VimSot"), {QStringLiteral("Title"), QStringLiteral("From")});
  DropTexts(QStringLiteral("Gen"), {QStringLiteral("Years")});
  frmVimsot page;
  // One box for the heading and one for the captions, but the years word is asked for in
  // every box.
  EXPECT_EQ(NotFound(QStringLiteral("Title")), 1);
  EXPECT_EQ(NotFound(QStringLiteral("From")), 1);
  EXPECT_EQ(NotFound(QStringLiteral("Years")), 9);
  EXPECT_TRUE(page.Label30->text().isEmpty());
  EXPECT_TRUE(page.Label3->text().isEmpty());
  EXPECT_TRUE(page.Label2ValYear->text().isEmpty());
  // A missing text empties only the labels that show it. The other caption, the last box's end
  // date and the last row's date are still filled, which shows that the build ran on to the end.
  EXPECT_EQ(page.Label5->text(), QStringLiteral("To"));
  EXPECT_FALSE(page.Label29Val->text().isEmpty());
  EXPECT_FALSE(page.Label4Val[80]->text().isEmpty());
}

TEST_F(DashaPages, PratyantaraShowsTheMahadashaRunningNow) {
  const clsPlanets& chart = *state_.CurrentChart;
  const OleDate birth = Dashas::BirthMoment(chart);
  const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));
  // The page takes its clock as a function, so the present is pinned to noon on 1 May 2024 and the
  // mahadasha shown does not depend on the day the test runs. The expected boxes below must use
  // the same moment.
  frmPratyan page([now] { return now; });
  const Dashas::DashaBoxes boxes =
      Dashas::FindPratyantara(chart.LysPlnt(7), birth, OleDate::FromParts(2024, 5, 1, 12));
  EXPECT_EQ(page.Label30->text(), QStringLiteral("Pratyantara Dasha"));
  EXPECT_EQ(page.lblName->text(), QStringLiteral("Ravi Shankar Iyer"));
  for (int k = 0; k < 9; ++k) {
    const Dashas::DashaBox& antar = boxes[static_cast<size_t>(k)];
    EXPECT_EQ(page.BoxAt(k).lord->text(), state_.CurrentChart->PlanetNameFull(antar.Period.Lord)) << k;
    EXPECT_EQ(page.BoxAt(k).from->text(), DateOf(antar.Period.StartDate)) << k;
    EXPECT_EQ(page.BoxAt(k).to->text(), DateOf(antar.To)) << k;
    // Boxes on this page have no years label, so code shared between the dasha pages has to test
    // this pointer before using it.
    EXPECT_EQ(page.BoxAt(k).years, nullptr);
    // Rows here carry the date each period starts, so the first row repeats the box's From date.
    EXPECT_EQ(page.RowDate(k, 0)->text(), page.BoxAt(k).from->text()) << k;
  }
  // The running mahadasha is the one whose span holds the present.
  const Dashas::DashaTable maha = Dashas::MahadashaTable(chart.LysPlnt(7), birth);
  const DashaPeriod& running = maha[static_cast<size_t>(Dashas::RunningMahadasha(maha, OleDate::FromParts(2024, 5, 1, 12)))];
  // In the Vimshottari scheme the first sub-period of a mahadasha belongs to the mahadasha's own
  // lord, so the first box names the running one.
  EXPECT_EQ(boxes[0].Period.Lord, running.Lord);
  EXPECT_LE(running.StartDate, OleDate::FromParts(2024, 5, 1, 12));
  // Dates keep Arial 9 on this page.
  ExpectFont(page.Label3Val, 9, false, "From date");
  ExpectFont(page.Label2, state_.Style().Fonts.SubHeadSize, state_.Style().Fonts.SubHeadBold, "lord");
  EXPECT_TRUE(messages_.shown.empty());
  SavePicture(&page, QStringLiteral("frmPratyan"));
}

TEST_F(DashaPages, PratyantaraAsksForItsHeadingTwice) {
  DropTexts(QStringLiteral("Pratyan"), {QStringLiteral("Title")});
  frmPratyan page([] { return QDateTime(QDate(2024, 5, 1), QTime(12, 0)); });
  // The two requests may differ in the case of the key, so the notices for both spellings are
  // added up and only their total is fixed.
  EXPECT_EQ(NotFound(QStringLiteral("Title")) + NotFound(QStringLiteral("TITLE")), 2);
  EXPECT_TRUE(page.Label30->text().isEmpty());
  EXPECT_FALSE(page.Label29Val->text().isEmpty());
}

TEST_F(DashaPages, TribhagiShowsNineMahadashasFromTheBirth) {
  frmTribhagi page;
  const clsPlanets& chart = *state_.CurrentChart;
  const Dashas::TribhagiBoxes boxes = Dashas::TriBhagi(chart.LysPlnt(7), Dashas::BirthMoment(chart));
  EXPECT_EQ(page.lblTribhagi->text(), QStringLiteral("Tribhagi Dasha"));
  // A literal date, unlike the others compared on this page: it pins both the day the first box
  // starts, the birth itself, and the day/month/year format.
  EXPECT_EQ(page.BoxAt(0).from->text(), QStringLiteral("15/08/1987"));
  for (int k = 0; k < 9; ++k) {
    const Dashas::TribhagiBox& maha = boxes[static_cast<size_t>(k)];
    EXPECT_EQ(page.BoxAt(k).lord->text(), state_.CurrentChart->VimName(maha.Lord)) << k;
    EXPECT_EQ(page.BoxAt(k).to->text(), DateOf(maha.To)) << k;
    // The rows show where each antardasha ends; the last ends with the box.
    EXPECT_EQ(page.RowDate(k, 8)->text(), page.BoxAt(k).to->text()) << k;
    // The first antardasha has the same lord as its mahadasha, so the two labels must agree.
    EXPECT_EQ(page.RowLord(k, 0)->text(), page.BoxAt(k).lord->text()) << k;
    // Each box starts on the date the one before it ends, leaving no gap or overlap. The first box
    // has no predecessor, hence the guard.
    if (k > 0) {
      EXPECT_EQ(page.BoxAt(k).from->text(), page.BoxAt(k - 1).to->text()) << k;
    }
  }
  const PageStyle& style = state_.Style();
  ExpectFont(page.lblTribhagi, style.Fonts.HeaderSize, style.Fonts.HeadBold, "title");
  ExpectFont(page.Label2, style.Fonts.SmallSize, true, "lord");
  ExpectFont(page.Label3, style.Fonts.SmallSize, true, "From caption");
  ExpectFont(page.Label3Val, 9, false, "From date");
  EXPECT_EQ(page.GetYears(), QStringLiteral("yrs"));
  EXPECT_EQ(page.GetMonths(), QStringLiteral("mths"));
  EXPECT_TRUE(messages_.shown.empty());
  SavePicture(&page, QStringLiteral("frmTribhagi"));
}

TEST_F(DashaPages, YoginiShowsBothTablesSideBySide) {
  frmYogini page;
  const clsPlanets& chart = *state_.CurrentChart;
  const OleDate birth = Dashas::BirthMoment(chart);
  const Dashas::YoginiRows yogini = Dashas::YoginiDashaJanm(chart.LysPlnt(7), birth);
  const Dashas::YoginiRows shat = Dashas::ShatTrimshaDasha(chart.LysPlnt(7), birth);
  EXPECT_EQ(page.lblYogini->text(), QStringLiteral("Yogini Dasha"));
  EXPECT_EQ(page.lblShatTrimsha->text(), QStringLiteral("Shat Trimsha Dasha"));
  EXPECT_EQ(page.Label2->text(), QStringLiteral("Dasha"));
  EXPECT_EQ(page.Label22->text(), page.Label3->text());
  EXPECT_FALSE(page.Label21->text().isEmpty());
  for (int i = 0; i < 16; ++i) {
    const auto& y = yogini[static_cast<size_t>(i)];
    const auto& s = shat[static_cast<size_t>(i)];
    const auto at = static_cast<size_t>(i);
    // Both tables share arrays of 32 labels: row 0 of the second table is at 31 and row 15 at 16,
    // so it never meets the first table's 0 to 15.
    const auto back = static_cast<size_t>(31 - i);
    EXPECT_EQ(page.Label10[at]->text(), state_.CurrentChart->YogiCycleName(y.Period)) << i;
    EXPECT_EQ(page.Label11[at]->text(), state_.CurrentChart->YogiCycleLordName(y.Period)) << i;
    EXPECT_EQ(page.Label12[at]->text(), QString::number(y.Years)) << i;
    // The singular is used for exactly one year; any other number takes the plural.
    EXPECT_EQ(page.Label12Val[at]->text(), y.Years == 1 ? QStringLiteral("yr") : QStringLiteral("yrs")) << i;
    EXPECT_EQ(page.Label12Val[back]->text(), s.Years == 1 ? QStringLiteral("yr") : QStringLiteral("yrs")) << i;
    EXPECT_EQ(page.Label13[at]->text(), DateOf(y.End)) << i;
    // The Shat Trimsha rows fill the indices from 31 down.
    EXPECT_EQ(page.Label11[back]->text(), state_.CurrentChart->YogiCycleLordName(s.Period)) << i;
    EXPECT_EQ(page.Label12[back]->text(), QString::number(s.Years)) << i;
    EXPECT_EQ(page.Label13[back]->text(), DateOf(s.End)) << i;
    // The second table's lord column lies to the right of the first table's last column, and the
    // next check keeps row i of both at the same height, although their indices run in opposite
    // directions.
    EXPECT_GT(ReportPage::TwipsOf(page.Label11[back]).left(), ReportPage::TwipsOf(page.Label13[at]).left());
    EXPECT_EQ(ReportPage::TwipsOf(page.Label11[back]).top(), ReportPage::TwipsOf(page.Label11[at]).top());
  }
  const PageStyle& style = state_.Style();
  ExpectFont(page.Label11[0], style.Fonts.NormalSize, false, "Yogini lord");
  // Labels of one array do not share one font: the half that belongs to the second table uses the
  // subheading size and weight, so the array cannot be styled in a single pass.
  ExpectFont(page.Label11[31], style.Fonts.SubHeadSize, style.Fonts.SubHeadBold, "Shat Trimsha lord");
  ExpectFont(page.Label10[0], style.Fonts.SubHeadSize, style.Fonts.SubHeadBold, "period name");
  ExpectFont(page.Label13[0], style.Fonts.EngSize, false, "end date");
  const PageColors& colors = style.Colors;
  EXPECT_EQ(page.Shape3->FillColor(), colors.TableHeadCol);
  EXPECT_EQ(page.Shape10->FillColor(), colors.TableHeadCol);
  EXPECT_EQ(page.Shape6->FillColor(), colors.TableBackCol);
  // One widget is reached through two members. It carries the name Shape11, so a search by object
  // name has to use that one.
  EXPECT_EQ(page.Shape11, page.Shape5);
  EXPECT_EQ(page.Shape11->objectName(), QStringLiteral("Shape11"));
  EXPECT_TRUE(messages_.shown.empty());
  SavePicture(&page, QStringLiteral("frmYogini"));
}

TEST_F(DashaPages, MissingTextsLeaveTheirLabelsEmpty) {
  DropTexts(QStringLiteral("YogText"), {QStringLiteral("Lord"), QStringLiteral("Line2")});
  DropTexts(QStringLiteral("YogiCycleName"), {QStringLiteral("3")});
  frmYogini page;
  // Two labels show this text, yet only one notice is raised; both are checked to be empty below.
  EXPECT_EQ(NotFound(QStringLiteral("Lord")), 1);
  EXPECT_EQ(NotFound(QStringLiteral("Line2")), 1);
  EXPECT_TRUE(page.Label3->text().isEmpty());
  EXPECT_TRUE(page.Label22->text().isEmpty());
  EXPECT_TRUE(page.Label18->text().isEmpty());
  EXPECT_EQ(page.Label17->text().isEmpty(), false);
  int emptyNames = 0;
  for (QLabel* name : page.Label10) emptyNames += name->text().isEmpty() ? 1 : 0;
  EXPECT_EQ(emptyNames, 2);  // period 3 comes once in each cycle
  // Index 15 is the last row of the first table and 16 the last row of the second (31 - 15), so
  // both tables were filled to their ends despite the missing texts.
  EXPECT_FALSE(page.Label13[15]->text().isEmpty());
  EXPECT_FALSE(page.Label13[16]->text().isEmpty());
}

TEST_F(DashaPages, WithoutAChartThePagesStayEmpty) {
  // The chart goes before any page is built, so each constructor has to cope with a null chart.
  // One date label per page stands for its contents.
  state_.CurrentChart.reset();
  frmVimsot vimsot;
  frmPratyan pratyan;
  frmTribhagi tribhagi;
  frmYogini yogini;
  EXPECT_TRUE(vimsot.Label3Val->text().isEmpty());
  EXPECT_TRUE(pratyan.Label3Val->text().isEmpty());
  EXPECT_TRUE(tribhagi.Label3Val->text().isEmpty());
  EXPECT_TRUE(yogini.Label13[0]->text().isEmpty());
  // The fonts were set all the same.
  EXPECT_EQ(tribhagi.Label2->font().pointSize(), state_.Style().Fonts.SmallSize);
}

}  // namespace
