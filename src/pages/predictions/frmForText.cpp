// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/predictions/frmForText.h"

#include <QTextEdit>
#include <stdexcept>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "predictions/EducationReading.h"
#include "predictions/FortuneText.h"
#include "predictions/GeneralPredictions.h"
#include "predictions/GeneralReadings.h"
#include "predictions/HealthReading.h"
#include "state/AppState.h"
#include "texts/PageTexts.h"

namespace {

constexpr const char* kPage = "frmForText";

// The base class takes its style in the constructor call, before the body runs, so the style is
// resolved here; without an application state the page falls back to a default PageStyle.
PageStyle StyleInForce() { return AppState::Exists() ? AppState::Current().Style() : PageStyle(); }

std::unique_ptr<ReadingFactors> ChartReadings(clsPlanets& chart) { return std::make_unique<GeneralReadings>(chart); }

}  // namespace

frmForText::frmForText(QWidget* parent) : frmForText(&ChartReadings, parent) {}

// The maker is only stored here. Form_Load calls it, and since Form_Load runs as the last
// statement of the constructor, chart_ has to be set before it.
frmForText::frmForText(ReadingsMaker readings, QWidget* parent)
    : TextReportPage(StyleInForce(), parent), makeReadings_(std::move(readings)) {
  setObjectName(QStringLiteral("frmForText"));
  setWindowTitle(QStringLiteral("General Predictions"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Form_Load();
}

// Defined here because the header only forward-declares ReadingFactors, and the unique_ptr member
// needs the complete type to delete it.
frmForText::~frmForText() = default;

// The heading and each block run as separate steps logged under the same key, so a block that
// throws costs neither the heading nor the blocks after it.
void frmForText::PutSection(const char* headingKey, std::initializer_list<std::function<QString()>> blocks) {
  PageSteps::Run(kPage, headingKey, [&] {
    PutHead(PageSteps::Chart(chart_).GetHeadValue(1, headingKey, "PrediText").ToText());
  });
  for (const auto& block : blocks) {
    PageSteps::Run(kPage, headingKey, [&] { PutText(block()); });
  }
}

void frmForText::Form_Load() {
  const PageStyle& style = Style();
  // As on the other text pages, the title is bold only when the language's headings are.
  PageSteps::Run(kPage, "title style", [&] { Functions2::SetTextTitleFont(rtfText, style, style.Fonts.HeadBold); });
  PageSteps::Run(kPage, "title", [this] {
    InsertText(Functions::NewLines(1) + Functions2::GenText(QStringLiteral("Predictions"), PageSteps::Chart(chart_)) +
               Functions::NewLines(2));
  });
  // If the maker throws, readings_ stays null. The accessor below then throws inside each block
  // that asks for findings, so those sections keep their headings and lose only that text.
  PageSteps::Run(kPage, "readings", [this] { readings_ = makeReadings_(PageSteps::Chart(chart_)); });
  auto chart = [this]() -> clsPlanets& { return PageSteps::Chart(chart_); };
  auto readings = [this]() -> ReadingFactors& {
    if (!readings_) throw std::runtime_error("the findings could not be made");
    return *readings_;
  };

  // The Moon-sign category is worked out after the first heading; until then, and when it
  // fails, it stays empty.
  QString moonSign;
  PageSteps::Run(kPage, "Spechar", [&] { PutHead(chart().GetHeadValue(1, "Spechar", "PrediText").ToText()); });
  PageSteps::Run(kPage, "Moon sign", [&] { moonSign = GeneralPredictions::MoonSignCategory(chart()); });
  // The index is captured by value because the parameter is gone when the returned block runs,
  // while moonSign is captured by reference so that the block sees the category as it stands at
  // that moment.
  const auto moonText = [&](int which) {
    return [&, which] { return FortuneText::Lookup(chart(), {GeneralPredictions::kMoonSignHeads[which], moonSign}); };
  };
  // The first section is written without PutSection because the category step has to run between
  // its heading and its text.
  PageSteps::Run(kPage, "Spechar", [&] { PutText(moonText(0)()); });
  PutSection("MentQua", {moonText(1)});
  PutSection("PhysAttr", {moonText(2)});
  PutSection("GenHealth", {[&] { return HealthReading::HealthText(chart()); }});
  // Two blocks under one heading: a failure in the education text still leaves the profession
  // text.
  PutSection("EduProf", {[&] { return EducationReading::FindEducation(chart(), readings()); },
                         [&] { return readings().FindProfession(); }});
  PutSection("Wealth", {[&] { return readings().FindWealth(); }});
  PutSection("MarText", {[&] { return readings().FindMarriage(); }});
  PutSection("TravelText", {[&] { return readings().FindTravel(); }});
  // The first block's key is the stone found for this chart; the second looks up a fixed key in
  // the same category, so the note does not depend on which stone was found.
  PutSection("GemStones", {[&] {
                             return FortuneText::Lookup(chart(), {GeneralPredictions::FindLuckyStone(chart()),
                                                                  GeneralPredictions::kGemstoneCategory});
                           },
                           [&] {
                             return FortuneText::Lookup(chart(), {GeneralPredictions::kGemstoneNote,
                                                                  GeneralPredictions::kGemstoneCategory});
                           }});
}
