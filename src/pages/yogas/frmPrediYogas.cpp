// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/yogas/frmPrediYogas.h"

#include <QTextEdit>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"
#include "texts/PageTexts.h"
#include "yogas/CheckYogas.h"
#include "yogas/YogaSink.h"

namespace {

constexpr const char* kPage = "frmPrediYogas";

PageStyle StyleInForce() { return AppState::Exists() ? AppState::Current().Style() : PageStyle(); }

// Writes each yoga as it is reported: the heading from table YOGNAME, then the text.
class PageYogaSink : public CheckYogas::YogaSink {
 public:
  PageYogaSink(frmPrediYogas& page, clsPlanets& chart) : page_(page), chart_(chart) {}
  using YogaSink::Report;
  void Report(const QString& headingKey, const QString& textKey) override {
    page_.PutYogaHead(chart_.GetHeadValue(7, headingKey, QString()).ToText());
    page_.PutYogaText(textKey);
  }

 private:
  frmPrediYogas& page_;
  clsPlanets& chart_;
};

}  // namespace

frmPrediYogas::frmPrediYogas(QWidget* parent) : TextReportPage(StyleInForce(), parent) {
  setObjectName(QStringLiteral("frmPrediYogas"));
  setWindowTitle(QStringLiteral("Yogas"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Form_Load();
}

frmPrediYogas::~frmPrediYogas() = default;

void frmPrediYogas::PutYogaHead(const QString& title) { PutHead(title); }

void frmPrediYogas::PutYogaText(const QString& textKey) {
  Functions2::SetTextBodyFont(rtfText, Style());
  const QString text = PageSteps::Chart(chart_).GetHeadValue(2, textKey, QString()).ToText();
  InsertText(text + Functions::NewLines(2));
}

void frmPrediYogas::Form_Load() {
  // Only this page sets its title in bold whatever the language's heading flag says.
  PageSteps::Run(kPage, "title style", [this] { Functions2::SetTextTitleFont(rtfText, Style()); });
  PageSteps::Run(kPage, "first line", [this] { InsertText(Functions::NewLines(1)); });
  PageSteps::Run(kPage, "title", [this] { InsertText(Functions2::GenText(QStringLiteral("YogaHead"), PageSteps::Chart(chart_))); });
  PageSteps::Run(kPage, "title end", [this] { InsertText(Functions::NewLines(2)); });
  PageSteps::Run(kPage, "yogas", [this] {
    AppState& state = AppState::Current();
    PageYogaSink sink(*this, PageSteps::Chart(chart_));
    // The rules object reads the report's chart from its slot whenever it runs.
    CheckYogas::PrintAllYogas(state.CurrentChart, state.RajaYogaMarker, state.YogaRules, sink);
  });
}
