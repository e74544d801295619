// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/predictions/frmConjPredi.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "predictions/ConjunctionAspects.h"
#include "state/AppState.h"
#include "texts/PageTexts.h"

namespace {

constexpr const char* kPage = "frmConjPredi";

PageStyle StyleInForce() { return AppState::Exists() ? AppState::Current().Style() : PageStyle(); }

}  // namespace

frmConjPredi::frmConjPredi(QWidget* parent) : TextReportPage(StyleInForce(), parent) {
  setObjectName(QStringLiteral("frmConjPredi"));
  setWindowTitle(QStringLiteral("Results For aspects"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Form_Load();
}

frmConjPredi::~frmConjPredi() = default;

QString frmConjPredi::AspectFull(const QString& code) {
  if (!ConjunctionAspects::HasResult(code)) return QString();
  return PageSteps::Chart(chart_).GetHeadValue(1, code, "Aspects").ToText();
}

void frmConjPredi::Form_Load() {
  // A failure part-way keeps what was written and leaves the caret after it.
  PageSteps::Run(kPage, "GetRelationText", [this] { GetRelationText(); });
}

void frmConjPredi::GetRelationText() {
  // The title's weight follows the language's heading flag on this page.
  Functions2::SetTextTitleFont(rtfText, Style());
  QTextCharFormat weight;
  weight.setFontWeight(Style().Fonts.HeadBold ? QFont::Bold : QFont::Normal);
  rtfText->mergeCurrentCharFormat(weight);
  clsPlanets& chart = PageSteps::Chart(chart_);
  InsertText(Functions::NewLines(1) + Functions2::GenText(QStringLiteral("AspectHeadText"), chart) +
             Functions::NewLines(2));

  for (const ConjunctionAspects::Pair& pair : ConjunctionAspects::ResultPairs()) {
    const std::optional<ConjunctionAspects::ResultAspect> aspect = ConjunctionAspects::ResultAspectOf(chart, pair);
    if (!aspect) continue;
    // A row that holds no text reads as empty, like a missing one, and leaves an empty block.
    const QString text =
        chart.GetHeadValue(5, ConjunctionAspects::ResultKey(chart, pair, aspect->code), QString()).ToText();
    PutHead(chart.PlanetNameFull(pair.first) + u' ' + AspectFull(aspect->code) + u' ' +
            chart.PlanetNameFull(pair.second));
    PutText(text);
  }

  QTextCursor start = rtfText->textCursor();
  start.setPosition(0);
  rtfText->setTextCursor(start);
}
