// SPDX-License-Identifier: GPL-3.0-or-later
// The chart style a report is loaded with holds for every chart of it, while another copy of
// the program saves another style into the settings both share.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "controls/Kundali.h"
#include "controls/RecordingPageSurface.h"
#include "pages/MarriagePageFixture.h"
#include "pages/ThreeBirthsFixture.h"
#include "pages/common/ReportPage.h"
#include "pages/general/frmHoroReckoner.h"
#include "pages/general/frmPage2.h"
#include "pages/jaimini/frmJaimini2.h"
#include "pages/kp/frmKP4.h"
#include "pages/marriage/frmMarCover.h"
#include "pages/predictions/frmBhav.h"
#include "pages/vargas/frmSodash.h"
#include "pages/varshaphala/frmVarChart2.h"
#include "pages/varshaphala/frmVarFront.h"
#include "texts/PageStyle.h"

// Named, so that no name here meets a file-local one of another test built in one batch.
namespace style_in_force {

constexpr int kNorth = 0;
constexpr int kSouth = 2;

// A chart as it is drawn: its style, the sign of house 1 and the names of its twelve cells.
struct DrawnChart {
  QString name;
  int style = -1;
  int house = 0;
  QStringList cells;
  bool operator==(const DrawnChart&) const = default;
};

void PrintTo(const DrawnChart& chart, std::ostream* out) {
  *out << chart.name.toStdString() << " style " << chart.style << ", house 1 in sign " << chart.house << ": ["
       << chart.cells.join(QStringLiteral("|")).toStdString() << "]";
}

DrawnChart Read(const Kundali& chart) {
  DrawnChart drawn{chart.objectName(), chart.ChartStyle(), chart.HouseNumber(), {}};
  for (int n = 1; n <= 12; ++n) drawn.cells << chart.HouseText(n);
  return drawn;
}

std::vector<DrawnChart> OnScreen(const QWidget& page) {
  std::vector<DrawnChart> charts;
  for (const Kundali* chart : page.findChildren<const Kundali*>()) charts.push_back(Read(*chart));
  return charts;
}

// The charts as the page walker hands them to paper.
class PaperCharts : public RecordingPageSurface {
 public:
  void Chart(const QRectF& box, const Kundali& chart) override {
    RecordingPageSurface::Chart(box, chart);
    charts.push_back(Read(chart));
  }
  std::vector<DrawnChart> charts;
};

std::vector<DrawnChart> OnPaper(const QWidget& page) {
  PaperCharts paper;
  if (const auto* report = dynamic_cast<const ReportPage*>(&page)) report->Walk(paper);
  return paper.charts;
}

using Build = std::function<std::unique_ptr<QWidget>()>;
struct PageCase {
  const char* name;
  Build build;
};

// Every page built before the saved style changes behind it, and built again after, shows
// and prints each chart in the style in force with its bodies in the cells of that style;
// `again` runs what fills a loaded page's charts once more.
void ExpectTheStyleInForceHolds(const std::vector<PageCase>& pages, const std::function<void()>& saveAnotherStyle,
                                const std::function<void(QWidget&)>& again) {
  std::vector<std::unique_ptr<QWidget>> loaded;
  std::vector<std::vector<DrawnChart>> before;
  for (const PageCase& page : pages) {
    loaded.push_back(page.build());
    before.push_back(OnScreen(*loaded.back()));
    ASSERT_FALSE(before.back().empty()) << page.name;
    for (const DrawnChart& chart : before.back()) EXPECT_EQ(chart.style, kNorth) << page.name;
  }
  saveAnotherStyle();
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(pages[p].name);
    again(*loaded[p]);
    EXPECT_EQ(OnScreen(*loaded[p]), before[p]) << "loaded";
    const std::unique_ptr<QWidget> built = pages[p].build();
    EXPECT_EQ(OnScreen(*built), before[p]) << "built after the change";
    for (const DrawnChart& printed : OnPaper(*built)) {
      const auto same = std::find_if(before[p].cbegin(), before[p].cend(),
                                     [&printed](const DrawnChart& shown) { return shown.name == printed.name; });
      ASSERT_NE(same, before[p].cend()) << printed.name.toStdString();
      EXPECT_EQ(printed, *same) << "on paper";
    }
  }
}

template <class Page>
Build Built() {
  return [] { return std::unique_ptr<QWidget>(new Page); };
}

// What a loaded page runs again on its own charts: the dashboard's chart menu (the Lagna
// Kundli picked on its lower chart, then the Chalit it opened with) and the Shodasha page's
// page turn.
void FillAgain(QWidget& page) {
  if (auto* dashboard = dynamic_cast<frmHoroReckoner*>(&page)) {
    dashboard->mnuPopLagnaKundli_Click();
    dashboard->mnuPopupChalit_Click();
  } else if (auto* vargas = dynamic_cast<frmSodash*>(&page)) {
    vargas->MakePage(1);
  }
}

class ChartStyleInForce : public ThreeBirthsFixture {
 protected:
  // As another copy of the program saves its designer's choice: the settings alone.
  void SaveAnotherStyle() { settings_.Save(QStringLiteral("Init"), QStringLiteral("KundStyle"), QString::number(kSouth)); }
};

TEST_F(ChartStyleInForce, EveryChartKeepsItsBodiesInTheStyleInForceWhenAnotherIsSaved) {
  ASSERT_TRUE(CastYear(kChicago, 2025));
  Functions2::SetKundStyle(settings_, state_.Style().Kundali, kNorth);
  const Build sodash = [] {
    auto page = std::make_unique<frmSodash>();
    page->MakePage(1);
    return std::unique_ptr<QWidget>(std::move(page));
  };
  ExpectTheStyleInForceHolds({{"frmPage2", Built<frmPage2>()},
                              {"frmHoroReckoner", Built<frmHoroReckoner>()},
                              {"frmVarFront", Built<frmVarFront>()},
                              {"frmVarChart2", Built<frmVarChart2>()},
                              {"frmJaimini2", Built<frmJaimini2>()},
                              {"frmSodash", sodash},
                              {"frmKP4", Built<frmKP4>()},
                              {"frmBhav", Built<frmBhav>()}},
                             [this] { SaveAnotherStyle(); }, FillAgain);
}

class ChartStyleInForceOfACouple : public MarriagePageFixture {};

TEST_F(ChartStyleInForceOfACouple, BothChartsKeepTheirBodiesInTheStyleInForceWhenAnotherIsSaved) {
  Functions2::SetKundStyle(settings_, state_.Style().Kundali, kNorth);
  ExpectTheStyleInForceHolds(
      {{"frmMarCover", Built<frmMarCover>()}},
      [this] { settings_.Save(QStringLiteral("Init"), QStringLiteral("KundStyle"), QString::number(kSouth)); },
      [](QWidget&) {});
}

}  // namespace style_in_force
