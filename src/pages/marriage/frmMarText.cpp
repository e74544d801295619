// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/marriage/frmMarText.h"

#include <QTextEdit>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "matching/MarriageNarration.h"
#include "matching/clsMarr.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"

namespace {

// Writes the whole analysis text while the page is being constructed: the constructor takes the
// two charts from the application state when there is one, and Form_Load runs the match, the title
// and then one step per koota. A koota step writes a heading and then either the narration chosen
// by both persons' values or a note that the koota is incomplete. The match has to run first,
// because the later steps read the taras and the completeness of the kootas from the shared
// CurrentMarr.
constexpr const char* kPage = "frmMarText";

// The heading keys of the kootas, in the order of the narration codes.
constexpr const char* kHeadingKeys[MarriageNarration::kKootaCount] = {
    "VarnaKuta", "VashyaKuta", "DinaKuta", "YoniKuta", "GrahaKuta", "GanaKuta", "RasiKuta", "NadiKuta"};

PageStyle StyleInForce() { return AppState::Exists() ? AppState::Current().Style() : PageStyle(); }

}  // namespace

frmMarText::frmMarText(QWidget* parent) : TextReportPage(StyleInForce(), parent) {
  setObjectName(QStringLiteral("frmMarText"));
  setWindowTitle(QStringLiteral("Marriage Match Analysis"));
  // Sharing ownership keeps both charts alive as long as the page, even if the report moves on to
  // others. Without an application state both pointers stay null.
  if (AppState::Exists()) {
    boy_ = AppState::Current().BoyChart;
    girl_ = AppState::Current().GirlChart;
  }
  Form_Load();
}

frmMarText::~frmMarText() = default;

void frmMarText::Form_Load() {
  PageSteps::Run(kPage, "match", [this] {
    AppState& state = AppState::Current();
    clsPlanets& boy = PageSteps::Chart(boy_);
    clsPlanets& girl = PageSteps::Chart(girl_);
    // The score page's match serves here too; its taras are worked out again on the charts.
    if (!state.CurrentMarr) state.CurrentMarr = std::make_shared<clsMarr>(state.Messages());
    state.CurrentMarr->DoMatch(boy, girl);
  });
  PageSteps::Run(kPage, "PutTitle", [this] { PutTitle(); });
  for (int k = 1; k <= MarriageNarration::kKootaCount; ++k) {
    // k counts from 1, as KootaValue and KootaComplete take it, while the key table counts from 0:
    // k = 3 uses kHeadingKeys[2], "DinaKuta".
    PageSteps::Run(kPage, kHeadingKeys[k - 1], [this, k] {
      clsPlanets& boy = PageSteps::Chart(boy_);
      clsPlanets& girl = PageSteps::Chart(girl_);
      PutKootaHead(kHeadingKeys[k - 1]);
      // The narrations are written for the points the kootas give; a koota whose table was
      // damaged counted none on the score page, so its narration would praise what was not scored.
      const auto& match = AppState::Current().CurrentMarr;
      // The return leaves this koota's step only, so the loop goes on with the next koota. With no
      // match object at all the narration is still looked up, with 0 as the tara.
      if (match && !match->KootaComplete(k)) {
        PutIncomplete();
        return;
      }
      PutNarration(MarriageNarrationCode(k, KootaValue(k, boy, 1), KootaValue(k, girl, 2)));
    });
  }
}

void frmMarText::PutTitle() {
  Functions2::SetTextTitleFont(rtfText, Style(), Style().Fonts.HeadBold);
  InsertText(PageSteps::Chart(boy_).GetHeadValue(1, QStringLiteral("AnalysisHead"), QString()).ToText() +
             Functions::NewLines(2));
}

void frmMarText::PutKootaHead(const char* headingKey) {
  Functions2::SetTextHeadingFont(rtfText, Style());
  const TextValue heading = PageSteps::Chart(boy_).GetHeadValue(1, QString::fromLatin1(headingKey), "Marriage");
  InsertText((heading.IsText() ? heading.ToText() : QString()) + Functions::NewLines(1));
}

void frmMarText::PutNarration(const QString& code) {
  Functions2::SetTextBodyFont(rtfText, Style());
  const TextValue narration = PageSteps::Chart(boy_).GetHeadValue(4, code, QString());
  InsertText((narration.IsText() ? narration.ToText() : QString()) + Functions::NewLines(2));
}

void frmMarText::PutIncomplete() {
  Functions2::SetTextBodyFont(rtfText, Style());
  const TextValue note = PageSteps::Chart(boy_).GetHeadValue(1, QStringLiteral("KootaIncomplete"), "Marriage");
  InsertText((note.IsText() ? note.ToText() : QString()) + Functions::NewLines(2));
}

// Only koota 3 looks at person; the others read the chart. The two arguments must therefore name
// the same human being: 1 with the boy's chart, 2 with the girl's.
int frmMarText::KootaValue(int koota, clsPlanets& chart, int person) const {
  switch (koota) {
    case 1: return chart.VarnaNo();
    case 2: return chart.VasyaNo();
    case 3: {
      // A missing match and a missing tara both end as an empty optional, so the value_or below
      // turns either into 0.
      const auto tara = AppState::Current().CurrentMarr ? AppState::Current().CurrentMarr->TaraNo(person)
                                                          : std::optional<int16_t>();
      return tara.value_or(0);
    }
    case 4: return chart.YoniNo();
    case 5: return chart.GrahaMaitriNo();
    case 6: {
      int moonNakshatra = 0;
      return chart.Gana(moonNakshatra);
    }
    case 7: return chart.RashiNum();
    default: return chart.NadiNo().value_or(0);
  }
}
