// SPDX-License-Identifier: GPL-3.0-or-later
// The running-text pages of the sample births and of births drawn at random, read as a reader
// reads them: no heading or paragraph stands twice on a page, and no two paragraphs of a page
// share a sentence of six words or more.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTextEdit>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "pages/ThreeBirthsFixture.h"
#include "pages/predictions/frmConjPredi.h"
#include "pages/predictions/frmForText.h"
#include "pages/varshaphala/VarshaTextPages.h"
#include "pages/yogas/frmPrediYogas.h"
#include "support/RepeatedWording.h"

namespace {

// A birth drawn at random, with the texts its ReportBirth points to.
struct DrawnBirth {
  std::string name, gmt, ns, ew;
  ReportBirth birth{};
};

std::vector<std::unique_ptr<DrawnBirth>> DrawBirths(int count, quint32 seed) {
  QRandomGenerator random(seed);
  std::vector<std::unique_ptr<DrawnBirth>> births;
  for (int i = 0; i < count; ++i) {
    auto b = std::make_unique<DrawnBirth>();
    const int latitude = random.bounded(-45, 61);
    const int longitude = random.bounded(-150, 151);
    b->name = "Drawn birth " + std::to_string(i + 1);
    // The zone nearest the longitude, in half hours.
    const double zone = std::round(longitude / 7.5) / 2.0;
    b->gmt = QString::number(zone, 'f', 1).toStdString();
    b->ns = latitude < 0 ? "S" : "N";
    b->ew = longitude < 0 ? "W" : "E";
    b->birth = ReportBirth{b->name.c_str(),
                           random.bounded(1, 29),
                           random.bounded(1, 13),
                           random.bounded(1935, 2006),
                           random.bounded(0, 24),
                           random.bounded(0, 60),
                           std::abs(latitude),
                           random.bounded(0, 60),
                           b->ns.c_str(),
                           std::abs(longitude),
                           random.bounded(0, 60),
                           b->ew.c_str(),
                           b->gmt.c_str(),
                           "Drawn Place",
                           "Nowhere",
                           random.bounded(1, 3)};
    births.push_back(std::move(b));
  }
  return births;
}

class PageRepeats : public ThreeBirthsFixture {
 protected:
  // Casts the birth and its annual chart of the given year, and checks the text pages.
  void CheckBirth(const ReportBirth& birth, int year) {
    ASSERT_TRUE(CastYear(birth, year)) << birth.name;
    const std::string where = std::string(birth.name) + " " + std::to_string(year);
    Check(std::make_unique<frmForText>().get(), where);
    Check(std::make_unique<frmConjPredi>().get(), where);
    Check(std::make_unique<frmVarshaText>().get(), where);
    Check(std::make_unique<frmVarChartTxt>().get(), where);
    Check(std::make_unique<frmVarPlHText>().get(), where);
  }

  static void Check(const TextReportPage* page, const std::string& where) {
    Expect(RepeatedWording::Paragraphs(page->rtfText->toPlainText()), page->metaObject()->className(), where);
  }

  static void Expect(const QStringList& paragraphs, const char* page, const std::string& where) {
    const QStringList findings = RepeatedWording::Findings(paragraphs);
    EXPECT_TRUE(findings.isEmpty()) << page << " of " << where << ":\n" << findings.join(u'\n').toStdString();
  }

  // The Yogas page of the report's chart: Brahma yoga's second reading stands under a heading
  // of its own, so no heading of the page may repeat.
  void CheckYogas(const std::string& where) {
    frmPrediYogas page;
    const QStringList paragraphs = RepeatedWording::Paragraphs(page.rtfText->toPlainText());
    Expect(paragraphs, "frmPrediYogas", where);
  }
};

TEST(RepeatedWordingCheck, FindsRepeatedLinesAndSharedLongSentences) {
  const struct {
    const char* what;
    QStringList paragraphs;
    qsizetype findings;
  } cases[] = {
      {"distinct", {"Heading", "One two three four five six. Short one.", "Another heading"}, 0},
      {"a heading twice", {"Heading", "Some text here.", "Heading"}, 1},
      {"a paragraph twice is one finding", {"One two three four five six.", "One two three four five six."}, 1},
      {"a long sentence shared", {"Intro. One, two three four five six!", "One two three four five six."}, 1},
      {"a long sentence twice in one paragraph", {"One two three four five six. One two three four five six."}, 1},
      {"a five-word sentence may repeat", {"One two three four five. A.", "One two three four five. B."}, 0},
      {"case and punctuation do not hide it", {"The year is good; you gain.", "THE YEAR IS GOOD, YOU GAIN!"}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(RepeatedWording::Findings(c.paragraphs).size(), c.findings) << c.what;
}

TEST_F(PageRepeats, TheSampleBirthsRepeatNothing) {
  std::vector<NamedBirth> births = Births();
  for (const NamedBirth& sample : {kSampleDelhi, kSampleBuenosAires, kSamplePune}) births.push_back(sample);
  for (const NamedBirth& birth : births) {
    for (int year = 2023; year <= 2027; ++year) CheckBirth(birth, year);
  }
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(PageRepeats, DrawnBirthsRepeatNothing) {
  QRandomGenerator years(8201);
  for (const auto& drawn : DrawBirths(8, 8202)) CheckBirth(drawn->birth, years.bounded(2018, 2027));
  EXPECT_EQ(AnyNotFound(), 0);
}

TEST_F(PageRepeats, YogasPageRepeatsNothing) {
  for (const NamedBirth& birth : {kSampleDelhi, kSampleBuenosAires, kSamplePune, kNewDelhi, kChicago, kAdelaide}) {
    Cast(birth);
    CheckYogas(birth.name);
  }
  for (const auto& drawn : DrawBirths(8, 8203)) {
    Cast(drawn->birth);
    CheckYogas(drawn->birth.name);
  }
}

}  // namespace
